/*
 * Tests the boundary fitness and its parts with hand-computed cases: the bending of an outline
 * through selected points, the four-direction escape scan that decides whether a point is
 * enclosed, and the outline extents, which must answer as the bitmap scan does. The individual
 * must recompute its fitness for each chromosome, and the global data must keep one point per
 * region.
 */
#include "genetic/boundary_fitness.h"

#include "core/constants.h"
#include "core/errors.h"
#include "core/random.h"
#include "genetic/boundary_individual.h"
#include "genetic/outline_escape.h"
#include "ga_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace fravo {
namespace {

using testy::geny;

// Wraps each point as a region of its own, the form TGlobalData takes.
TSeznamOblasti oblasti(const TSeznamBodu& body)
{
    TSeznamOblasti o;
    for (const TBod& b : body)
        o.push_back({b});
    return o;
}

// Axis and diagonal edges in turn: every vertex turns by exactly π/4.
const TSeznamBodu osmiuhelnik{{2, 0}, {4, 0}, {6, 2}, {6, 4}, {4, 6}, {2, 6}, {0, 4}, {0, 2}};

// Appends the points to a copy of a, leaving the shared octagon intact.
TSeznamBodu spolu(TSeznamBodu a, const TSeznamBodu& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(BoundaryFitness, HandComputedOutlines)
{
    // The octagon's turns sum to 8·π/4 = 2π; times 2.2 and divided by 8 this is about 1.728, so
    // the full octagon scores 1/1.728 + 0.1 ≈ 0.679.
    const double ohybOsmiuhelniku = 2.2 * (8 * GpiD / 4) / 8;
    struct Case { const char* popis; TSeznamBodu body; const char* geny; double fitness; };
    // Fewer than three selected points score the base 0.1; otherwise the expected value adds to
    // the bending a 0.07-weighted share of unselected points (1 − 8/9 with one of nine left out)
    // and, in the last octagon case, a further 10/10 for (8, 3) lying outside.
    const Case cases[] = {
        {"nothing selected", osmiuhelnik, "00000000", 0.1},
        {"one point", osmiuhelnik, "10000000", 0.1},
        {"two points", osmiuhelnik, "10001000", 0.1},
        {"octagon", osmiuhelnik, "11111111", 1 / ohybOsmiuhelniku + 0.1},
        {"octagon round an unselected centre", spolu(osmiuhelnik, {{3, 3}}), "111111110",
         1 / (ohybOsmiuhelniku + 0.07 * (1 - 8.0 / 9)) + 0.1},
        {"octagon leaving a point outside", spolu(osmiuhelnik, {{3, 3}, {8, 3}}), "1111111100",
         1 / (ohybOsmiuhelniku + 0.07 * (1 - 8.0 / 10) + 10.0 / 10) + 0.1},
        {"one point three times: no error", {{5, 5}, {5, 5}, {5, 5}}, "111", 1000},
    };
    for (const Case& c : cases) {
        // The picture is 10 × 10, so (8, 3) lies inside the picture but outside the octagon.
        const TGlobalData GD(oblasti(c.body), 10, 10);
        EXPECT_NEAR(fitnessHranice(GD, geny(c.geny)), c.fitness, 1e-12) << c.popis;
    }
}

TEST(BoundaryFitness, BendingCountsARunOfEqualPointsOnce)
{
    const TSeznamBodu ctverec{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Four right-angle turns: 4 · π/2 = 2π.
    EXPECT_NEAR(ohybObrysu(ctverec, {0, 1, 2, 3}), 4 * GpiD / 2, 1e-12);
    const TSeznamBodu zdvojeny{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    // Repeated consecutive points, including the closing repeat of the start, add no turn.
    EXPECT_NEAR(ohybObrysu(zdvojeny, {0, 1, 2, 3, 4, 5}), 4 * GpiD / 2, 1e-12);
    // Straight through a vertex adds nothing; a hairpin adds π at each end.
    EXPECT_NEAR(ohybObrysu({{0, 0}, {5, 0}, {10, 0}, {10, 10}}, {0, 1, 2, 3}),
                ohybObrysu({{0, 0}, {10, 0}, {10, 10}}, {0, 1, 2}), 1e-12);
    // Two points form a hairpin, out and back, with π at each end: 2π in total.
    EXPECT_NEAR(ohybObrysu({{0, 0}, {10, 0}}, {0, 1}), 2 * GpiD, 1e-12);
    // All points equal give no direction at all and zero bending.
    EXPECT_EQ(ohybObrysu({{4, 4}, {4, 4}, {4, 4}}, {0, 1, 2}), 0);
}

TEST(OutlineEscape, OnlyTheFourAxisDirectionsAreTried)
{
    Bitmap b(7, 7, 0xFFFFFF);
    // Four single pixels, one on each axis from the centre: every scan is blocked,
    // although the diagonals are open.
    for (const TBod p : {TBod{0, 3}, {3, 0}, {6, 3}, {3, 6}})
        b.nastavPixel(p.X, p.Y, 0);
    // From (3, 3), each axis scan meets one of the four pixels.
    EXPECT_FALSE(existujeCestaVen(3, 3, b, 0));
    EXPECT_TRUE(existujeCestaVen(2, 2, b, 0));
    // The start pixel itself is not looked at; positions outside never block.
    EXPECT_TRUE(existujeCestaVen(3, 0, b, 0));
    EXPECT_TRUE(existujeCestaVen(3, -1, b, 0));
    EXPECT_TRUE(existujeCestaVen(9, 3, b, 0)); // blocked leftwards, the column is outside
    // A second colour blocks as black does.
    b.nastavPixel(0, 1, 0x123456);
    b.nastavPixel(1, 0, 0x123456);
    b.nastavPixel(2, 1, 0x123456);
    b.nastavPixel(1, 2, 0x123456);
    // With colour 0 the ring of 0x123456 pixels round (1, 1) does not block; with its own colour
    // every axis is closed.
    EXPECT_TRUE(existujeCestaVen(1, 1, b, 0));
    EXPECT_FALSE(existujeCestaVen(1, 1, b, 0x123456));
}

TEST(OutlineEscape, OutlineExtentsAnswerAsTheDrawnOutlineDoes)
{
    // The fixed seed makes the random polygons the same on every run.
    zasejNahodu(50);
    const int w = 24, h = 18;
    for (int pokus = 0; pokus < 60; ++pokus) {
        const int n = 3 + nahodneCeleCislo(6);
        TSeznamBodu body;
        TSeznamInt poradi;
        for (int i = 0; i < n; ++i) {
            // Vertices reach 3 pixels past each edge, so outlines are cut off at the picture
            // border.
            body.push_back({nahodneCeleCislo(w + 6) - 3, nahodneCeleCislo(h + 6) - 3});
            poradi.push_back(i);
        }
        const Bitmap obraz = nakresliObrys(w, h, body, poradi);
        OutlineExtents obrys(w, h);
        obrys.pridejObrys(body, poradi);
        OutlineExtents poPixelech(w, h);
        projdiObrys(body, poradi, [&](int32_t x, int32_t y) { poPixelech.pridejPixel(x, y); });
        // Positions in a 2-pixel margin outside the picture are probed as well.
        for (int y = -2; y < h + 2; ++y)
            for (int x = -2; x < w + 2; ++x) {
                // Both extents, one built from the whole polygon and one from the walked pixels,
                // must agree with the scan of the drawn bitmap at every position.
                ASSERT_EQ(obrys.existujeCestaVen(x, y), existujeCestaVen(x, y, obraz, 0))
                    << "polygon " << pokus << " at " << x << "," << y;
                ASSERT_EQ(poPixelech.existujeCestaVen(x, y), existujeCestaVen(x, y, obraz, 0));
            }
    }
}

TEST(BoundaryIndividual, FitnessFollowsEveryNewChromosome)
{
    auto GD = std::make_shared<const TGlobalData>(oblasti(spolu(osmiuhelnik, {{3, 3}})), Bitmap(10, 10));
    TGAJedinecHranice j(GD);
    j.initialize(geny("111111110"));
    // initialize recomputes the fitness from the new chromosome through fitnessHranice.
    EXPECT_DOUBLE_EQ(j.getFitnessValue(), fitnessHranice(*GD, geny("111111110")));
    j.initialize(geny("110000000"));
    // Two selected points fall back to 0.1.
    EXPECT_EQ(j.getFitnessValue(), 0.1);
    // The individual refers to the shared data object itself.
    EXPECT_EQ(&j.GD(), GD.get());
}

TEST(BoundaryGlobalData, KeepsThePointsAndThePictureSize)
{
    const TGlobalData GD({{{1, 2}, {7, 7}}, {{3, 4}}}, Bitmap(30, 20), ProgramRules::Tornelo);
    // Only the first point of each region is kept: (7, 7) is dropped.
    EXPECT_EQ(GD.body(), (TSeznamBodu{{1, 2}, {3, 4}}));
    EXPECT_EQ(GD.pocetBodu(), 2);
    EXPECT_EQ(GD.sirka(), 30);
    EXPECT_EQ(GD.vyska(), 20);
    EXPECT_EQ(GD.pravidla(), ProgramRules::Tornelo);
    // An empty region and a negative width both raise Chyba.
    EXPECT_THROW(TGlobalData({{{1, 2}}, {}}, 10, 10), Chyba);
    EXPECT_THROW(TGlobalData({}, -1, 10), Chyba);
}

} // namespace
} // namespace fravo
