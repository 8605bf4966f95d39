/*
 * Tests the region-parameters dialog on a free region whose outline is a rectangle, built directly
 * from a family, and through the main window's button. Most tests construct the dialog with empty
 * starting parameters and a scripted interaction, press buttons by object name and read back line
 * edits, lists, the preview image and parametry(). The static go entry point is driven through
 * kdyzSeOtevre callbacks that act inside the modal dialog. Its result is read from the region's
 * stored parameters and from the folder string that go takes by reference.
 */
#include "ui/parametry_oblasti_window.h"

#include "main_window_fixture.h"

#include "regions/family.h"
#include "regions/free_form.h"
#include "support/box_outline.h"
#include "support/modal_script.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace fravo {
namespace {

using test::kdyzSeOtevre;

constexpr auto obrys = test::obrysObdelniku;

class ParametryOblastiTest : public ::testing::Test {
protected:
    // A 600 × 200 box from (100, 50): the preview scale is 0.5.
    TRodina rodina{QStringLiteral("Proud"), -1, false};
    // The corners are inclusive, so 100..699 by 50..249 is the 600 × 200 box. rodina is declared
    // first, so its address is valid when the region is created.
    std::shared_ptr<TVolna> oblast = TVolna::create(&rodina, obrys(100, 50, 699, 249));
    test::ScriptedInteraction ui;

    template <class T>
    static T* najdi(QWidget& okno, const char* jmeno)
    {
        T* w = okno.findChild<T*>(QLatin1String(jmeno));
        // A missing widget is a non-fatal failure naming the object, and null is still returned.
        EXPECT_NE(w, nullptr) << jmeno;
        return w;
    }
    static QString text(QWidget& okno, const char* jmeno) { return najdi<QLineEdit>(okno, jmeno)->text(); }
    static void klikni(QWidget& okno, const char* jmeno) { najdi<QPushButton>(okno, jmeno)->click(); }
    static int pocetPixelu(const QImage& obraz, QColor barva)
    {
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                n += obraz.pixelColor(x, y) == barva;
        return n;
    }
};

TEST_F(ParametryOblastiTest, ARegionWithoutParametersShowsTheDefaults)
{
    TFormParametryOblasti okno(*oblast, TParametryOblasti{}, QString(), ui);
    EXPECT_EQ(okno.windowTitle(), QLatin1String("Parametry oblasti"));
    EXPECT_EQ(text(okno, "EditPocX"), QLatin1String("0"));
    EXPECT_EQ(text(okno, "EditPocY"), QLatin1String("0"));
    EXPECT_EQ(text(okno, "EditDistanceLimitOD"), QLatin1String("20"));
    EXPECT_EQ(text(okno, "EditDistanceLimitDO"), QLatin1String("70"));
    EXPECT_EQ(text(okno, "EditdiffDistance"), QLatin1String("10"));
    EXPECT_TRUE(text(okno, "Edita1").isEmpty());
    EXPECT_TRUE(text(okno, "EditDegosa").isEmpty());
    EXPECT_DOUBLE_EQ(okno.koefMeritka(), 0.5);
    // The preview image keeps the full box size, 600 × 200, while the widget on screen is 300 ×
    // 100 at scale 0.5.
    EXPECT_EQ(okno.nahled().size(), QSize(600, 200));
    EXPECT_EQ(najdi<QWidget>(okno, "Image")->size(), QSize(300, 100));
    EXPECT_GT(pocetPixelu(okno.nahled(), Qt::black), 1000) << "the outline";
    EXPECT_EQ(pocetPixelu(okno.nahled(), Qt::green), 0) << "no line";
}

TEST_F(ParametryOblastiTest, OriginByClickMarksItAndOtherButtonsLeaveIt)
{
    TFormParametryOblasti okno(*oblast, TParametryOblasti{}, QString(), ui);
    okno.show();
    QWidget* nahled = najdi<QWidget>(okno, "Image");

    // At scale 0.5 the widget point (150, 0) maps to the picture point (100 + 150 / 0.5, 50 + 0 /
    // 0.5) = (400, 50), the values checked below.
    QTest::mouseClick(nahled, Qt::LeftButton, {}, QPoint(150, 0));
    EXPECT_EQ(okno.parametry().pocX, 0) << "a click without Zadat does nothing";

    klikni(okno, "ButtonZadatPoc");
    // The right click ends input mode, so the following left click is ignored too.
    QTest::mouseClick(nahled, Qt::RightButton, {}, QPoint(150, 0));
    EXPECT_EQ(okno.parametry().pocX, 0) << "the right button ends the input";
    QTest::mouseClick(nahled, Qt::LeftButton, {}, QPoint(150, 0));
    EXPECT_EQ(okno.parametry().pocX, 0) << "and the input has ended";

    klikni(okno, "ButtonZadatPoc");
    QTest::mouseClick(nahled, Qt::LeftButton, {}, QPoint(150, 0));
    EXPECT_EQ(text(okno, "EditPocX"), QLatin1String("400"));
    EXPECT_EQ(text(okno, "EditPocY"), QLatin1String("50"));
    // A mark of half-size 4 on the top edge: 9 columns by the 5 rows inside the box.
    EXPECT_EQ(pocetPixelu(okno.nahled(), Qt::red), 45);
}

TEST_F(ParametryOblastiTest, FittingTwiceGivesTheSameSidesAndLines)
{
    TFormParametryOblasti okno(*oblast, TParametryOblasti{}, QString(), ui);
    klikni(okno, "ButtonDopocitatPoc");
    // Computing the origin puts it on one of the box's vertical edges, x = 100 or x = 699.
    EXPECT_TRUE(okno.parametry().pocX == 100 || okno.parametry().pocX == 699);
    EXPECT_FALSE(text(okno, "EditMaxDistance").isEmpty());

    klikni(okno, "ButtonUrcitPrimky");
    const TParametryOblasti prvni = okno.parametry();
    // A second fit from the same boundary must give equal parameters, so the line fit is
    // repeatable.
    klikni(okno, "ButtonUrcitPrimky");
    EXPECT_EQ(okno.parametry(), prvni);
    EXPECT_TRUE(prvni.primka1Urcena() && prvni.primka2Urcena() && prvni.osaUrcena());
    EXPECT_EQ(najdi<QListWidget>(okno, "ListBoxHranice1")->count(), int(prvni.hranice1.size()));
    EXPECT_TRUE(najdi<QListWidget>(okno, "ListBoxHranice1")->item(0)->text().startsWith(QLatin1Char('(')));
    EXPECT_FALSE(text(okno, "EditDegosa").isEmpty());
    EXPECT_GT(pocetPixelu(okno.nahled(), Qt::green), 0) << "line 1 and its marks";
    EXPECT_TRUE(ui.zpravy().isEmpty());

    // The "Puvodni" buttons restore the starting values: no lines, and origin x 0.
    klikni(okno, "ButtonPuvodniPrimky");
    EXPECT_FALSE(okno.parametry().primka1Urcena());
    klikni(okno, "ButtonPuvodniPoc");
    EXPECT_EQ(okno.parametry().pocX, 0);
}

TEST_F(ParametryOblastiTest, ASideWithoutALineIsSaidAndShownEmpty)
{
    TRodina mala{QStringLiteral("M"), -2, false};
    // The 3 × 3 box from (5, 5) to (7, 7) is too small for lines. Exactly one message is expected,
    // and the derived fields stay empty instead of showing NaN or infinity.
    const auto tecka = TVolna::create(&mala, obrys(5, 5, 7, 7));
    TFormParametryOblasti okno(*tecka, TParametryOblasti{}, QString(), ui);
    klikni(okno, "ButtonDopocitatPoc");
    klikni(okno, "ButtonUrcitPrimky");
    ASSERT_EQ(ui.zpravy().size(), 1);
    for (const char* jmeno : {"Edita1", "Editb2", "Editcosa", "EditDegosa"}) {
        EXPECT_FALSE(text(okno, jmeno).contains(QLatin1String("NAN"), Qt::CaseInsensitive)) << jmeno;
        EXPECT_FALSE(text(okno, jmeno).contains(QLatin1String("INF"), Qt::CaseInsensitive)) << jmeno;
    }
    EXPECT_TRUE(text(okno, "EditDegosa").isEmpty());
}

TEST_F(ParametryOblastiTest, StepFieldKeepsOnlyAnInteger)
{
    TFormParametryOblasti okno(*oblast, TParametryOblasti{}, QString(), ui);
    auto* krok = najdi<QLineEdit>(okno, "EditdiffDistance");
    krok->setText(QStringLiteral("12a"));
    // editingFinished is emitted directly, so the check does not depend on focus. The text is cut
    // back to its leading integer.
    Q_EMIT krok->editingFinished();
    EXPECT_EQ(krok->text(), QLatin1String("12"));
}

TEST_F(ParametryOblastiTest, OkStoresStornoKeepsZapomenoutForgets)
{
    QString slozka = QStringLiteral("/start");
    kdyzSeOtevre([](QDialog& d) {
        // Computing the origin and pressing OK stores the parameters on the region with a non-zero
        // origin x.
        najdi<QPushButton>(d, "ButtonDopocitatPoc")->click();
        najdi<QPushButton>(d, "ButtonOK")->click();
    });
    TFormParametryOblasti::go(*oblast, slozka, ui);
    ASSERT_NE(oblast->getParametry(), nullptr);
    const int32_t ulozenyX = oblast->getParametry()->pocX;
    EXPECT_NE(ulozenyX, 0);

    QTemporaryDir dir;
    ui.odpovedSoubor({dir.filePath(QStringLiteral("vysledek")), 0});
    kdyzSeOtevre([](QDialog& d) {
        // ButtonPuvodniPoc brings back the stored origin. The export completes "vysledek" to .xlsx
        // before Escape cancels the dialog.
        najdi<QPushButton>(d, "ButtonZadatPoc")->click();
        najdi<QPushButton>(d, "ButtonPuvodniPoc")->click();
        najdi<QPushButton>(d, "ButtonExportAll")->click();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    TFormParametryOblasti::go(*oblast, slozka, ui);
    EXPECT_EQ(oblast->getParametry()->pocX, ulozenyX) << "Escape keeps the region's parameters";
    EXPECT_EQ(slozka, dir.path()) << "the export folder comes back also after Storno";
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("vysledek.xlsx"))));
    EXPECT_EQ(ui.zpravy().value(0), QStringLiteral("Export dokončen."));

    // Zapomenout removes the region's stored parameters, so getParametry returns null.
    kdyzSeOtevre([](QDialog& d) { najdi<QPushButton>(d, "ButtonZapomenout")->click(); });
    TFormParametryOblasti::go(*oblast, slozka, ui);
    EXPECT_EQ(oblast->getParametry(), nullptr);
}

TEST_F(ParametryOblastiTest, AFailedExportNamesTheFileAndAnExistingNameIsAsked)
{
    QTemporaryDir dir;
    TFormParametryOblasti okno(*oblast, TParametryOblasti{}, dir.path(), ui);
    // The subfolder "chybi" does not exist, so the export fails and its one message names the full
    // path.
    const QString chybi = dir.filePath(QStringLiteral("chybi/x.xlsx"));
    ui.odpovedSoubor({chybi, 0});
    klikni(okno, "ButtonExportAll");
    ASSERT_EQ(ui.zpravy().size(), 1);
    EXPECT_TRUE(ui.zpravy()[0].contains(chybi)) << ui.zpravy()[0].toStdString();

    const QString doplneny = dir.filePath(QStringLiteral("stary.xlsx"));
    {
        QFile f(doplneny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("puvodni");
    }
    // The chooser returns "stary" with no extension. The name is completed to stary.xlsx, which
    // already exists, so one question is asked. Answering No leaves the file untouched and adds no
    // completion message.
    ui.odpovedSoubor({dir.filePath(QStringLiteral("stary")), 0});
    ui.odpovedOtazka(Interaction::Odpoved::ne);
    klikni(okno, "ButtonExportAll");
    EXPECT_EQ(ui.dotazy().size(), 1);
    QFile f(doplneny);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("puvodni")) << "No keeps the file";
    EXPECT_EQ(ui.zpravy().size(), 1) << "and says no Export dokončen.";

    // The name typed in full is asked about too: the chooser itself never asks.
    ui.odpovedSoubor({doplneny, 0});
    ui.odpovedOtazka(Interaction::Odpoved::ne);
    klikni(okno, "ButtonExportAll");
    EXPECT_EQ(ui.dotazy().size(), 2);
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("puvodni"));
}

class ParametryOblastiZHlavnihoOkna : public test::MainWindowTest {};

TEST_F(ParametryOblastiZHlavnihoOkna, TheRegionPageButtonEvaluatesTheActiveRegion)
{
    auto* tlacitko = najdi<QPushButton>("BitBtnParametryOblasti");
    ASSERT_NE(tlacitko, nullptr);
    EXPECT_TRUE(tlacitko->isEnabled());
    // With no document open, the click opens nothing and the test goes on.
    tlacitko->click(); // no document: nothing opens

    TFravoImage& dok = otevri(QStringLiteral("a.png"), Bitmap(80, 40, 0xFFFFFF));
    // The rectangular region spans picture columns 10..69 and rows 5..24 of the 80 × 40 picture.
    // The callback runs the stages and OK, so the axis ends up stored on the region.
    TOblast* oblast = dok.vytvorObdelnikovouOblast(QStringLiteral("Proud"), 10, 5, 69, 24, -1);
    ASSERT_NE(oblast, nullptr);
    kdyzSeOtevre([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QLatin1String("Parametry oblasti"));
        d.findChild<QPushButton*>(QStringLiteral("ButtonDopocitatPoc"))->click();
        d.findChild<QPushButton*>(QStringLiteral("ButtonUrcitPrimky"))->click();
        d.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    tlacitko->click();
    ASSERT_NE(oblast->getParametry(), nullptr);
    EXPECT_TRUE(oblast->getParametry()->osaUrcena());
}

} // namespace
} // namespace fravo
