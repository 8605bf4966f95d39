/*
 * Tests the mutation step of the genetic algorithm. A probability table sets how many mutations a
 * child gets: entry m is the chance of exactly m mutations. Each mutation gives a different gene a
 * fresh random value, and the table {1.0} leaves a child unchanged. Each random test seeds the
 * generator first, so its draws repeat from run to run.
 */
#include "genetic/ga_mutation.h"

#include "core/random.h"
#include "ga_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace fravo {
namespace {

using testy::geny;

TEST(GaMutation, CountFollowsTheTable)
{
    zasejNahodu(20);
    // Entry m is the chance of exactly m mutations. With 20000 draws, each observed frequency
    // should land within 0.015 of its entry.
    const TTypMutace tabulka{0.2, 0.2, 0.3, 0.3};
    std::vector<double> c(4);
    const int pokusu = 20000;
    // Each draw adds 1/pokusu to its slot, so c ends as frequencies that sum to 1.
    for (int i = 0; i < pokusu; ++i)
        c[size_t(pocetMutaci(tabulka))] += 1.0 / pokusu;
    for (size_t m = 0; m < 4; ++m)
        EXPECT_NEAR(c[m], tabulka[m], 0.015) << m;
}

TEST(GaMutation, CountIsTheEntryWhoseRunningSumReachesTheDraw)
{
    struct Case { TTypMutace tabulka; double r; int32_t m; };
    // The count is the first index whose running sum is at least the draw. For {0.2, 0.2, 0.3,
    // 0.3} the sums are 0.2, 0.4, 0.7 and 1.0, so a draw of 0.99 first reaches index 3.
    const Case cases[] = {
        {{1.0}, 0.0, 0},
        {{1.0}, 0.999, 0},
        {{0.0, 1.0}, 0.0, 0}, // a draw of 0 is reached by the empty sum of entry 0
        {{0.0, 1.0}, 1e-300, 1},
        {{0.2, 0.2, 0.3, 0.3}, 0.2, 0}, // reached exactly
        {{0.2, 0.2, 0.3, 0.3}, 0.2000001, 1},
        {{0.2, 0.2, 0.3, 0.3}, 0.99, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pocetMutaci(c.tabulka, c.r), c.m) << c.r;
}

TEST(GaMutation, MutationsHitDistinctGenesWithFreshValues)
{
    zasejNahodu(21);
    const int pokusu = 4000;
    for (const int32_t m : {0, 1, 3, 8}) {
        double jednicek = 0;
        for (int i = 0; i < pokusu; ++i) {
            // Starting from all zeros means every one in the result must come from a mutated gene.
            TSeznamBool g = geny("00000000");
            mutujGeny(g, m);
            const auto pocet = std::count(g.begin(), g.end(), true);
            // A mutated gene may draw false again, so m is only an upper bound on the number of
            // ones.
            ASSERT_LE(pocet, m);
            jednicek += double(pocet) / pokusu;
        }
        // Each of m distinct genes comes out true half of the time.
        EXPECT_NEAR(jednicek, m / 2.0, 0.1) << m;
    }
}

TEST(GaMutation, NeverMutateTableLeavesTheChildAlone)
{
    zasejNahodu(22);
    for (int i = 0; i < 100; ++i) {
        TSeznamBool g = geny("101");
        // The table {1.0} gives zero mutations with probability 1, so the genes must stay "101".
        mutuj(g, {1.0});
        EXPECT_EQ(g, geny("101"));
    }
}

} // namespace
} // namespace fravo
