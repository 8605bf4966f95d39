/*
 * Ceiling through orizni, so NaN and out-of-range values stay defined.
 */
#include "core/rounding.h"

#include <cmath>
#include <limits>

namespace fravo {

int32_t strop(double x)
{
    return orizni(std::ceil(x));
}

} // namespace fravo
