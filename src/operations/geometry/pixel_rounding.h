// The rounding of pixel results, inlined for the workers' inner loops. Both give
// exactly what zaokrouhli (core/rounding.h) gives; they exist because that function
// is out of line and the geometric workers need it several times per pixel.
#pragma once

#include "core/rounding.h"

#include <cmath>
#include <cstdint>

namespace fravo::detail {

// min(max(zaokrouhli(v), 0), 255): one channel of a weighted sum. NaN gives 0.
inline int kanalZaokrouhleny(double v)
{
    // zaokrouhli of anything at or below 0 is at most 0.
    if (!(v > 0))
        return 0;
    if (v >= 255)
        return 255;
    // The conversion truncates, as zaokrouhli's trunc does, and v − t is exact.
    const int t = int(v);
    return t + (v - t >= 0.5 ? 1 : 0);
}

// A source position that lies off every picture.
inline constexpr int64_t kMimoObraz = INT64_MIN / 4;

// zaokrouhli of a back-mapped coordinate, widened to 64 bits: values that zaokrouhli
// would saturate, and NaN, give kMimoObraz, which no picture contains either.
inline int64_t zaokrouhliSouradnici(double x)
{
    if (!(std::fabs(x) < 1.0e15))
        return kMimoObraz;
    const int64_t t = int64_t(x);
    const double f = x - double(t);
    if (f >= 0.5)
        return t + 1;
    if (f < -0.5)
        return t - 1;
    return t;
}

} // namespace fravo::detail
