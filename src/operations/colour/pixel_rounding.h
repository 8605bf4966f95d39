// The program's rounding in a form for per-pixel arithmetic.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fravo {

// zaokrouhli for pixel loops: the same results (halves of positive numbers up, of
// negative ones towards zero, saturated to 32 bits, NaN giving 0), inlined and
// without a branch on the value, which over a picture of varied colours would be
// mispredicted about every other pixel.
inline int32_t zaokrouhliVRadku(double x)
{
    x = std::isnan(x) ? 0.0 : std::min(std::max(x, -2147483648.0), 2147483647.0);
    const int64_t t = int64_t(x);
    const double f = x - double(t);
    return int32_t(t + int64_t(f >= 0.5) - int64_t(f < -0.5));
}

} // namespace fravo
