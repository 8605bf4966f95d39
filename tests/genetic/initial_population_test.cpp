/*
 * Tests the initial population built over a set of points. Each chromosome has one gene per point
 * and a fitness of at least 0.1. Chromosomes stay distinct until every possible one has been used.
 * The step-by-step builder, seeded the same way, produces the same chromosomes as the one-call
 * function.
 */
#include "genetic/initial_population.h"

#include "core/random.h"
#include "ga_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace fravo {
namespace {

using testy::text;

// Builds one single-point region per index, at (3i, 2i), so all points are distinct. This data,
// with 100 and 100, is passed to the global data constructor.
std::shared_ptr<const TGlobalData> bodyNaUhlopricce(int pocet)
{
    TSeznamOblasti o;
    for (int i = 0; i < pocet; ++i)
        o.push_back({{i * 3, i * 2}});
    return std::make_shared<const TGlobalData>(std::move(o), 100, 100);
}

TEST(InitialPopulation, ChromosomesAreDistinctWhileDistinctOnesRemain)
{
    struct Case { int body, jedincu; size_t ruznych; };
    // 3 points: 8 distinct chromosomes, all of them present once; with 200 individuals
    // the rest repeat. 0 points: one (empty) chromosome. 20 points: all distinct.
    for (const Case c : {Case{3, 8, 8}, {3, 200, 8}, {7, 200, 128}, {0, 5, 1}, {20, 200, 200}}) {
        zasejNahodu(60);
        const TPopulace<TGAJedinecHranice> p = vytvorPocatecniPopulaci(bodyNaUhlopricce(c.body), c.jedincu);
        ASSERT_EQ(p.size(), size_t(c.jedincu));
        std::set<std::string> ruzne;
        for (const auto& j : p) {
            ASSERT_EQ(j->getChromozom().size(), size_t(c.body));
            EXPECT_GE(j->getFitnessValue(), 0.1);
            ruzne.insert(text(j->getChromozom()));
        }
        EXPECT_EQ(ruzne.size(), c.ruznych) << c.body << " points, " << c.jedincu << " individuals";
        // Until every distinct chromosome is present, none repeats.
        std::set<std::string> prvni;
        // The first min(ruznych, size) individuals must all differ, so repeats may appear only
        // after every distinct chromosome is present.
        for (size_t i = 0; i < std::min<size_t>(c.ruznych, p.size()); ++i)
            prvni.insert(text(p[i]->getChromozom()));
        EXPECT_EQ(prvni.size(), std::min<size_t>(c.ruznych, p.size()));
    }
}

TEST(InitialPopulation, BuilderAddsOneIndividualAtATime)
{
    zasejNahodu(61);
    const auto GD = bodyNaUhlopricce(5);
    PocatecniPopulace tvurce(GD);
    for (int i = 0; i < 4; ++i) {
        tvurce.pridejJedince();
        EXPECT_EQ(tvurce.pocet(), i + 1);
    }
    const TPopulace<TGAJedinecHranice> p = tvurce.vezmi();
    EXPECT_EQ(p.size(), 4u);
    // Calling vezmi hands over the built individuals and leaves the builder empty.
    EXPECT_EQ(tvurce.pocet(), 0);
    for (const auto& j : p)
        EXPECT_EQ(&j->GD(), GD.get());

    // Reseeding with 61 makes vytvorPocatecniPopulaci draw exactly as the builder did, so the
    // chromosomes must match one by one.
    zasejNahodu(61);
    const TPopulace<TGAJedinecHranice> q = vytvorPocatecniPopulaci(GD, 4);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(q[i]->getChromozom(), p[i]->getChromozom());
}

} // namespace
} // namespace fravo
