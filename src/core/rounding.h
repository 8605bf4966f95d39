// The program's rounding rules. Region geometry, replay and every pixel worker
// depend on these exact definitions.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fravo {

// Halves of positive numbers go up (2.5 → 3), halves of negative numbers towards
// zero (−2.5 → −2). Not banker's rounding. Saturated to the 32-bit range, NaN gives 0.
// Inline and without a branch on the value: pixel loops call it per channel, and over
// a picture of varied colours such a branch would be mispredicted every other pixel.
inline int32_t zaokrouhli(double x)
{
    x = std::isnan(x) ? 0.0 : std::min(std::max(x, -2147483648.0), 2147483647.0);
    const int64_t t = int64_t(x);
    const double f = x - double(t);
    return int32_t(t + int64_t(f >= 0.5) - int64_t(f < -0.5));
}

// Truncation towards zero, saturated to the 32-bit range (NaN gives 0), so that
// no out-of-range double ever reaches an undefined conversion.
inline int32_t orizni(double x)
{
    if (std::isnan(x))
        return 0;
    return int32_t(std::min(std::max(x, -2147483648.0), 2147483647.0));
}

// Truncation that forgives a value a hair below the next integer:
// 2.9999995 → 3, −2.9999995 → −3, but 2.5 → 2. Inline: every raster segment calls it
// per pixel.
inline int32_t truncper(double a)
{
    const double t = std::trunc(a);
    const double s = a >= 0 ? 1.0 : -1.0;
    if (std::fabs(t + s - a) < 0.000001)
        return orizni(t + s);
    return orizni(t);
}

// Smallest integer not below x, saturated like orizni.
int32_t strop(double x);

} // namespace fravo
