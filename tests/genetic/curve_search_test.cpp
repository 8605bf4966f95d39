// The curve search: thin paths through a list of grey-shade pixels, the brightest one
// found depth first from the list's last pixel, and the bound that keeps a long
// chain from exhausting memory.
#include "genetic/curve_search/curve_node.h"
#include "genetic/curve_search/curve_sort.h"
#include "genetic/curve_search/search_graph.h"

#include <gtest/gtest.h>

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
