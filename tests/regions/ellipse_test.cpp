/*
 * Checks TElypticka, built from a centre, two semi-axes and an angle: its box, its 8-connected
 * outline walk, its pixel set against the ellipse formula, its estimated counts, and how stretch,
 * flip, rotation, shift and copy rebuild the ellipse, including the cases where two pixel
 * positions cannot fix the semi-axes. Degenerate and absurd inputs are checked too. It also checks
 * poloosyElipsy, which solves for the semi-axes from two points, a centre and an angle, or reports
 * that it cannot.
 */
#include "regions/ellipse.h"

#include "core/constants.h"
#include "core/errors.h"
#include "regions/ellipse_axes.h"
#include "region_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fravo {
namespace {

using testy::bodyHranice;
using testy::bodyOblasti;

class Elypticka : public ::testing::Test {
protected:
    TRodina rodina{QStringLiteral("E"), -2, false};
};

TEST_F(Elypticka, CircleOfRadiusTenHasTheExpectedBoxOutlineAndPixels)
{
    // A circle with centre (50, 50) and radius 10: its box is 40..60 both ways, its leftmost point
    // is (40, 50) and its topmost (50, 40).
    const auto o = TElypticka::create(&rodina, 50, 50, 10, 10, 0);
    EXPECT_EQ(o->PocX(), 40);
    EXPECT_EQ(o->PocY(), 40);
    EXPECT_EQ(o->KoncX(), 60);
    EXPECT_EQ(o->KoncY(), 60);
    EXPECT_EQ(o->nejlevejsiBod(), (TBod{40, 50}));
    EXPECT_EQ(o->nejvyssiBod(), (TBod{50, 40}));

    const std::vector<TBod> hranice = bodyHranice(*o);
    // The outline starts at the leftmost point, moves at most one pixel per axis at each step,
    // never returns to its start, and repeats no pixel.
    ASSERT_GT(hranice.size(), 40u);
    EXPECT_EQ(hranice.front(), (TBod{40, 50}));
    for (size_t i = 1; i < hranice.size(); ++i) {
        EXPECT_NE(hranice[i], hranice.front());
        EXPECT_TRUE(o->jeBodPrvkemOblasti(hranice[i].X, hranice[i].Y)) << hranice[i];
        EXPECT_LE(std::abs(hranice[i].X - hranice[i - 1].X), 1);
        EXPECT_LE(std::abs(hranice[i].Y - hranice[i - 1].Y), 1);
    }
    EXPECT_EQ(testy::serazene(hranice, true).size(), hranice.size()) << "no outline pixel twice";

    // Every pixel with (x − 50)² + (y − 50)² ≤ 100, in row order, is what the region must list.
    std::vector<TBod> kruh;
    for (int32_t y = 30; y <= 70; ++y)
        for (int32_t x = 30; x <= 70; ++x)
            if ((x - 50) * (x - 50) + (y - 50) * (y - 50) <= 100)
                kruh.push_back({x, y});
    EXPECT_EQ(bodyOblasti(*o), kruh);
    EXPECT_EQ(o->pocetBodu(), 628);        // twice the area
    EXPECT_EQ(o->pocetBoduHranice(), 63);  // π·sqrt(2·(100 + 100))
}

TEST_F(Elypticka, StretchingTheCircleAboutTheOrigin)
{
    const auto o = TElypticka::create(&rodina, 50, 50, 10, 10, 0);
    // Stretching by 2 in x about the origin moves the centre from (50, 50) to (100, 50) and the x
    // semi-axis from 10 to 20.
    const auto p = std::dynamic_pointer_cast<TElypticka>(o->newOblastRoztazena(2, 1, true));
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->sX(), 100);
    EXPECT_DOUBLE_EQ(p->sY(), 50);
    EXPECT_NEAR(p->getA(), 20, 1e-12);
    EXPECT_NEAR(p->getB(), 10, 1e-12);
    EXPECT_DOUBLE_EQ(p->alfa(), 0);
    // The stretched region stays in the same family.
    EXPECT_EQ(p->rodina(), &rodina);
}

TEST_F(Elypticka, FlippingExchangesTheRolesOfTheSemiAxes)
{
    // Reflected, angle 0.3 becomes −0.3; the same ellipse is described at angle π/2 − 0.3 with its
    // semi-axes exchanged, 10 and 20.
    const auto o = TElypticka::create(&rodina, 50, 50, 20, 10, 0.3);
    for (const bool vodorovne : {true, false}) {
        const auto p = std::dynamic_pointer_cast<TElypticka>(o->newOblastPreklopena(vodorovne, false, 0, 0));
        ASSERT_TRUE(p);
        EXPECT_DOUBLE_EQ(p->alfa(), GpiD / 2 - 0.3);
        // Rebuilt from pixel positions, so within a pixel of the exchanged axes.
        EXPECT_NEAR(p->getA(), 10, 1);
        EXPECT_NEAR(p->getB(), 20, 1);
    }
}

TEST_F(Elypticka, TransformationsStayValidWhereTheTwoPointsDoNotDetermineTheEllipse)
{
    // A circle flipped, a circle at 45° stretched (both points symmetric: 0/0), and
    // quarter turns, where one point lands on an axis of the new angle.
    const auto kruh = TElypticka::create(&rodina, 50, 50, 10, 10, 0);
    const auto kruh45 = TElypticka::create(&rodina, 50, 50, 10, 10, GpiD / 4);
    const auto elipsa = TElypticka::create(&rodina, 50, 50, 20, 10, 0);
    // The centre given to the rotations below with true is the circle's own centre.
    double sx = 50, sy = 50;
    // Rebuilt from pixel positions, the semi-axes are exact only where those fall on
    // the axes; otherwise within a pixel.
    struct Case { const char* popis; std::shared_ptr<TOblast> vysledek; double a, b, alfa, tolerance = 1e-9; };
    // Flipping the circle in a 101-wide picture gives angle π/2. The 45° circle stretched twice in
    // x becomes a = 20, b = 10 at angle 0. Past a quarter turn, π/2 + 0.25 is reduced to 0.25 with
    // the semi-axes exchanged, within 0.5.
    const Case cases[] = {
        {"flip", kruh->newOblastPreklopena(false, true, 101, 101), 10, 10, GpiD / 2},
        {"stretch at 45 degrees", kruh45->newOblastRoztazena(2, 1, true), 20, 10, 0},
        // The double nearest π/2 lies below π/2, so the angle keeps it.
        {"quarter turn", kruh->newOblastOtocenaLib(GpiD / 2, sx, sy, true), 10, 10, GpiD / 2},
        {"rotated ellipse", elipsa->newOblastOtocenaLib(GpiD / 2, sx, sy, true), 20, 10, GpiD / 2},
        {"rotated ellipse past a quarter turn", elipsa->newOblastOtocenaLib(GpiD / 2 + 0.25, sx, sy, true), 10, 20,
         0.25, 0.5},
    };
    for (const Case& c : cases) {
        const auto e = std::dynamic_pointer_cast<TElypticka>(c.vysledek);
        ASSERT_TRUE(e) << c.popis;
        EXPECT_NEAR(e->getA(), c.a, c.tolerance) << c.popis;
        EXPECT_NEAR(e->getB(), c.b, c.tolerance) << c.popis;
        EXPECT_NEAR(e->alfa(), c.alfa, 1e-9) << c.popis;
        // The pixel count must be within 10 % of π·a·b; for the 10 × 10 circle that is 314 ± 10.
        EXPECT_NEAR(double(e->radky().pocetPixelu()), GpiD * c.a * c.b, 0.1 * c.a * c.b) << c.popis;
    }
}

TEST_F(Elypticka, RotationWithoutCentreKeepsTheRegionOffNegativeCoordinates)
{
    // A flat ellipse near the top edge: turned about the origin without a centre, the result is
    // shifted so that no y is negative.
    const auto o = TElypticka::create(&rodina, 20, 5, 15, 4, 0);
    double sx = 0, sy = 0;
    const auto p = o->newOblastOtocenaLib(GpiD / 2, sx, sy, false);
    EXPECT_GE(p->PocY(), 0);
    // Width and height swap and the pixel count is unchanged.
    EXPECT_EQ(p->sirka(), o->vyska());
    EXPECT_EQ(p->vyska(), o->sirka());
    EXPECT_EQ(p->radky().pocetPixelu(), o->radky().pocetPixelu());
}

TEST_F(Elypticka, ShiftAndCopyKeepTheShape)
{
    // An off-grid centre (10.5) still shifts pixel for pixel by (−20, 3).
    const auto o = TElypticka::create(&rodina, 10.5, 7, 6, 3, 0.4);
    const auto posunuta = o->newOblastPosunuta(-20, 3);
    std::vector<TBod> ocekavane = bodyOblasti(*o);
    for (TBod& p : ocekavane) {
        p.X -= 20;
        p.Y += 3;
    }
    EXPECT_EQ(bodyOblasti(*posunuta), ocekavane);
    TRodina jina(QStringLiteral("J"), 4, false);
    const auto kopie = o->newKopie(&jina);
    EXPECT_EQ(kopie->rodina(), &jina);
    // The copy writes the new family index 4 and name J, then e and centre x, centre y, a, b and
    // the angle.
    EXPECT_EQ(kopie->toStr(), QStringLiteral("o:4:J:e:10.5:7:6:3:0.4:"));
}

TEST_F(Elypticka, TextForm)
{
    TRodina k(QStringLiteral("K"), 5, false);
    EXPECT_EQ(TElypticka::create(&k, 10, 12, 3, 2, 0)->toStr(), QStringLiteral("o:5:K:e:10:12:3:2:0:"));
}

TEST_F(Elypticka, DegenerateEllipsesHoldAtMostTheirCentre)
{
    // A zero semi-axis holds nothing. A radius of 0.3 on an integer centre holds only the centre,
    // and off the grid holds nothing, since the nearest pixel is 0.5 away. 1e-160 squared is
    // 1e-320, still a nonzero subnormal double, while 1e-200 squared is 0.
    struct Case { const char* popis; double sx, sy, a, b; std::vector<TBod> body; };
    const Case cases[] = {
        {"zero semi-axes", 5, 5, 0, 0, {}},
        {"one zero semi-axis", 5, 5, 4, 0, {}},
        {"below half a pixel", 5, 5, 0.3, 0.3, {{5, 5}}},
        {"below half a pixel, off the grid", 5.5, 5, 0.3, 0.3, {}},
        {"inverse square overflows", 5, 5, 1e-160, 1e-160, {{5, 5}}},
        {"square underflows to zero", 5, 5, 1e-200, 1e-200, {}},
    };
    for (const Case& c : cases) {
        const auto o = TElypticka::create(&rodina, c.sx, c.sy, c.a, c.b, 0);
        EXPECT_EQ(bodyOblasti(*o), c.body) << c.popis;
        // Whatever is left, the outline has at most one pixel.
        EXPECT_LE(bodyHranice(*o).size(), 1u) << c.popis;
    }
}

TEST_F(Elypticka, ThinEllipseBoxHoldsEveryPixelOfTheFormula)
{
    // Its pixels are not 8-connected, so the construction trace cannot find them all.
    const auto o = TElypticka::create(&rodina, 40.3, 30.2, 25, 0.35, 0.7);
    std::vector<TBod> vzorec;
    const double c = std::cos(0.7), s = std::sin(0.7);
    for (int32_t y = 0; y <= 70; ++y)
        for (int32_t x = 0; x <= 80; ++x) {
            // Offsets from the centre turned back by the angle: u runs along the major axis and v
            // across it; the region must hold exactly the pixels with u²/a² + v²/b² ≤ 1.
            const double u = c * (x - 40.3) + s * (y - 30.2);
            const double v = s * (40.3 - x) + c * (y - 30.2);
            if (u * u / (25.0 * 25.0) + v * v / (0.35 * 0.35) <= 1)
                vzorec.push_back({x, y});
        }
    // Guards that the formula itself finds enough pixels for the comparison to mean something.
    ASSERT_GT(vzorec.size(), 5u);
    EXPECT_EQ(bodyOblasti(*o), vzorec);
    // The traced outline may miss pixels, but it is never larger than the region.
    EXPECT_LE(bodyHranice(*o).size(), vzorec.size());
}

TEST_F(Elypticka, AbsurdValuesAreRefusedBeforeTheTrace)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { double sx, sy, a, b, alfa; };
    // Semi-axes of 1e9 or 20000, a NaN semi-axis or angle, and a centre at 1e300 all throw the
    // size error.
    for (const Case c : {Case{0, 0, 1e9, 1e9, 0}, {0, 0, nan, 1, 0}, {0, 0, 1, 1, nan},
                         {1e300, 0, 1, 1, 0}, {0, 0, 20000, 20000, 0}})
        EXPECT_THROW(TElypticka::create(&rodina, c.sx, c.sy, c.a, c.b, c.alfa), ChybaVelikosti) << c.a;
}

TEST(PoloosyElipsy, SolvesForTheSemiAxesOrSaysItCannot)
{
    // Each case gives two points, the angle and the expected result, all about the centre (100,
    // 50).
    struct Case { const char* popis; double x1, y1, x2, y2, uhel; bool jde; double a, b; };
    const Case cases[] = {
        {"stretched circle", 80, 50, 100, 40, 0, true, 20, 10},
        {"first point on the minor axis", 100, 40, 80, 50, 0, true, 20, 10},
        {"points swapped roles at a quarter turn", 100, 30, 110, 50, GpiD / 2, true, 20, 10},
        {"symmetric points", 90, 40, 110, 40, 0, false, 0, 0},
        {"both on one axis", 80, 50, 120, 50, 0, false, 0, 0},
        {"a point on the centre", 100, 50, 100, 40, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        // The semi-axes are compared only when the solve succeeds.
        double a = -1, b = -1;
        EXPECT_EQ(poloosyElipsy(c.x1, c.y1, c.x2, c.y2, 100, 50, c.uhel, a, b), c.jde) << c.popis;
        if (!c.jde)
            continue;
        EXPECT_NEAR(a, c.a, 1e-9) << c.popis;
        EXPECT_NEAR(b, c.b, 1e-9) << c.popis;
    }
}

} // namespace
} // namespace fravo
