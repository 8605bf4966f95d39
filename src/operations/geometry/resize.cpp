/*
 * Resizes the active region. roztahnoutUV checks the factors, records the stretched target, then
 * Roztahnout runs the worker from the previous state's bitmap into the active one; replay reaches
 * the same worker with the recorded slots. The sharp kernel precomputes each target column's
 * source column and looks up one source row per run. The smoothed kernel builds the column
 * coverage once and gives every band its own copy of the row kernel and the source rows. Both walk
 * the region in row bands through projdiOblastVPasech, which counts the progress steps.
 */
#include "core/colour.h"
#include "core/errors.h"
#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/geometry/geometry_kernels.h"
#include "operations/geometry/geometry_ops.h"
#include "operations/geometry/operation_target.h"
#include "operations/geometry/pixel_rounding.h"
#include "operations/geometry/resize_coverage.h"
#include "operations/geometry/smooth_resize_row.h"
#include "operations/region_walk.h"
#include "regions/region.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace fravo {

namespace detail {
namespace {

bool roztahnoutOstre(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, double koefX, double koefY,
                     TFormMessageProgress* progress, int vlakna)
{
    const RadkyOblasti& radky = oblast.radky();
    const int32_t P = oblast.PocX();
    const int32_t Q = oblast.PocY();
    const int32_t sirkaZdroje = zdroj.sirka();
    const int32_t vyskaZdroje = zdroj.vyska();

    // The source column of every target column the region can write, −1 off the source.
    const int32_t od = std::max(radky.empty() ? 0 : radky.minX(), 0);
    const int32_t po = std::min(radky.empty() ? -1 : radky.maxX(), cil.sirka() - 1);
    std::vector<int32_t> sloupce(po >= od ? size_t(po - od + 1) : 0);
    for (int32_t x = od; x <= po; ++x) {
        // Example: P 10, koefX 2, x 15 gives 10 + Trunc(5 / 2) = 12.
        const int64_t i = int64_t(P) + orizni(double(int64_t(x) - P) / koefX);
        sloupce[size_t(x - od)] = i >= 0 && i < sirkaZdroje ? int32_t(i) : -1;
    }
    // Offset so that sloupec[x] is indexed by the target column itself; only columns od … po are
    // read.
    const int32_t* sloupec = sloupce.data() - od;

    return projdiOblastVPasech(radky, cil.sirka(), cil.vyska(), KrokyOkna{progress}, vlakna,
                               poKusech([&](int32_t y, int32_t x0, int32_t x1) {
                                   TColor* ven = cil.radek(y);
                                   // The source row depends only on y, so it is computed once per
                                   // run, and a run whose row is off the source is filled black
                                   // whole.
                                   const int64_t j = int64_t(Q) + orizni(double(int64_t(y) - Q) / koefY);
                                   if (j < 0 || j >= vyskaZdroje) {
                                       std::fill(ven + x0, ven + x1 + 1, TColor(0));
                                       return;
                                   }
                                   const TColor* vstup = zdroj.radek(int32_t(j));
                                   for (int32_t x = x0; x <= x1; ++x) {
                                       const int32_t i = sloupec[x];
                                       ven[x] = i >= 0 ? vstup[i] : TColor(0);
                                   }
                               }));
}

bool roztahnoutHladce(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, double koefX, double koefY,
                      TFormMessageProgress* progress, int vlakna)
{
    const RadkyOblasti& radky = oblast.radky();
    const int32_t P = oblast.PocX();
    const int32_t Q = oblast.PocY();
    // The box width in source pixels: an enlargement (koefX ≥ 1) gives 1, a shrink by 0.25 gives
    // 4.
    const double dx = std::max(1 / koefX, 1.0);
    const double dy = std::max(1 / koefY, 1.0);

    const int32_t od = std::max(radky.empty() ? 0 : radky.minX(), 0);
    const int32_t po = std::min(radky.empty() ? -1 : radky.maxX(), cil.sirka() - 1);
    Pokryti sloupce;
    // Column coverage does not depend on the row, so it is built once for the whole region.
    for (int32_t x = od; x <= po; ++x)
        sloupce.pridej(x, P, koefX, dx, zdroj.sirka());
    const HladkyRadek hladky(sloupce, zdroj.sirka(), dx, dy);

    // A row kernel and its source rows serve one thread: each thread takes copies,
    // made here so that a failed allocation reaches the caller and not a helper thread.
    struct PraceVlakna {
        HladkyRadek hladky;
        RadkyPodCilovym radek;
    };
    // At least one slot, even when vlakna is 0 or negative; the band index cast selects the slot.
    std::vector<PraceVlakna> vlastni(size_t(std::max(vlakna, 1)), PraceVlakna{hladky, {}});
    return projdiOblastVPasech(
        radky, cil.sirka(), cil.vyska(), KrokyOkna{progress}, vlakna, [&](int cast, std::span<const KusRadku> kusy) {
            PraceVlakna* s = &vlastni[size_t(cast)];
            for (const auto& [y, x0, x1] : kusy) {
                // priprav returns early when the row has not changed, so consecutive runs of one
                // row reuse its source rows and weights.
                s->radek.priprav(zdroj, y, Q, koefY, dy);
                // Coverage positions were appended from column od onwards, so the run's columns
                // are passed relative to od.
                s->hladky(s->radek.vstupy.data(), s->radek.pokryti.vaha.data(), s->radek.vstupy.size(), size_t(x0 - od),
                          size_t(x1 - od), cil.radek(y) + x0);
            }
        });
}

} // namespace

bool roztahnoutPixely(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, bool zahladit, double koefX,
                      double koefY, TFormMessageProgress* progress, int vlakna)
{
    return zahladit ? roztahnoutHladce(zdroj, cil, oblast, koefX, koefY, progress, vlakna)
                    : roztahnoutOstre(zdroj, cil, oblast, koefX, koefY, progress, vlakna);
}

} // namespace detail

namespace {

void Roztahnout(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, bool zahladit, double koefX, double koefY)
{
    BehOperace beh(doc, oblast, QStringLiteral("Změna velikosti"));
    // The null check comes after beh is constructed, so a replay with no region still passes
    // through it.
    if (!oblast)
        return;
    // Reads the previous state and writes the active one, so source and target are different
    // pictures as the kernels require; a cancel leaves the points not reached as they were.
    detail::roztahnoutPixely(doc.oldBitmap().bmp, doc.aktivBitmap().bmp, *oblast, zahladit, koefX, koefY,
                             beh.progress());
}

} // namespace

void roztahnoutUV(TFravoImage& doc, double koefX, double koefY, bool zahladit)
{
    // A factor of 0 would divide by zero in the worker and leave the history unable
    // to undo the resize (it scales other regions back by 1/koef).
    if (!(koefX > 0 && koefY > 0 && std::isfinite(koefX) && std::isfinite(koefY)))
        throw Chyba(QStringLiteral("Koeficienty změny velikosti musí být kladná konečná čísla (%1, %2).")
                        .arg(koefX)
                        .arg(koefY));
    const std::shared_ptr<TOblast> aktivni = doc.getAktivniOblast();
    // No active region: nothing is recorded.
    if (!aktivni)
        return;
    // These slot indices are the ones prehrajRoztahnout reads back.
    TParametry par;
    par[0] = koefX;
    par[1] = koefY;
    par[2] = zahladit;
    std::shared_ptr<TOblast> oblast =
        detail::zaznamenejTransformaci(doc, aktivni->newOblastRoztazena(koefX, koefY, false), iRoztahnout, par);
    const DokonceniOperace dokonceni(doc);
    Roztahnout(doc, oblast, zahladit, koefX, koefY);
}

void prehrajRoztahnout(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    // The slots are reordered to Roztahnout's parameters: 2 zahladit, 0 koefX, 1 koefY.
    Roztahnout(doc, oblast, op.par[2].naBool(), op.par[0].naRealne(), op.par[1].naRealne());
}

} // namespace fravo
