// The resize in which the tool decides per target pixel how far the sharp and the
// smoothed resampling are mixed: crisp where it recognises what it was taught,
// area-averaged elsewhere.
#include "operations/tool/tool_resize.h"

#include "core/colour.h"
#include "core/errors.h"
#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "operations/geometry/operation_target.h"
#include "operations/geometry/pixel_rounding.h"
#include "operations/geometry/resize_coverage.h"
#include "operations/geometry/smooth_resize_row.h"
#include "operations/region_walk.h"
#include "operations/tool/tool_evaluation.h"
#include "operations/tool/tool_ops.h"
#include "operations/tool/tool_record.h"
#include "operations/tool/tool_waves.h"
#include "regions/region.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace fravo {

namespace detail {
namespace {

// The sharp source index of target position t along one axis; far-off values are
// held to a range that stays off the picture (their window reads black either way).
int32_t ostryZdroj(int64_t t, int32_t P, double koef)
{
    // Offsets are measured from the region's corner. With koef 2, t = P + 5 gives P + Trunc(2.5) =
    // P + 2. Results are held within half the int32 range, which is still off the picture.
    const int64_t i = int64_t(P) + orizni(double(t - P) / koef);
    return int32_t(std::clamp<int64_t>(i, INT32_MIN / 2, INT32_MAX / 2));
}

int mix(double y, int ostry, int hladky)
{
    // This is a linear blend per channel; for example, y = 0.25 with sharp 200 and smoothed 100
    // gives 50 + 75 = 125.
    return kanalZaokrouhleny(y * ostry + (1 - y) * hladky);
}

} // namespace

bool roztahnoutNastrojemPixely(const Bitmap& zdroj, Bitmap& cil, const TOblast& cilOblast,
                               const TFravoPerceptronova& nastroj, double koefX, double koefY,
                               TFormMessageProgress* progress, int vlakna)
{
    const RadkyOblasti& radky = cilOblast.radky();
    const int32_t P = cilOblast.PocX();
    const int32_t Q = cilOblast.PocY();
    // These are the source spans one target pixel covers, never below 1. A shrink by 0.5 gives 2,
    // and an enlargement by 2 gives 0.5, raised to 1.
    const double dx = std::max(1 / koefX, 1.0);
    const double dy = std::max(1 / koefY, 1.0);

    // The region's columns are clipped to the target picture, and an empty region gives od 0 and
    // po −1, so no columns are prepared.
    const int32_t od = std::max(radky.empty() ? 0 : radky.minX(), 0);
    const int32_t po = std::min(radky.empty() ? -1 : radky.maxX(), cil.sirka() - 1);
    Pokryti sloupce;
    std::vector<int32_t> ostreSloupce;
    // Coverage and the sharp source column are computed once per target column and then used for
    // every row, indexed by x − od.
    for (int32_t x = od; x <= po; ++x) {
        sloupce.pridej(x, P, koefX, dx, zdroj.sirka());
        ostreSloupce.push_back(ostryZdroj(x, P, koefX));
    }
    const HladkyRadek hladky(sloupce, zdroj.sirka(), dx, dy);

    RadkyPodCilovym radek;
    const TColor* ostryRadek = nullptr;
    std::vector<TColor> hladce;
    const auto pripravRadek = [&](int32_t y) {
        // When priprav answers false, the sharp row pointer is left as the previous call set it.
        if (!radek.priprav(zdroj, y, Q, koefY, dy))
            return;
        const int32_t j = ostryZdroj(y, Q, koefY);
        // A sharp source row off the picture gives null, so its pixels use black as the sharp
        // colour.
        ostryRadek = j >= 0 && j < zdroj.vyska() ? zdroj.radek(j) : nullptr;
    };

    VyhodnoceniNastroje vyhodnoceni(nastroj, zdroj, vlakna);
    return projdiNastrojem(
        radky, cil.sirka(), cil.vyska(), KrokyOkna{progress}, vyhodnoceni,
        [&](int32_t y, int32_t x) {
            // The tool is evaluated at the sharp source pixel, so neighbouring targets of an
            // enlargement give equal points, and the evaluation reuses the earlier output for
            // them.
            return TBod{ostreSloupce[size_t(x - od)], ostryZdroj(y, Q, koefY)};
        },
        [&](int32_t y, int32_t x0, int32_t x1, const double* vystupy) {
            // Rows are prepared inside the write callback, in the region's order, so only rows the
            // walk writes are prepared.
            pripravRadek(y);
            hladce.resize(size_t(x1 - x0 + 1));
            // The smoothed colours for columns x0 … x1 are produced with indices counted from od,
            // matching the precomputed coverage.
            hladky(radek.vstupy.data(), radek.pokryti.vaha.data(), radek.vstupy.size(), size_t(x0 - od),
                   size_t(x1 - od), hladce.data());
            TColor* ven = cil.radek(y);
            for (int32_t x = x0; x <= x1; ++x) {
                const int32_t i = ostreSloupce[size_t(x - od)];
                // A sharp column off the picture reads black, the same black the tool's window
                // sees there.
                const TColor s = ostryRadek && i >= 0 && i < zdroj.sirka() ? ostryRadek[i] : TColor(0);
                const TColor h = hladce[size_t(x - x0)];
                const double yt = vystupy[x - x0];
                const auto kanal = [&](int posun) {
                    return mix(yt, int((s >> posun) & 0xFF), int((h >> posun) & 0xFF));
                };
                // The channels sit at bits 0, 8 and 16, and the source colour's high byte is not
                // carried over.
                ven[x] = slozBarvu(kanal(0), kanal(8), kanal(16));
            }
        });
}

} // namespace detail

namespace {

void roztahnoutNastrojove(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoPerceptronova& nastroj,
                          double koefX, double koefY)
{
    // BehOperace is built before the null check, so it exists on the path with no region too.
    BehOperace beh(doc, oblast, QStringLiteral("Změna velikosti"));
    if (!oblast)
        return;
    detail::roztahnoutNastrojemPixely(doc.oldBitmap().bmp, doc.aktivBitmap().bmp, *oblast, nastroj, koefX, koefY,
                                      beh.progress());
}

} // namespace

void roztahnoutNastrojoveUV(TFravoImage& doc, double koefX, double koefY,
                            std::shared_ptr<const TFravoPerceptronova> nastroj)
{
    // The negated form also rejects NaN, for which every comparison is false.
    if (!(koefX > 0 && koefY > 0 && std::isfinite(koefX) && std::isfinite(koefY)))
        throw Chyba(QStringLiteral("Koeficienty změny velikosti musí být kladná konečná čísla (%1, %2).")
                        .arg(koefX)
                        .arg(koefY));
    detail::overNastroj(nastroj.get());
    const std::shared_ptr<TOblast> aktivni = doc.getAktivniOblast();
    // With no active region this returns before anything is recorded.
    if (!aktivni)
        return;
    // The stretched target is made and checked before the record exists, so a failing check
    // records nothing.
    std::shared_ptr<TOblast> cil = aktivni->newOblastRoztazena(koefX, koefY, false);
    detail::overCilovouOblast(doc, *cil);
    TParametry par;
    par[0] = koefX;
    par[1] = koefY;
    // The raw pointer is taken before nastroj is moved into the record that the lambda runs after.
    const TFravoPerceptronova* n = nastroj.get();
    detail::spustSNastrojem(doc, std::move(cil), std::move(nastroj), iRoztahnoutNastrojove, par,
                            [&](std::shared_ptr<TOblast>& oblast) {
                                roztahnoutNastrojove(doc, oblast, *n, koefX, koefY);
                            });
}

void prehrajRoztahnoutNastrojove(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    detail::overNastroj(op.nastroj.get());
    // The factors come back as reals from slots 0 and 1, so a replay stretches by the recorded
    // amounts.
    roztahnoutNastrojove(doc, oblast, *op.nastroj, op.par[0].naRealne(), op.par[1].naRealne());
}

} // namespace fravo
