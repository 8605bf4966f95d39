// The branch-free zaokrouhli against its definition written out plainly.
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace fravo {
namespace {

// zaokrouhli's rule written out plainly. NaN gives 0. A fraction of at least +0.5 rounds up, one
// below −0.5 rounds down, and anything else truncates toward zero; the result is then clamped to
// int32. For example, −2.5 gives t = −2 and f = −0.5, which is not below −0.5, so the result is
// −2; 2.5 gives f = 0.5, so 3.
int64_t podleDefinice(double x)
{
    if (std::isnan(x))
        return 0;
    const double t = std::trunc(x);
    const double f = x - t;
    const double r = f >= 0.5 ? t + 1 : (f < -0.5 ? t - 1 : t);
    // Clamping the double before the cast keeps infinities and ±1e300 inside int64, so for example
    // −1e300 becomes −2147483648.
    return int64_t(std::clamp(r, -2147483648.0, 2147483647.0));
}

TEST(Zaokrouhli, AgreesWithItsDefinitionOnHalvesTheirNeighboursExtremesAndNoise)
{
    std::vector<double> hodnoty = {0.0,
                                   -0.0,
                                   2.5,
                                   -2.5,
                                   -2.6,
                                   0.49999999999999994,
                                   -0.5,
                                   2147483647.0,
                                   2147483647.4,
                                   2147483648.0,
                                   -2147483648.0,
                                   -2147483648.6,
                                   1e300,
                                   -1e300,
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::denorm_min()};
    // Every half from −1999.5 to 2000.5, with the doubles just below and just above it, where a
    // rounding error would show, plus thirds.
    for (int i = -2000; i <= 2000; ++i) {
        const double polovina = i + 0.5;
        hodnoty.push_back(polovina);
        hodnoty.push_back(std::nextafter(polovina, -1e9));
        hodnoty.push_back(std::nextafter(polovina, 1e9));
        hodnoty.push_back(i / 3.0);
    }
    std::mt19937_64 nahoda(11);
    std::uniform_real_distribution<double> rozsah(-1e10, 1e10);
    std::uniform_real_distribution<double> pixely(-600, 600);
    // The fixed seed of 11 makes the noise the same on every run.
    for (int i = 0; i < 200000; ++i) {
        hodnoty.push_back(rozsah(nahoda));
        hodnoty.push_back(pixely(nahoda));
    }
    for (const double x : hodnoty)
        ASSERT_EQ(zaokrouhli(x), podleDefinice(x)) << "x = " << x;
}

} // namespace
} // namespace fravo
