/*
 * Runs the boundary genetic algorithm end to end on seeded random wedge clouds. behTornela seeds
 * the generator, builds 200 individuals over a cloud in a 353 × 313 picture, notes the best
 * starting fitness and runs the handle until enough generations pass without improvement. The
 * tests check the cloud's shape, that a run improves and repeats exactly for the same seed, that
 * tiny point counts still run, and that concurrent runs match sequential ones.
 */
#include "core/random.h"
#include "genetic/boundary_sort.h"
#include "genetic/initial_population.h"
#include "genetic/wedge_cloud.h"
#include "ga_test_support.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace fravo {
namespace {

using testy::text;

// Everything a run yields; the defaulted equality lets the tests demand identical repeats.
struct Vysledek {
    int32_t pocGeneraci = 0;
    std::string nejlepsi;
    double fitness = 0;
    double nejlepsiNaZacatku = 0;
    friend bool operator==(const Vysledek&, const Vysledek&) = default;
};

// The test bench's run: 200 individuals, 50 children per generation, ranked roulette,
// uniform crossover, worst replaced, 50 generations without improvement.
Vysledek behTornela(uint32_t semeno, int32_t bodu, int32_t bezeZmeny = 50)
{
    // Seeding first makes the cloud, the initial population and the run reproducible from semeno
    // alone.
    zasejNahodu(semeno);
    auto GD = std::make_shared<const TGlobalData>(nahodnyKlin(bodu, 353, 313), 353, 313, ProgramRules::Tornelo);
    TPopulace<TGAJedinecHranice> populace = vytvorPocatecniPopulaci(GD, 200);
    Vysledek v;
    for (const auto& j : populace)
        v.nejlepsiNaZacatku = std::max(v.nejlepsiNaZacatku, j->getFitnessValue());
    TGAHandle<TGAJedinecHranice> handle(std::move(populace), 50, tvUsporadany, tkDiskretni, {0.2, 0.2, 0.3, 0.3},
                                        tzNejhorsi, tuMaxBezeZmeny, bezeZmeny, 0, ProgramRules::Tornelo);
    handle.runGA();
    v.pocGeneraci = handle.pocGeneraci();
    v.nejlepsi = text(handle.nejlepsiJedinec()->getChromozom());
    v.fitness = handle.nejlepsiJedinec()->getFitnessValue();
    return v;
}

TEST(BoundaryRun, WedgeCloudLiesInTheWedge)
{
    zasejNahodu(70);
    const TSeznamOblasti body = nahodnyKlin(500, 353, 313);
    ASSERT_EQ(body.size(), 500u);
    for (const TSeznamBodu& b : body) {
        ASSERT_EQ(b.size(), 1u);
        const TBod p = b[0];
        ASSERT_GE(p.X, 0);
        ASSERT_LT(p.X, 353);
        // The wedge's half-width grows linearly from 0 at X = 0 and is centred on row 156.5; e.g.
        // X = 100 allows |Y − 156.5| ≤ 44.3, plus 0.5 for rounding.
        const double pul = p.X * 313.0 / 353 / 2;
        ASSERT_LE(std::abs(p.Y - 156.5), pul + 0.5) << p.X << "," << p.Y;
        if (p.X == 0) {
            ASSERT_EQ(p.Y, 156); // 156.5 rounds to even
        }
    }
}

TEST(BoundaryRun, TestBenchRunImprovesAndStopsAfterFiftyQuietGenerations)
{
    const Vysledek v = behTornela(71, 14);
    EXPECT_GE(v.fitness, v.nejlepsiNaZacatku);
    EXPECT_GT(v.fitness, 0.1);
    // Stopping needs 50 generations without improvement, so more than 50 generations are counted.
    EXPECT_GE(v.pocGeneraci, 52);
    EXPECT_EQ(v, behTornela(71, 14)); // seeded runs repeat
}

TEST(BoundaryRun, FewPointsStillRun)
{
    // 3 points: 8 distinct chromosomes among 200 individuals, no mutation (the table
    // has more entries than there are genes); 5 points: 32 distinct chromosomes.
    for (const int32_t bodu : {0, 1, 3, 5}) {
        // Stops after 5 quiet generations; the chromosome length must equal the point count, 0 and
        // 1 included.
        const Vysledek v = behTornela(72, bodu, 5);
        EXPECT_EQ(v.nejlepsi.size(), size_t(bodu));
        EXPECT_GE(v.pocGeneraci, 7);
    }
}

TEST(BoundaryRun, RunsOnSeveralThreadsAtOnceAsTheyDoAlone)
{
    const std::vector<uint32_t> semena{81, 82, 83, 84};
    std::vector<Vysledek> samostatne;
    for (const uint32_t s : semena)
        samostatne.push_back(behTornela(s, 12, 20));

    std::vector<std::future<Vysledek>> soubezne;
    for (const uint32_t s : semena)
        soubezne.push_back(std::async(std::launch::async, [s] { return behTornela(s, 12, 20); }));
    for (size_t i = 0; i < semena.size(); ++i)
        EXPECT_EQ(soubezne[i].get(), samostatne[i]) << semena[i];
}

} // namespace
} // namespace fravo
