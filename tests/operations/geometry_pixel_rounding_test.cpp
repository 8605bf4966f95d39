#include "core/rounding.h"
#include "operations/geometry/pixel_rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fravo {
namespace {

// The inlined roundings of the workers must give what zaokrouhli gives, on the values
// where a sloppier rounding (adding 0.5, banker's rounding) would not.
TEST(GeometryPixelRounding, AgreesWithZaokrouhli)
{
    const double hodnoty[] = {0.0, 0.49999999999999994, 0.5, 1.5, 2.5, 2.4999999999999996, 254.49999999999997,
                              254.5, 254.6, 255.0, 300.7, -0.3, -0.5, -0.50000000000000011, -1.5, -2.5, -2.6,
                              1234567.5, -7654321.5};
    for (const double v : hodnoty) {
        SCOPED_TRACE(v);
        EXPECT_EQ(detail::kanalZaokrouhleny(v), std::clamp(zaokrouhli(v), 0, 255));
        EXPECT_EQ(detail::zaokrouhliSouradnici(v), int64_t(zaokrouhli(v)));
    }
}

TEST(GeometryPixelRounding, ValuesNoPictureReachesAreOffEveryPicture)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(detail::kanalZaokrouhleny(nan), 0);
    for (const double v : {nan, 1e300, -1e300, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(detail::zaokrouhliSouradnici(v), detail::kMimoObraz) << v;
    EXPECT_LT(detail::kMimoObraz, -(int64_t(1) << 40));
}

} // namespace
} // namespace fravo
