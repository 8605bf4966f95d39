// Tornelo's rounding: halves to the even neighbour (2.5 → 2, 3.5 → 4, −1.5 → −2),
// whatever the floating-point environment says. Saturated to the 32-bit range; NaN
// gives 0.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fravo {

inline int32_t zaokrouhliNaSude(double x)
{
    if (std::isnan(x))
        return 0;
    x = std::clamp(x, -2147483648.0, 2147483647.0);
    const double dolni = std::floor(x);
    const double zbytek = x - dolni;
    double r = dolni;
    if (zbytek > 0.5 || (zbytek == 0.5 && std::fmod(dolni, 2.0) != 0))
        r += 1;
    return int32_t(std::min(r, 2147483647.0));
}

} // namespace fravo
