/*
 * Checks how a perceptron tool gathers and spends training patterns. The requested count is made
 * even, and true and false patterns may each fill at most half of it. AddPattern reports the
 * loaded and total counts through its out-parameters and refuses a pattern of the wrong length.
 * DeleteLastPattern undoes the last pattern's kind, zdrojovyBod maps an index to the point a
 * pattern came from, and TrenujZeVzoru trains once from the stored patterns, empties them and
 * reports through a scripted interaction.
 */
#include "neural/fravo_perceptronova.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

// Two inputs, one hidden layer of two, and 200 training steps (the progress window below shows
// this count), with the pattern count as given.
TFravoPerceptronova nastrojSVzory(int32_t vzoru)
{
    return TFravoPerceptronova(2, {2}, 1, 1, vzoru, 200, TVPNLightIntensity, QStringLiteral("t"), 1u);
}

TEST(ToolPatterns, AnOddPatternCountMovesAwayFromZero)
{
    // Odd counts step one away from zero, so 9 becomes 10 and -3 becomes -4; even counts and zero
    // stay as they are.
    const std::pair<int32_t, int32_t> pripady[] = {{9, 10}, {10, 10}, {1, 2}, {0, 0}, {-3, -4}, {-4, -4}};
    for (const auto& [zadano, ocekavano] : pripady)
        EXPECT_EQ(nastrojSVzory(zadano).pocetVzoru(), ocekavano) << zadano;
}

TEST(ToolPatterns, AcceptsHalfTrueAndHalfFalseAndNothingMore)
{
    TFravoPerceptronova nastroj = nastrojSVzory(9);
    const TSeznamDouble v{0.2, 0.4};
    int32_t nacteno = -1, celkem = -1;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(nastroj.AddPattern(v, true, {i, 0}, nacteno, celkem)) << i;
    EXPECT_FALSE(nastroj.AddPattern(v, true, {9, 9}, nacteno, celkem));
    EXPECT_EQ(nacteno, 5);
    EXPECT_EQ(celkem, 10);
    // A single value for a two-input tool is refused even though the false half still has room.
    EXPECT_FALSE(nastroj.AddPattern(TSeznamDouble{0.1}, false, {9, 9}, nacteno, celkem));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(nastroj.AddPattern(v, false, {i, 1}, nacteno, celkem)) << i;
    EXPECT_EQ(nacteno, 10);
    EXPECT_TRUE(nastroj.vzoryPredany());
    EXPECT_FALSE(nastroj.AddPattern(v, false, {9, 9}, nacteno, celkem));
    EXPECT_EQ(nacteno, 10);
    EXPECT_EQ(nastroj.countTruePattern(), 5);
    EXPECT_EQ(nastroj.countFalsePattern(), 5);

    TMaticeDouble matice;
    TSeznamBool pravdive;
    TSeznamBodu body;
    nastroj.returnActualPatterns(matice, pravdive, body);
    EXPECT_EQ(matice, TMaticeDouble(10, v));
    EXPECT_EQ(pravdive, (TSeznamBool{true, true, true, true, true, false, false, false, false, false}));
    // Index 6 is the second false pattern, taken at {1, 1}.
    EXPECT_EQ(body[6], (TBod{1, 1}));
}

TEST(ToolPatterns, DeletingTheLastPatternUndoesItsKind)
{
    TFravoPerceptronova nastroj = nastrojSVzory(4);
    int32_t nacteno = 0, celkem = 0;
    EXPECT_FALSE(nastroj.DeleteLastPattern(nacteno, celkem));
    EXPECT_EQ(nastroj.zdrojovyBod(0), std::nullopt);

    const TSeznamDouble v{0, 1};
    nastroj.AddPattern(v, true, {3, 4}, nacteno, celkem);
    nastroj.AddPattern(v, false, {5, 6}, nacteno, celkem);
    // Indices wrap around the two stored patterns: 7 gives index 1 and -2 gives index 0.
    EXPECT_EQ(nastroj.zdrojovyBod(7), (TBod{5, 6}));
    EXPECT_EQ(nastroj.zdrojovyBod(-2), (TBod{3, 4}));

    ASSERT_TRUE(nastroj.DeleteLastPattern(nacteno, celkem));
    EXPECT_EQ(nacteno, 1);
    EXPECT_EQ(celkem, 4);
    EXPECT_EQ(nastroj.countFalsePattern(), 0);
    EXPECT_EQ(nastroj.countTruePattern(), 1);
    // The false half has room again.
    EXPECT_TRUE(nastroj.AddPattern(v, false, {7, 8}, nacteno, celkem));
    EXPECT_TRUE(nastroj.AddPattern(v, false, {7, 9}, nacteno, celkem));
    EXPECT_FALSE(nastroj.AddPattern(v, false, {7, 10}, nacteno, celkem));
}

TEST(ToolPatterns, TrainingUsesThePatternsOnceAndDropsThem)
{
    TFravoPerceptronova nastroj = nastrojSVzory(2);
    int32_t nacteno = 0, celkem = 0;
    nastroj.AddPattern(TSeznamDouble{1, 1}, true, {0, 0}, nacteno, celkem);
    nastroj.AddPattern(TSeznamDouble{0, 0}, false, {1, 0}, nacteno, celkem);
    const double predtim = nastroj.vaha0(2, 0);

    test::ScriptedInteraction ui;
    nastroj.TrenujZeVzoru(ui);
    EXPECT_TRUE(nastroj.sitJeNaucena());
    EXPECT_NE(nastroj.vaha0(2, 0), predtim);
    nastroj.poctyVzoru(nacteno, celkem);
    // Training empties the loaded patterns while the requested total of 2 remains.
    EXPECT_EQ(nacteno, 0);
    EXPECT_EQ(celkem, 2);
    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_EQ(okna[0].kroky, 200);
}

TEST(ToolPatterns, TrainingWithoutPatternsIsRefusedButMarksTheToolTrained)
{
    TFravoPerceptronova nastroj = nastrojSVzory(2);
    test::ScriptedInteraction ui;
    nastroj.TrenujZeVzoru(ui);
    EXPECT_TRUE(nastroj.sitJeNaucena());
    EXPECT_EQ(ui.zpravy(), QStringList{QStringLiteral("Počet variant výsledků neodpovídá počtu variant vstupů.")});
}

} // namespace
} // namespace fravo
