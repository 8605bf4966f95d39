#include "operations/geometry/rotated_row.h"

#include "operations/geometry/pixel_rounding.h"

#include <cmath>

namespace fravo::detail {
namespace {

// Up to four pixels waiting to be weighed together.
struct Ctverice {
    OkoliCtyr okoli;
    double fx[4];
    double fy[4];
    TColor* kam[4];
    int pocet = 0;

    void vyres(const OtocenyPixel& otoceny)
    {
        // Lanes left over at the end of a row repeat the first pixel.
        for (size_t k = size_t(pocet); k < 4; ++k) {
            for (auto& radek : okoli.p)
                radek[k] = radek[0];
            fx[k] = fx[0];
            fy[k] = fy[0];
        }
        TColor barvy[4];
        otoceny.ctyriBarvy(okoli, fx, fy, barvy);
        for (int k = 0; k < pocet; ++k)
            *kam[k] = barvy[k];
        pocet = 0;
    }
};

} // namespace

OtoceneRadky::OtoceneRadky(const Bitmap& zdroj, double sx, double sy, double uhel)
    : pixely_(zdroj.prazdna() ? nullptr : zdroj.radek(0)), sirka_(zdroj.width()), vyska_(zdroj.height()), sx_(sx),
      sy_(sy), c_(std::cos(-uhel)), s_(std::sin(-uhel)), otoceny_(-uhel)
{
}

void OtoceneRadky::operator()(TColor* ven, int32_t y, int32_t x0, int32_t x1) const
{
    const double dy = double(y) - sy_;
    const double sDy = s_ * dy;
    const double cDy = c_ * dy;
    Ctverice ctverice;
    for (int32_t x = x0; x <= x1; ++x) {
        // Every point from its own x and y, exactly as the point rotation computes it
        // (stepping along the row would drift from it).
        const double dx = double(x) - sx_;
        const double X = sx_ + c_ * dx - sDy;
        const double Y = sy_ + s_ * dx + cDy;
        const int64_t X0 = zaokrouhliSouradnici(X);
        const int64_t Y0 = zaokrouhliSouradnici(Y);
        // Nine black pixels give black whatever their (finite) weights: most of a
        // turned canvas lies off the source.
        if (X0 == kMimoObraz || Y0 == kMimoObraz || uint64_t(X0 + 1) >= uint64_t(sirka_ + 2)
            || uint64_t(Y0 + 1) >= uint64_t(vyska_ + 2)) {
            ven[x] = 0;
            continue;
        }
        const size_t k = size_t(ctverice.pocet);
        if (X0 >= 1 && X0 + 1 < sirka_ && Y0 >= 1 && Y0 + 1 < vyska_) {
            const TColor* stred = pixely_ + Y0 * sirka_ + X0;
            for (int64_t j = 0; j < 3; ++j)
                for (int64_t i = 0; i < 3; ++i)
                    ctverice.okoli.p[size_t(i * 3 + j)][k] = stred[(j - 1) * sirka_ + i - 1];
        } else {
            for (int64_t j = 0; j < 3; ++j) {
                for (int64_t i = 0; i < 3; ++i) {
                    const int64_t px = X0 - 1 + i, py = Y0 - 1 + j;
                    const bool naObraze = uint64_t(px) < uint64_t(sirka_) && uint64_t(py) < uint64_t(vyska_);
                    ctverice.okoli.p[size_t(i * 3 + j)][k] = naObraze ? pixely_[py * sirka_ + px] : 0;
                }
            }
        }
        ctverice.fx[k] = X - double(X0);
        ctverice.fy[k] = Y - double(Y0);
        ctverice.kam[k] = ven + x;
        if (++ctverice.pocet == 4)
            ctverice.vyres(otoceny_);
    }
    if (ctverice.pocet > 0)
        ctverice.vyres(otoceny_);
}

} // namespace fravo::detail
