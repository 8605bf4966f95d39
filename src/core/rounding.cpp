#include "core/rounding.h"

#include <cmath>
#include <limits>

namespace fravo {

int32_t orizni(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    if (x <= lo)
        return std::numeric_limits<int32_t>::min();
    if (x >= hi)
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(x);
}

int32_t strop(double x)
{
    return orizni(std::ceil(x));
}

int32_t truncper(double a)
{
    const double t = std::trunc(a);
    const double s = a >= 0 ? 1.0 : -1.0;
    if (std::fabs(t + s - a) < 0.000001)
        return orizni(t + s);
    return orizni(t);
}

} // namespace fravo
