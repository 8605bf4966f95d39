/*
 * Tests for plane-geometry helpers: direction angles over the full turn, the angle between
 * segments, angle differences brought into one turn, segments rasterised into integer points,
 * point rotation and recovery of a rotation centre, and rectangle and line parameters. Expected
 * values are worked out by hand for small vectors, with tolerances for floating-point error.
 */
#include "core/geometry.h"

#include "core/constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fravo {
namespace {

TEST(SklonUsecky, FullDirectionAngleOfEachQuadrant)
{
    // Angles run counter-clockwise from the positive x axis over the whole circle, so (0, −1)
    // gives 3π/2 rather than −π/2.
    struct Case { double x, y; double expected; };
    // Vector from (0, 0) to (x, y) is (x1 − x2, y1 − y2) with (x1, y1) = (x, y).
    for (const Case c : {Case{1, 0, 0}, {0, 1, GpiD / 2}, {-1, 0, GpiD}, {0, -1, 3 * GpiD / 2},
                         {1, 1, GpiD / 4}, {-1, 1, 3 * GpiD / 4}, {-1, -1, 5 * GpiD / 4}, {1, -1, 7 * GpiD / 4}})
        EXPECT_NEAR(sklonUsecky(c.x, c.y, 0, 0), c.expected, 1e-12) << c.x << "," << c.y;
    // Coincident points have no direction and give −1, a value outside the range real angles take.
    EXPECT_EQ(sklonUsecky(3, 4, 3, 4), -1);
}

TEST(UhelMeziUseckami, StraightIsZeroAndReversalIsPi)
{
    // Going on straight from (1,1) to (2,2) turns by zero; going from (5,0) back to (1,0) is a
    // full reversal, π.
    EXPECT_NEAR(uhelMeziUseckami(0, 0, 1, 1, 2, 2), 0, 1e-12);
    EXPECT_NEAR(uhelMeziUseckami(0, 0, 5, 0, 1, 0), GpiD, 1e-12);
    // A left and a right quarter turn both give π/2, so the result carries no sign.
    EXPECT_NEAR(uhelMeziUseckami(0, 0, 1, 0, 1, 1), GpiD / 2, 1e-12);
    EXPECT_NEAR(uhelMeziUseckami(0, 0, 1, 0, 1, -1), GpiD / 2, 1e-12);
}

TEST(DeltaUhel, BringsDifferenceIntoOneTurn)
{
    // The result is the second angle minus the first, brought into one turn: 0.5 − 1 = −0.5
    // becomes 2π − 0.5.
    EXPECT_NEAR(deltaUhel(1, 0.5), 2 * GpiD - 0.5, 1e-12);
    EXPECT_NEAR(deltaUhel(0.5, 1), 0.5, 1e-12);
    // 5π − 2·2π = π; the looser tolerance absorbs the rounding of the large multiple of π.
    EXPECT_NEAR(deltaUhel(0, 5 * GpiD), GpiD, 1e-9);
    EXPECT_EQ(deltaUhel(1, 1), 0);
}

TEST(VratBodyUsecky, RasterPointsIncludeBothEnds)
{
    struct Case { TBod p, k; TSeznamBodu expected; };
    // (0,0)→(4,2) steps y at x = 2 and x = 4, while the reverse gives (3,2) and (1,1) in the
    // middle, so the points depend on which end is the start.
    const Case cases[] = {
        {{3, 3}, {3, 3}, {{3, 3}}},
        {{0, 0}, {0, -3}, {{0, 0}, {0, -1}, {0, -2}, {0, -3}}},
        {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {{4, 2}, {0, 0}, {{4, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 0}}},
        {{0, 0}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        {{0, 0}, {-3, 1}, {{0, 0}, {-1, 0}, {-2, 1}, {-3, 1}}},
    };
    // The list starts with a stray point, so the first case shows that vratBodyUsecky replaces the
    // contents rather than appending to them.
    TSeznamBodu usecka{{99, 99}};
    for (const Case& c : cases) {
        vratBodyUsecky(usecka, c.p.X, c.p.Y, c.k.X, c.k.Y);
        EXPECT_EQ(usecka, c.expected) << c.p.X << "," << c.p.Y << " -> " << c.k.X << "," << c.k.Y;
    }
}

TEST(VratBodyUsecky, AlwaysEndsExactlyAtTheEndPoint)
{
    TSeznamBodu usecka;
    for (int kx = -40; kx <= 40; kx += 3)
        for (int ky = -40; ky <= 40; ky += 7) {
            vratBodyUsecky(usecka, 5, -2, kx, ky);
            ASSERT_EQ(usecka.front(), (TBod{5, -2}));
            ASSERT_EQ(usecka.back(), (TBod{kx, ky})) << kx << "," << ky;
            // The count is the longer axis distance plus one, so no point along the major axis is
            // repeated or skipped.
            ASSERT_EQ(usecka.size(), size_t(std::max(std::abs(kx - 5), std::abs(ky + 2)) + 1));
        }
}

TEST(Otoceni, RotationAndItsCentre)
{
    // (10,0) turned a quarter counter-clockwise about the origin lands on (0,10) after rounding.
    const TBod b = otocBod(10, 0, GpiD / 2, 0, 0);
    EXPECT_EQ(b, (TBod{0, 10}));
    // The centre of the rotation recovered from two point pairs.
    const TPresnyBod s{3, 7};
    const TBod p0{10, 2}, p1{-4, 9};
    const TBod q0 = otocBod(p0.X, p0.Y, GpiD / 2, s.X, s.Y);
    const TBod q1 = otocBod(p1.X, p1.Y, GpiD / 2, s.X, s.Y);
    const TPresnyBod c = stredOtoceni(p0, q0, p1, q1);
    EXPECT_NEAR(c.X, 3, 1e-9);
    EXPECT_NEAR(c.Y, 7, 1e-9);
    // Parallel bisectors (a pure shift) give the midpoint of the second pair.
    const TPresnyBod m = stredOtoceni({0, 0}, {2, 0}, {0, 5}, {2, 5});
    // The bisectors of (0,0)–(2,0) and (0,5)–(2,5) are both x = 1 and never meet, so the midpoint
    // (1, 5) of the second pair is returned.
    EXPECT_DOUBLE_EQ(m.X, 1);
    EXPECT_DOUBLE_EQ(m.Y, 5);
}

TEST(ParametryObdelniku, AxisAlignedRectangle)
{
    // A 10 × 4 box from (0,0) to (10,4) has centre (5,2), and both half-diagonals are √29.
    const ParametryObdelniku p = parametryObdelniku(0, 0, 10, 4);
    EXPECT_DOUBLE_EQ(p.stredX, 5);
    EXPECT_DOUBLE_EQ(p.stredY, 2);
    EXPECT_DOUBLE_EQ(p.pulUhloprickaA, std::hypot(5, 2));
    EXPECT_DOUBLE_EQ(p.pulUhloprickaB, p.pulUhloprickaA);
    EXPECT_NEAR(p.sklonA, std::atan2(2, 5), 1e-12);
    EXPECT_NEAR(p.sklonB, GpiD - std::atan2(2, 5), 1e-12); // the vector (−5, 2)
}

TEST(SklonPrimky, VerticalLineIsHalfPi)
{
    // The first call is the vertical case the test names and must give exactly π/2; the second is
    // a 45° line.
    EXPECT_DOUBLE_EQ(sklonPrimky(1, 0, 7), GpiD / 2);
    EXPECT_NEAR(sklonPrimky(-1, 1, 0), GpiD / 4, 1e-12);
}

} // namespace
} // namespace fravo

namespace fravo {
namespace {

TEST(OtocBod, RightAnglesAboutHalfPixelCentresRoundLikeExactArithmetic)
{
    // (0, 1) about (1, 0.5) by π/2 is exactly (0.5, −0.5): rounds to (1, 0).
    EXPECT_EQ(otocBod(0, 1, GpiD / 2, 1, 0.5), (TBod{1, 0}));
    // In doubles cos(π/2) is not exactly zero, so a coordinate that should be exactly half-way can
    // land just either side of .5. The expectations ask for the exact result with halves rounded
    // upwards: 0.5 goes to 1 and −0.5 to 0. Here the offset (1, −0.5) turns to (0.5, 1), which
    // gives (1.5, 1.5) and rounds to (2, 2).
    EXPECT_EQ(otocBod(2, 0, GpiD / 2, 1, 0.5), (TBod{2, 2}));
    EXPECT_EQ(otocBod(2, 1, -GpiD / 2, 1, 0.5), (TBod{2, 0}));
}

} // namespace
} // namespace fravo
