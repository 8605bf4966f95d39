/*
 * Tests the second-order boundary ordering. It covers which side of a line through two points a
 * third point falls on, and the ordering of a selected square's points together with the segment
 * marks left in a 12 by 12 matrix. It also checks that the individual's wrapper keeps its marks
 * across repeated calls.
 */
#include "genetic/boundary_second_order.h"

#include "genetic/boundary_individual.h"
#include "ga_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace fravo {
namespace {

using testy::geny;

TEST(BoundarySecondOrder, HalfPlane)
{
    struct Case { const char* popis; TBod vysetrovany; bool stejnaStrana; };
    // The line y = 5 through (0, 5) and (10, 5); the reference point (3, 0) lies above it.
    const Case cases[] = {
        {"above", {7, 2}, true},
        {"below", {7, 9}, false},
        {"straight below", {3, 9}, false},
        {"on the line", {8, 5}, true},
        {"line through both is parallel", {9, 0}, true},
    };
    // A point on the line, or on a line parallel to it through the reference point's side, counts
    // as the same side.
    for (const Case& c : cases)
        EXPECT_EQ(jeBodVPolorovine({0, 5}, {10, 5}, {3, 0}, c.vysetrovany), c.stejnaStrana) << c.popis;
}

TEST(BoundarySecondOrder, SquareIsOrderedAroundAndMarksStay)
{
    const TSeznamBodu body{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    ZnackyUsecek matice(12, 12);
    TSeznamInt poradi;
    seradHranici(body, geny("1111"), poradi, matice);
    ASSERT_EQ(poradi.size(), 4u);
    // Chain 0 starts at point 3, chain 1 at point 2, and the chains meet round the square.
    EXPECT_EQ(poradi, (TSeznamInt{3, 0, 1, 2}));
    EXPECT_TRUE(matice.oznaceno({5, 10})); // the first segment, 3 → 2
    // (5,5) is the square's centre, which no side passes through, and (-1,0) lies outside the
    // matrix; both read as unmarked.
    EXPECT_FALSE(matice.oznaceno({5, 5}));
    EXPECT_FALSE(matice.oznaceno({-1, 0}));

    // Preset to 42 to show that the call replaces the list: one selected point gives just that
    // point.
    TSeznamInt malo{42};
    seradHranici(body, geny("0100"), malo, matice);
    EXPECT_EQ(malo, TSeznamInt{1});
}

TEST(BoundarySecondOrder, IndividualKeepsItsMarksBetweenCalls)
{
    TSeznamOblasti o{{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}};
    auto GD = std::make_shared<const TGlobalData>(std::move(o), 12, 12);
    TGAJedinecHranice j(GD);
    j.initialize(geny("1111"));
    TSeznamInt prvni, druhe;
    j.seradHranici(prvni);
    // The second call runs with the marks the first one left and must still order all four points.
    j.seradHranici(druhe);
    EXPECT_EQ(prvni, (TSeznamInt{3, 0, 1, 2}));
    EXPECT_EQ(druhe.size(), 4u);
}

} // namespace
} // namespace fravo
