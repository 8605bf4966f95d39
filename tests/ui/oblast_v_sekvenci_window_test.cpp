/*
 * Drives the region-in-sequence window over a track of four frame files written into a temporary
 * folder. The first fixture writes the track in SetUp, and each test builds a window from the
 * freshly loaded track, a white 400 × 400 reference picture and a scripted interaction that
 * records messages and supplies file names and answers. Tests press buttons by object name and
 * read back line edits, lists, the preview image and the window's data. This lets them follow the
 * stage order the window insists on: origin, boundary, lines and then resultant. A second fixture
 * reuses the main window to check when its button opens this window.
 */
#include "ui/oblast_v_sekvenci_window.h"

#include "main_window_fixture.h"

#include "document/region_track.h"
#include "evaluation/number_text.h"
#include "evaluation/region_sequence_export.h"
#include "evaluation/track_fixture.h"
#include "regions/family.h"
#include "sequence/fravo_sekvence.h"
#include "support/modal_script.h"
#include "support/scripted_interaction.h"
#include "support/widget_finder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QChartView>

namespace fravo {
namespace {

using test::kdyzSeOtevre;

// Three wedges opening at 20° from (50, 300) and a 2 × 2 square whose sides fit no line.
void zapisStopu(const QString& slozka)
{
    test::zapisSnimek(slozka, QStringLiteral("s1.txt"), test::textVolne(test::klin(50, 300, 8, 28)));
    test::zapisSnimek(slozka, QStringLiteral("s2.txt"), test::textVolne(test::klin(50, 300, 10, 30)));
    test::zapisSnimek(slozka, QStringLiteral("s3.txt"), test::textVolne(test::klin(50, 300, 12, 32)));
    // Four neighbouring pixels are too few for any fitted line, so s4.txt becomes the frame that
    // the line stage names and the resultant leaves out.
    test::zapisSnimek(slozka, QStringLiteral("s4.txt"), test::textVolne({{60, 300}, {61, 300}, {61, 301}, {60, 301}}));
}

class OblastVSekvenciTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // folder.
        ASSERT_TRUE(dir.isValid());
        zapisStopu(stopa);
    }

    std::unique_ptr<TFormOblastVSekvenci> otevri()
    {
        // The track is read from disk on every call, so a frame written by a test before opening
        // is included. An empty QString is passed as the starting folder.
        return std::make_unique<TFormOblastVSekvenci>(OblastVSekvenci(nactiStopuOblasti(stopa)), ref, QString(), ui);
    }

    static QString text(QWidget& okno, const char* jmeno)
    {
        return test::najdi<QLineEdit>(okno, QLatin1String(jmeno))->text();
    }
    static void klikni(QWidget& okno, const char* jmeno)
    {
        test::najdi<QPushButton>(okno, QLatin1String(jmeno))->click();
    }
    static int pocetPixelu(const QImage& obraz, QColor barva)
    {
        // Only exact colour matches count, so antialiased edge shades are not included.
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                n += obraz.pixelColor(x, y) == barva;
        return n;
    }

    QTemporaryDir dir;
    // dir is declared before stopa, so its temporary path already exists when stopa is
    // initialised. Swapping the two members would call filePath on an unconstructed object.
    const QString stopa = dir.filePath(QStringLiteral("OI3"));
    const Bitmap ref{400, 400, 0xFFFFFF};
    test::ScriptedInteraction ui;
};

TEST_F(OblastVSekvenciTest, OpensWithEveryFrameCheckedAndNothingComputed)
{
    auto okno = otevri();
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Oblast v sekvenci"));
    auto* seznam = test::najdi<QListWidget>(*okno, QStringLiteral("CheckListBoxOblasti"));
    ASSERT_EQ(seznam->count(), 4);
    EXPECT_EQ(seznam->item(3)->text(), QLatin1String("s4.txt"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(seznam->item(i)->checkState(), Qt::Checked);
    // The preview choice list has five entries for four frames, one more than the frame count.
    EXPECT_EQ(test::najdi<QComboBox>(*okno, QStringLiteral("ComboBoxNahled"))->count(), 5);
    EXPECT_EQ(text(*okno, "EditDistanceLimitOD"), QLatin1String("20"));
    EXPECT_EQ(text(*okno, "EditdiffDistance"), QLatin1String("10"));
    EXPECT_TRUE(text(*okno, "EditVDegosa").isEmpty());
    EXPECT_TRUE(text(*okno, "EditRozptyl1").isEmpty());
    // The union box is about 194 × 136 from (50, 163): scaled to 300 across.
    EXPECT_NEAR(okno->koefMeritka(), 300.0 / okno->data().sirkaObalu(), 1e-12);
    EXPECT_EQ(okno->nahled().width(), 300);
    EXPECT_GT(pocetPixelu(okno->nahled(), Qt::black), 200) << "the first frame's outline";
}

TEST_F(OblastVSekvenciTest, StagesRunInOrderAndTheResultantShowsWithItsSpread)
{
    auto okno = otevri();
    // Each stage pressed before its prerequisite adds one message and stops. The boundary needs
    // the origin, the lines need the boundary, and the resultant needs the lines, so exactly three
    // messages come in this order.
    klikni(*okno, "ButtonUrcitHranici");
    klikni(*okno, "ButtonUrcitPrimky");
    klikni(*okno, "ButtonUrcitVyslednici");
    EXPECT_EQ(ui.zpravy(), (QStringList{QStringLiteral("Neznámý počátek proudu."),
                                        QStringLiteral("Je třeba určit body hranice, které se budou prokládat."),
                                        QStringLiteral("Je třeba provést aproximaci hraničních bodů.")}));

    // Computing the origin from the data finds the common wedge vertex (50, 300).
    klikni(*okno, "ButtonDopocitatPoc");
    EXPECT_EQ(text(*okno, "EditPocX"), QLatin1String("50"));
    EXPECT_EQ(text(*okno, "EditPocY"), QLatin1String("300"));
    // The trailing "x" is dropped and the field goes back to the integer 20 when the boundary
    // stage reads it.
    test::najdi<QLineEdit>(*okno, QStringLiteral("EditDistanceLimitOD"))->setText(QStringLiteral("20x"));
    klikni(*okno, "ButtonUrcitHranici");
    EXPECT_EQ(text(*okno, "EditDistanceLimitOD"), QLatin1String("20"));
    EXPECT_GT(test::najdi<QListWidget>(*okno, QStringLiteral("ListBoxHranice1"))->count(), 5);
    klikni(*okno, "ButtonUrcitPrimky");
    EXPECT_TRUE(ui.zpravy().last().contains(QLatin1String("s4.txt"))) << "the frame without lines is named";
    EXPECT_FALSE(text(*okno, "EditDeg1").isEmpty());
    EXPECT_TRUE(test::najdi<QLabel>(*okno, QStringLiteral("LabelVynechane"))->text().contains(QLatin1String("s4.txt")));

    // Frame 3 unchecked: left out of the resultant, the plot and the exports.
    test::najdi<QListWidget>(*okno, QStringLiteral("CheckListBoxOblasti"))->item(2)->setCheckState(Qt::Unchecked);
    // Unchecking an item updates povolen in the data at once, before any button is pressed.
    EXPECT_FALSE(okno->data().snimky[2].povolen);
    const qsizetype zprav = ui.zpravy().size();
    // s4 has no lines and s3 is unchecked, so only the 8–28° and 10–30° frames remain. The
    // expected 19° lies between the middles of those wedges, 18° and 20°.
    klikni(*okno, "ButtonUrcitVyslednici");
    EXPECT_EQ(ui.zpravy().size(), zprav) << "no message when the resultant is found";
    const OblastVSekvenci& o = okno->data();
    ASSERT_TRUE(o.znamaVyslednice);
    EXPECT_NEAR(o.DegVO(), 19, 0.75) << "8-28° and 10-30° frames only";
    EXPECT_EQ(text(*okno, "EditVDegosa"), textNaDesetiny(o.DegVO(), 2));
    EXPECT_EQ(text(*okno, "EditSO1"), textNaDesetiny(o.SO1(), 2));
    EXPECT_EQ(o.vynechane, TSeznamString{QStringLiteral("s4.txt")});

    // The plot shows the table's frames and numbers.
    const std::vector<BodPrubehu> graf = okno->dataGrafu();
    // Rows 6 and 7 of the CSV table hold the two frames used. The plot values are compared as text
    // truncated to four decimals, so plot and table must come from the same numbers.
    const std::vector<TSeznamString> tabulka = tabulkaCsv(o);
    ASSERT_EQ(graf.size(), 2u);
    EXPECT_EQ(graf[0].snimek, 1);
    EXPECT_EQ(graf[1].snimek, 2);
    EXPECT_EQ(tabulka[6][0], QLatin1String("s1.txt"));
    EXPECT_EQ(tabulka[7][0], QLatin1String("s2.txt"));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(textOriznuty(graf[i].deg1, 4), tabulka[6 + i][1]);
        EXPECT_EQ(textOriznuty(graf[i].deg2, 4), tabulka[6 + i][2]);
        EXPECT_EQ(textOriznuty(graf[i].degO, 4), tabulka[6 + i][3]);
        EXPECT_EQ(textOriznuty(graf[i].rozevreni, 4), tabulka[6 + i][4]);
    }

    // "Vykresli" adds the resultants (red lines, blue axis) to the preview.
    const int cervenychPred = pocetPixelu(okno->nahled(), QColor(255, 0, 0)); // the origin mark
    EXPECT_EQ(pocetPixelu(okno->nahled(), QColor(0, 0, 255)), 0);
    test::najdi<QCheckBox>(*okno, QStringLiteral("CheckBoxVykresliVyslednici"))->setChecked(true);
    EXPECT_GT(pocetPixelu(okno->nahled(), QColor(255, 0, 0)), cervenychPred + 100);
    EXPECT_GT(pocetPixelu(okno->nahled(), QColor(0, 0, 255)), 50);

    // ButtonNic unchecks every frame, so the resultant has nothing to work with and reports it.
    klikni(*okno, "ButtonNic");
    klikni(*okno, "ButtonUrcitVyslednici");
    EXPECT_EQ(ui.zpravy().last(), QStringLiteral("Žádný povolený snímek."));
}

TEST_F(OblastVSekvenciTest, OriginByClickInEveryFrameAndOtherButtonsLeaveIt)
{
    auto okno = otevri();
    okno->show();
    QWidget* nahled = test::najdi<QWidget>(*okno, QStringLiteral("Image"));
    const double k = okno->koefMeritka();
    // The click point maps the picture vertex (50, 300) into the preview by subtracting the data's
    // pocX and pocY and multiplying by the scale.
    const QPoint vrchol(int((50 - okno->data().pocX) * k), int((300 - okno->data().pocY) * k));

    // Clicks set the origin only while input mode is on.
    QTest::mouseClick(nahled, Qt::LeftButton, {}, vrchol);
    EXPECT_FALSE(okno->data().znamyPoc) << "a click without Zadat does nothing";

    klikni(*okno, "ButtonZadatPoc");
    // A right click ends input mode without storing a point.
    QTest::mouseClick(nahled, Qt::RightButton, {}, vrchol);
    EXPECT_FALSE(okno->data().znamyPoc) << "another button ends the input";

    klikni(*okno, "ButtonZadatPoc");
    QTest::mouseClick(nahled, Qt::LeftButton, {}, vrchol);
    ASSERT_TRUE(okno->data().znamyPoc);
    // One click sets the origin in each of the first three frames. The tolerance of 2 covers the
    // int truncation of vrchol and the mapping back through the scale.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(okno->data().snimky[size_t(i)].parametry.pocX, 50, 2) << i;
        EXPECT_NEAR(okno->data().snimky[size_t(i)].parametry.pocY, 300, 2) << i;
    }
}

TEST_F(OblastVSekvenciTest, ExportsWriteTheFilesAndThePlot)
{
    auto okno = otevri();
    klikni(*okno, "ButtonExportAll");
    // Exports are refused until a resultant exists.
    EXPECT_EQ(ui.zpravy().last(), QStringLiteral("Výslednice není známa."));

    for (const char* t : {"ButtonDopocitatPoc", "ButtonUrcitHranici", "ButtonUrcitPrimky", "ButtonUrcitVyslednici"})
        klikni(*okno, t);
    // The answered name has no extension. The CSV export adds ".csv" and writes a ".bmp" beside
    // it, and the chosen folder becomes iniDir.
    ui.odpovedSoubor({dir.filePath(QStringLiteral("vysledek")), 0});
    klikni(*okno, "ButtonCSVexport");
    EXPECT_EQ(ui.zpravy().last(), QStringLiteral("Export dokončen"));
    QFile csv(dir.filePath(QStringLiteral("vysledek.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), bajtyCsv(okno->data()));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("vysledek.bmp"))));
    EXPECT_EQ(okno->iniDir(), dir.path());

    ui.odpovedSoubor({dir.filePath(QStringLiteral("vysledek.xlsx")), 0});
    ui.odpovedOtazka(Interaction::Odpoved::ano); // the picture beside it exists
    klikni(*okno, "ButtonExportAll");
    EXPECT_EQ(ui.zpravy().last(), QStringLiteral("Export dokončen."));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("vysledek.xlsx"))));

    ui.odpovedSoubor({dir.filePath(QStringLiteral("graf")), 0});
    klikni(*okno, "ButtonGrafPNG");
    ui.odpovedSoubor({dir.filePath(QStringLiteral("graf.svg")), 0});
    klikni(*okno, "ButtonGrafSVG");
    // The PNG is written at the fixed plot size GvelikostPrubehu, whatever the window size is.
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("graf.png"))).size(), GvelikostPrubehu);
    QFile svg(dir.filePath(QStringLiteral("graf.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
}

TEST_F(OblastVSekvenciTest, EnterAndEscapeClose)
{
    for (const Qt::Key klavesa : {Qt::Key_Return, Qt::Key_Escape}) {
        auto okno = otevri();
        // kdyzSeOtevre registers a callback that runs inside the modal loop once the dialog opens.
        // Without it, exec would block the test.
        kdyzSeOtevre([klavesa](QDialog& d) { QTest::keyClick(&d, klavesa); });
        okno->exec();
        EXPECT_FALSE(okno->isVisible()) << klavesa;
    }
}

TEST_F(OblastVSekvenciTest, AnUnreadableTrackGivesAMessageInsteadOfAWindow)
{
    QString iniDir;
    // A missing track folder yields one message naming it instead of a window. iniDir is passed by
    // reference so the call can update it.
    TFormOblastVSekvenci::go(dir.filePath(QStringLiteral("OI8")), {}, iniDir, ref, ui);
    ASSERT_EQ(ui.zpravy().size(), 1);
    EXPECT_TRUE(ui.zpravy()[0].contains(QLatin1String("OI8")));

    // Adding one malformed frame to an otherwise good track is enough to refuse the whole track,
    // and the message names that frame.
    test::zapisSnimek(stopa, QStringLiteral("s5.txt"), QStringLiteral("o:3:Proud:v:1:x:"));
    TFormOblastVSekvenci::go(stopa, {}, iniDir, ref, ui);
    ASSERT_EQ(ui.zpravy().size(), 2);
    EXPECT_TRUE(ui.zpravy()[1].contains(QLatin1String("s5.txt")));
}

class VyhodnoceniOblastiTest : public test::MainWindowTest {};

TEST_F(VyhodnoceniOblastiTest, TheButtonNeedsASequenceAndATrackedFamily)
{
    auto* tlacitko = najdi<QPushButton>("ButtonParametryOblastiVSekvenci");
    // The button is enabled even with no document, so every refusal below has to come from a
    // message.
    EXPECT_TRUE(tlacitko->isEnabled());

    otevri(QStringLiteral("obr.png"), Bitmap(20, 20, 0xFFFFFF));
    ASSERT_NE(okno->aktivImage()->aktivRodina(), nullptr);
    tlacitko->click();
    EXPECT_EQ(ui.zpravy().last(), QStringLiteral("Pro tuto operaci je nutno pracovat v sekvenci."));

    const QString snimky = data.filePath(QStringLiteral("snimky"));
    QDir().mkpath(snimky);
    for (const char* j : {"a.bmp", "b.bmp"})
        ulozObrazek(QDir(snimky).filePath(QLatin1String(j)), Bitmap(400, 400, 0xFFFFFF), true);
    ui.odpovedSlozka(snimky);
    kdyzSeOtevre([](QDialog& d) { test::najdi<QPushButton>(d, QStringLiteral("ButtonOK"))->click(); });
    spust("OOtevritSlozkuSnimku");
    auto* s = dynamic_cast<TFravoSekvence*>(okno->aktivImage());
    ASSERT_NE(s, nullptr);
    tlacitko->click();
    EXPECT_EQ(ui.zpravy().last(), QStringLiteral("Oblast je v sekvenci neměnná. Její sledování v sekvenci nemá smysl."));

    TRodina* rodina = s->pridejRodinu(std::make_unique<TRodina>(QStringLiteral("Proud"), 5, false));
    s->zmenaAktivniRodiny(rodina);
    // The family tracked as number 5 has no track files yet. The question that follows is answered
    // Ne, so no window opens and no message is added.
    ui.odpovedOtazka(Interaction::Odpoved::ne);
    const qsizetype zprav = ui.zpravy().size();
    tlacitko->click();
    EXPECT_EQ(ui.zpravy().size(), zprav) << "Ne: nothing opens";

    // The track is looked up in the sequence's working folder under the family number. Two frame
    // files there give a window listing two frames.
    const QString slozka = slozkaStopyOblasti(s->pracovniSlozka(), 5);
    test::zapisSnimek(slozka, QStringLiteral("a.txt"), test::textVolne(test::klin(50, 300, 8, 28)));
    test::zapisSnimek(slozka, QStringLiteral("b.txt"), test::textVolne(test::klin(50, 300, 12, 32)));
    int polozek = 0;
    kdyzSeOtevre([&polozek](QDialog& d) {
        polozek = test::najdi<QListWidget>(d, QStringLiteral("CheckListBoxOblasti"))->count();
        test::najdi<QPushButton>(d, QStringLiteral("ButtonZavrit"))->click();
    });
    tlacitko->click();
    EXPECT_EQ(polozek, 2);
}

} // namespace
} // namespace fravo
