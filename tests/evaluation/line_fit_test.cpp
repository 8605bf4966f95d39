/*
 * Tests the line helpers: vyslednicePrimek combines several lines into one axis, prunikPrimekKoef
 * crosses two lines at an integer pixel, and prolozPrimku fits a line to points. Each line is a
 * triple a·x + b·y + c = 0, built here from an angle and a point it passes through.
 */
#include "evaluation/line_fit.h"

#include "core/constants.h"
#include "core/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fravo {
namespace {

// The line through (x, y) whose sklonPrimky is uhelDeg.
TPrimka primkaPod(double uhelDeg, double x, double y)
{
    // Degrees to radians; (a, b) = (−sin w, cos w) is the unit normal of a line running along (cos
    // w, sin w), and c puts (x, y) on it.
    const double w = uhelDeg * GpiD / 180;
    const double a = -std::sin(w);
    const double b = std::cos(w);
    return {a, b, -(a * x + b * y)};
}

// Zero when (x, y) lies on the line; with a unit normal it is the signed distance.
double naPrimce(const TPrimka& p, double x, double y)
{
    return p.a * x + p.b * y + p.c;
}

TEST(VyslednicePrimek, AxisOfTheExamples)
{
    struct Case {
        const char* nazev;
        TSeznamPrimek primky;
        double xOsy, yOsy, uhelOsyDeg;
    };
    const Case cases[] = {
        {"crossing at (50, 40) at 10 and 30 degrees", {primkaPod(10, 50, 40), primkaPod(30, 50, 40)}, 50, 40, 20},
        {"crossing at (50, 40) at 170 and 10 degrees, averaged across the wrap",
         {primkaPod(170, 50, 40), primkaPod(10, 50, 40)}, 50, 40, 0},
        {"parallel y = 10 and y = 30", {{0, 1, -10}, {0, 1, -30}}, 0, 20, 0},
        {"parallel x = 5 and x = 15", {{1, 0, -5}, {1, 0, -15}}, 10, 0, 90},
        // Their crossing lies some 10^13 pixels away: no pixel, so they count as parallel.
        {"nearly parallel beyond the integer range", {{0, 1, -10}, {1e-12, 1, -30}}, 0, 20, 0},
    };
    for (const Case& c : cases) {
        double a = 0, b = 0, cc = 0;
        ASSERT_TRUE(vyslednicePrimek(c.primky, a, b, cc)) << c.nazev;
        EXPECT_TRUE(std::isfinite(a) && std::isfinite(b) && std::isfinite(cc)) << c.nazev;
        EXPECT_NEAR(naPrimce({a, b, cc}, c.xOsy, c.yOsy), 0, 1e-6) << c.nazev;
        const double uhel = sklonPrimky(a, b, cc) * 180 / GpiD;
        // Angles are compared modulo 180, because 170° and −10° describe the same line; adding 180
        // first keeps fmod's argument positive for angles above −180.
        EXPECT_NEAR(std::fmod(uhel + 180, 180), std::fmod(c.uhelOsyDeg + 180, 180), 1e-9) << c.nazev;
    }
}

TEST(VyslednicePrimek, NoLinesGiveNoAxis)
{
    double a = 1, b = 1, c = 1;
    EXPECT_FALSE(vyslednicePrimek({}, a, b, c));
}

TEST(PrunikPrimekKoef, CrossingOutsideTheIntegerRangeIsNone)
{
    TBod p;
    // x − y = 0 and x + y − 10 = 0 meet at (5, 5).
    EXPECT_TRUE(prunikPrimekKoef({1, -1, 0}, {1, 1, -10}, p));
    EXPECT_EQ(p, (TBod{5, 5}));
    EXPECT_FALSE(prunikPrimekKoef({0, 1, -10}, {1e-12, 1, -30}, p));
    EXPECT_FALSE(prunikPrimekKoef({0, 1, -10}, {0, 2, -20}, p)) << "one line twice";
}

TEST(ProlozPrimku, RegressesAlongTheLongerSpread)
{
    double a = 0, b = 0, c = 0;
    // The x spread (20) exceeds the y spread (4), so y is regressed on x and scaled to b = −1:
    // 0.2x − y + 1 = 0.
    ASSERT_TRUE(prolozPrimku({{0, 1}, {10, 3}, {20, 5}}, a, b, c)); // y = 0.2x + 1
    EXPECT_EQ(b, -1);
    EXPECT_NEAR(a, 0.2, 1e-12);
    EXPECT_NEAR(c, 1, 1e-12);

    // All x are equal, so x is regressed on y instead, with a = −1: −x + 0·y + 7 = 0.
    ASSERT_TRUE(prolozPrimku({{7, 0}, {7, 5}, {7, 9}}, a, b, c)); // x = 7
    EXPECT_EQ(a, -1);
    EXPECT_NEAR(b, 0, 1e-12);
    EXPECT_NEAR(c, 7, 1e-12);
}

TEST(ProlozPrimku, FewerThanTwoDistinctPointsFitNoLine)
{
    for (const TSeznamBodu& body : {TSeznamBodu{}, TSeznamBodu{{3, 4}}, TSeznamBodu{{3, 4}, {3, 4}, {3, 4}}}) {
        double a = 9, b = 9, c = 9;
        EXPECT_FALSE(prolozPrimku(body, a, b, c)) << body.size() << " points";
        // On failure the outputs are reset to zero, not left at 9.
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 0);
        EXPECT_EQ(c, 0);
    }
}

} // namespace
} // namespace fravo
