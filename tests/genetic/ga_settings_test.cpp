/*
 * Tests how user settings are corrected before a run. The children per generation are clamped, and
 * a mutation table is replaced by {1.0} unless it is valid. A replacement rule that needs
 * conditions the other settings do not meet falls back to tzNejhorsi.
 */
#include "genetic/ga_settings.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

TEST(GaSettings, ChildrenPerGenerationAreClampedToOneAndThePopulation)
{
    struct Case { int32_t zadano, populace, ocekavano; };
    // The count is clamped to between 1 and the population. For example, 0 or −5 of 10 gives 1, 11
    // of 10 gives 10, and 3 of 1 gives 1.
    for (const Case c : {Case{0, 10, 1}, {-5, 10, 1}, {11, 10, 10}, {5, 10, 5}, {10, 10, 10}, {3, 1, 1}})
        EXPECT_EQ(opravenyPocetDeti(c.zadano, c.populace), c.ocekavano) << c.zadano << " of " << c.populace;
}

TEST(GaSettings, MutationTableIsKeptOnlyWhenItSumsToExactlyOneAndFitsTheChromosome)
{
    struct Case { const char* popis; TTypMutace tabulka; size_t geny; bool ponechana; };
    // The last case expects {1.0} as the result, which is also its input, so the kept and replaced
    // outcomes look the same there.
    const Case cases[] = {
        {"Tornelo's table on 20 genes", {0.2, 0.2, 0.3, 0.3}, 20, true},
        {"Fravo's bubble table", {0.8, 0.15, 0.05}, 20, true},
        {"the help text's example", {0.5, 0.3, 0.15, 0.05}, 20, true},
        {"sum 0.9", {0.7, 0.2}, 20, false},
        {"ten tenths add up to a hair below 1", TTypMutace(10, 0.1), 20, false},
        {"as many entries as genes", {0.2, 0.2, 0.3, 0.3}, 4, true},
        {"more entries than genes (3 points on the test bench)", {0.2, 0.2, 0.3, 0.3}, 3, false},
        {"empty table", {}, 20, false},
        {"never mutate", {1.0}, 0, false},
    };
    for (const Case& c : cases) {
        // A table is kept only if it sums to exactly 1 and has no more entries than there are
        // genes. Ten doubles of 0.1 add up to slightly below 1, so that table is rejected.
        const TTypMutace vysledek = platnaTabulkaMutaci(c.tabulka, c.geny);
        EXPECT_EQ(vysledek, c.ponechana ? c.tabulka : TTypMutace{1.0}) << c.popis;
    }
}

TEST(GaSettings, GenerationalReplacementNeedsDiagonalCrossoverOfTheWholePopulation)
{
    struct Case { TTypZmenyPopulace zadano; int32_t deti, populace; TTypKrizeni krizeni; TTypZmenyPopulace ocekavano; };
    // Generational replacement is kept only when every individual is replaced and crossover is
    // diagonal. The tzGenZachNej cases keep the rule with 9 children of 10 but not with 10 of 10,
    // and not with discrete crossover. The random rules are kept in every case shown.
    const Case cases[] = {
        {tzGeneracniVymena, 10, 10, tkDiagonalni, tzGeneracniVymena},
        {tzGeneracniVymena, 10, 10, tkBodove, tzNejhorsi},
        {tzGeneracniVymena, 9, 10, tkDiagonalni, tzNejhorsi},
        {tzGenZachNej, 9, 10, tkDiagonalni, tzGenZachNej},
        {tzGenZachNej, 10, 10, tkDiagonalni, tzNejhorsi},
        {tzGenZachNej, 9, 10, tkDiskretni, tzNejhorsi},
        {tzNahoda, 3, 10, tkBodove, tzNahoda},
        {tzPodprumNahoda, 3, 10, tkDiagonalni, tzPodprumNahoda},
        {tzNejhorsi, 10, 10, tkDiagonalni, tzNejhorsi},
    };
    for (const Case& c : cases)
        EXPECT_EQ(opravenaZmenaPopulace(c.zadano, c.deti, c.populace, c.krizeni), c.ocekavano)
            << int(c.zadano) << " with " << c.deti << " of " << c.populace << ", crossover " << int(c.krizeni);
}

} // namespace
} // namespace fravo
