// The colour of one pixel of a smoothly rotated picture, from the 3 × 3 source
// pixels around the position it looks back to.
#pragma once

#include "core/types.h"

#include <array>

namespace fravo {

// Source pixels around a back-mapped position: p[i + 1][j + 1] is the pixel i columns
// and j rows away from the centre pixel (i, j ∈ {−1, 0, 1}).
using Okoli3x3 = std::array<std::array<TColor, 3>, 3>;

// The back-rotated target pixel is a unit square turned by a, centred at (fx, fy)
// relative to the centre pixel, whose cell is [−0.5, 0.5]²; (fx, fy) lie within
// ±0.5. Each outer pixel weighs by the part of the square estimated to fall into its
// cell, from where the square's edges cross the cell borders and which corner of the
// square lies inside; the centre pixel takes the rest. Each channel is rounded
// (zaokrouhli) and kept within 0 … 255.
//
// Corners within 10^-9 of a cell border count as lying on it, so that a square whose
// edges run along the borders (no turn, quarter turns) gets exactly the weights of
// the exact geometry instead of those of edges tilted by rounding noise.
TColor barvaOtocenehoPixelu(const Okoli3x3& p, double fx, double fy, double a);

// The neighbourhoods of four pixels side by side: p[i * 3 + j][k] is what Okoli3x3's
// p[i][j] holds for pixel k.
struct OkoliCtyr {
    alignas(16) std::array<std::array<TColor, 4>, 9> p;
};

// barvaOtocenehoPixelu for many pixels turned by one angle: the corner offsets of the
// square are computed once. Gives exactly what barvaOtocenehoPixelu gives.
class OtocenyPixel {
public:
    explicit OtocenyPixel(double a);

    TColor barva(const Okoli3x3& p, double fx, double fy) const;

    // barva of four pixels, ven[k] from p's pixel k and (fx[k], fy[k]). With AVX2 the
    // common case (every corner of every square clear of the cell borders) is weighed
    // four pixels at a time with the same double operations; the rest goes through
    // barva.
    void ctyriBarvy(const OkoliCtyr& p, const double* fx, const double* fy, TColor* ven) const;

    // Whether ctyriBarvy weighs four at a time (for tests: the other path is barva).
    bool vektorove() const { return vektorove_; }

    // Corner k of the square lies at (fx + rohX()[k], fy + rohY()[k]).
    const std::array<double, 4>& rohX() const { return rohX_; }
    const std::array<double, 4>& rohY() const { return rohY_; }

private:
    // Corner k of the square is (fx + rohX_[k], fy + rohY_[k]).
    std::array<double, 4> rohX_{};
    std::array<double, 4> rohY_{};
    bool vektorove_ = false;
};

} // namespace fravo
