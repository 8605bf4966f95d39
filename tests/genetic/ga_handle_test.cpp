/*
 * Exercises TGAHandle over TestovaciJedinec: how construction corrects or rejects its settings,
 * best and worst tracking, termination, fitness counting, parent selection and each replacement
 * rule. Tests that step by hand keep the handle's order: nastavPocGeneraci and vyberNejJedincu
 * first, then selection with crossover, mutation, the duplicate check and vymenaGenerace. To test
 * replacement alone, they call nastavPotomky straight before vymenaGenerace. Randomness comes from
 * the generator that zasejNahodu seeds, and the shared Hodnoceni counts fitness evaluations in
 * vypocty. Individuals are compared by address, so a test can see which object moved or received a
 * new chromosome.
 */
#include "genetic/ga_handle.h"

#include "core/errors.h"
#include "core/random.h"
#include "ga_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fravo {
namespace {

using testy::geny;
using testy::Hodnoceni;
using testy::hodnoceni;
using testy::populace;
using testy::TestovaciJedinec;
using testy::text;
using Handle = TGAHandle<TestovaciJedinec>;

// Fitness comes from a fixed table keyed by the chromosome's text. The map is captured by copy, so
// it outlives this call. Because at() throws for a chromosome left out, each table must list every
// chromosome the test can produce.
std::shared_ptr<Hodnoceni> tabulka(std::map<std::string, double> hodnoty)
{
    return hodnoceni([hodnoty](const TSeznamBool& g) { return hodnoty.at(text(g)); });
}

// Addresses in population order. The tests expect replacement to give existing objects new
// chromosomes, so one address can reappear with a new fitness.
std::vector<const TestovaciJedinec*> jedinci(const TPopulace<TestovaciJedinec>& p)
{
    std::vector<const TestovaciJedinec*> v;
    for (const auto& j : p)
        v.push_back(j.get());
    return v;
}

std::vector<double> fitnessPopulace(const Handle& h)
{
    std::vector<double> v;
    for (const auto& j : h.populace())
        v.push_back(j->getFitnessValue());
    return v;
}

// Ready-made children for nastavPotomky, so replacement can be checked with known fitness values
// and no random crossover.
std::vector<TSeznamBool> chromozomy(std::initializer_list<std::string_view> texty)
{
    std::vector<TSeznamBool> v;
    for (const std::string_view t : texty)
        v.push_back(geny(t));
    return v;
}

TEST(GaHandle, CreationCorrectsWhatItCannotHonour)
{
    const auto h = hodnoceni();
    {
        // Asked for no children, the handle keeps one, and the four-entry mutation table stays as
        // given for four genes.
        Handle g(populace({"0001", "0010", "0100"}, h), 0, tvTurnajovy, tkBodove, {0.2, 0.2, 0.3, 0.3},
                 tzGeneracniVymena, tuMaxGenerace, 5, 0);
        EXPECT_EQ(g.pocDetiVGeneraci(), 1);
        EXPECT_EQ(g.TypMutace(), (TTypMutace{0.2, 0.2, 0.3, 0.3}));
        EXPECT_EQ(g.TypZmenyPopulace(), tzNejhorsi); // one-point crossover cannot replace a generation
    }
    {
        // Asked for seven children with diagonal crossover over three individuals, the handle
        // keeps three.
        Handle g(populace({"001", "010", "100"}, h), 7, tvTurnajovy, tkDiagonalni, {0.2, 0.2, 0.3, 0.3},
                 tzGeneracniVymena, tuMaxGenerace, 5, 0);
        EXPECT_EQ(g.pocDetiVGeneraci(), 3);
        EXPECT_EQ(g.TypMutace(), (TTypMutace{1.0})); // four entries, three genes
        EXPECT_EQ(g.TypZmenyPopulace(), tzGeneracniVymena);
    }
}

TEST(GaHandle, RejectsAnEmptyPopulationAndUnknownRules)
{
    const auto h = hodnoceni();
    // Rules arrive as plain ints and are cast, so values beyond each enumeration (3, 9, 5 and 3
    // below) reach the constructor.
    const auto vytvor = [&h](bool prazdna, int vyber, int krizeni, int zmena, int ukonceni) {
        Handle g(prazdna ? TPopulace<TestovaciJedinec>{} : populace({"01"}, h), 1, TTypVyberuRodicu(vyber),
                 TTypKrizeni(krizeni), {1.0}, TTypZmenyPopulace(zmena), TTypUkonceni(ukonceni), 1, 0);
    };
    EXPECT_NO_THROW(vytvor(false, tvUsporadany, tkPrumerove, tzPodprumNahoda, tuMaxBezeZmeny));
    EXPECT_THROW(vytvor(true, tvTurnajovy, tkBodove, tzNejhorsi, tuMaxGenerace), Chyba);
    EXPECT_THROW(vytvor(false, 3, tkBodove, tzNejhorsi, tuMaxGenerace), Chyba);
    EXPECT_THROW(vytvor(false, tvTurnajovy, 9, tzNejhorsi, tuMaxGenerace), Chyba);
    EXPECT_THROW(vytvor(false, tvTurnajovy, tkBodove, 5, tuMaxGenerace), Chyba);
    EXPECT_THROW(vytvor(false, tvTurnajovy, tkBodove, tzNejhorsi, 3), Chyba);
}

// Generation 1 finds the best; then a generational replacement gives position 0 the
// best chromosome of all and the previous best a poor one.
TEST(GaHandle, BestTrackingOfBothPrograms)
{
    for (const ProgramRules pravidla : {ProgramRules::Tornelo, ProgramRules::Fravo}) {
        SCOPED_TRACE(pravidla == ProgramRules::Tornelo ? "Tornelo" : "Fravo");
        const auto h = hodnoceni();
        auto p = populace({"0000", "0100", "0001"}, h); // fitness 1, 5, 2
        const auto id = jedinci(p);
        // After the population come children per generation, selection, crossover, mutation table,
        // replacement, termination, generation limit, fitness goal and the program's rules.
        Handle g(std::move(p), 3, tvTurnajovy, tkDiagonalni, {1.0}, tzGeneracniVymena, tuMaxGenerace, 10, 0, pravidla);

        g.nastavPocGeneraci(1);
        g.vyberNejJedincu();
        EXPECT_EQ(g.nejlepsiJedinec(), id[1]);
        EXPECT_EQ(g.nejhorsiJedinec(), id[0]);
        EXPECT_EQ(g.posledniZmenaNejlepsiho(), 1);

        g.nastavPotomky(chromozomy({"1000", "0000", "0010"})); // fitness 9, 1, 3
        g.vymenaGenerace();
        // The children were written into positions 0 to 2 in order: id[0] now has 9, id[1] has 1
        // and id[2] has 3.
        ASSERT_EQ(fitnessPopulace(g), (std::vector<double>{9, 1, 3}));
        g.nastavPocGeneraci(2);
        g.vyberNejJedincu();
        EXPECT_EQ(g.posledniZmenaNejlepsiho(), 2);
        // Under both rules id[1], now at fitness 1, is the worst, and the best changed in
        // generation 2.
        EXPECT_EQ(g.nejhorsiJedinec(), id[1]);
        if (pravidla == ProgramRules::Tornelo) {
            EXPECT_EQ(g.nejlepsiJedinec(), id[0]);
            EXPECT_EQ(g.nejlepsiFitness(), 9);
        } else {
            // The holder (now fitness 1) is beaten by position 2; position 0 is not examined.
            EXPECT_EQ(g.nejlepsiJedinec(), id[2]);
        }
    }
}

TEST(GaHandle, TiesNeverReplaceTheHolder)
{
    for (const ProgramRules pravidla : {ProgramRules::Tornelo, ProgramRules::Fravo}) {
        // Every chromosome scores 2, so no individual is strictly better or worse than position 0,
        // which stays both best and worst.
        const auto h = hodnoceni([](const TSeznamBool&) { return 2.0; });
        auto p = populace({"00", "01", "10"}, h);
        const auto id = jedinci(p);
        Handle g(std::move(p), 1, tvTurnajovy, tkBodove, {1.0}, tzNejhorsi, tuMaxGenerace, 10, 0, pravidla);
        g.nastavPocGeneraci(1);
        g.vyberNejJedincu();
        EXPECT_EQ(g.nejlepsiJedinec(), id[0]);
        EXPECT_EQ(g.nejhorsiJedinec(), id[0]);
        // Only Tornelo's first record counts as an improvement.
        EXPECT_EQ(g.posledniZmenaNejlepsiho(), pravidla == ProgramRules::Tornelo ? 1 : 0);
    }
}

TEST(GaHandle, TerminationRules)
{
    struct Case {
        const char* popis;
        TTypUkonceni ukonceni;
        int32_t maxGenerace;
        double maxFitness;
        ProgramRules pravidla;
        bool konstantni; // every chromosome has fitness 1
        int32_t konecnaGenerace;
    };
    const Case cases[] = {
        {"3 breeding rounds", tuMaxGenerace, 3, 0, ProgramRules::Fravo, false, 4},
        {"no breeding", tuMaxGenerace, 0, 0, ProgramRules::Fravo, false, 1},
        // Tornelo's record is set in generation 1: 50 more generations, stop in 52.
        {"Tornelo without improvement", tuMaxBezeZmeny, 50, 0, ProgramRules::Tornelo, true, 52},
        // Fravo never sees an improvement: the clock runs from 0.
        {"Fravo without improvement", tuMaxBezeZmeny, 50, 0, ProgramRules::Fravo, true, 51},
    };
    // Each case reseeds, so its run does not depend on the cases before it.
    for (const Case& c : cases) {
        zasejNahodu(30);
        const auto h = c.konstantni ? hodnoceni([](const TSeznamBool&) { return 1.0; }) : hodnoceni();
        Handle g(populace({"0000", "0001", "0010", "0100", "1000", "0011"}, h), 3, tvTurnajovy, tkDiskretni,
                 {0.5, 0.5}, tzNejhorsi, c.ukonceni, c.maxGenerace, c.maxFitness, c.pravidla);
        g.runGA();
        // The counter starts at 1 and rises after each breeding round, so three rounds end in
        // generation 4 and a limit of 0 leaves it at 1.
        EXPECT_EQ(g.pocGeneraci(), c.konecnaGenerace) << c.popis;
        EXPECT_FALSE(g.zastavenoStropem()) << c.popis;
    }
}

TEST(GaHandle, MaxFitnessStopsAtTheGoalOrAtTheGenerationCap)
{
    zasejNahodu(31);
    const auto h = hodnoceni();
    Handle g(populace({"0000", "0001", "0010", "0100"}, h), 2, tvRuletovy, tkDiskretni, {0.5, 0.5}, tzNejhorsi,
             tuMaxFitness, 0, 15.5, ProgramRules::Tornelo);
    // The run stops once the best fitness reaches 15.5, and the test expects the best chromosome
    // then to be 1111.
    g.runGA();
    EXPECT_EQ(text(g.nejlepsiJedinec()->getChromozom()), "1111");
    EXPECT_FALSE(g.zastavenoStropem());

    Handle nedosazitelny(populace({"0000", "0001", "0010", "0100"}, h), 2, tvRuletovy, tkDiskretni, {0.5, 0.5},
                         tzNejhorsi, tuMaxFitness, 0, 100);
    // The goal of 100 is never met, so only the cap of 30 generations ends this run, and
    // zastavenoStropem reports it.
    nedosazitelny.nastavStropGeneraci(30);
    nedosazitelny.runGA();
    EXPECT_EQ(nedosazitelny.pocGeneraci(), 30);
    EXPECT_TRUE(nedosazitelny.zastavenoStropem());
}

TEST(GaHandle, GenerationOfDuplicatesReplacesNobodyAndStillCounts)
{
    zasejNahodu(32);
    // Every chromosome of two genes is already present, so every child is a duplicate.
    const auto h = hodnoceni();
    Handle g(populace({"00", "01", "10", "11"}, h), 4, tvTurnajovy, tkDiskretni, {1.0}, tzNejhorsi, tuMaxGenerace, 10,
             0);
    // Every child is removed as a duplicate, so the four evaluations are only those of the initial
    // population. The counter still reaches 11 after the 10 allowed rounds.
    g.runGA();
    EXPECT_EQ(g.pocGeneraci(), 11);
    EXPECT_EQ(h->vypocty, 4);
}

TEST(GaHandle, FitnessIsComputedOnlyWhenAChromosomeEntersAnIndividual)
{
    zasejNahodu(33);
    const auto h = hodnoceni();
    Handle g(populace({"000000", "000001", "000010", "000100", "001000"}, h), 3, tvUsporadany, tkDiskretni,
             {0.2, 0.4, 0.4}, tzNejhorsi, tuMaxGenerace, 10, 0);
    EXPECT_EQ(h->vypocty, 5);
    g.nastavPocGeneraci(1);
    g.vyberNejJedincu();
    EXPECT_FALSE(g.ukoncit());
    // Three rounds each pick two parents and cross them, and the children accumulate in potomci
    // until replacement.
    for (int i = 0; i < 3; ++i) {
        g.vyberRodiceKeKrizeni(2);
        g.provedKrizeni();
    }
    g.provedMutaci();
    g.kontrolaDuplicityPotomku();
    // Selection, crossover, mutation and the duplicate check work on bare chromosomes, so nothing
    // has been scored yet.
    EXPECT_EQ(h->vypocty, 5);
    const int deti = int(g.potomci().size());
    g.vymenaGenerace();
    // Only vymenaGenerace turns each surviving child into an individual, scoring it once.
    EXPECT_EQ(h->vypocty, 5 + deti);
}

TEST(GaHandle, SelectionSwapsTheChosenParentsToTheFront)
{
    zasejNahodu(34);
    const auto h = tabulka({{"00", 0}, {"01", 0}, {"10", 5}, {"11", 0}});
    auto p = populace({"00", "01", "10", "11"}, h);
    const auto id = jedinci(p);
    Handle g(std::move(p), 2, tvRuletovy, tkDiskretni, {1.0}, tzNejhorsi, tuMaxGenerace, 10, 0);
    // Only "10" has a share of the wheel: it comes to the front and "00" takes its place.
    g.vyberRodiceKeKrizeni(1);
    EXPECT_EQ(jedinci(g.populace()), (std::vector<const TestovaciJedinec*>{id[2], id[1], id[0], id[3]}));

    // With "10" already at the front, later selections of two must keep it there and only reorder
    // the rest.
    for (int i = 0; i < 20; ++i) {
        g.vyberRodiceKeKrizeni(2);
        const auto poradi = jedinci(g.populace());
        EXPECT_EQ(poradi[0], id[2]);
        EXPECT_EQ(std::set<const TestovaciJedinec*>(poradi.begin(), poradi.end()),
                  std::set<const TestovaciJedinec*>(id.begin(), id.end()));
    }
}

TEST(GaHandle, PopulationOfOneRunsWithEveryRule)
{
    // Covers every combination of three selection, four crossover and four replacement rules on a
    // one-individual population. Each run of five generations must end in generation 6, still with
    // one individual of four genes.
    zasejNahodu(35);
    for (const TTypVyberuRodicu vyber : {tvTurnajovy, tvRuletovy, tvUsporadany})
        for (const TTypKrizeni krizeni : {tkDiskretni, tkBodove, tkDiagonalni, tkPrumerove})
            for (const TTypZmenyPopulace zmena : {tzNahoda, tzNejhorsi, tzPodprumNahoda, tzGeneracniVymena}) {
                const auto h = hodnoceni();
                Handle g(populace({"0110"}, h), 3, vyber, krizeni, {0.5, 0.5}, zmena, tuMaxGenerace, 5, 0);
                g.runGA();
                EXPECT_EQ(g.pocGeneraci(), 6);
                EXPECT_EQ(g.populace().size(), 1u);
                EXPECT_EQ(g.populace()[0]->getChromozom().size(), 4u);
            }
}

TEST(GaHandle, WorstReplacementBubblesTheLowestToEachPosition)
{
    const auto h = tabulka({{"000", 5}, {"001", 1}, {"010", 4}, {"011", 1}, {"100", 3}, {"101", 10}, {"110", 20}});
    auto p = populace({"000", "001", "010", "011", "100"}, h);
    const auto id = jedinci(p);
    Handle g(std::move(p), 2, tvTurnajovy, tkBodove, {1.0}, tzNejhorsi, tuMaxGenerace, 10, 0);
    g.nastavPotomky(chromozomy({"101", "110"}));
    g.vymenaGenerace();
    // Of the two equal lowest, the one nearer the front goes first.
    EXPECT_EQ(fitnessPopulace(g), (std::vector<double>{10, 20, 5, 3, 4}));
    // The order matches one bubble pass from the back per child. On 5,1,4,1,3 the first pass moves
    // id[3] past 4 and id[1] past 5, giving id1,id0,id3,id2,id4, and 10 overwrites id[1]. The next
    // pass over positions 1 to 4 swaps 4 with 3, then 5 with 1, so id[3] reaches position 1 and
    // takes 20.
    EXPECT_EQ(jedinci(g.populace()), (std::vector<const TestovaciJedinec*>{id[1], id[3], id[0], id[4], id[2]}));
}

TEST(GaHandle, GenerationalReplacements)
{
    const auto h = tabulka({{"000", 1}, {"111", 8}, {"010", 3}, {"001", 2}, {"100", 5}});
    {
        Handle g(populace({"000", "111", "010"}, h), 3, tvTurnajovy, tkDiagonalni, {1.0}, tzGeneracniVymena,
                 tuMaxGenerace, 10, 0);
        g.nastavPotomky(chromozomy({"001", "100"})); // one child was a duplicate
        g.vymenaGenerace();
        // The two children overwrite positions 0 and 1 (fitness 1 and 8), and position 2 keeps 3.
        EXPECT_EQ(fitnessPopulace(g), (std::vector<double>{2, 5, 3}));
    }
    {
        Handle g(populace({"000", "111", "010"}, h), 2, tvTurnajovy, tkDiagonalni, {1.0}, tzGenZachNej,
                 tuMaxGenerace, 10, 0);
        ASSERT_EQ(g.TypZmenyPopulace(), tzGenZachNej);
        g.nastavPocGeneraci(1);
        // vyberNejJedincu runs first so that the handle knows its best, "111" at fitness 8, which
        // tzGenZachNej must leave in place.
        g.vyberNejJedincu();
        g.nastavPotomky(chromozomy({"001", "100"}));
        g.vymenaGenerace();
        EXPECT_EQ(fitnessPopulace(g), (std::vector<double>{2, 8, 5})); // the best is skipped
    }
}

TEST(GaHandle, RandomReplacementsChooseDistinctVictims)
{
    zasejNahodu(36);
    const auto h = tabulka({{"000", 1}, {"001", 2}, {"010", 6}, {"011", 7}, {"100", 3},
                            {"101", 10}, {"110", 11}, {"111", 12}});
    for (int pokus = 0; pokus < 30; ++pokus) {
        auto p = populace({"000", "001", "010", "011", "100"}, h);
        const auto id = jedinci(p);
        // tzNahoda must pick two different victims. Both children must appear, at positions 0 and
        // 1, while the five original addresses remain.
        Handle g(std::move(p), 2, tvTurnajovy, tkBodove, {1.0}, tzNahoda, tuMaxGenerace, 10, 0);
        g.nastavPotomky(chromozomy({"101", "110"}));
        g.vymenaGenerace();
        const auto f = fitnessPopulace(g);
        EXPECT_EQ(f[0], 10);
        EXPECT_EQ(f[1], 11);
        const auto poradi = jedinci(g.populace());
        EXPECT_EQ(std::set<const TestovaciJedinec*>(poradi.begin(), poradi.end()),
                  std::set<const TestovaciJedinec*>(id.begin(), id.end()));
    }
    for (int pokus = 0; pokus < 30; ++pokus) {
        // Mean 4: only the individuals of fitness 1 and 2 are below it, so only two of
        // the three children find a place.
        Handle g(populace({"000", "001", "010", "011"}, h), 3, tvTurnajovy, tkBodove, {1.0}, tzPodprumNahoda,
                 tuMaxGenerace, 10, 0);
        g.nastavPotomky(chromozomy({"101", "110", "111"}));
        g.vymenaGenerace();
        const auto f = fitnessPopulace(g);
        // Fitness 6 and 7 keep positions 2 and 3. Children 10 and 11 fill the two below-mean
        // places in random order, and child 12 enters nowhere.
        EXPECT_EQ(f[2], 6);
        EXPECT_EQ(f[3], 7);
        EXPECT_EQ(std::set<double>(f.begin(), f.begin() + 2), (std::set<double>{10, 11}));
    }
}

TEST(GaHandle, SeededRunsRepeat)
{
    // Each call reseeds with 37 and builds a fresh evaluation and handle. Equal generation counts
    // and best chromosomes therefore show that the run draws only on the seeded generator.
    const auto beh = [] {
        zasejNahodu(37);
        const auto h =
            hodnoceni([](const TSeznamBool& g) { return 1.0 + double(std::count(g.begin(), g.end(), true)); });
        Handle g(populace({"00000000", "00000001", "00000010", "00000100"}, h), 2, tvTurnajovy, tkDiskretni,
                 {0.5, 0.3, 0.2}, tzNejhorsi, tuMaxBezeZmeny, 10, 0);
        g.runGA();
        return std::make_pair(g.pocGeneraci(), text(g.nejlepsiJedinec()->getChromozom()));
    };
    EXPECT_EQ(beh(), beh());
}

} // namespace
} // namespace fravo
