/*
 * Tests the single and double progress windows against ScriptedInteraction, which records each
 * window's phases, steps and closing, and against TerminalInteraction, which writes to a string
 * stream. The windows are driven only through static functions that take a possibly null pointer.
 * beginning creates the window into the caller's unique_ptr; step, UpperStep and LowerStep return
 * true once the window is closed; rebeginning starts a new phase; ending destroys the window and
 * nulls the pointer. ScriptedInteraction can close each created window, in order, at a planned
 * step counted from its creation.
 */
#include "core/progress.h"
#include "core/terminal_interaction.h"

#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sstream>

namespace fravo {
namespace {

using test::ProgressPhase;
using test::ProgressRecord;
using test::ScriptedInteraction;

using Single = TFormMessageProgress;
using Double = TFormMessageDoubleProgress;

TEST(MessageProgress, StepsBeyondTheMaximumOnlyUpdateTheLabel)
{
    ScriptedInteraction ui;
    std::unique_ptr<Single> f;
    // The arguments after the caption are the maximum, the marquee flag and a width that the
    // record keeps as sirka.
    Single::beginning(ui, f, QStringLiteral("Negativ"), 3, false, 200);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(Single::step(f.get(), QStringLiteral("bod %1").arg(i))) << i;
        // The position saturates at the maximum of 3, so steps 4 and 5 leave it at 3, yet each
        // still counts in kroky.
        EXPECT_EQ(f->pozice(), std::min(i, 3));
    }
    EXPECT_FALSE(Single::step(f.get()));
    EXPECT_EQ(f->info(), QString()) << "a step without a caption clears the label";
    Single::ending(f);
    EXPECT_EQ(f, nullptr);

    ProgressRecord expected;
    expected.sirka = 200;
    // One phase of six steps: the five captioned ones and the bare one, all counted though only
    // three fit the maximum.
    expected.faze = {{QStringLiteral("Negativ"), 3, false, 6}};
    expected.ukoncen = true;
    expected.kroky = 6;
    expected.maximum = 3;
    expected.pozice = 3;
    EXPECT_EQ(ui.progressy(), std::vector<ProgressRecord>{expected});
}

TEST(MessageProgress, ClosingTheWindowCancelsAtTheNextStep)
{
    ScriptedInteraction ui;
    std::unique_ptr<Single> f;
    Single::beginning(ui, f, QStringLiteral("Práce"), 10, false, 166);
    EXPECT_FALSE(Single::step(f.get()));
    f->zavri(); // the user's close button
    EXPECT_TRUE(Single::step(f.get()));
    EXPECT_TRUE(Single::step(f.get())) << "a closed window stays closed";
    Single::ending(f);
    EXPECT_EQ(f, nullptr);

    std::unique_ptr<Double> d;
    Double::beginning(ui, d, QStringLiteral("Sekvence"), 2, 166);
    EXPECT_FALSE(Double::UpperStep(d.get(), QStringLiteral("snímek 1"), 5));
    d->zavri();
    // After the close, a lower step reports cancellation, and so does the following upper step.
    EXPECT_TRUE(Double::LowerStep(d.get()));
    EXPECT_TRUE(Double::UpperStep(d.get(), QStringLiteral("snímek 2"), 5));
    Double::ending(d);
    EXPECT_EQ(d, nullptr);

    // Both windows are recorded as ended and as closed.
    for (const ProgressRecord& r : ui.progressy()) {
        EXPECT_TRUE(r.ukoncen);
        EXPECT_TRUE(r.zavren);
    }
}

// With a null window every call returns false and ending leaves the pointer null, so callers can
// pass the pointer without checking it.
TEST(MessageProgress, EveryOperationOnNoWindowDoesNothing)
{
    std::unique_ptr<Single> f;
    Single::rebeginning(f.get(), QStringLiteral("x"), 5, false);
    EXPECT_FALSE(Single::step(f.get()));
    EXPECT_FALSE(Single::step(f.get(), QStringLiteral("x")));
    Single::ending(f);
    EXPECT_EQ(f, nullptr);

    std::unique_ptr<Double> d;
    Double::rebeginning(d.get(), QStringLiteral("x"), 5);
    EXPECT_FALSE(Double::UpperStep(d.get(), QStringLiteral("x"), 5));
    EXPECT_FALSE(Double::LowerStep(d.get()));
    EXPECT_FALSE(Double::LowerStep(d.get(), QStringLiteral("x")));
    Double::ending(d);
    EXPECT_EQ(d, nullptr);
}

TEST(MessageDoubleProgress, UpperStepRestartsTheLowerGauge)
{
    ScriptedInteraction ui;
    std::unique_ptr<Double> d;
    Double::beginning(ui, d, QStringLiteral("Sekvence"), 2, 300);
    // Before the first upper step the lower gauge has no maximum.
    EXPECT_EQ(d->dolniMaximum(), 0);

    Double::UpperStep(d.get(), QStringLiteral("snímek 1"), 4);
    for (int i = 0; i < 6; ++i)
        Double::LowerStep(d.get(), QStringLiteral("řádek"));
    EXPECT_EQ(d->dolniPozice(), 4) << "the lower gauge stops at its maximum";
    EXPECT_EQ(d->dolniInfo(), QStringLiteral("řádek"));

    // Each upper step sets the lower maximum, zero included, puts the lower position back to 0 and
    // resets the lower label to "...".
    for (const int lower : {7, 0, 3}) {
        Double::UpperStep(d.get(), QStringLiteral("další"), lower);
        EXPECT_EQ(d->dolniMaximum(), lower);
        EXPECT_EQ(d->dolniPozice(), 0);
        EXPECT_EQ(d->dolniInfo(), QStringLiteral("..."));
        EXPECT_EQ(d->horniInfo(), QStringLiteral("další"));
    }
    // Four upper steps against a maximum of 2 leave the upper gauge at 2.
    EXPECT_EQ(d->horniPozice(), 2) << "the upper gauge stops at its maximum";
    Double::ending(d);
}

TEST(MessageProgress, RebeginningStartsAPhaseFromZero)
{
    ScriptedInteraction ui;
    std::unique_ptr<Single> f;
    Single::beginning(ui, f, QStringLiteral("A"), 4, false, 166);
    Single::step(f.get(), QStringLiteral("a"));
    Single::step(f.get(), QStringLiteral("a"));

    // Same caption and maximum: only the reset tells this phase from the last.
    Single::rebeginning(f.get(), QStringLiteral("A"), 4, false);
    EXPECT_EQ(f->pozice(), 0);
    EXPECT_EQ(f->info(), QStringLiteral("..."));
    Single::step(f.get());

    Single::rebeginning(f.get(), QStringLiteral("B"), 0, false);
    // A maximum of 0 is raised to 1, and the phase record below already shows the raised value.
    EXPECT_EQ(f->maximum(), 1) << "a phase has at least one step";
    EXPECT_EQ(f->titulek(), QStringLiteral("B"));

    Single::rebeginning(f.get(), QStringLiteral("C"), 5, true);
    for (int i = 0; i < 3; ++i)
        Single::step(f.get());
    // Three marquee steps are counted in the phase record, 3, while the position stays 0.
    EXPECT_EQ(f->pozice(), 0) << "a marquee does not count";
    Single::ending(f);

    // Each rebeginning closes the running phase with its own step count: 2 for the first A and 1
    // for the second.
    const std::vector<ProgressPhase> phases{{QStringLiteral("A"), 4, false, 2},
                                            {QStringLiteral("A"), 4, false, 1},
                                            {QStringLiteral("B"), 1, false, 0},
                                            {QStringLiteral("C"), 5, true, 3}};
    EXPECT_EQ(ui.progressy().at(0).faze, phases);
}

TEST(MessageDoubleProgress, RebeginningKeepsTheCaptionAndResetsBothGauges)
{
    ScriptedInteraction ui;
    std::unique_ptr<Double> d;
    Double::beginning(ui, d, QStringLiteral("Sekvence"), 3, 166);
    Double::UpperStep(d.get(), QStringLiteral("snímek"), 2);
    Double::LowerStep(d.get(), QStringLiteral("bod"));

    // The double window ignores the new caption; it sets only the upper maximum, here 0, and
    // clears both gauges and both labels.
    Double::rebeginning(d.get(), QStringLiteral("jiný titulek"), 0);
    EXPECT_EQ(d->titulek(), QStringLiteral("Sekvence"));
    EXPECT_EQ(d->horniMaximum(), 0);
    EXPECT_EQ(d->horniPozice(), 0);
    EXPECT_EQ(d->dolniPozice(), 0);
    EXPECT_EQ(d->horniInfo(), QStringLiteral("..."));
    EXPECT_EQ(d->dolniInfo(), QStringLiteral("..."));
    EXPECT_FALSE(Double::UpperStep(d.get(), QStringLiteral("snímek"), 1)) << "a zero maximum is no error";
    Double::ending(d);

    // The first phase counts two steps, one upper and one lower.
    const std::vector<ProgressPhase> phases{{QStringLiteral("Sekvence"), 3, false, 2},
                                            {QStringLiteral("Sekvence"), 0, false, 1}};
    EXPECT_EQ(ui.progressy().at(0).faze, phases);
}

TEST(ScriptedInteraction, ClosesEachPlannedWindowInExactlyItsNthStep)
{
    ScriptedInteraction ui;
    // The plan is used in window order: the first window closes at its third step, the second
    // window never (0), and the third at its second step. The fourth window has no plan.
    ui.zavriPriKroku(3);
    ui.zavriPriKroku(0);
    ui.zavriPriKroku(2);

    std::unique_ptr<Single> f;
    Single::beginning(ui, f, QStringLiteral("první"), 10, false, 166);
    EXPECT_FALSE(Single::step(f.get()));
    Single::rebeginning(f.get(), QStringLiteral("druhá fáze"), 10, false); // steps count from creation
    EXPECT_FALSE(Single::step(f.get()));
    // This is the third step since creation, across the rebeginning, so the window closes here and
    // the record shows kroky 3.
    EXPECT_TRUE(Single::step(f.get()));
    Single::ending(f);

    Single::beginning(ui, f, QStringLiteral("bez zavření"), 10, false, 166);
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(Single::step(f.get()));
    Single::ending(f);

    std::unique_ptr<Double> d;
    Double::beginning(ui, d, QStringLiteral("dvojité"), 2, 166);
    EXPECT_FALSE(Double::UpperStep(d.get(), QStringLiteral("snímek"), 5));
    EXPECT_TRUE(Double::LowerStep(d.get())) << "upper and lower steps both count";
    Double::ending(d);

    Single::beginning(ui, f, QStringLiteral("mimo plán"), 10, false, 166);
    EXPECT_FALSE(Single::step(f.get()));
    Single::ending(f);

    const auto records = ui.progressy();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].kroky, 3);
    EXPECT_TRUE(records[0].zavren);
    EXPECT_FALSE(records[1].zavren);
    EXPECT_TRUE(records[2].dvojity);
    EXPECT_TRUE(records[2].zavren);
    EXPECT_EQ(records[2].dolniMaximum, 5);
    EXPECT_FALSE(records[3].zavren);
}

TEST(ScriptedInteraction, RecordsMessagesAndWindowsDroppedWithoutEnding)
{
    ScriptedInteraction ui;
    ui.zprava(QStringLiteral("Není otevřen žádný obrázek"));
    ui.zprava(QStringLiteral("Hotovo"));
    EXPECT_EQ(ui.zpravy(), (QStringList{QStringLiteral("Není otevřen žádný obrázek"), QStringLiteral("Hotovo")}));

    {
        std::unique_ptr<Single> f;
        Single::beginning(ui, f, QStringLiteral("Práce"), 5, false, 166);
        Single::step(f.get());
        Single::step(f.get());
    } // the owner lets the window go without ending

    const auto records = ui.progressy();
    ASSERT_EQ(records.size(), 1u);
    // A window dropped with its unique_ptr is still recorded, marked as not ended, with both steps
    // counted in the window and in its phase.
    EXPECT_FALSE(records[0].ukoncen);
    EXPECT_EQ(records[0].kroky, 2);
    EXPECT_EQ(records[0].faze.at(0).kroky, 2);
}

// The text between the last "\r" and the end, without the blanks that wipe a longer
// earlier line.
std::string lastLine(const std::string& out)
{
    // With no "\r", rfind gives npos, and npos + 1 wraps to 0, so the whole text is taken.
    std::string line = out.substr(out.rfind('\r') + 1);
    const bool ended = !line.empty() && line.back() == '\n';
    if (ended)
        line.pop_back();
    // On an all-blank line find_last_not_of gives npos, and npos + 1 is 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return ended ? line + '\n' : line;
}

TEST(TerminalInteraction, ShowsEachWindowAsOneRewrittenLine)
{
    std::ostringstream out;
    TerminalInteraction ui(out);

    std::unique_ptr<Single> f;
    Single::beginning(ui, f, QStringLiteral("Načítání"), 4, false, 166);
    // The line starts with "\r" and has no newline, so each update can redraw it in place.
    EXPECT_EQ(out.str(), "\rNačítání: 0% ...");
    Single::step(f.get(), QStringLiteral("a"));
    Single::step(f.get(), QStringLiteral("b"));
    Single::ending(f);
    // 2 of 4 steps show as 50% with the last step's caption, and ending closes the line with "\n".
    EXPECT_EQ(lastLine(out.str()), "Načítání: 50% b\n");

    out.str({});
    Single::beginning(ui, f, QStringLiteral("Hledání"), 0, true, 166);
    EXPECT_EQ(out.str(), "\rHledání: | ...") << "a spinner instead of a percentage";
    Single::rebeginning(f.get(), QStringLiteral("Ukládání"), 2, false);
    EXPECT_EQ(out.str(), "\rHledání: | ...\n\rUkládání: 0% ...") << "a new caption starts a new line";
    ui.zprava(QStringLiteral("Pozor"));
    EXPECT_EQ(lastLine(out.str()), "Ukládání: 0% ...\nPozor\n") << "a message first ends the line";
    Single::ending(f);

    out.str({});
    std::unique_ptr<Double> d;
    Double::beginning(ui, d, QStringLiteral("Sekvence"), 2, 166);
    Double::UpperStep(d.get(), QStringLiteral("snímek 1"), 10);
    for (int i = 0; i < 5; ++i)
        Double::LowerStep(d.get());
    Double::ending(d);
    // Upper 1 of 2 shows as 50% with its caption, and lower 5 of 10 as the 50% after the bar.
    EXPECT_EQ(lastLine(out.str()), "Sekvence: 50% snímek 1 | 50%\n");
}

TEST(TerminalInteractionDeathTest, CtrlCCancelsAndASecondOneEndsTheProgram)
{
    // The threadsafe style makes each death-test child re-execute the test binary instead of
    // running on in a forked copy of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Returns true only if one Ctrl-C cancels the running window and a window opened after it also
    // reports cancellation at its first step.
    const auto cancelled = [] {
        std::ostringstream out;
        TerminalInteraction ui(out);
        TerminalInteraction::cancelOnInterrupt();
        std::unique_ptr<Single> f;
        Single::beginning(ui, f, QStringLiteral("Práce"), 10, false, 166);
        std::raise(SIGINT);
        const bool running = Single::step(f.get());
        Single::ending(f);
        Single::beginning(ui, f, QStringLiteral("Další práce"), 10, false, 166);
        const bool later = Single::step(f.get());
        return running && later;
    };
    EXPECT_EXIT(std::exit(cancelled() ? 0 : 1), ::testing::ExitedWithCode(0), "");
    // A second SIGINT kills the process with SIGINT itself before exit(0) is reached.
    EXPECT_EXIT(
        {
            TerminalInteraction::cancelOnInterrupt();
            std::raise(SIGINT);
            std::raise(SIGINT);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "");
}

} // namespace
} // namespace fravo

namespace fravo {
namespace {

TEST(BulkSteps, StopExactlyWhereSingleStepsWould)
{
    test::ScriptedInteraction ui;
    ui.zavriPriKroku(5);
    std::unique_ptr<TFormMessageProgress> f;
    TFormMessageProgress::beginning(ui, f, QStringLiteral("X"), 100, false, 200);
    bool zruseno = true;
    // steps returns how many steps it took and sets zruseno: here all 3, with no close.
    EXPECT_EQ(TFormMessageProgress::steps(f.get(), 3, zruseno), 3);
    EXPECT_FALSE(zruseno);
    EXPECT_EQ(TFormMessageProgress::steps(f.get(), 8, zruseno), 2); // the 5th step closes
    EXPECT_TRUE(zruseno);
    EXPECT_EQ(f->pozice(), 5);
    TFormMessageProgress::ending(f);

    // The next planned close is at the double window's 4th step. The upper step is step 1, so
    // lower steps 2 to 4 run, and the 4th closes after 3 lower steps.
    ui.zavriPriKroku(4);
    std::unique_ptr<TFormMessageDoubleProgress> d;
    TFormMessageDoubleProgress::beginning(ui, d, QStringLiteral("Y"), 2, 200);
    TFormMessageDoubleProgress::UpperStep(d.get(), QStringLiteral("a"), 10); // step 1
    EXPECT_EQ(TFormMessageDoubleProgress::LowerSteps(d.get(), 6, zruseno), 3);
    EXPECT_TRUE(zruseno);
    EXPECT_EQ(d->dolniPozice(), 3);
    TFormMessageDoubleProgress::ending(d);

    // On a null window every requested step counts as taken and nothing is cancelled.
    EXPECT_EQ(TFormMessageProgress::steps(nullptr, 7, zruseno), 7);
    EXPECT_FALSE(zruseno);
    EXPECT_EQ(TFormMessageDoubleProgress::LowerSteps(nullptr, 7, zruseno), 7);
    EXPECT_FALSE(zruseno);
}

} // namespace
} // namespace fravo
