// The stages of bubble detection on small hand-made pictures and point sets.
#include "genetic/bubbles/bubble_steps.h"

#include "core/bitmap.h"
#include "regions/row_spans.h"
#include "support/synthetic_interferogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace fravo {
namespace {

constexpr TColor bila = 0x00FFFFFF;

TColor seda(int g)
{
    return TColor(g) | TColor(g) << 8 | TColor(g) << 16;
}

RadkyOblasti celyObraz(const Bitmap& b)
{
    std::vector<RadekOblasti> r;
    for (int y = 0; y < b.vyska(); ++y)
        r.push_back({y, 0, b.sirka() - 1});
    return RadkyOblasti(std::move(r));
}

// A bubble list with one pixel per bubble at the given points.
TSeznamOblasti reprezentanti(std::initializer_list<TBod> body)
{
    TSeznamOblasti b;
    for (const TBod p : body)
        b.push_back(TSeznamBodu{p});
    return b;
}

TEST(BubbleGrowth, KeepsOnlyBlobsAboveTheMinimumAndPicksTheMiddlePixel)
{
    // A 12-pixel bar and a 13-pixel bar: with the default minimum the first is dropped.
    Bitmap b(20, 6, bila);
    for (int x = 0; x < 12; ++x)
        b.nastavPixel(x, 1, 0);
    for (int x = 0; x < 13; ++x)
        b.nastavPixel(x, 4, 0);
    const TSeznamOblasti bubliny = najdiBubliny(celyObraz(b), b, 127, 12);
    ASSERT_EQ(bubliny.size(), 1u);
    EXPECT_EQ(bubliny[0].size(), 13u);
    // Discovery from (0,4) runs right along the bar: entry r = round(12 / 2) = 6 is x = 6.
    EXPECT_EQ(bubliny[0][0], (TBod{6, 4}));
    EXPECT_EQ(bubliny[0][6], (TBod{0, 4}));
}

TEST(BubbleGrowth, DarknessIsTheSumBelowThreeTimesTheThreshold)
{
    struct Pripad {
        TColor barva;
        int32_t prah;
        size_t bublin;
    } pripady[] = {
        {seda(126), 127, 1},                          // 378 < 381
        {seda(127), 127, 0},                          // 381 is not below 381
        {TColor(0x00FF0000 | 0x7F), 127, 0},          // R 127 + B 255
        {TColor(0x0000007E) | TColor(0x7F) << 8 | TColor(0x80) << 16, 127, 0}, // 126+127+128 = 381
        {seda(0), 0, 0},                              // nothing is below 0
        {seda(255), 1000, 1},                         // a threshold beyond white makes all dark
    };
    for (const Pripad& p : pripady) {
        Bitmap b(5, 5, p.barva);
        EXPECT_EQ(najdiBubliny(celyObraz(b), b, p.prah, 12).size(), p.bublin) << std::hex << p.barva << " " << p.prah;
    }
}

TEST(BubbleGrowth, RegionLimitsGrowthAndPixelsOutsideThePictureAreNeverDark)
{
    Bitmap b(10, 10, 0);
    // Only rows 2..3, and a run that reaches left of and beyond the picture.
    const RadkyOblasti radky(std::vector<RadekOblasti>{{-1, 0, 9}, {2, -5, 20}, {3, 0, 9}, {12, 0, 3}});
    const TSeznamOblasti bubliny = najdiBubliny(radky, b, 127, 12);
    ASSERT_EQ(bubliny.size(), 1u);
    EXPECT_EQ(bubliny[0].size(), 20u);
    for (const TBod p : bubliny[0]) {
        EXPECT_GE(p.X, 0);
        EXPECT_LT(p.X, 10);
        EXPECT_TRUE(p.Y == 2 || p.Y == 3);
    }
}

TEST(BubbleGrowth, BlobsComeInTheRegionsOwnPointOrder)
{
    // One blob top right, one bottom left: rows meet the first first, columns the second.
    Bitmap b(30, 30, 0x00FFFFFF);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            b.nastavPixel(20 + x, 3 + y, 0);
            b.nastavPixel(3 + x, 20 + y, 0);
        }
    TSeznamBodu poSloupcich;
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y)
            poSloupcich.push_back({x, y});
    const TSeznamOblasti radkove = najdiBubliny(celyObraz(b), b, 127, 12);
    const TSeznamOblasti sloupcove = najdiBubliny(celyObraz(b), b, 127, 12, &poSloupcich);
    ASSERT_EQ(radkove.size(), 2u);
    ASSERT_EQ(sloupcove.size(), 2u);
    EXPECT_EQ(radkove[0][0].Y, sloupcove[1][0].Y);
    EXPECT_LT(radkove[0][0].Y, 10);
    EXPECT_LT(sloupcove[0][0].X, 10);
    // Growth itself does not depend on where the blob was entered.
    EXPECT_EQ(sloupcove[0].size(), 16u);
}

TEST(BubbleSplit, FlatMinimumKeepsItsTopLeftPixelOnly)
{
    Bitmap b(8, 8, seda(200));
    for (int y = 2; y <= 6; ++y)
        for (int x = 2; x <= 6; ++x)
            b.nastavPixel(x, y, seda(50));
    for (int y = 3; y <= 4; ++y)
        for (int x = 3; x <= 4; ++x)
            b.nastavPixel(x, y, seda(10));
    TSeznamOblasti bubliny = najdiBubliny(celyObraz(b), b, 127, 12);
    ASSERT_EQ(bubliny.size(), 1u);
    rozdelNaJednotliveBubliny(bubliny, b);
    ASSERT_EQ(bubliny.size(), 1u);
    EXPECT_EQ(bubliny[0], (TSeznamBodu{{3, 3}}));
}

TEST(BubbleSplit, TwoMinimaOfOneBlobBecomeTwoBubbles)
{
    Bitmap b(12, 5, seda(200));
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 3; ++y)
            b.nastavPixel(x, y, seda(50));
    b.nastavPixel(2, 2, seda(5));
    b.nastavPixel(9, 2, seda(7));
    TSeznamOblasti bubliny = najdiBubliny(celyObraz(b), b, 127, 12);
    ASSERT_EQ(bubliny.size(), 1u);
    rozdelNaJednotliveBubliny(bubliny, b);
    ASSERT_EQ(bubliny.size(), 2u);
    // In the blob's discovery order: (2,2) is found before (9,2).
    EXPECT_EQ(bubliny[0], (TSeznamBodu{{2, 2}}));
    EXPECT_EQ(bubliny[1], (TSeznamBodu{{9, 2}}));
}

TEST(BubbleTree, PrimJoinsNearestFirstAndReordersTheBubbles)
{
    // 0 at the origin, then the far point listed before the near one.
    TSeznamOblasti b = reprezentanti({{0, 0}, {10, 0}, {3, 0}, {3, 4}});
    double prumer = 0;
    TSeznamUsecek u;
    kostraBublin(b, prumer, u);
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(b[1][0], (TBod{3, 0}));
    EXPECT_EQ(u[0].A, (TBod{0, 0}));
    EXPECT_EQ(u[0].B, (TBod{3, 0}));
    EXPECT_DOUBLE_EQ(u[0].vzdalenost, 3);
    // (3,4) is 4 from (3,0) and 5 from the origin.
    EXPECT_EQ(b[2][0], (TBod{3, 4}));
    EXPECT_EQ(u[1].A, (TBod{3, 0}));
    EXPECT_EQ(b[3][0], (TBod{10, 0}));
    EXPECT_EQ(u[2].A, (TBod{3, 0}));
    EXPECT_DOUBLE_EQ(u[2].vzdalenost, 7);
    // The sum over the number of segments minus one.
    EXPECT_DOUBLE_EQ(prumer, (3 + 4 + 7) / 2.0);
}

TEST(BubbleTree, TiesKeepTheEarliestTreeBubbleThenTheEarliestOutsideOne)
{
    // (2,0) is 2 from both (0,0) and (4,0); (4,0) joins first (nearest the root ties
    // with nothing), so (2,0) hangs from the root, the earlier tree position.
    TSeznamOblasti b = reprezentanti({{0, 0}, {0, 3}, {3, 0}, {5, 0}});
    double prumer = 0;
    TSeznamUsecek u;
    kostraBublin(b, prumer, u);
    ASSERT_EQ(u.size(), 3u);
    // Both (0,3) and (3,0) are 3 from the root: the first listed joins first.
    EXPECT_EQ(u[0].B, (TBod{0, 3}));
    EXPECT_EQ(u[1].A, (TBod{0, 0}));
    EXPECT_EQ(u[1].B, (TBod{3, 0}));
    EXPECT_EQ(u[2].A, (TBod{3, 0}));
    EXPECT_EQ(u[2].B, (TBod{5, 0}));
}

TEST(BubbleTree, FewBubblesGiveNoMean)
{
    for (TSeznamOblasti b : {TSeznamOblasti{}, reprezentanti({{1, 1}}), reprezentanti({{1, 1}, {4, 5}})}) {
        double prumer = -1;
        TSeznamUsecek u;
        kostraBublin(b, prumer, u);
        EXPECT_EQ(u.size(), b.empty() ? 0u : b.size() - 1);
        EXPECT_EQ(prumer, 0);
    }
}

TEST(BubbleSourceSide, NearestSideWithTiesPreferringLeftThenTop)
{
    const Ohraniceni box{0, 0, 9, 9};
    struct Pripad {
        TBod R;
        int32_t strana;
    } pripady[] = {
        {{5, 5}, 0}, // all four distances are 5
        {{7, 5}, 1}, // right 3
        {{5, 2}, 2}, // top 2
        {{5, 8}, 3}, // bottom 2
        {{2, 2}, 0}, // left 2 ties top 2
        {{7, 7}, 1}, // right 3 ties bottom 3
        {{5, 4}, 2}, // top 4 below left and right 5
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(zdrojovaStrana(box, reprezentanti({p.R})), p.strana) << p.R.X << "," << p.R.Y;
    // The largest bubble decides, the first of equal ones.
    TSeznamOblasti b = {TSeznamBodu{{8, 5}}, TSeznamBodu{{1, 5}, {1, 6}}, TSeznamBodu{{5, 8}, {5, 7}}};
    EXPECT_EQ(zdrojovaStrana(box, b), 0);
}

TEST(BubbleSeparation, BranchFollowsTheTreeAwayFromTheCut)
{
    //   (0,0)-(1,0)-(2,0)-(3,0)
    //           \-(1,1)
    const TSeznamUsecek u = {{{0, 0}, {1, 0}, 1}, {{1, 0}, {2, 0}, 1}, {{2, 0}, {3, 0}, 1}, {{1, 0}, {1, 1}, 1}};
    EXPECT_EQ(vetevKostry(u, {1, 0}, {0, 0}), (TSeznamInt{1, 2, 3}));
    EXPECT_EQ(vetevKostry(u, {2, 0}, {1, 0}), (TSeznamInt{2}));
    EXPECT_EQ(vetevKostry(u, {0, 0}, {1, 0}), TSeznamInt{});
}

TEST(BubbleSeparation, DropsAFarOutlierAndKeepsTheChain)
{
    // A chain of 8 bubbles 10 apart going up from the bottom, plus one 80 to the side.
    TSeznamOblasti b;
    for (int i = 0; i < 8; ++i)
        b.push_back(TSeznamBodu{{50, 95 - 10 * i}, {50, 96 - 10 * i}});
    b.push_back(TSeznamBodu{{130, 25}});
    double prumer = 0;
    TSeznamUsecek u;
    kostraBublin(b, prumer, u);
    const Ohraniceni box{0, 0, 199, 99};
    const int32_t strana = zdrojovaStrana(box, b);
    EXPECT_EQ(strana, 3);
    odstranNeplatneBubliny(box, strana, b, u, prumer);
    ASSERT_EQ(b.size(), 8u);
    EXPECT_EQ(u.size(), 7u);
    for (const TSeznamBodu& x : b)
        EXPECT_EQ(x[0].X, 50);
}

TEST(BubbleSeparation, BelowThreeBubblesNothingIsRemoved)
{
    TSeznamOblasti b = reprezentanti({{0, 0}, {90, 90}});
    double prumer = 0;
    TSeznamUsecek u;
    kostraBublin(b, prumer, u);
    odstranNeplatneBubliny({0, 0, 99, 99}, 0, b, u, prumer);
    EXPECT_EQ(b.size(), 2u);
    EXPECT_EQ(u.size(), 1u);
}

TEST(BubbleHull, GiftWrappingVisitsTheCornersOnly)
{
    const TSeznamOblasti b = reprezentanti({{5, 5}, {10, 10}, {0, 10}, {10, 0}, {0, 0}, {6, 4}});
    const TSeznamInt poradi = konvexniObal(b);
    ASSERT_EQ(poradi.size(), 4u);
    EXPECT_EQ(poradi[0], 4); // leftmost, then topmost
    TSeznamInt serazene = poradi;
    std::sort(serazene.begin(), serazene.end());
    EXPECT_EQ(serazene, (TSeznamInt{1, 2, 3, 4}));
    EXPECT_EQ(konvexniObal({}), TSeznamInt{});
    EXPECT_EQ(konvexniObal(reprezentanti({{3, 3}})), TSeznamInt{0});
}

TEST(BubbleHull, EndsForCollinearAndOriginRepresentatives)
{
    // Ties in angle keep the earlier bubble, so a line is walked out to its far end
    // and the wrap stops when it points back at the start.
    struct Case { const char* popis; TSeznamOblasti bubliny; TSeznamInt poradi; };
    const Case cases[] = {
        {"start at the origin", reprezentanti({{0, 0}, {5, 5}, {0, 9}}), {0, 1, 2}},
        {"collinear", reprezentanti({{1, 1}, {2, 2}, {3, 3}}), {0, 1, 2}},
        {"coincident", reprezentanti({{4, 1}, {4, 1}}), {0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(konvexniObal(c.bubliny), c.poradi) << c.popis;
}

TEST(BubbleOutline, PolylineIsClosedAndListsEveryPointOnce)
{
    const TSeznamOblasti b = reprezentanti({{0, 0}, {6, 0}, {6, 4}});
    const TSeznamBodu h = hraniceZReprezentantu(b, {0, 1, 2});
    // 6 + 4 + 6 steps around.
    ASSERT_EQ(h.size(), 16u);
    EXPECT_EQ(h.front(), (TBod{0, 0}));
    for (size_t i = 0; i < h.size(); ++i) {
        const TBod p = h[i];
        const TBod q = h[(i + 1) % h.size()];
        EXPECT_LE(std::max(std::abs(p.X - q.X), std::abs(p.Y - q.Y)), 1) << i;
        EXPECT_EQ(std::count(h.begin(), h.end(), p), 1) << i;
    }
    EXPECT_TRUE(hraniceZReprezentantu(b, {}).empty());
}

TEST(BubbleDetectionSteps, SyntheticBubblesAreFoundAtTheirCentres)
{
    for (const double ohyb : {0.0, 0.002}) {
        test::SyntetickyInterferogram p;
        p.pocetBublin = 10;
        p.ohyb = ohyb;
        const test::VysledekSyntezy s = test::vytvorSyntetickyInterferogram(p);
        ASSERT_EQ(s.stredy.size(), 10u);
        TSeznamOblasti b = najdiBubliny(celyObraz(s.obraz), s.obraz, 127, 12);
        double prumer = 0;
        TSeznamUsecek u;
        kostraBublin(b, prumer, u);
        const Ohraniceni box{0, 0, p.sirka - 1, p.vyska - 1};
        odstranNeplatneBubliny(box, zdrojovaStrana(box, b), b, u, prumer);
        ASSERT_EQ(b.size(), s.stredy.size()) << ohyb;
        for (const TPresnyBod& c : s.stredy) {
            const bool nalezen = std::any_of(b.begin(), b.end(), [&](const TSeznamBodu& x) {
                // The representative is the middle pixel in discovery order, not the
                // centroid: inside the bubble, but not necessarily near its centre.
                return std::hypot(x[0].X - c.X, x[0].Y - c.Y) <= 2 * p.polomerBubliny;
            });
            EXPECT_TRUE(nalezen) << c.X << "," << c.Y << " ohyb " << ohyb;
        }
    }
}

} // namespace
} // namespace fravo
