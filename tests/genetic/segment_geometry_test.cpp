/*
 * Tests integer plane geometry. It covers line coefficients through two points, squared distance,
 * and line intersection under two programs' rounding rules. It also checks whether two segments
 * meet, including segments that overlap on a shared line.
 */
#include "genetic/segment_geometry.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

TEST(SegmentGeometry, LineThroughTwoPoints)
{
    // The result is 6x − 3y + 0 = 0. Both (1, 2) and (4, 8) satisfy it, and so does (3, 6), since
    // 18 − 18 = 0. The point (3, 7) gives −3, so it is not on the line.
    const TPrimka p = koefPrimky({1, 2}, {4, 8});
    EXPECT_EQ(p.a, 6);
    EXPECT_EQ(p.b, -3);
    EXPECT_EQ(p.c, 0);
    EXPECT_TRUE(jeBodPrimky({3, 6}, p));
    EXPECT_FALSE(jeBodPrimky({3, 7}, p));
    // The offsets are 3 and 4, so the squared distance is 9 + 16 = 25.
    EXPECT_EQ(mocninaVzdalenosti({1, 2}, {4, 6}), 25);
    // Far apart points do not overflow.
    EXPECT_EQ(mocninaVzdalenosti({-2000000000, 0}, {1000000000, 0}), int64_t(9) * 1000000000000000000);
}

TEST(SegmentGeometry, LineIntersectionAndItsRoundingInEachProgram)
{
    struct Case {
        const char* popis;
        TBod z1, do1, z2, do2;
        bool vysledek;
        TBod fravo, tornelo;
    };
    // The two programs round half values differently. Fravo sends 2.5 to 3, 1.5 to 2, −1.5 to −1
    // and −2.5 to −2, always rounding up. Tornelo sends halves to the even neighbour: 2.5 and 1.5
    // go to 2, and −1.5 and −2.5 go to −2. Parallel lines return false and set the point to (−1,
    // −1), while one line given twice returns false and sets (0, 0).
    const Case cases[] = {
        {"cross at a pixel", {0, 0}, {4, 4}, {0, 4}, {4, 0}, true, {2, 2}, {2, 2}},
        {"at (2.5, 2.5)", {0, 0}, {1, 1}, {0, 5}, {5, 0}, true, {3, 3}, {2, 2}},
        {"at (1.5, 1.5)", {0, 0}, {1, 1}, {0, 3}, {3, 0}, true, {2, 2}, {2, 2}},
        {"at (-1.5, -1.5)", {0, 0}, {1, 1}, {0, -3}, {-3, 0}, true, {-1, -1}, {-2, -2}},
        {"at (-2.5, -2.5)", {0, 0}, {1, 1}, {0, -5}, {-5, 0}, true, {-2, -2}, {-2, -2}},
        {"vertical and horizontal", {3, -10}, {3, 10}, {-10, 7}, {10, 7}, true, {3, 7}, {3, 7}},
        {"parallel distinct", {0, 0}, {2, 1}, {0, 1}, {2, 2}, false, {-1, -1}, {-1, -1}},
        {"parallel verticals", {0, 0}, {0, 5}, {1, 0}, {1, 5}, false, {-1, -1}, {-1, -1}},
        {"one line given twice", {0, 0}, {2, 1}, {4, 2}, {6, 3}, false, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        // Presetting p to (99, 99) shows that the point is written even when the result is false.
        TBod p{99, 99};
        EXPECT_EQ(prunikPrimek(c.z1, c.do1, c.z2, c.do2, p, ProgramRules::Fravo), c.vysledek) << c.popis;
        EXPECT_EQ(p, c.fravo) << c.popis;
        p = {99, 99};
        EXPECT_EQ(prunikPrimek(c.z1, c.do1, c.z2, c.do2, p, ProgramRules::Tornelo), c.vysledek) << c.popis;
        EXPECT_EQ(p, c.tornelo) << c.popis;
    }
}

TEST(SegmentGeometry, SegmentsMeet)
{
    struct Case { const char* popis; TBod z1, do1, z2, do2; bool meet; };
    const Case cases[] = {
        {"cross", {0, 0}, {4, 4}, {0, 4}, {4, 0}, true},
        {"end on the other segment", {0, 0}, {4, 0}, {2, 0}, {2, 5}, true},
        {"shared end", {0, 0}, {4, 0}, {4, 0}, {4, 5}, true},
        {"lines cross beyond one segment", {0, 0}, {4, 0}, {6, -3}, {6, 3}, false},
        {"far apart", {0, 0}, {1, 1}, {10, 0}, {11, 5}, false},
        {"parallel", {0, 0}, {4, 2}, {0, 1}, {4, 3}, false},
        {"horizontal lines one row apart", {0, 0}, {4, 0}, {2, 1}, {6, 1}, false},
        {"overlap on a rising line", {0, 0}, {4, 4}, {2, 2}, {6, 6}, true},
        {"overlap on a falling line", {0, 4}, {4, 0}, {2, 2}, {6, -2}, true},
        {"apart on a falling line", {0, 4}, {1, 3}, {3, 1}, {4, 0}, false},
        {"overlap on a vertical line", {5, 0}, {5, 4}, {5, 3}, {5, 9}, true},
        {"one inside the other", {0, 0}, {9, 0}, {3, 0}, {5, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(prunikUsecek(c.z1, c.do1, c.z2, c.do2), c.meet) << c.popis;
        // Swapping the two segments must not change the answer.
        EXPECT_EQ(prunikUsecek(c.z2, c.do2, c.z1, c.do1), c.meet) << c.popis << " (swapped)";
    }
    // The overlap test alone, on a falling line, where the corner test of the box
    // (min x, min y) – (max x, max y) would find nothing.
    EXPECT_TRUE(prunikUsecekShodnePrimky({0, 4}, {4, 0}, {2, 2}, {6, -2}));
}

} // namespace
} // namespace fravo
