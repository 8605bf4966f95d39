// The edge chains of the Canny-guided resize: gathered from a seed with a stack and
// ordered by the greedy neighbour rule, compared with the rules written out plainly.
#include "operations/edges/canny_edges.h"
#include "operations/edges/edge_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace fravo {
namespace {

std::string popis(const std::vector<TBod>& body)
{
    std::string s;
    for (const TBod& b : body)
        s += "(" + std::to_string(b.X) + "," + std::to_string(b.Y) + ")";
    return s;
}

// The ordering as the rule states it: swap the ends, then for each position look
// from there on for the first neighbour of the previous point.
std::vector<TBod> seradPrimo(std::vector<TBod> r)
{
    const size_t n = r.size();
    if (n < 2)
        return r;
    std::swap(r[0], r[n - 1]);
    for (size_t p = 1; p + 1 < n; ++p)
        for (size_t q = p; q < n; ++q)
            if (std::abs(r[q].X - r[p - 1].X) <= 1 && std::abs(r[q].Y - r[p - 1].Y) <= 1) {
                std::swap(r[p], r[q]);
                break;
            }
    return r;
}

HranyCanny hranyZ(const std::vector<std::string>& radky)
{
    HranyCanny h;
    h.nastav(0, 0, int32_t(radky[0].size()) - 1, int32_t(radky.size()) - 1);
    for (size_t y = 0; y < radky.size(); ++y)
        for (size_t x = 0; x < radky[y].size(); ++x)
            h.data()[h.index(int64_t(x), int64_t(y))] =
                uint8_t(HranyCanny::bod | (radky[y][x] == '#' ? HranyCanny::hrana : 0));
    return h;
}

TEST(CannyChains, GatheringListsAPointPushedTwiceTwiceAndSkipsNonEdges)
{
    // From (1, 1): its neighbours (1, 2) and (2, 2) are pushed; (2, 2) is popped first
    // and pushes (1, 2) again, which is then listed twice.
    HranyCanny h = hranyZ({
        ".....",
        ".#...",
        ".##..",
        "....#",
    });
    RetezceCanny retezce(h);
    std::vector<TBod> retez;
    retezce.sber(1, 1, retez);
    EXPECT_EQ(popis(retez), "(1,1)(2,2)(1,2)(1,2)");
    for (const TBod& b : retez)
        EXPECT_TRUE(h.znacky(b.X, b.Y) & HranyCanny::vybrano);
    EXPECT_FALSE(h.znacky(4, 3) & HranyCanny::vybrano) << "not joined to the chain";

    // A collected point does not start or join a chain again.
    retezce.sber(4, 3, retez);
    EXPECT_EQ(popis(retez), "(4,3)");
}

TEST(CannyChains, OrderingAgreesWithTheRuleOnRandomChains)
{
    std::mt19937 los(77);
    HranyCanny h;
    h.nastav(0, 0, 11, 9);
    RetezceCanny retezce(h);
    for (int pokus = 0; pokus < 400; ++pokus) {
        std::vector<TBod> retez;
        const int n = int(los() % 40);
        for (int i = 0; i < n; ++i)
            retez.push_back({int32_t(los() % 12), int32_t(los() % 10)}); // repeats included
        SCOPED_TRACE(popis(retez));
        const std::vector<TBod> ocekavany = seradPrimo(retez);
        retezce.serad(retez);
        EXPECT_EQ(popis(retez), popis(ocekavany));
    }
}

// A snake through a strana × strana box, every other row, its inner points shuffled.
std::vector<TBod> zamichanyHad(int32_t strana)
{
    std::vector<TBod> retez;
    for (int32_t y = 0; y < strana; y += 2)
        for (int32_t x = 0; x < strana; ++x)
            retez.push_back({(y / 2) % 2 ? strana - 1 - x : x, y});
    std::shuffle(retez.begin() + 1, retez.end() - 1, std::mt19937(5));
    return retez;
}

TEST(CannyChains, OrderingALongChainCostsLinearTime)
{
    // Each point is listed once, so each position looks at no more than the nine
    // pixels around the previous point. The small snake comes first: a search through
    // the rest of the chain fails it at once instead of running for minutes on the
    // large one.
    for (const int32_t strana : {100, 1000}) {
        SCOPED_TRACE("box " + std::to_string(strana));
        HranyCanny h;
        h.nastav(0, 0, strana - 1, strana - 1);
        std::vector<TBod> retez = zamichanyHad(strana);
        const size_t n = retez.size();
        ASSERT_EQ(n, size_t(strana / 2) * size_t(strana));
        RetezceCanny retezce(h);
        retezce.serad(retez);
        ASSERT_EQ(retez.size(), n);
        ASSERT_LE(retezce.pocetProhledanych(), 9 * n);
        size_t skoky = 0;
        for (size_t i = 1; i < n; ++i)
            skoky += std::abs(retez[i].X - retez[i - 1].X) > 1 || std::abs(retez[i].Y - retez[i - 1].Y) > 1;
        EXPECT_LT(skoky, n / 10);
    }
}

} // namespace
} // namespace fravo
