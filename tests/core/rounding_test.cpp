/*
 * Spot checks of the rounding helpers. zaokrouhli rounds halves up for positive values and toward
 * zero for negative ones. truncper truncates, but takes values a hair below an integer as that
 * integer. orizni saturates at the int32 limits and maps NaN to 0.
 */
#include "core/rounding.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

TEST(Zaokrouhli, HalvesGoUpForPositiveAndTowardsZeroForNegative)
{
    struct Case { double x; int32_t expected; };
    for (const Case c : {Case{2.5, 3}, {-2.5, -2}, {-2.6, -3}, {2.49, 2}, {0.5, 1}, {-0.5, 0},
                         {-0.51, -1}, {0, 0}, {7, 7}, {-7, -7}})
        EXPECT_EQ(zaokrouhli(c.x), c.expected) << c.x;
}

TEST(Truncper, ForgivesValuesJustBelowTheNextInteger)
{
    struct Case { double x; int32_t expected; };
    for (const Case c : {Case{2.9999995, 3}, {3.0, 3}, {-0.5, 0}, {-2.9999995, -3}, {2.5, 2}, {0, 0}})
        EXPECT_EQ(truncper(c.x), c.expected) << c.x;
}

TEST(Orizni, SaturatesInsteadOfOverflowing)
{
    EXPECT_EQ(orizni(1e300), INT32_MAX);
    EXPECT_EQ(orizni(-1e300), INT32_MIN);
    EXPECT_EQ(orizni(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(zaokrouhli(1e300), INT32_MAX);
}

} // namespace
} // namespace fravo
