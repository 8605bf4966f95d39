/*
 * Tests TParametryOblasti's boundary evaluation in its call order. urciPocatek picks an origin on
 * an outline, either automatically or as the point nearest a given position. urciHranici then
 * walks the outline from it on both sides, collecting points between two distance limits, and
 * urciPrimky fits a line to each side and derives their axis. Defaults, copying and a region's own
 * stored copy of the parameters are covered too.
 */
#include "evaluation/region_parameters.h"

#include "core/progress.h"
#include "regions/family.h"
#include "regions/free_form.h"
#include "support/box_outline.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fravo {
namespace {

using test::obrysObdelniku;

// The automatic origin as the plain double loop computes it.
size_t pocatekPrimo(const TSeznamBodu& h, double L)
{
    // Picks the index with the largest sum of distances to all other points; the strict > keeps
    // the first index on ties, which the halved sums must reproduce.
    size_t a = 0;
    double nejvetsi = -1;
    for (size_t i = 0; i < h.size(); ++i) {
        double s = 0;
        for (size_t j = 0; j < h.size(); ++j)
            if (j != i)
                s += std::hypot(double(h[j].X - h[i].X), double(h[j].Y - h[i].Y)) / L;
        if (s > nejvetsi) {
            nejvetsi = s;
            a = i;
        }
    }
    return a;
}

TEST(UrciPocatek, ElongatedOutlineStartsAtAnEndWithTheFullLength)
{
    // A box outline 100 wide and 10 high from (10, 20) to (109, 29); the largest distance sums lie
    // at its short ends.
    const TSeznamBodu h = obrysObdelniku(10, 20, 109, 29);
    TParametryOblasti p;
    ASSERT_TRUE(p.urciPocatek(10, 109, 20, 29, h));
    EXPECT_TRUE(p.pocX == 10 || p.pocX == 109) << p.pocX;
    EXPECT_EQ(h[size_t(p.poc)], (TBod{p.pocX, p.pocY}));
    // The longest distance on this outline runs between opposite corners: 99 across and 9 down.
    EXPECT_NEAR(p.maxDistance, std::hypot(99.0, 9.0), 1e-9);
}

TEST(UrciPocatek, HalvedSumsChooseLikeTheDirectSums)
{
    // A square has four equal corners and a ring many equal points: the ties must fall
    // to the same first point as the direct sums give.
    TSeznamBodu kruh;
    // 90 points about 4° apart on a circle of radius 40; rounding to integers makes many sums
    // equal.
    for (int k = 0; k < 90; ++k)
        kruh.push_back({int(std::lround(50 + 40 * std::cos(k * 0.0698))), int(std::lround(50 + 40 * std::sin(k * 0.0698)))});
    const TSeznamBodu obrysy[] = {obrysObdelniku(0, 0, 30, 30), obrysObdelniku(3, 7, 80, 12), kruh};
    for (const TSeznamBodu& h : obrysy) {
        TParametryOblasti p;
        // The bounding box 0–99 is the same for all three outlines, so only the point list
        // decides.
        ASSERT_TRUE(p.urciPocatek(0, 99, 0, 99, h));
        EXPECT_EQ(size_t(p.poc), pocatekPrimo(h, 100)) << h.size() << " points";
    }
}

TEST(UrciPocatek, NearestPointAndEmptyBoundaries)
{
    const TSeznamBodu h = obrysObdelniku(0, 0, 20, 10);
    TParametryOblasti p;
    // (19.6, 10.2) is nearest the corner (20, 10).
    ASSERT_TRUE(p.urciPocatek(0, 20, 0, 10, 19.6, 10.2, h));
    EXPECT_EQ((TBod{p.pocX, p.pocY}), (TBod{20, 10}));
    ASSERT_TRUE(p.urciPocatek(0, 20, 0, 10, 500.0, 500.0, h)) << "nothing near: point 0";
    EXPECT_EQ(p.poc, 0);

    TParametryOblasti prazdny;
    EXPECT_FALSE(prazdny.urciPocatek(0, 1, 0, 1, TSeznamBodu{}));
    EXPECT_FALSE(prazdny.urciPocatek(0, 1, 0, 1, 0.0, 0.0, TSeznamBodu{}));
    EXPECT_TRUE(prazdny.jsouVychoziParametry());
}

TEST(UrciPocatek, ClosingTheProgressWindowChangesNothing)
{
    test::ScriptedInteraction ui;
    // The scripted interaction closes the progress window at step 5, before the 40 steps are done.
    ui.zavriPriKroku(5);
    std::unique_ptr<TFormMessageProgress> okno;
    TFormMessageProgress::beginning(ui, okno, QStringLiteral("Počátek"), 40, false, 300);
    TParametryOblasti p;
    // Once the window is closed, urciPocatek returns false and leaves every parameter at its
    // default.
    EXPECT_FALSE(p.urciPocatek(0, 9, 0, 9, obrysObdelniku(0, 0, 9, 9), okno.get()));
    TFormMessageProgress::ending(okno);
    EXPECT_TRUE(p.jsouVychoziParametry());
}

TEST(UrciHranici, WalksBothSidesFromTheOrigin)
{
    const TSeznamBodu h = obrysObdelniku(0, 0, 100, 10);
    TParametryOblasti p;
    // On the 100 × 10 box outline, the point nearest (0, 5) is the middle of the left edge.
    ASSERT_TRUE(p.urciPocatek(0, 100, 0, 10, 0.0, 5.0, h));
    ASSERT_EQ((TBod{p.pocX, p.pocY}), (TBod{0, 5}));

    // The limits are fractions of maxDistance: collect from the origin itself out to the full
    // length.
    p.DistanceLimitOD = 0;
    p.DistanceLimitDO = 1;
    p.urciHranici(h);
    ASSERT_FALSE(p.hranice1.empty());
    ASSERT_FALSE(p.hranice2.empty());
    EXPECT_EQ(p.hranice1.front(), (TBod{0, 5})) << "a limit of 0 starts with the origin";
    EXPECT_EQ(p.hranice2.front(), (TBod{0, 5}));
    // Side 1 goes to lower indexes (down the left edge to the bottom), side 2 up.
    EXPECT_GT(p.hranice1[1].Y, 5);
    EXPECT_LT(p.hranice2[1].Y, 5);
    // About every tenth point, the two sides together cover the outline once.
    const size_t celkem = p.hranice1.size() + p.hranice2.size();
    EXPECT_GE(celkem, h.size() / 10 - 2);
    EXPECT_LE(celkem, h.size() / 10 + 3);

    TParametryOblasti s20;
    // s20 copies the origin and maxDistance from p and then drops the points, so only the new
    // lower limit differs.
    s20.copyparam(&p);
    s20.hranice1.clear();
    s20.hranice2.clear();
    s20.DistanceLimitOD = 0.2;
    s20.urciHranici(h);
    for (const auto* strana : {&s20.hranice1, &s20.hranice2})
        for (const TBod& b : *strana)
            EXPECT_GE(std::hypot(double(b.X - 0), double(b.Y - 5)), 0.2 * p.maxDistance);
}

TEST(UrciHranici, DegenerateWalksEnd)
{
    const TSeznamBodu h = obrysObdelniku(0, 0, 10, 10);
    // Each case sets the step, the origin index and the points; the walk must end without
    // collecting more points than the outline has.
    struct Case { const char* nazev; TSeznamBodu hranice; double krok; int32_t poc; };
    const Case cases[] = {
        {"a step of 0", h, 0, 3},
        {"a negative step", h, -5, 0},
        {"a step longer than the outline", h, 1000, 0},
        {"one point", {{4, 4}}, 10, 0},
        {"origin index outside the list", h, 10, 500},
        {"no points", {}, 10, 0},
    };
    for (const Case& c : cases) {
        TParametryOblasti p;
        // maxDistance and the lower limit are fixed, so only the step, the origin and the points
        // vary.
        p.diffDistance = c.krok;
        p.poc = c.poc;
        p.maxDistance = 20;
        p.DistanceLimitOD = 0.1;
        p.urciHranici(c.hranice);
        EXPECT_LE(p.hranice1.size() + p.hranice2.size(), h.size()) << c.nazev;
    }
}

TEST(UrciPrimky, SidesOfAWedgeGiveItsAxis)
{
    TParametryOblasti p;
    // Points 5 apart along y = 40 ± x/5 form a wedge opening symmetrically about y = 40.
    for (int x = 0; x <= 50; x += 5) {
        p.hranice1.push_back({x, 40 + x / 5});
        p.hranice2.push_back({x, 40 - x / 5});
    }
    ASSERT_TRUE(p.urciPrimky());
    // The axis passes through the wedge's tip (0, 40) and, by symmetry, runs horizontally.
    EXPECT_NEAR(p.ao * 0 + p.bo * 40 + p.co, 0, 1e-6);
    EXPECT_NEAR(p.DegO(), 0, 1e-9);
    EXPECT_NEAR(p.Deg1(), -p.Deg2(), 1e-9);
}

TEST(UrciPrimky, ASideWithoutTwoDistinctPointsLeavesLineAndAxisUnknown)
{
    TParametryOblasti p;
    // Two equal points fit no line, since prolozPrimku needs two distinct points, so no axis can
    // be formed either.
    p.hranice1 = {{5, 5}, {5, 5}};
    p.hranice2 = {{0, 0}, {10, 2}, {20, 4}};
    p.ao = 7; // a stale axis must not survive
    EXPECT_FALSE(p.urciPrimky());
    EXPECT_FALSE(p.primka1Urcena());
    EXPECT_TRUE(p.primka2Urcena());
    EXPECT_FALSE(p.osaUrcena());

    TStringGrid sg;
    p.fillStringGrid(sg);
    // Unknown lines must show as empty cells, never as the text of a NaN or an infinity.
    for (int r = 0; r < sg.rowCount(); ++r)
        for (int c = 0; c < sg.colCount(); ++c) {
            EXPECT_FALSE(sg.cells(c, r).contains(QLatin1String("NAN"), Qt::CaseInsensitive)) << c << "," << r;
            EXPECT_FALSE(sg.cells(c, r).contains(QLatin1String("INF"), Qt::CaseInsensitive)) << c << "," << r;
        }
    EXPECT_TRUE(sg.cells(4, 1).isEmpty()) << "line 1 unknown";
    EXPECT_FALSE(sg.cells(4, 3).isEmpty()) << "line 2 known";
    EXPECT_TRUE(sg.cells(8, 5).isEmpty()) << "axis unknown";
}

TEST(TParametryOblasti, DefaultsAndCopies)
{
    TParametryOblasti p;
    EXPECT_TRUE(p.jsouVychoziParametry());
    TParametryOblasti zdroj;
    zdroj.a1 = 0.5;
    zdroj.b1 = -1;
    zdroj.hranice1 = {{1, 2}};
    // copyparam with null leaves the target as it was.
    p.copyparam(nullptr);
    EXPECT_TRUE(p.jsouVychoziParametry());
    p.copyparam(&zdroj);
    EXPECT_FALSE(p.jsouVychoziParametry());
    // A full copy: coefficients and boundary points compare equal.
    EXPECT_EQ(p, zdroj);
}

TEST(TOblastParametry, TheRegionKeepsItsOwnCopyOfNonDefaultParameters)
{
    // A free-form square in family "V" with index -1; it starts without parameters.
    TRodina rodina{QStringLiteral("V"), -1, false};
    const auto oblast = TVolna::create(&rodina, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(oblast->getParametry(), nullptr);

    TParametryOblasti p;
    p.pocX = 3;
    oblast->setParametry(&p);
    ASSERT_NE(oblast->getParametry(), nullptr);
    EXPECT_NE(oblast->getParametry().get(), &p);
    p.pocX = 4;
    EXPECT_EQ(oblast->getParametry()->pocX, 3) << "a copy, not the caller's object";

    oblast->setParametry(nullptr);
    EXPECT_NE(oblast->getParametry(), nullptr) << "null changes nothing";
    const TParametryOblasti vychozi;
    oblast->setParametry(&vychozi);
    EXPECT_EQ(oblast->getParametry(), nullptr) << "defaults are not kept";

    oblast->setParametry(&p);
    // clearParametry removes the stored copy whatever it holds.
    oblast->clearParametry();
    EXPECT_EQ(oblast->getParametry(), nullptr);
}

} // namespace
} // namespace fravo
