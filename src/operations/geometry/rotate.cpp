/*
 * Rotates the active region by any angle. otocitLibUV lets the region choose the centre, records
 * the angle, centre and smoothing, then OtocitLib runs otocitLibPixely from the previous state
 * into the active bitmap; replay reads the same slots. The sharp path maps each target point back
 * through the rotation by −uhel and rounds it to the nearest source pixel, read through Zdroj,
 * which gives black off the picture. The smoothed path hands whole runs to OtoceneRadky.
 */
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/geometry/geometry_kernels.h"
#include "operations/geometry/geometry_ops.h"
#include "operations/geometry/operation_target.h"
#include "operations/geometry/pixel_rounding.h"
#include "operations/geometry/rotated_row.h"
#include "operations/region_walk.h"
#include "regions/region.h"

#include <cmath>

namespace fravo {

namespace detail {
namespace {

// The source picture as the rotation reads it: black off the picture.
class Zdroj {
public:
    // An empty bitmap has no row 0 to point at, so the pointer stays null.
    explicit Zdroj(const Bitmap& bmp)
        : pixely_(bmp.prazdna() ? nullptr : bmp.radek(0)), sirka_(bmp.sirka()), vyska_(bmp.vyska())
    {
    }

    // The unsigned cast folds the negative test into one comparison: x = −1 becomes 2^64 − 1,
    // never below the width.
    bool obsahuje(int64_t x, int64_t y) const { return uint64_t(x) < sirka_ && uint64_t(y) < vyska_; }

    // Whether any of the 3 × 3 pixels around (x, y) lies on the picture.
    bool dosahne(int64_t x, int64_t y) const
    {
        // Shifting by one and comparing with size + 2 accepts −1 … sirka; with width 5, x = 5
        // passes (6 < 7) and x = 6 does not.
        return uint64_t(x + 1) < sirka_ + 2 && uint64_t(y + 1) < vyska_ + 2;
    }
    // Indexes from row 0 with stride sirka, reading the rows as one contiguous block.
    TColor pixel(int64_t x, int64_t y) const { return obsahuje(x, y) ? pixely_[y * int64_t(sirka_) + x] : 0; }

    // The 3 × 3 pixels around (x, y).
    void okoli(int64_t x, int64_t y, Okoli3x3& p) const
    {
        // When two opposite corners lie on the picture all nine pixels do, so they are read
        // directly; otherwise each one goes through pixel and reads black off the picture.
        if (obsahuje(x - 1, y - 1) && obsahuje(x + 1, y + 1)) {
            for (int j = 0; j < 3; ++j) {
                const TColor* radek = pixely_ + (y - 1 + j) * int64_t(sirka_) + (x - 1);
                for (int i = 0; i < 3; ++i)
                    p[size_t(i)][size_t(j)] = radek[i];
            }
            return;
        }
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                p[size_t(i)][size_t(j)] = pixel(x - 1 + i, y - 1 + j);
    }

private:
    const TColor* pixely_;
    uint64_t sirka_;
    uint64_t vyska_;
};

} // namespace

bool otocitLibPixely(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, bool zahladit, double sx, double sy,
                     double uhel, TFormMessageProgress* progress, int vlakna)
{
    const Zdroj vstup(zdroj);
    // Cosine and sine of −uhel map a target point back through the inverse rotation.
    const double c = std::cos(-uhel);
    const double s = std::sin(-uhel);
    const OtoceneRadky hladke(zdroj, sx, sy, uhel);

    // Every point is computed from its own x and y exactly as the point rotation does
    // (stepping along the row would drift from it); only the row's terms are shared.
    return projdiOblastVPasech(oblast.radky(), cil.sirka(), cil.vyska(), KrokyOkna{progress}, vlakna,
                               [&](int, std::span<const KusRadku> kusy) {
                                   if (zahladit) {
                                       hladke(cil, kusy);
                                       return;
                                   }
                                   for (const KusRadku& k : kusy) {
                                       TColor* ven = cil.radek(k.y);
                                       const double dy = double(k.y) - sy;
                                       // The y terms are shared by the whole run.
                                       const double sDy = s * dy;
                                       const double cDy = c * dy;
                                       for (int32_t x = k.od; x <= k.po; ++x) {
                                           const double dx = double(x) - sx;
                                           // Example: uhel π/2 gives c ≈ 0 and s = −1, so the
                                           // target (sx + 1, sy) looks back to about (sx, sy − 1).
                                           const double X = sx + c * dx - sDy;
                                           const double Y = sy + s * dx + cDy;
                                           // NaN or huge coordinates become kMimoObraz, which
                                           // obsahuje rejects, so they read black.
                                           ven[x] = vstup.pixel(zaokrouhliSouradnici(X), zaokrouhliSouradnici(Y));
                                       }
                                   }
                               });
}

} // namespace detail

namespace {

void OtocitLib(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, bool zahladit, double sx, double sy, double uhel)
{
    BehOperace beh(doc, oblast, QStringLiteral("Otáčení"));
    if (!oblast)
        return;
    detail::otocitLibPixely(doc.oldBitmap().bmp, doc.aktivBitmap().bmp, *oblast, zahladit, sx, sy, uhel,
                            beh.progress());
}

} // namespace

void otocitLibUV(TFravoImage& doc, double uhel, bool zahladit)
{
    const std::shared_ptr<TOblast> aktivni = doc.getAktivniOblast();
    // No active region: nothing is recorded.
    if (!aktivni)
        return;
    // The region chooses the centre and reports it; the history and the replay
    // rotate about the reported one.
    double stredOX = -1;
    double stredOY = -1;
    // The region writes the centre it chose into stredOX and stredOY.
    std::shared_ptr<TOblast> cil = aktivni->newOblastOtocenaLib(uhel, stredOX, stredOY, false);
    TParametry par;
    par[0] = uhel;
    par[1] = stredOX;
    par[2] = stredOY;
    par[3] = zahladit;
    std::shared_ptr<TOblast> oblast = detail::zaznamenejTransformaci(doc, std::move(cil), iOtocitLib, par);
    const DokonceniOperace dokonceni(doc);
    // Rotates about the centre the region reported, the same one stored in slots 1 and 2.
    OtocitLib(doc, oblast, zahladit, stredOX, stredOY, uhel);
}

void prehrajOtocitLib(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    // The slots are reordered to OtocitLib's parameters: 3 zahladit, 1 and 2 the centre, 0 the
    // angle.
    OtocitLib(doc, oblast, op.par[3].naBool(), op.par[1].naRealne(), op.par[2].naRealne(), op.par[0].naRealne());
}

} // namespace fravo
