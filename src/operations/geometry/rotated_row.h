// The smoothed rotation of a target row: the colours barvaOtocenehoPixelu gives
// every pixel, those whose neighbourhood reaches the source weighed four at a time
// (by the polynomials of their offset regions where the angle has them).
#pragma once

#include "core/bitmap.h"
#include "core/types.h"
#include "operations/geometry/rotated_offset_regions.h"
#include "operations/geometry/rotated_pixel_colour.h"

#include <cstdint>

namespace fravo::detail {

class OtoceneRadky {
public:
    // The source turned by uhel about (sx, sy); the source must outlive this.
    OtoceneRadky(const Bitmap& zdroj, double sx, double sy, double uhel);

    // Pixels x0 … x1 of target row y into ven[x0 … x1].
    void operator()(TColor* ven, int32_t y, int32_t x0, int32_t x1) const;

private:
    struct Ctverice;

    // Pixel x, black or queued in ctverice (weighed when four are queued).
    void pixel(TColor* ven, int32_t x, double sDy, double cDy, Ctverice& ctverice) const;
    // Pixels from x0 on, four at a time; the first pixel not done.
    int32_t ctverice(TColor* ven, int32_t x0, int32_t x1, double sDy, double cDy, Ctverice& zbytek) const;

    const TColor* pixely_;
    int64_t sirka_;
    int64_t vyska_;
    double sx_;
    double sy_;
    double c_;
    double s_;
    OtocenyPixel otoceny_;
    OblastiPosunu oblasti_;
};

} // namespace fravo::detail
