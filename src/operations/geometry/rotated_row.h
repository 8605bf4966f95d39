// The smoothed rotation of target row pieces: the colours barvaOtocenehoPixelu gives
// every pixel, those whose neighbourhood reaches the source weighed four or eight at
// a time (by the polynomials of their offset regions where the angle has them).
#pragma once

#include "core/bitmap.h"
#include "core/types.h"
#include "operations/geometry/rotated_offset_regions.h"
#include "operations/geometry/rotated_pixel_colour.h"
#include "operations/region_walk.h"

#include <cstdint>
#include <span>

namespace fravo::detail {

class CekajiciPixely;

class OtoceneRadky {
public:
    // The source turned by uhel about (sx, sy); the source must outlive this.
    OtoceneRadky(const Bitmap& zdroj, double sx, double sy, double uhel);

    // The pieces of a row band of the target into cil. The band is taken a few rows
    // at a time in column tiles, so that the source pixels the waiting pixels read
    // stay in the nearest cache.
    void operator()(Bitmap& cil, std::span<const KusRadku> kusy) const;

private:
    struct Ctverice;

    // Pixel x, black or queued in ctverice (weighed when four are queued).
    void pixel(TColor* ven, int32_t x, double sDy, double cDy, Ctverice& ctverice) const;
    // Pixels from x0 on, four at a time; the first pixel not done.
    int32_t ctverice(TColor* ven, int32_t x0, int32_t x1, double sDy, double cDy, Ctverice& zbytek,
                     CekajiciPixely& cekajici) const;
    // Pixels x0 … x1 of row y; the last pixels of a piece not in a four go to zbytek.
    void usek(TColor* ven, int32_t y, int32_t x0, int32_t x1, Ctverice& zbytek, CekajiciPixely* cekajici) const;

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
