#include "genetic/boundary_sort.h"

#include "core/errors.h"
#include "core/random.h"
#include "genetic/segment_geometry.h"
#include "ga_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fravo {
namespace {

using testy::geny;

// Whether two lists describe the same closed polygon (any start, either direction).
bool stejnyCyklus(TSeznamInt a, const TSeznamInt& b)
{
    if (a.size() != b.size())
        return false;
    for (int smer = 0; smer < 2; ++smer) {
        for (size_t i = 0; i < a.size(); ++i) {
            std::rotate(a.begin(), a.begin() + 1, a.end());
            if (a == b)
                return true;
        }
        std::reverse(a.begin(), a.end());
    }
    return false;
}

bool maKrizeni(const TSeznamBodu& body, const TSeznamInt& poradi)
{
    int32_t k1 = -1, k2 = -1;
    return prunikUsecekListu(body, poradi, k1, k2);
}

TEST(BoundarySort, PolygonPositions)
{
    EXPECT_EQ(druhyBodUsecky(0, 5), 1);
    EXPECT_EQ(druhyBodUsecky(3, 5), 4);
    EXPECT_EQ(druhyBodUsecky(4, 5), 0);

    for (const auto& [u1, u2] : {std::pair{2, 5}, {5, 2}}) {
        TSeznamInt l{0, 1, 2, 3, 4, 5, 6, 7};
        prohodKonceUsecek(l, u1, u2);
        EXPECT_EQ(l, (TSeznamInt{0, 1, 2, 5, 4, 3, 6, 7}));
    }
    TSeznamInt l{0, 1, 2, 3};
    prohodKonceUsecek(l, 0, 3); // the closing edge against the first
    EXPECT_EQ(l, (TSeznamInt{0, 3, 2, 1}));
}

TEST(BoundarySort, CrossingSearchFindsTheBowTieAndSkipsTheExcludedPair)
{
    const TSeznamBodu ctverec{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const TSeznamInt motylek{0, 2, 1, 3}; // edges 0→2 and 1→3 cross
    int32_t k1 = -1, k2 = -1;
    ASSERT_TRUE(prunikUsecekListu(ctverec, motylek, k1, k2));
    EXPECT_EQ(std::pair(k1, k2), std::pair(0, 2));
    // Excluded, the same pair is still found in the other order.
    ASSERT_TRUE(prunikUsecekListu(ctverec, motylek, k1, k2));
    EXPECT_EQ(std::pair(k1, k2), std::pair(2, 0));

    TSeznamInt rozmotany = motylek;
    prohodKonceUsecek(rozmotany, 0, 2);
    EXPECT_FALSE(maKrizeni(ctverec, rozmotany));
}

TEST(BoundarySort, CrossingSearchNeverReportsEdgesSharingAVertex)
{
    zasejNahodu(40);
    int nalezenych = 0;
    for (int pokus = 0; pokus < 300; ++pokus) {
        const int m = 3 + nahodneCeleCislo(10);
        TSeznamBodu body;
        for (int i = 0; i < m; ++i)
            body.push_back({nahodneCeleCislo(8), nahodneCeleCislo(8)}); // small grid: many touches
        TSeznamInt poradi(static_cast<size_t>(m));
        for (int i = 0; i < m; ++i)
            poradi[size_t(i)] = i;
        // Untangle as the ordering does, checking every pair reported on the way.
        int32_t k1 = -1, k2 = -1;
        for (int krok = 0; krok < 10 && prunikUsecekListu(body, poradi, k1, k2); ++krok) {
            ASSERT_NE(k1, k2);
            ASSERT_NE(k1, druhyBodUsecky(k2, m));
            ASSERT_NE(druhyBodUsecky(k1, m), k2);
            prohodKonceUsecek(poradi, k1, k2);
            ++nalezenych;
        }
    }
    // A search that never reports anything would pass the checks above.
    EXPECT_GT(nalezenych, 100);
}

TEST(BoundarySort, UnorderablePointsFailAndLeaveTheResultAlone)
{
    struct Case { const char* popis; TSeznamBodu body; const char* geny; };
    const Case cases[] = {
        {"none selected", {{0, 0}, {5, 0}, {5, 5}, {0, 5}}, "0000"},
        {"one selected", {{0, 0}, {5, 0}, {5, 5}, {0, 5}}, "1000"},
        {"two selected", {{0, 0}, {5, 0}, {5, 5}, {0, 5}}, "0110"},
        // Edges along one line always overlap some other edge: every reversal leaves a
        // crossing, and the tenth ends the attempt.
        {"four points on a line", {{0, 0}, {2, 2}, {4, 4}, {6, 6}}, "1111"},
    };
    for (const Case& c : cases) {
        TSeznamInt vysledek{42};
        EXPECT_FALSE(seradHraniciBublin(c.body, geny(c.geny), vysledek)) << c.popis;
        EXPECT_EQ(vysledek, TSeznamInt{42}) << c.popis;
    }
    // Three points on a line make a (flat) triangle, whose edges are all adjacent.
    TSeznamInt trojuhelnik;
    EXPECT_TRUE(seradHraniciBublin(TSeznamBodu{{0, 0}, {2, 2}, {4, 4}}, geny("111"), trojuhelnik));
}

TEST(BoundarySort, ConvexSquareIsOrderedAroundIt)
{
    const TSeznamBodu body{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    TSeznamInt poradi;
    ASSERT_TRUE(seradHraniciBublin(body, geny("1111"), poradi));
    EXPECT_EQ(poradi, (TSeznamInt{1, 0, 3, 2}));
}

TEST(BoundarySort, WedgeIsOrderedAroundItsHull)
{
    // A wedge widening to the right, its tip at the left; point 5 lies inside it.
    const TSeznamBodu body{{0, 50}, {40, 40}, {40, 60}, {80, 30}, {80, 70}, {45, 50}, {120, 20}, {120, 80}};
    TSeznamInt poradi;
    ASSERT_TRUE(seradHraniciBublin(body, geny("11111011"), poradi));
    EXPECT_TRUE(stejnyCyklus(poradi, {0, 1, 3, 6, 7, 4, 2}));
    EXPECT_FALSE(maKrizeni(body, poradi));
}

TEST(BoundarySort, PointListsGiveTheSameOrderAsThePoints)
{
    const TSeznamOblasti oblasti{{{0, 0}, {99, 99}}, {{10, 0}}, {{10, 10}}, {{0, 10}}, {}};
    TSeznamInt poradi;
    ASSERT_TRUE(seradHraniciBublin(oblasti, geny("11110"), poradi)); // the empty list is not selected
    EXPECT_EQ(poradi, (TSeznamInt{1, 0, 3, 2}));
    EXPECT_THROW(seradHraniciBublin(oblasti, geny("11111"), poradi), Chyba);
    EXPECT_THROW(seradHraniciBublin(oblasti, geny("111"), poradi), Chyba);
}

TEST(BoundarySort, RandomCloudsGiveOrdersOfTheSelectedPoints)
{
    zasejNahodu(41);
    int uspechu = 0;
    for (int pokus = 0; pokus < 300; ++pokus) {
        const int n = 3 + nahodneCeleCislo(30);
        TSeznamBodu body;
        TSeznamBool chromozom;
        for (int i = 0; i < n; ++i) {
            body.push_back({nahodneCeleCislo(60), nahodneCeleCislo(60)});
            chromozom.push_back(nahodneCeleCislo(2) == 1);
        }
        TSeznamInt poradi;
        if (!seradHraniciBublin(body, chromozom, poradi)) {
            EXPECT_TRUE(poradi.empty());
            continue;
        }
        ++uspechu;
        TSeznamInt vybrane;
        for (int i = 0; i < n; ++i)
            if (chromozom[size_t(i)])
                vybrane.push_back(i);
        std::sort(poradi.begin(), poradi.end());
        EXPECT_EQ(poradi, vybrane);
    }
    EXPECT_GT(uspechu, 100);
}

} // namespace
} // namespace fravo
