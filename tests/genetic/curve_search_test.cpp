// The curve search: thin paths through a list of grey-shade pixels, the brightest one
// found depth first from the list's last pixel, and the bound that keeps a long
// chain from exhausting memory.
#include "genetic/curve_search/curve_node.h"
#include "genetic/curve_search/curve_sort.h"
#include "genetic/curve_search/mask_search.h"
#include "genetic/curve_search/search_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace fravo {
namespace {

using Pixely = std::vector<TGrayShadePixel>;

std::string popis(const Pixely& p)
{
    std::string s;
    for (const TGrayShadePixel& b : p)
        s += "(" + std::to_string(b.X) + "," + std::to_string(b.Y) + ":" + std::to_string(b.intenzita) + ")";
    return s;
}

bool blizko(const TGrayShadePixel& a, const TGrayShadePixel& b)
{
    return std::abs(a.X - b.X) <= 1 && std::abs(a.Y - b.Y) <= 1;
}

// The search's rules written out plainly: every thin path, explored as the graph
// explores them (depth first, the highest index first), keeping the first leaf of
// the strictly greatest sum.
class Reference {
public:
    explicit Reference(const Pixely& p) : p_(p) {}

    TSeznamInt nejlepsi()
    {
        cesta_.clear();
        nejlepsiSoucet_ = -1;
        for (int i = int(p_.size()) - 1; i >= 0; --i) {
            cesta_.push_back(i);
            projdi(p_[size_t(i)].intenzita);
            cesta_.pop_back();
        }
        return nejlepsi_;
    }

private:
    bool smiPridat(int i) const
    {
        const int L = cesta_.back();
        if (i == L || !blizko(p_[size_t(i)], p_[size_t(L)]))
            return false;
        int dotyku = 0;
        for (const int j : cesta_) {
            if (j == i)
                return false;
            dotyku += blizko(p_[size_t(j)], p_[size_t(i)]) ? 1 : 0;
        }
        return dotyku == 1;
    }

    void projdi(double soucet)
    {
        bool list = true;
        for (int i = int(p_.size()) - 1; i >= 0; --i)
            if (smiPridat(i)) {
                list = false;
                cesta_.push_back(i);
                projdi(soucet + p_[size_t(i)].intenzita);
                cesta_.pop_back();
            }
        if (list && soucet > nejlepsiSoucet_) {
            nejlepsiSoucet_ = soucet;
            nejlepsi_ = cesta_;
        }
    }

    const Pixely& p_;
    TSeznamInt cesta_;
    TSeznamInt nejlepsi_;
    double nejlepsiSoucet_ = -1;
};

// Consecutive pixels are neighbours and no other two pixels of the path touch.
::testing::AssertionResult jeTenkaCesta(const Pixely& cesta)
{
    std::map<std::pair<int, int>, size_t> kde;
    for (size_t i = 0; i < cesta.size(); ++i)
        if (!kde.emplace(std::pair(cesta[i].X, cesta[i].Y), i).second)
            return ::testing::AssertionFailure() << "pixel " << i << " repeats";
    for (size_t i = 0; i < cesta.size(); ++i) {
        if (i > 0 && !blizko(cesta[i - 1], cesta[i]))
            return ::testing::AssertionFailure() << "a gap before pixel " << i;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const auto k = kde.find(std::pair(cesta[i].X + dx, cesta[i].Y + dy));
                if (k != kde.end() && k->second != i && k->second + 1 != i && i + 1 != k->second)
                    return ::testing::AssertionFailure() << "pixel " << i << " touches pixel " << k->second;
            }
    }
    return ::testing::AssertionSuccess();
}

Pixely vyber(const Pixely& p, const TSeznamInt& indexy)
{
    Pixely v;
    for (const int i : indexy)
        v.push_back(p[size_t(i)]);
    return v;
}

TEST(CurveSearch, SmallListsGiveTheBrightestThinPathFoundFirst)
{
    struct Pripad {
        const char* popis;
        Pixely vstup;
        Pixely vysledek;
    };
    const std::vector<Pripad> pripady = {
        {"a single pixel", {{4, 7, 3}}, {{4, 7, 3}}},
        {"a row of equal pixels is found from the list's end",
         {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}},
         {{2, 0, 1}, {1, 0, 1}, {0, 0, 1}}},
        {"an L: the third pixel would touch the first, so paths hold two",
         {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}},
         {{1, 1, 1}, {1, 0, 1}}},
        {"two groups: only the one with the brighter path stays",
         {{0, 0, 5}, {1, 0, 5}, {9, 9, 3}, {10, 10, 3}, {11, 11, 3}},
         {{1, 0, 5}, {0, 0, 5}}},
        {"equal intensities: the longest path wins",
         {{0, 0, 1}, {5, 5, 1}, {6, 5, 1}, {7, 6, 1}, {8, 6, 1}},
         {{8, 6, 1}, {7, 6, 1}, {6, 5, 1}, {5, 5, 1}}},
        {"a bright row beside a dim one: the thin path keeps to the bright row",
         {{0, 0, 10}, {1, 0, 10}, {2, 0, 10}, {0, 1, 200}, {1, 1, 200}, {2, 1, 200}},
         {{2, 1, 200}, {1, 1, 200}, {0, 1, 200}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        Pixely seznam = p.vstup;
        seradKrivku(seznam);
        EXPECT_EQ(popis(seznam), popis(p.vysledek));
    }
}

TEST(CurveSearch, AnEmptyListStaysEmpty)
{
    Pixely seznam;
    seradKrivku(seznam);
    EXPECT_TRUE(seznam.empty());
}

TEST(CurveSearch, RandomBlobsAgreeWithThePlainSearch)
{
    std::mt19937 los(20240611);
    for (int pokus = 0; pokus < 300; ++pokus) {
        // Up to 14 distinct pixels in a 5 × 5 square, sometimes one listed twice.
        Pixely p;
        std::vector<bool> obsazeno(25, false);
        const int n = 1 + int(los() % 14);
        while (int(p.size()) < n) {
            const int k = int(los() % 25);
            if (obsazeno[size_t(k)])
                continue;
            obsazeno[size_t(k)] = true;
            p.push_back({k % 5, k / 5, int32_t(los() % 4)});
        }
        if (pokus % 5 == 0)
            p.push_back(p[los() % p.size()]);
        SCOPED_TRACE(popis(p));
        Pixely seznam = p;
        seradKrivku(seznam);
        EXPECT_EQ(popis(seznam), popis(vyber(p, Reference(p).nejlepsi())));
    }
}

// A chain as edge processing gathers it: breadth first from a seed through a random
// field of strong responses, stopping once past 20 pixels.
Pixely nahodnyRetez(std::mt19937& los, int hustotaProcent, int rozsahIntenzit)
{
    constexpr int W = 15;
    std::vector<bool> silna(W * W);
    for (size_t k = 0; k < silna.size(); ++k)
        silna[k] = int(los() % 100) < hustotaProcent;
    std::vector<bool> sebrano(W * W, false);
    Pixely retez = {{W / 2, W / 2, 125 + int32_t(los() % uint32_t(rozsahIntenzit))}};
    sebrano[size_t(W / 2 * W + W / 2)] = true;
    for (size_t k = 0; k < retez.size() && retez.size() <= 20; ++k)
        for (int x = retez[k].X - 1; x <= retez[k].X + 1; ++x)
            for (int y = retez[k].Y - 1; y <= retez[k].Y + 1; ++y) {
                if (x < 0 || y < 0 || x >= W || y >= W || sebrano[size_t(y * W + x)] || !silna[size_t(y * W + x)])
                    continue;
                sebrano[size_t(y * W + x)] = true;
                retez.push_back({x, y, 125 + int32_t(los() % uint32_t(rozsahIntenzit))});
            }
    return retez;
}

TEST(CurveSearch, TheMaskSearchGivesTheGraphsPathUnderEveryBound)
{
    // The graph of nodes is the search as written; the masks must meet the same
    // leaves in the same order and cut at the same node, so the paths are equal
    // index for index, also when the bound cuts the search short.
    std::mt19937 los(715);
    int preruseno = 0;
    for (int pokus = 0; pokus < 400; ++pokus) {
        const int hustota = 40 + int(los() % 61);
        // Few intensity values make many ties, many make the sums differ.
        Pixely p = nahodnyRetez(los, hustota, pokus % 2 == 0 ? 3 : 131);
        if (pokus % 7 == 0)
            p.push_back(p[los() % p.size()]);
        if (pokus % 11 == 0)
            p[los() % p.size()].intenzita = -40;
        for (const int64_t mez : {int64_t(-1), int64_t(1), int64_t(37), int64_t(900), GmaxUzlu}) {
            SCOPED_TRACE(popis(p) + " bound " + std::to_string(mez));
            const PixelyKrivky pixely(p);
            TGraf graf(std::make_unique<TNodeKrivka>(pixely), false, -1, mez);
            const auto* nejlepsi = static_cast<const TNodeKrivka*>(graf.process());
            ASSERT_NE(nejlepsi, nullptr);
            preruseno += graf.prerusena() ? 1 : 0;
            const std::optional<TSeznamInt> maskou = nejlepsiCestaMaskou(p, mez);
            ASSERT_TRUE(maskou.has_value());
            ASSERT_EQ(*maskou, nejlepsi->getSeznamVybranych());
        }
    }
    // The small bounds did cut: the comparison covered the cut as well.
    EXPECT_GT(preruseno, 400);
}

TEST(CurveSearch, TheBoundCutsExactlyWhenTheCountReachesIt)
{
    // The bound counts the nodes made after the first expansion and cuts the search
    // as soon as that count reaches it: a search that counts every node can tell
    // beforehand whether the cut happens. Both searches must cut at the same node for
    // every small bound and on either side of a chain's full count. One pixel set
    // serves every graph of a chain in turn, as a caller may reuse it.
    std::mt19937 los(1811);
    int rovnaMez = 0, sUzly = 0;
    for (int pokus = 0; pokus < 120; ++pokus) {
        Pixely p = nahodnyRetez(los, 25 + int(los() % 76), pokus % 3 == 0 ? 131 : 2);
        if (pokus % 4 == 1)
            p[los() % p.size()].intenzita = 0;
        const PixelyKrivky pixely(p);
        TGraf uplny(std::make_unique<TNodeKrivka>(pixely), false, -1, -1);
        ASSERT_NE(uplny.process(), nullptr);
        const int64_t vse = uplny.pocetVytvorenych() - int64_t(p.size());
        sUzly += vse > 0 ? 1 : 0;
        std::vector<int64_t> meze;
        for (int64_t m = 1; m <= std::min<int64_t>(vse + 1, 200); ++m)
            meze.push_back(m);
        for (const int64_t m : {vse - 1, vse, vse + 1})
            if (m > 200)
                meze.push_back(m);
        for (const int64_t mez : meze) {
            SCOPED_TRACE(popis(p) + " bound " + std::to_string(mez) + " of " + std::to_string(vse));
            TGraf graf(std::make_unique<TNodeKrivka>(pixely), false, -1, mez);
            const auto* nejlepsi = static_cast<const TNodeKrivka*>(graf.process());
            ASSERT_NE(nejlepsi, nullptr);
            ASSERT_EQ(graf.prerusena(), vse >= mez);
            rovnaMez += vse == mez ? 1 : 0;
            const std::optional<TSeznamInt> maskou = nejlepsiCestaMaskou(p, mez);
            ASSERT_TRUE(maskou.has_value());
            ASSERT_EQ(*maskou, nejlepsi->getSeznamVybranych());
        }
    }
    // Every chain with nodes beyond the first expansion met its own count as a bound.
    EXPECT_EQ(rovnaMez, sUzly);
    EXPECT_GT(sUzly, 100);
}

TEST(CurveSearch, TheMaskSearchTakesAtMostSixtyFourPixels)
{
    Pixely p;
    for (int x = 0; x < 65; ++x)
        p.push_back({x, 0, 1});
    EXPECT_FALSE(nejlepsiCestaMaskou(p, GmaxUzlu).has_value());
    p.pop_back();
    const std::optional<TSeznamInt> cesta = nejlepsiCestaMaskou(p, GmaxUzlu);
    ASSERT_TRUE(cesta.has_value());
    ASSERT_EQ(cesta->size(), 64u);
    EXPECT_EQ(cesta->front(), 63);
    EXPECT_TRUE(nejlepsiCestaMaskou({}, GmaxUzlu)->empty());
}

TEST(CurveSearch, MaxDepthStopsEveryPathAtThatManyPixels)
{
    const Pixely p = {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}};
    const PixelyKrivky pixely(p);
    TGraf graf(std::make_unique<TNodeKrivka>(pixely), false, 2);
    const auto* nejlepsi = static_cast<const TNodeKrivka*>(graf.process());
    ASSERT_NE(nejlepsi, nullptr);
    EXPECT_EQ(nejlepsi->getSeznamVybranych(), (TSeznamInt{3, 2}));
    EXPECT_EQ(nejlepsi->getDepth(), 2);
    EXPECT_EQ(nejlepsi->getFitness(), 2.0);
    EXPECT_EQ(graf.getBestNode(), nejlepsi);
}

TEST(CurveSearch, BreadthFirstMeetsTheShortLeavesFirst)
{
    // Breadth first, the first leaf of the greatest sum is the path from the list's
    // start: paths are met in list order of their first pixel.
    const Pixely p = {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}};
    const PixelyKrivky pixely(p);
    TGraf graf(std::make_unique<TNodeKrivka>(pixely), true, -1);
    const auto* nejlepsi = static_cast<const TNodeKrivka*>(graf.process());
    ASSERT_NE(nejlepsi, nullptr);
    EXPECT_EQ(nejlepsi->getSeznamVybranych(), (TSeznamInt{0, 1, 2}));
}

TEST(CurveSearch, ALongChainStaysWithinTheBoundAndStillGivesAThinPath)
{
    struct Pripad {
        const char* popis;
        Pixely vstup;
    };
    Pixely primka, pas;
    for (int x = 0; x < 100000; ++x)
        primka.push_back({x, x / 3, 1});
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 3; ++y)
            pas.push_back({x, y, 1 + (x * 7 + y) % 5});
    const Pripad pripady[] = {
        {"a straight line of 100 000 pixels", primka},
        {"a band three pixels thick", pas},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        const auto od = std::chrono::steady_clock::now();
        {
            const PixelyKrivky pixely(p.vstup);
            TGraf graf(std::make_unique<TNodeKrivka>(pixely), false, -1, 5000);
            ASSERT_NE(graf.process(), nullptr);
            EXPECT_TRUE(graf.prerusena());
            // The initial children, then at most the bound and one node's children.
            EXPECT_LE(graf.pocetVytvorenych(), int64_t(p.vstup.size()) + 5000 + 8);
        }
        Pixely seznam = p.vstup;
        seradKrivku(seznam);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count(), 10.0);
        ASSERT_GE(seznam.size(), 2u);
        EXPECT_TRUE(jeTenkaCesta(seznam));
    }
}

TEST(CurveSearch, TheFirstPathOfALongLineRunsItsWholeLengthWithinTheBound)
{
    // Depth first from the last pixel, the first path met is the whole line.
    Pixely primka;
    for (int x = 0; x < 3000; ++x)
        primka.push_back({x, 0, 1});
    Pixely seznam = primka;
    seradKrivku(seznam);
    ASSERT_EQ(seznam.size(), primka.size());
    EXPECT_EQ(seznam.front().X, 2999);
    EXPECT_EQ(seznam.back().X, 0);
}

} // namespace
} // namespace fravo
