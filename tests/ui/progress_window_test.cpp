/*
 * Checks the single and double progress windows, and the message box, through QtInteraction. A
 * window is created by the static beginning call into a unique_ptr, advanced with step, UpperStep
 * or LowerStep, and destroyed with ending. A true result from a step means the work was cancelled.
 * Steps only change state between refreshes, so tests sleep past the refresh interval before the
 * step whose display they check. Closing the window in any way, or deleting its parent, makes
 * later steps report cancellation.
 */
#include "ui/message_double_progress_window.h"
#include "ui/message_progress_window.h"
#include "ui/qt_interaction.h"
#include "support/widget_finder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <thread>

namespace fravo {
namespace {

using test::najdi;

using Single = TFormMessageProgress;
using Double = TFormMessageDoubleProgress;

ProgressDialog* dialogOf(const std::unique_ptr<Single>& f)
{
    // The reference dynamic_cast throws std::bad_cast if the object is not the Qt implementation,
    // rather than returning null.
    return dynamic_cast<MessageProgressWindow&>(*f).dialog();
}

ProgressDialog* dialogOf(const std::unique_ptr<Double>& d)
{
    return dynamic_cast<MessageDoubleProgressWindow&>(*d).dialog();
}

// Steps between two refreshes only change the state; waiting out the refresh
// interval makes the next step show it.
void waitForRefresh()
{
    // The extra 10 ms keeps the wait safely past the refresh interval.
    std::this_thread::sleep_for(std::chrono::milliseconds(ZakladProgressu::obnovaMs + 10));
}

QPoint centredOnScreen(const QWidget* w)
{
    const QRect screen = w->screen()->geometry();
    // Centring adds half of the free space to the screen origin. For example, a 166-wide window on
    // a 1920-wide screen at x 0 lands at x (1920 − 166) / 2 = 877.
    return {screen.x() + (screen.width() - w->width()) / 2, screen.y() + (screen.height() - w->height()) / 2};
}

TEST(MessageProgressWindow, IsCaptionedProgressUntilBeginningNamesIt)
{
    QtInteraction ui;
    // novyProgress gives a window that has not begun: its caption is "Průběh" and it stays hidden.
    const std::unique_ptr<Single> fresh = ui.novyProgress();
    EXPECT_EQ(dialogOf(fresh)->windowTitle(), QStringLiteral("Průběh"));
    EXPECT_FALSE(dialogOf(fresh)->isVisible()) << "shown only by beginning";
}

TEST(MessageProgressWindow, BeginningLaysOutTheWindowAtTheGivenWidth)
{
    QtInteraction ui;
    for (const int width : {166, 300}) {
        std::unique_ptr<Single> f;
        Single::beginning(ui, f, QStringLiteral("Negativ"), 5, false, width);
        const ProgressDialog* dialog = dialogOf(f);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Negativ"));
        EXPECT_EQ(dialog->size(), QSize(width, 64 + ProgressDialog::stornoRow));
        EXPECT_EQ(dialog->pos(), centredOnScreen(dialog));
        EXPECT_EQ(dialog->font().pointSize(), 8);

        const auto* gauge = najdi<QProgressBar>(*dialog, "Gauge");
        EXPECT_TRUE(gauge->isVisible());
        // The gauge is inset 8 pixels on each side, so its width is the window width minus 16; for
        // example, 166 gives 150.
        EXPECT_EQ(gauge->geometry(), QRect(8, 8, width - 16, 30)) << "stretches with the width";
        EXPECT_EQ(gauge->value(), 0);
        EXPECT_FALSE(najdi<QProgressBar>(*dialog, "ProgressBar")->isVisible());
        const auto* label = najdi<QLabel>(*dialog, "LabelInfo");
        EXPECT_EQ(label->pos(), QPoint(8, 44));
        EXPECT_EQ(label->text(), QStringLiteral("..."));
        Single::ending(f);
    }
}

TEST(MessageProgressWindow, MarqueeTakesThePlaceOfTheGaugeForWorkOfUnknownLength)
{
    QtInteraction ui;
    std::unique_ptr<Single> f;
    // With zero steps and the marquee flag, a busy bar of maximum 0 replaces the gauge.
    // rebeginning then switches the same dialog back to a counted gauge with a new caption.
    Single::beginning(ui, f, QStringLiteral("Hledání"), 0, true, 166);
    const ProgressDialog* dialog = dialogOf(f);
    const auto* gauge = najdi<QProgressBar>(*dialog, "Gauge");
    const auto* marquee = najdi<QProgressBar>(*dialog, "ProgressBar");
    EXPECT_FALSE(gauge->isVisible());
    EXPECT_TRUE(marquee->isVisible());
    EXPECT_EQ(marquee->geometry(), QRect(8, 14, 150, 18));
    EXPECT_EQ(marquee->maximum(), 0) << "Qt's busy indicator";

    Single::rebeginning(f.get(), QStringLiteral("Ukládání"), 4, false);
    EXPECT_TRUE(gauge->isVisible());
    EXPECT_FALSE(marquee->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Ukládání"));
    Single::ending(f);
}

TEST(MessageProgressWindow, GaugeAndLabelShowTheSteps)
{
    QtInteraction ui;
    std::unique_ptr<Single> f;
    Single::beginning(ui, f, QStringLiteral("Negativ"), 3, false, 166);
    // Five steps on a three-step gauge leave it at 3 and "100%", so the value stops at the
    // maximum, and none of the steps cancels.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Single::step(f.get()));
    waitForRefresh();
    EXPECT_FALSE(Single::step(f.get(), QStringLiteral("poslední bod")));
    const ProgressDialog* dialog = dialogOf(f);
    const auto* gauge = najdi<QProgressBar>(*dialog, "Gauge");
    EXPECT_EQ(gauge->value(), 3);
    EXPECT_EQ(gauge->maximum(), 3);
    EXPECT_EQ(gauge->text(), QStringLiteral("100%"));
    EXPECT_EQ(najdi<QLabel>(*dialog, "LabelInfo")->text(), QStringLiteral("poslední bod"));

    Single::ending(f);

    // A zero-step job without the marquee flag gets maximum 1, which keeps it from turning into
    // Qt's busy indicator and shows 0 %.
    Single::beginning(ui, f, QStringLiteral("Nic"), 0, false, 166);
    const auto* empty = najdi<QProgressBar>(*dialogOf(f), "Gauge");
    EXPECT_EQ(empty->maximum(), 1) << "no work still shows a counted gauge, not a busy one";
    EXPECT_EQ(empty->text(), QStringLiteral("0%"));
    Single::ending(f);
}

TEST(MessageProgressWindow, EveryWayOfClosingTheWindowCancelsTheWork)
{
    const std::vector<std::pair<const char*, void (*)(QDialog*)>> closes{
        {"close button", [](QDialog* d) { d->close(); }},
        {"Escape", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"Storno", [](QDialog* d) {
             auto* storno = d->findChild<QPushButton*>(QStringLiteral("ButtonStorno"));
             ASSERT_NE(storno, nullptr);
             EXPECT_TRUE(storno->isVisible());
             storno->click();
         }},
    };
    QtInteraction ui;
    for (const auto& [how, closeWindow] : closes) {
        std::unique_ptr<Single> f;
        Single::beginning(ui, f, QStringLiteral("Práce"), 10, false, 166);
        // QPointer becomes null when the dialog is deleted, which lets the test observe that
        // ending destroys it.
        QPointer<ProgressDialog> dialog = dialogOf(f);
        EXPECT_FALSE(Single::step(f.get())) << how;
        closeWindow(dialog);
        EXPECT_FALSE(dialog->isVisible()) << how;
        // After any kind of close, the next step returns true, which signals cancellation.
        EXPECT_TRUE(Single::step(f.get())) << how;
        Single::ending(f);
        EXPECT_EQ(dialog, nullptr) << how << ": ending destroys the window";

        std::unique_ptr<Double> d;
        Double::beginning(ui, d, QStringLiteral("Sekvence"), 2, 166);
        dialog = dialogOf(d);
        closeWindow(dialog);
        // Once the double window is closed, both the lower and the upper steps report
        // cancellation.
        EXPECT_TRUE(Double::LowerStep(d.get())) << how;
        EXPECT_TRUE(Double::UpperStep(d.get(), QStringLiteral("snímek"), 3)) << how;
        Double::ending(d);
        EXPECT_EQ(dialog, nullptr) << how;
    }
}

TEST(MessageProgressWindow, AWindowWhoseParentWentAwayCancels)
{
    auto parent = std::make_unique<QWidget>();
    QtInteraction ui(parent.get());
    std::unique_ptr<Single> f;
    Single::beginning(ui, f, QStringLiteral("Práce"), 10, false, 166);
    EXPECT_EQ(dialogOf(f)->parentWidget(), parent.get());
    // Deleting the parent destroys the dialog as a Qt child. The step after a refresh interval
    // then reports cancellation, and ending still runs without a dialog.
    parent.reset();
    EXPECT_EQ(dialogOf(f), nullptr);
    waitForRefresh();
    EXPECT_TRUE(Single::step(f.get()));
    Single::ending(f);
}

TEST(MessageDoubleProgressWindow, LaysOutTwoGaugesAndShowsBothLevels)
{
    QtInteraction ui;
    std::unique_ptr<Double> d;
    Double::beginning(ui, d, QStringLiteral("Sekvence"), 4, 250);
    const ProgressDialog* dialog = dialogOf(d);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Sekvence"));
    // At width 250 each gauge is 234 wide. The lower gauge sits 55 pixels below the upper one.
    EXPECT_EQ(dialog->size(), QSize(250, 119 + ProgressDialog::stornoRow));
    EXPECT_EQ(dialog->pos(), centredOnScreen(dialog));
    const auto* upper = najdi<QProgressBar>(*dialog, "GaugeUpper");
    const auto* lower = najdi<QProgressBar>(*dialog, "GaugeLower");
    const auto* upperLabel = najdi<QLabel>(*dialog, "LabelUpperInfo");
    const auto* lowerLabel = najdi<QLabel>(*dialog, "LabelLowerInfo");
    EXPECT_EQ(upper->geometry(), QRect(8, 8, 234, 30));
    EXPECT_EQ(lower->geometry(), QRect(8, 63, 234, 30));
    EXPECT_EQ(upperLabel->pos(), QPoint(8, 44));
    EXPECT_EQ(lowerLabel->pos(), QPoint(8, 99));
    EXPECT_EQ(lower->maximum(), 1) << "the lower gauge has no steps yet, and is not a busy indicator";

    // UpperStep starts frame 1 of 4 with 8 lower steps, giving 1 / 4 = 25 %. Two LowerStep calls
    // then give 2 of 8.
    Double::UpperStep(d.get(), QStringLiteral("snímek 1"), 8);
    Double::LowerStep(d.get());
    waitForRefresh();
    Double::LowerStep(d.get(), QStringLiteral("bod"));
    EXPECT_EQ(upper->value(), 1);
    EXPECT_EQ(upper->text(), QStringLiteral("25%"));
    EXPECT_EQ(lower->value(), 2);
    EXPECT_EQ(lower->maximum(), 8);
    EXPECT_EQ(upperLabel->text(), QStringLiteral("snímek 1"));
    EXPECT_EQ(lowerLabel->text(), QStringLiteral("bod"));

    waitForRefresh();
    // A new upper step resets the lower gauge to 0 of its new count of 3 and resets the lower
    // label to "...".
    Double::UpperStep(d.get(), QStringLiteral("snímek 2"), 3);
    EXPECT_EQ(lower->value(), 0);
    EXPECT_EQ(lower->maximum(), 3);
    EXPECT_EQ(lowerLabel->text(), QStringLiteral("..."));
    Double::ending(d);
}

TEST(QtInteraction, MessageIsAnInformationBoxWithTheApplicationCaption)
{
    QtInteraction ui;
    QString title;
    QString text;
    // A zero-delay single-shot runs inside the message box's modal loop, reads its texts and
    // accepts it, so zprava can return. An ASSERT inside the lambda leaves only the lambda.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    ui.zprava(QStringLiteral("Není otevřen žádný obrázek"));
    EXPECT_EQ(title, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(text, QStringLiteral("Není otevřen žádný obrázek"));
}

} // namespace
} // namespace fravo
