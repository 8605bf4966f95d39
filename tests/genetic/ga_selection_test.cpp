#include "genetic/ga_selection.h"

#include "core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fravo {
namespace {

std::vector<double> cetnosti(TTypVyberuRodicu typ, const std::vector<double>& fitness, int pokusu)
{
    std::vector<double> c(fitness.size());
    for (int i = 0; i < pokusu; ++i) {
        const size_t v = vyberKandidata(typ, fitness);
        EXPECT_LT(v, fitness.size());
        c[v] += 1.0 / pokusu;
    }
    return c;
}

TEST(GaSelection, EveryRuleOfferedASingleCandidateChoosesIt)
{
    zasejNahodu(1);
    for (const TTypVyberuRodicu typ : {tvTurnajovy, tvRuletovy, tvUsporadany})
        for (const double f : {0.0, 0.1, 7.0})
            EXPECT_EQ(vyberKandidata(typ, std::vector<double>{f}), 0u) << int(typ);
}

TEST(GaSelection, TournamentSizeIsBetweenTwoAndAllCandidates)
{
    zasejNahodu(2);
    // Two candidates always meet, so the fitter always wins.
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(vitezTurnaje(std::vector<double>{1, 5}), 1u);
    // Three: the weakest never wins; the strongest wins whenever it takes part — always
    // in a tournament of 3 (half the draws), in two of three pairings otherwise.
    const std::vector<double> c = cetnosti(tvTurnajovy, {1, 2, 3}, 20000);
    EXPECT_EQ(c[0], 0);
    EXPECT_NEAR(c[2], 0.5 + 0.5 * 2.0 / 3.0, 0.015);
}

TEST(GaSelection, TournamentTieGoesToTheEarlierParticipant)
{
    zasejNahodu(3);
    // Equal fitness: the winner is the first participant drawn, uniform over all.
    const std::vector<double> c = cetnosti(tvTurnajovy, {4, 4, 4, 4}, 20000);
    for (const double p : c)
        EXPECT_NEAR(p, 0.25, 0.015);
}

TEST(GaSelection, RouletteSharesFollowFitness)
{
    zasejNahodu(4);
    const std::vector<double> c = cetnosti(tvRuletovy, {1, 0, 3}, 20000);
    EXPECT_NEAR(c[0], 0.25, 0.015);
    EXPECT_EQ(c[1], 0);
    EXPECT_NEAR(c[2], 0.75, 0.015);
}

TEST(GaSelection, RouletteWheelForGivenDraws)
{
    struct Case { const char* popis; std::vector<double> vahy; double rand; size_t ocekavano; };
    const double posledniPredJednickou = std::nextafter(1.0, 0.0);
    const Case cases[] = {
        {"first share starts at 0", {1, 1}, 0.0, 0},
        {"share bounds belong to the next candidate", {1, 1}, 0.5, 1},
        {"zero fitness has no share", {1, 0, 1}, 0.5, 2},
        // Six shares of 1/6 add up to 0.9999999999999999: a draw of exactly that is not
        // covered and goes to the last candidate.
        {"draw beyond the rounded shares", std::vector<double>(6, 1.0), posledniPredJednickou, 5},
        {"zero sum: equal shares", {0, 0, 0, 0}, 0.6, 2},
        {"infinite sum: equal shares", {INFINITY, 1}, 0.7, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vyberNaKole(c.vahy, c.rand), c.ocekavano) << c.popis;
}

TEST(GaSelection, RankedRouletteRescalesFitnessToOneTwo)
{
    zasejNahodu(5);
    // Weights 1, 1.5, 2 whatever the fitness scale.
    for (const std::vector<double>& f : {std::vector<double>{1, 2, 3}, {100, 150, 200}, {0.1, 0.55, 1.0}}) {
        const std::vector<double> c = cetnosti(tvUsporadany, f, 20000);
        EXPECT_NEAR(c[0], 1.0 / 4.5, 0.015);
        EXPECT_NEAR(c[1], 1.5 / 4.5, 0.015);
        EXPECT_NEAR(c[2], 2.0 / 4.5, 0.015);
    }
    // No fitness range: every candidate has the same share.
    for (const double p : cetnosti(tvUsporadany, {2, 2, 2, 2}, 20000))
        EXPECT_NEAR(p, 0.25, 0.015);
}

} // namespace
} // namespace fravo
