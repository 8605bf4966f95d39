/*
 * Wraps angles into [0, perioda) using long double arithmetic, for periods π and π/2.
 */
#include "regions/angles.h"

#include "core/constants.h"

#include <cmath>

namespace fravo {

double doIntervalu(double x, long double perioda)
{
    if (!std::isfinite(x))
        return x;
    long double v = x;
    if (v >= 0 && v < perioda)
        return x;
    v = std::fmod(v, perioda);
    if (v < 0)
        v += perioda;
    // Adding perioda to a tiny negative remainder can round up to perioda itself.
    if (v >= perioda)
        v -= perioda;
    return double(v);
}

double doPi(double x) { return doIntervalu(x, Gpi); }

double doPulPi(double x) { return doIntervalu(x, Gpi / 2); }

} // namespace fravo
