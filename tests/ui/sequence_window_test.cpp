/*
 * Drives the main window through its sequence work: opening a folder of frames or a video as a
 * sequence document, replaying a recorded procedure over the frames, opening result pages from
 * triples, pixel counts and PIV fields, and replaying a region into a per-frame track. Each test
 * first writes its input files under the fixture's data folder. It then sets the answers for the
 * file prompts on ui and registers a script with kdyzSeOtevre for the next modal dialog, and only
 * then fires the menu action or button. Finally it checks the active document, the tab captions
 * and the messages that ui collected. Frames come from slozkaSnimku, so expected pictures can be
 * rebuilt with vzorSnimku and the frame's number.
 */
#include "main_window_fixture.h"

#include "core/text_file.h"
#include "operations/colour/colour_ops.h"
#include "sequence/fravo_sekvence.h"
#include "sequence/piv.h"
#include "sequence/video_fixture.h"
#include "support/modal_script.h"
#include "ui/parametry_videa_dialog.h"
#include "ui/soubory_slozky_dialog.h"
#include "support/widget_finder.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace fravo::test {
namespace {

// Fixture that adds a helper for writing a folder of sample frames to the main window fixture.
class SequenceWindowTest : public MainWindowTest {
protected:
    // Creates data/snimky and writes one 24 × 16 sample frame per name in list order, then returns
    // the folder path for the folder prompt.
    QString slozkaSnimku(const QStringList& jmena)
    {
        const QString slozka = data.filePath(QStringLiteral("snimky"));
        QDir().mkpath(slozka);
        // Pre-increment numbers the frames from 1, so {"a.bmp", "b.bmp", "c.bmp"} gets patterns 1,
        // 2 and 3, which the tests rebuild with vzorSnimku(n, 24, 16).
        int n = 0;
        for (const QString& j : jmena)
            ulozObrazek(QDir(slozka).filePath(j), vzorSnimku(++n, 24, 16), true);
        return slozka;
    }
};

TEST_F(SequenceWindowTest, AFolderOpensThroughTheMenuAndItsProcedureRunsOnEveryFrame)
{
    const QString slozka = slozkaSnimku({"a.bmp", "b.bmp", "c.bmp"});
    ui.odpovedSlozka(slozka);
    kdyzSeOtevre([](QDialog& d) {
        auto* seznam = test::najdi<QListWidget>(d, QStringLiteral("CheckListBoxSoubory"));
        auto* ref = test::najdi<QComboBox>(d, QStringLiteral("ComboBoxRefName"));
        ASSERT_EQ(seznam->count(), 3);
        // Index 2 of the reference combo is c.bmp, the third file.
        ref->setCurrentIndex(2);
        // Unchecking a.bmp leaves b.bmp and c.bmp, which is why the sequence ends up with two
        // files.
        seznam->item(0)->setCheckState(Qt::Unchecked);
        seznam->item(2)->setCheckState(Qt::Unchecked); // the reference: checked again at once
        EXPECT_EQ(seznam->item(2)->checkState(), Qt::Checked);
        test::najdi<QPushButton>(d, QStringLiteral("ButtonOK"))->click();
    });
    spust("OOtevritSlozkuSnimku");

    auto* s = dynamic_cast<TFravoSekvence*>(okno->aktivImage());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(najdi<QTabWidget>("PageControlImages")->tabText(0), "Složka snimky");
    EXPECT_EQ(s->seznamSouboru.size(), 2u);
    // In the reduced list {b, c}, c.bmp moves from position 2 to 1.
    EXPECT_EQ(s->getIndexRef(), 1);
    // The window shows the reference frame, which is c.bmp and so pattern 3.
    EXPECT_EQ(stav(), vzorSnimku(3, 24, 16));

    // Records an inversion in the sequence's procedure, and BitBtnUpravPodleRef then replays it on
    // each frame.
    InvertujBarvyUV(*s);
    klikni("BitBtnUpravPodleRef");
    EXPECT_TRUE(ui.zpravy().isEmpty()) << ui.zpravy().join('\n').toStdString();
    Bitmap ocekavany = nactiObrazek(s->seznamSouboru[0]);
    for (int y = 0; y < ocekavany.vyska(); ++y)
        for (int x = 0; x < ocekavany.sirka(); ++x)
            ocekavany.nastavPixel(x, y, ~ocekavany.pixel(x, y) & 0x00FFFFFFu);
    EXPECT_EQ(nactiObrazek(s->upravenySnimek(0)), ocekavany);
}

TEST_F(SequenceWindowTest, HeSmeryOpensAPagePerTripleAndTheRegionUpdateWritesTheTrack)
{
    for (const QStringList& jmena : {QStringList{"a.bmp", "b.bmp"}, QStringList{"a.bmp", "b.bmp", "c.bmp", "d.bmp"}}) {
        // The folder is emptied first, so the four-frame run does not also pick up files left by
        // the two-frame run.
        QDir(data.filePath(QStringLiteral("snimky"))).removeRecursively();
        ui.odpovedSlozka(slozkaSnimku(jmena));
        kdyzSeOtevre([](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click(); });
        spust("OOtevritSlozkuSnimku");
        auto* stranky = najdi<QTabWidget>("PageControlImages");
        const int pred = stranky->count();
        klikni("ButtonHeSmery");
        // Two frames make no triple; four make two.
        EXPECT_EQ(stranky->count() - pred, jmena.size() == 2 ? 0 : 2);
        if (stranky->count() > pred) {
            EXPECT_EQ(stranky->tabText(pred), "FormMain");
        }
    }
    auto* stranky = najdi<QTabWidget>("PageControlImages");
    klikni("ButtonAktualizaceOblastiVSekvenci"); // a result page is not a sequence
    // Page 0 is the two-frame sequence and page 1 the four-frame one, which is why the track below
    // holds four files.
    stranky->setCurrentIndex(1);
    auto* s = dynamic_cast<TFravoSekvence*>(okno->aktivImage());
    ASSERT_NE(s, nullptr);
    klikni("ButtonAktualizaceOblastiVSekvenci"); // the whole picture never changes
    // A user's region: the replay makes it again only in frames whose procedure uses it.
    s->vytvorObdelnikovouOblast(QStringLiteral("Moje"), 1, 1, 6, 6, -3);
    klikni("ButtonAktualizaceOblastiVSekvenci");
    const QDir stopa(QDir(s->pracovniSlozka()).filePath("OI-3"));
    EXPECT_TRUE(stopa.exists());
    EXPECT_TRUE(stopa.entryList(QDir::Files).isEmpty());
    InvertujBarvyUV(*s);
    klikni("ButtonAktualizaceOblastiVSekvenci");
    EXPECT_EQ(ui.zpravy(), (QStringList{"Pro tuto operaci je nutno pracovat v sekvenci.",
                                        "Oblast je v sekvenci neměnná. Rozklad nemá smysl."}));
    EXPECT_EQ(stopa.entryList(QDir::Files, QDir::Name), (QStringList{"a.txt", "b.txt", "c.txt", "d.txt"}));
}

TEST_F(SequenceWindowTest, PixelCountAndPivOpenTheirResultsAsNewPages)
{
    ui.odpovedSlozka(slozkaSnimku({"a.bmp", "b.bmp"}));
    kdyzSeOtevre([](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click(); });
    spust("OOtevritSlozkuSnimku");
    auto* s = dynamic_cast<TFravoSekvence*>(okno->aktivImage());
    ASSERT_NE(s, nullptr);
    auto* stranky = najdi<QTabWidget>("PageControlImages");

    // Answers the percentage prompt that ButtonPocitaniPixelu opens.
    ui.odpovedCislo(0); // every pixel is in 0 % of the frames: all of the right pen's colour
    klikni("ButtonPocitaniPixelu");
    ASSERT_EQ(stranky->count(), 2);
    EXPECT_EQ(stranky->tabText(1), "FormMain");
    // The result page has the frames' size, 24 × 16, and is filled with the right pen's colour.
    EXPECT_EQ(stav(), Bitmap(24, 16, okno->barvaPeraP()));
    EXPECT_TRUE(okno->aktivImage()->upraveno());

    klikni("ButtonPIVCC"); // not a sequence now: nothing happens
    EXPECT_EQ(stranky->count(), 2);
    stranky->setCurrentIndex(0);
    klikni("ButtonPIVCC");
    ASSERT_EQ(stranky->count(), 3);
    EXPECT_EQ(stranky->tabText(2), "FormMain");
    Bitmap ocekavany;
    // The PIV page must equal the vector picture computed directly from frames 1 and 2.
    vektoryPIV(vzorSnimku(1, 24, 16), vzorSnimku(2, 24, 16), ocekavany);
    EXPECT_EQ(stav(), ocekavany);

    // The same field with its vectors saved as CSV; ".csv" is added to the name.
    stranky->setCurrentIndex(0);
    // Answers the save prompt with a name that has no extension and filter index 0.
    ui.odpovedSoubor({data.filePath(QStringLiteral("pole")), 0});
    klikni("ButtonPIVCsv");
    ASSERT_EQ(stranky->count(), 4);
    EXPECT_EQ(stav(), ocekavany);
    const TSeznamString radky = nactiTextovySoubor(data.filePath(QStringLiteral("pole.csv")));
    ASSERT_EQ(radky.size(), 3u); // header and two windows
    EXPECT_EQ(radky[0], "x,y,u,v,score,u_subpixel,v_subpixel");
    EXPECT_TRUE(ui.zpravy().isEmpty()) << ui.zpravy().join('\n').toStdString();
}

TEST_F(SequenceWindowTest, AnMpeg4VideoOpensThroughTheMenuWithTheChosenRange)
{
    const QString mp4 = data.filePath(QStringLiteral("bubliny.mp4"));
    // A 20-frame MPEG-4 of 32 × 24.
    zapisMpeg4(mp4, 20, 32, 24);
    ui.odpovedOtevreni(mp4);
    kdyzSeOtevre([](QDialog& d) {
        test::najdi<QLineEdit>(d, QStringLiteral("EditHranicniSnimekOD"))->setText("3");
        test::najdi<QLineEdit>(d, QStringLiteral("EditDiference"))->setText("4");
        test::najdi<QPushButton>(d, QStringLiteral("ButtonOK"))->click();
    });
    spust("OOtevritVideo");
    ASSERT_TRUE(ui.zpravy().isEmpty()) << ui.zpravy().join('\n').toStdString();
    auto* s = dynamic_cast<TFravoSekvence*>(okno->aktivImage());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(najdi<QTabWidget>("PageControlImages")->tabText(0), "Video bubliny");
    // Starting at frame 3 in steps of 4, 23 would pass frame 20, so the range stops at 19.
    ASSERT_EQ(s->seznamSouboru.size(), 5u); // 3, 7, 11, 15, 19
    // Extracted frames are named by their frame number, zero-padded to ten digits.
    EXPECT_EQ(QFileInfo(s->seznamSouboru[4]).fileName(), "0000000019.bmp");
    EXPECT_EQ(s->getIndexRef(), 2);
    EXPECT_EQ(s->diference, 4);
    // The default load folder becomes the folder the video came from.
    EXPECT_EQ(okno->vychoziAdresarLoad(), data.path());
    InvertujBarvyUV(*s);
    klikni("BitBtnUpravPodleRef");
    EXPECT_TRUE(QFileInfo::exists(s->upravenySnimek(4)));
}

TEST_F(SequenceWindowTest, TheVideoRangeDialogPreviewsTheFramesItWillExtract)
{
    const QString avi = data.filePath(QStringLiteral("film.avi"));
    // A 100-frame AVI of 16 × 12, opened directly in the dialog without the menu.
    zapisVzorovouAvi(avi, 100, 16, 12);
    TFormParametryVidea d(avi);
    const auto edit = [&](const char* jmeno) { return test::najdi<QLineEdit>(d, QLatin1String(jmeno)); };
    EXPECT_EQ(edit("EditCelkemFramu")->text(), "100");
    EXPECT_EQ(edit("EditKoncovySnimek")->text(), "100");
    d.step();
    d.step();
    d.back();
    // Starting at frame 1, two steps reach 3 and one step back returns to 2.
    EXPECT_EQ(d.aktualniSnimek(), 2);
    EXPECT_EQ(edit("EditAktFram")->text(), "2");
    d.play();
    EXPECT_TRUE(d.hraje());
    // Gives the playback timer 100 ms to advance before the pause.
    QTest::qWait(100);
    d.pause();
    EXPECT_FALSE(d.hraje());
    EXPECT_GT(d.aktualniSnimek(), 2);
    d.stop();
    EXPECT_EQ(d.aktualniSnimek(), 1);

    edit("EditDiference")->setText("10");
    d.prepocitej();
    // Ten frames from frame 1 in steps of 10 are 1, 11, …, 91.
    EXPECT_EQ(d.KoncFrame, 91);
    EXPECT_EQ(edit("EditPocetSnimku")->text(), "10");
    test::najdi<QRadioButton>(d, QStringLiteral("RadioButtonUkotvitKonec"))->click();
    // Anchored at the end, the ten frames run 10, 20, …, 100.
    EXPECT_EQ(d.PocFrame, 10);

    QFile rozbite(data.filePath(QStringLiteral("rozbite.avi")));
    rozbite.open(QIODevice::WriteOnly);
    // A file holding only the four bytes "RIFF", which the video reader cannot load.
    rozbite.write("RIFF");
    rozbite.close();
    ui.odpovedOtevreni(rozbite.fileName());
    spust("OOtevritVideo");
    EXPECT_EQ(ui.zpravy(), QStringList{"Video nelze načíst"});
    EXPECT_EQ(okno->pocetDokumentu(), 0);
}

} // namespace
} // namespace fravo::test
