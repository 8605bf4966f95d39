// The zoom as a user of image programs expects it, the instruction line of the mouse
// modes and the menu "Nápověda".
#include "main_window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWheelEvent>

namespace fravo::test {
namespace {

// Sends one synthetic Ctrl+wheel event straight to the widget. Each unit of smer is one notch of
// 120 eighths of a degree. The test below shows that a positive smer zooms in and a negative one
// zooms out.
void kolecko(QWidget* cil, QPoint kde, int smer)
{
    // Both the local and the global position are given, so the receiver can map the pointer either
    // way. There is no pixel delta and no scroll phase, and inversion is off.
    QWheelEvent udalost(QPointF(kde), QPointF(cil->mapToGlobal(kde)), QPoint(), QPoint(0, 120 * smer), Qt::NoButton,
                        Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(cil, &udalost);
}

// The zoom moves 1.0 → 1.25 → 1.5 and back to 1.0 after two notches out, so one notch out exactly
// undoes one notch in. Slider position 10 stands for 125 %.
TEST_F(MainWindowTest, CtrlWheelZoomsAboutThePointerInSymmetricSteps)
{
    // The picture is larger than the viewport, so the scroll bars have room to move and keep the
    // pointed pixel in place.
    otevri(QStringLiteral("a.png"), Bitmap(1500, 1000)); // larger than the view, so it can scroll
    auto* posuvnik = qobject_cast<QScrollArea*>(najdi<QTabWidget>("PageControlImages")->currentWidget());
    ASSERT_NE(posuvnik, nullptr);
    QWidget* plocha = posuvnik->viewport();
    const QPoint kde(60, 40); // picture pixel (60, 40) at 100 %

    kolecko(plocha, kde, 1);
    EXPECT_DOUBLE_EQ(okno->KoefZobrazeni(), 1.25);
    EXPECT_EQ(najdi<QLineEdit>("EditUrovenZobrazeni")->text(), QStringLiteral("125"));
    EXPECT_EQ(najdi<QSlider>("TrackBarZobrazeni")->value(), 10);
    // The pixel under the pointer stayed there.
    const int x = posuvnik->horizontalScrollBar()->value() + kde.x();
    const int y = posuvnik->verticalScrollBar()->value() + kde.y();
    EXPECT_NEAR(x / okno->KoefZobrazeni(), 60, 1);
    EXPECT_NEAR(y / okno->KoefZobrazeni(), 40, 1);

    kolecko(plocha, kde, 1);
    EXPECT_DOUBLE_EQ(okno->KoefZobrazeni(), 1.5);
    kolecko(plocha, kde, -1);
    kolecko(plocha, kde, -1);
    EXPECT_DOUBLE_EQ(okno->KoefZobrazeni(), 1.0);
}

TEST_F(MainWindowTest, FitToWindowAndATypedPercentageSetTheZoom)
{
    otevri(QStringLiteral("a.png"), Bitmap(3000, 2000));
    spust("PrizpusobitOknu");
    auto* posuvnik = qobject_cast<QScrollArea*>(najdi<QTabWidget>("PageControlImages")->currentWidget());
    // maximumViewportSize is the room the area has with no scroll bars shown, so a fitted view
    // must fit inside it.
    const QSize misto = posuvnik->maximumViewportSize();
    EXPECT_LE(pohled().width(), misto.width());
    EXPECT_LE(pohled().height(), misto.height());
    // 0.09 sits just under the 10 % floor that the typed cases below show.
    EXPECT_GT(okno->KoefZobrazeni(), 0.09);
    // A step in from a fitted zoom goes to the next level of the track bar.
    const double fit = okno->KoefZobrazeni();
    spust("Priblizit");
    EXPECT_GT(okno->KoefZobrazeni(), fit);

    auto* procenta = najdi<QLineEdit>("EditUrovenZobrazeni");
    // "33" is kept as 0.33. "5" is raised to the 10 % floor. Non-numeric text also falls back to
    // 10 %. "2000" is capped at 1000 %, i.e. zoom 10. After Return the field shows the zoom
    // actually in force.
    for (const auto& [napsano, koef, zobrazeno] :
         {std::tuple{"33", 0.33, "33"}, {"5", 0.1, "10"}, {"abc", 0.1, "10"}, {"2000", 10.0, "1000"}}) {
        procenta->setText(QString::fromUtf8(napsano));
        QTest::keyClick(procenta, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(okno->KoefZobrazeni(), koef) << napsano;
        EXPECT_EQ(procenta->text(), QString::fromUtf8(zobrazeno)) << napsano;
    }
}

TEST_F(MainWindowTest, EveryMouseModeSaysWhatToDo)
{
    otevri(QStringLiteral("a.png"), Bitmap(20, 20));
    auto* instrukce = najdi<QLabel>("LabelInstrukce");
    // Each mouse-mode button replaces the "..." placeholder with its own instruction, and
    // obnovStavOkna puts the placeholder back.
    for (const char* tlacitko : {"BitBtnKapatko", "BitBtnPlechovka", "BitBtnPero", "BitBtnObdelnikM", "BitBtnKruznice",
                                 "ButtonPlechovkovaOblast", "BitBtnNavrhnoutOblast"}) {
        klikni(tlacitko);
        EXPECT_NE(instrukce->text(), QStringLiteral("...")) << tlacitko;
        okno->obnovStavOkna();
        EXPECT_EQ(instrukce->text(), QStringLiteral("...")) << tlacitko;
    }
}

TEST_F(MainWindowTest, HelpShowsTheGuideAndAboutNamesTheVersion)
{
    spust("Help");
    auto* text = okno->findChild<QTextBrowser*>(QStringLiteral("TextNapovedy"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Úpravy geometrie")));
    spust("OProgramu");
    ASSERT_FALSE(ui.zpravy().isEmpty());
    // About reports through the interaction rather than a dialog, so the last recorded message
    // holds the program name with a "0." version and the running Qt version from qVersion().
    EXPECT_TRUE(ui.zpravy().last().startsWith(QStringLiteral("Fravo 0."))) << ui.zpravy().last().toStdString();
    EXPECT_TRUE(ui.zpravy().last().contains(QLatin1String(qVersion())));
}

} // namespace
} // namespace fravo::test
