/*
 * Tests how a region's track is exported over a sequence: aktualizaceOblastiVSekvenci replays the
 * reference operations on each frame and writes one text file per frame, named after that frame,
 * into the folder slozkaStopyOblasti derives from the working folder and the region index. The
 * StopaOblasti fixture writes pattern frames into a temporary source folder and opens a sequence
 * over them. ScriptedInteraction records progress windows and messages, and it can close the
 * window at a chosen step. The tests cover one and two threads, two sequences that track the same
 * index, the two refusals, and a cancel.
 */
#include "data_folder_guard.h"
#include "core/text_file.h"
#include "document/region_track.h"
#include "regions/region.h"
#include "sequence/frame_listing.h"
#include "sequence/fravo_slozka_snimku.h"
#include "sequence/region_track_update.h"
#include "sequence_fixture.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace fravo {
namespace {

class StopaOblasti : public ::testing::Test {
protected:
    std::unique_ptr<TFravoSlozkaSnimku> otevri(const QStringList& jmena)
    {
        // zapisSnimky writes pattern frames 1, 2, … in the order of jmena, so no two frame files
        // are alike.
        test::zapisSnimky(zdroj, jmena);
        TSeznamString seznam;
        for (const QString& j : jmena)
            seznam.push_back(QDir(zdroj).filePath(j));
        // Reference index 0 is the first name in jmena.
        return TFravoSlozkaSnimku::create(ui, zdroj, seznam, 0);
    }
    QStringList soubory(const QString& slozka) const
    {
        return QDir(slozka).entryList(QDir::Files, QDir::Name);
    }

    test::VlastniDatovaSlozka data;
    QTemporaryDir tmp;
    // tmp is declared above zdroj, so it is already constructed when zdroj is initialised from its
    // path.
    QString zdroj = tmp.filePath("snimky");
    test::ScriptedInteraction ui;
};

TEST_F(StopaOblasti, EveryFrameGetsItsRegionAsOneLineInTheSequencesOwnFolder)
{
    // The whole scenario runs once per thread count, and the source folder is removed at the end
    // of each pass so the next otevri starts from an empty folder.
    for (const int vlakna : {1, 2}) {
        const auto s = otevri({"a.bmp", "b.bmp", "c.bmp"});
        s->vlakna = vlakna;
        // A user's region (negative index) with an operation in it that every frame replays.
        s->vytvorObdelnikovouOblast(QStringLiteral("Moje"), 2, 2, 10, 8, -7);
        UpravJasKontrastUV(*s, 20, 1.5);
        // The expectations below pin down the folder: it is named "OI" followed by the index (here
        // "OI-7"), and it sits inside the sequence's frame folder.
        const QString slozka = slozkaStopyOblasti(s->pracovniSlozka(), -7);
        EXPECT_EQ(QDir(slozka).dirName(), QStringLiteral("OI-7"));
        EXPECT_EQ(QFileInfo(slozka).absolutePath(), QFileInfo(s->cestaKeSnimkum()).absoluteFilePath());
        // A track of an earlier run is replaced, not merged.
        QDir().mkpath(slozka);
        zapisTextovySoubor(QDir(slozka).filePath("stary.txt"), {"x"});

        // After the call, stary.txt must be gone, because only a.txt, b.txt and c.txt are
        // expected.
        ASSERT_TRUE(aktualizaceOblastiVSekvenci(*s)) << vlakna << " threads";
        EXPECT_EQ(soubory(slozka), (QStringList{"a.txt", "b.txt", "c.txt"})) << vlakna << " threads";
        // Every frame file must hold the same single line: the active region's toStr in UTF-8,
        // ended by CRLF.
        const QByteArray radek = s->getAktivniOblast()->toStr().toUtf8() + "\r\n";
        for (const QString& j : soubory(slozka))
            EXPECT_EQ(test::obsahSouboru(QDir(slozka).filePath(j)), radek) << j.toStdString();
        // The export also leaves an edited copy of each frame, yet the listing below still finds
        // just the three frames.
        for (size_t i = 0; i < s->seznamSouboru.size(); ++i)
            EXPECT_TRUE(QFileInfo::exists(s->upravenySnimek(i))) << i;
        // The frames themselves are still the only frames of the sequence.
        EXPECT_EQ(seznamSnimkuSlozky(s->cestaKeSnimkum()).size(), 3u);

        const auto okna = ui.progressy();
        ASSERT_FALSE(okna.empty());
        // The progress window has the same title as an ordinary replay.
        EXPECT_EQ(okna.back().faze.front().titulek, QStringLiteral("Duplikace úprav"));
        EXPECT_EQ(okna.back().info, QStringLiteral("Snímek 3 / 3"));
        EXPECT_TRUE(okna.back().ukoncen);
        QDir(zdroj).removeRecursively();
    }
    // Checked once after both passes: neither thread count produced a message.
    EXPECT_TRUE(ui.zpravy().isEmpty());
}

TEST_F(StopaOblasti, TwoSequencesTrackingOneIndexKeepTheirOwnFiles)
{
    const auto s1 = otevri({"a.bmp", "b.bmp"});
    const auto s2 = otevri({"a.bmp", "b.bmp"});
    for (TFravoSlozkaSnimku* s : {s1.get(), s2.get()}) {
        s->vlakna = 1;
        // Region widths 5 and 9 make the two toStr lines differ, so a mixed-up file would show.
        s->vytvorObdelnikovouOblast(QStringLiteral("Moje"), 1, 1, s == s1.get() ? 5 : 9, 6, 42);
        UpravJasKontrastUV(*s, 10, 1.0);
        ASSERT_TRUE(aktualizaceOblastiVSekvenci(*s));
    }
    // The index and frame name are the same for both, so the paths can differ only through each
    // sequence's working folder.
    const QString f1 = souborStopyOblasti(slozkaStopyOblasti(s1->pracovniSlozka(), 42), "a.bmp");
    const QString f2 = souborStopyOblasti(slozkaStopyOblasti(s2->pracovniSlozka(), 42), "a.bmp");
    EXPECT_NE(f1, f2);
    EXPECT_EQ(nactiTextovySoubor(f1), TSeznamString{s1->getAktivniOblast()->toStr()});
    EXPECT_EQ(nactiTextovySoubor(f2), TSeznamString{s2->getAktivniOblast()->toStr()});
}

TEST_F(StopaOblasti, RefusalsAndCancelWriteNothing)
{
    // Not a sequence.
    TFravoImage obrazek(ui, Bitmap(8, 8, 0x808080), QString());
    obrazek.vytvorObdelnikovouOblast(QStringLiteral("Moje"), 1, 1, 4, 4, 5);
    // A plain picture is refused with the first message, before anything is written.
    EXPECT_FALSE(aktualizaceOblastiVSekvenci(obrazek));
    // The whole picture is the same region in every frame.
    const auto s = otevri({"a.bmp", "b.bmp"});
    s->vlakna = 1;
    // With no region created, the second refusal applies: nothing is written, no index-0 folder is
    // made and no progress window opens.
    EXPECT_FALSE(aktualizaceOblastiVSekvenci(*s));
    EXPECT_EQ(ui.zpravy(), (QStringList{"Pro tuto operaci je nutno pracovat v sekvenci.",
                                        "Oblast je v sekvenci neměnná. Rozklad nemá smysl."}));
    EXPECT_FALSE(QFileInfo::exists(slozkaStopyOblasti(s->pracovniSlozka(), 0)));
    EXPECT_TRUE(ui.progressy().empty());

    // Closing the window at the first frame: an empty track, nothing half-written.
    s->vytvorObdelnikovouOblast(QStringLiteral("Moje"), 1, 1, 4, 4, 5);
    UpravJasKontrastUV(*s, 10, 1.0);
    // Closing at step 1 stops the run at the first frame: the folder already exists but holds no
    // file, and the window still ends as finished.
    ui.zavriPriKroku(1);
    EXPECT_FALSE(aktualizaceOblastiVSekvenci(*s));
    const QString slozka = slozkaStopyOblasti(s->pracovniSlozka(), 5);
    EXPECT_TRUE(QFileInfo(slozka).isDir());
    EXPECT_TRUE(soubory(slozka).isEmpty());
    EXPECT_EQ(ui.progressy().back().info, QStringLiteral("Snímek 1 / 2"));
    EXPECT_TRUE(ui.progressy().back().ukoncen);
}

} // namespace
} // namespace fravo
