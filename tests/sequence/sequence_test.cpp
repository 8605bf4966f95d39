/*
 * Tests sequences of frames: folder listing, copying the chosen frames into a working folder,
 * replaying the reference frame's recorded operations on every frame with one or several threads,
 * cancelling part way, saving as an image folder or as AVI, changing the reference frame, and
 * opening a video as a sequence. Expected pictures come from samostatne, which runs the same
 * dveOperace on one picture in its own TFravoImage. The Sekvence fixture keeps a temporary source
 * folder. Its ScriptedInteraction is given queued answers before each call, and it records
 * questions, messages and progress windows.
 */
#include "core/errors.h"
#include "data_folder_guard.h"
#include "regions/region.h"
#include "sequence/fravo_slozka_snimku.h"
#include "sequence/fravo_video.h"
#include "sequence/frame_listing.h"
#include "sequence/video_reader.h"
#include "sequence_fixture.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace fravo {
namespace {

// Reduces paths to file names so lists can be compared without the working-folder prefix.
QStringList jmena(const TSeznamString& cesty)
{
    QStringList j;
    for (const QString& c : cesty)
        j.push_back(QFileInfo(c).fileName());
    return j;
}

// The result of the procedure on one picture opened on its own.
Bitmap samostatne(const QString& snimek)
{
    // A separate interaction object keeps this reference run out of the fixture's recorded
    // progress windows and questions.
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, nactiObrazek(snimek), snimek);
    test::dveOperace(doc);
    return doc.aktivBitmap().bmp;
}

class Sekvence : public ::testing::Test {
protected:
    // Builds paths only; the frames must already have been written into zdroj.
    std::unique_ptr<TFravoSlozkaSnimku> otevri(const QStringList& vyber, int indexRef)
    {
        TSeznamString seznam;
        for (const QString& j : vyber)
            seznam.push_back(QDir(zdroj).filePath(j));
        return TFravoSlozkaSnimku::create(ui, zdroj, seznam, indexRef);
    }

    test::VlastniDatovaSlozka data;
    QTemporaryDir tmp;
    QString zdroj = tmp.filePath("snimky");
    test::ScriptedInteraction ui;
};

TEST_F(Sekvence, FolderListingTakesFramesByNameOnly)
{
    // Two things are not frames: the directory named x.bmp and the .txt file. The expected order
    // puts b.JPG before B2.bmp and c.png, so the sorting ignores case.
    test::zapisSnimky(zdroj, {"c.png", "b.JPG", "a.bmp", "B2.bmp"});
    QDir(zdroj).mkdir("x.bmp");
    QFile t(QDir(zdroj).filePath("poznamka.txt"));
    t.open(QIODevice::WriteOnly);
    EXPECT_EQ(jmena(seznamSnimkuSlozky(zdroj)), (QStringList{"a.bmp", "b.JPG", "B2.bmp", "c.png"}));
    // An empty path yields an empty list.
    EXPECT_TRUE(seznamSnimkuSlozky(QString()).empty());
}

TEST_F(Sekvence, ChosenFramesAreCopiedAndTheReferenceIndexFollowsTheChoice)
{
    test::zapisSnimky(zdroj, {"a.bmp", "b.bmp", "c.bmp"});
    QString pracovni;
    {
        // Choosing b and c with reference 1 makes c.bmp the reference, which is pattern frame 3. A
        // folder sequence reports diference −1.
        const auto s = otevri({"b.bmp", "c.bmp"}, 1);
        pracovni = s->cestaKeSnimkum();
        EXPECT_EQ(QDir(pracovni).dirName(), "~1");
        EXPECT_EQ(jmena(s->seznamSouboru), (QStringList{"b.bmp", "c.bmp"}));
        EXPECT_EQ(s->getIndexRef(), 1);
        EXPECT_EQ(s->diference, -1);
        EXPECT_EQ(s->aktivBitmap().bmp, test::vzorSnimku(3, 24, 16));
        EXPECT_EQ(s->cestaZdroj(), zdroj);
        s->vlakna = 1;
        // The replay must succeed even with no recorded operation.
        ASSERT_TRUE(s->upravitPodleReferencniho());
    }
    // Once the document is destroyed at the end of the scope, its working folder and any data
    // subfolder must be gone.
    EXPECT_FALSE(QFileInfo::exists(pracovni)) << "the working folder goes with the document";
    EXPECT_TRUE(data.slozky().isEmpty());
}

TEST_F(Sekvence, TheReferenceProcedureOnEveryFrameEqualsItOnEachPictureOnItsOwn)
{
    // Reference 2 is b.bmp, the middle of the five frames.
    test::zapisSnimky(zdroj, {"a.bmp", "ax.bmp", "b.bmp", "c.bmp", "d.bmp"});
    const auto s = otevri({"a.bmp", "ax.bmp", "b.bmp", "c.bmp", "d.bmp"}, 2);
    test::dveOperace(*s);

    std::vector<QByteArray> jednoVlakno;
    // The 3-thread pass must reproduce, byte for byte, the files the 1-thread pass wrote.
    for (const int vlakna : {1, 3}) {
        s->vlakna = vlakna;
        ASSERT_TRUE(s->upravitPodleReferencniho());
        for (size_t i = 0; i < s->seznamSouboru.size(); ++i) {
            // "a" and "ax" are both frames: neither's result may land on the other.
            EXPECT_EQ(nactiObrazek(s->upravenySnimek(i)), samostatne(s->seznamSouboru[i])) << i;
            // The replay writes separate edited files; the copied frames keep their original
            // patterns.
            EXPECT_EQ(nactiObrazek(s->seznamSouboru[i]), test::vzorSnimku(int(i) + 1, 24, 16)) << i;
            if (vlakna == 1)
                jednoVlakno.push_back(test::obsahSouboru(s->upravenySnimek(i)));
            else
                EXPECT_EQ(test::obsahSouboru(s->upravenySnimek(i)), jednoVlakno[i]) << "thread count changed frame " << i;
        }
    }
    const auto okna = ui.progressy();
    ASSERT_FALSE(okna.empty());
    const test::ProgressRecord& posledni = okna.back();
    EXPECT_TRUE(posledni.dvojity);
    ASSERT_FALSE(posledni.faze.empty());
    EXPECT_EQ(posledni.faze[0].titulek, "Duplikace úprav");
    EXPECT_EQ(posledni.maximum, 5);
    // Five frames, each with two operations, give 5 + 10 = 15 steps, while the bar maximum stays
    // at the frame count, 5.
    EXPECT_EQ(posledni.kroky, 5 + 5 * 2) << "a step per frame and per operation, also on threads";
    EXPECT_TRUE(posledni.ukoncen);
}

TEST_F(Sekvence, ACancelKeepsTheFramesFinishedBeforeIt)
{
    test::zapisSnimky(zdroj, {"a.bmp", "b.bmp", "c.bmp", "d.bmp"});
    const auto s = otevri({"a.bmp", "b.bmp", "c.bmp", "d.bmp"}, 0);
    test::dveOperace(*s);
    s->vlakna = 1;
    // Steps run frame, operation, operation: frame 0 takes steps 1–3 and frame 1 takes steps 4–6.
    // Closing at step 5 leaves only frame 0 written.
    ui.zavriPriKroku(5); // frame 2's second operation
    EXPECT_FALSE(s->upravitPodleReferencniho());
    EXPECT_TRUE(QFileInfo::exists(s->upravenySnimek(0)));
    EXPECT_FALSE(QFileInfo::exists(s->upravenySnimek(1)));
    EXPECT_FALSE(QFileInfo::exists(s->upravenySnimek(3)));

    s->vlakna = 2;
    // With two threads, closing at the first step still returns false and leaves the window marked
    // finished.
    ui.zavriPriKroku(1);
    EXPECT_FALSE(s->upravitPodleReferencniho());
    EXPECT_TRUE(ui.progressy().back().ukoncen);
}

TEST_F(Sekvence, SavingToAFolderAsksAboutNamesTakenAndNeverTouchesTheOriginals)
{
    test::zapisSnimky(zdroj, {"a.bmp", "b.bmp"});
    const auto s = otevri({"a.bmp", "b.bmp"}, 0);
    s->vlakna = 1;
    test::dveOperace(*s);
    const QString cil = tmp.filePath("vysledky");
    QDir().mkpath(cil);

    // The queued answers are consumed in order by the save dialogs: first the type, then the
    // folder.
    ui.odpovedTypUlozeni(TTypUlozeniSekvence::TUSSlozkaObrazku);
    ui.odpovedSlozka(cil);
    ASSERT_TRUE(s->ulozit(true));
    EXPECT_FALSE(s->upraveno());
    EXPECT_TRUE(ui.otazky().isEmpty());
    EXPECT_EQ(nactiObrazek(QDir(cil).filePath("b.bmp")), samostatne(QDir(zdroj).filePath("b.bmp")));

    // "Uložit" again: the same folder, no question, overwritten.
    s->nastavUpraveno();
    ASSERT_TRUE(s->ulozit(false));
    EXPECT_TRUE(ui.otazky().isEmpty());
    EXPECT_EQ(QDir(cil).entryList(QDir::Files), (QStringList{"a.bmp", "b.bmp"}));

    struct Pripad {
        bool ok, prepisovat, uspech;
        QStringList soubory;
    };
    // odpovedExistence(ok, prepisovat) answers the name-clash question. ok with overwrite replaces
    // the files. ok without overwrite keeps both and adds files with the _n suffix. Not ok
    // cancels, returns false and leaves the document modified. The cancel case still sees the _n
    // files left by the row before it.
    const Pripad pripady[] = {
        {true, true, true, {"a.bmp", "b.bmp"}},                              // Přepsat
        {true, false, true, {"a.bmp", "a_n.bmp", "b.bmp", "b_n.bmp"}},       // Zachovat obojí
        {false, true, false, {"a.bmp", "a_n.bmp", "b.bmp", "b_n.bmp"}},      // Storno
    };
    for (const Pripad& p : pripady) {
        s->nastavUpraveno();
        ui.odpovedTypUlozeni(TTypUlozeniSekvence::TUSSlozkaObrazku);
        ui.odpovedSlozka(cil);
        ui.odpovedExistence(p.ok, p.prepisovat);
        EXPECT_EQ(s->ulozit(true), p.uspech);
        EXPECT_EQ(s->upraveno(), !p.uspech);
        // The question quotes the folder with a trailing slash.
        EXPECT_EQ(ui.otazky().back(), "Složka \"" + cil + "/\" již obsahuje soubory stejných názvů.");
        EXPECT_EQ(QDir(cil).entryList(QDir::Files, QDir::Name), p.soubory);
    }

    // Into the source folder with "Přepsat": the user's frames stay as they were.
    ui.odpovedTypUlozeni(TTypUlozeniSekvence::TUSSlozkaObrazku);
    // Saving into the source folder with "Přepsat" still leaves a.bmp as pattern 1, and an a_n.bmp
    // file is present there.
    ui.odpovedSlozka(zdroj);
    ui.odpovedExistence(true, true);
    ASSERT_TRUE(s->ulozit(true));
    EXPECT_EQ(nactiObrazek(QDir(zdroj).filePath("a.bmp")), test::vzorSnimku(1, 24, 16));
    EXPECT_TRUE(QFileInfo::exists(QDir(zdroj).filePath("a_n.bmp")));
}

// The first save queues no number answer, so the difference question counts as cancelled: nothing
// is written and the document stays modified. With 3, the test expects each of the 3 frames six
// times at 60 fps, and ".avi" is appended to the target. Video frame n therefore comes from
// sequence frame (n−1)/6; for n = 1, 6, 11, 16 that is 0, 0, 1, 2.
TEST_F(Sekvence, SavingAFolderSequenceAsAviAsksForTheDifference)
{
    test::zapisSnimky(zdroj, {"a.bmp", "b.bmp", "c.bmp"});
    const auto s = otevri({"a.bmp", "b.bmp", "c.bmp"}, 1);
    s->vlakna = 2;
    test::dveOperace(*s);
    const QString avi = tmp.filePath("film");

    // The difference question cancelled: nothing written, still modified.
    ui.odpovedTypUlozeni(TTypUlozeniSekvence::TUSAVI);
    ui.odpovedSoubor({avi, 0});
    EXPECT_FALSE(s->ulozit(true));
    EXPECT_TRUE(s->upraveno());
    EXPECT_FALSE(QFileInfo::exists(avi + ".avi"));
    EXPECT_EQ(ui.dotazyNaCislo(), QStringList{"Zadej deferenci mezi snímky:"});

    ui.odpovedTypUlozeni(TTypUlozeniSekvence::TUSAVI);
    ui.odpovedSoubor({avi, 0});
    ui.odpovedCislo(3);
    ASSERT_TRUE(s->ulozit(true));
    EXPECT_EQ(s->diference, 3);
    EXPECT_EQ(s->cestaCil(), avi + ".avi");
    VideoReader video(avi + ".avi");
    ASSERT_EQ(video.pocetSnimku(), 3 * 6);
    EXPECT_DOUBLE_EQ(video.snimkovaFrekvence(), 60.0);
    for (int n = 1; n <= 18; n += 5)
        EXPECT_EQ(video.snimek(n), samostatne(s->seznamSouboru[size_t((n - 1) / 6)])) << n;
}

TEST_F(Sekvence, ACancelledReplayDuringASaveWritesNothingAndSaysSo)
{
    test::zapisSnimky(zdroj, {"a.bmp", "b.bmp"});
    const auto s = otevri({"a.bmp", "b.bmp"}, 0);
    s->vlakna = 1;
    test::dveOperace(*s);
    const QString cil = tmp.filePath("vysledky");
    ui.odpovedTypUlozeni(TTypUlozeniSekvence::TUSSlozkaObrazku);
    ui.odpovedSlozka(cil);
    // Step 4 falls inside the replay the save runs first. Nothing reaches the target folder, and
    // the message says so.
    ui.zavriPriKroku(4);
    EXPECT_FALSE(s->ulozit(true));
    EXPECT_TRUE(s->upraveno());
    EXPECT_TRUE(QDir(cil).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(ui.zpravy().back(), "Úprava snímků byla přerušena, nic nebylo uloženo.");
}

// Each case opens a fresh sequence with reference 1. Picking the same frame leaves the log at its
// head plus two operations. Picking frame 0 replays the history onto it: uncancelled, the new log
// has its head plus 2 records; closed at step 2, it has its head plus 1. The head's type must be
// iNeni. The user's region family −7 must survive in every case.
TEST_F(Sekvence, ChangingTheReferenceReplaysTheHistoryAndKeepsTheUsersRegions)
{
    test::zapisSnimky(zdroj, {"a.bmp", "b.bmp", "c.bmp"});
    struct Pripad {
        int zavriPri; // 0: not cancelled
        int operaci;  // records in the new log besides its head
    };
    for (const Pripad p : {Pripad{0, 2}, Pripad{2, 1}}) {
        const auto s = otevri({"a.bmp", "b.bmp", "c.bmp"}, 1);
        test::dveOperace(*s);
        TOblast* ruka = s->vytvorObdelnikovouOblast(QStringLiteral("Ruka"), 1, 1, 5, 5, -7);
        TRodina* rodinaRuky = ruka->rodina();

        ui.odpovedRefSnimek(1); // the current one: nothing changes
        s->zmenaReferencnihoSnimku();
        EXPECT_EQ(s->log().size(), 3u);

        ui.odpovedRefSnimek(0);
        ui.zavriPriKroku(p.zavriPri);
        s->zmenaReferencnihoSnimku();
        EXPECT_EQ(s->getIndexRef(), 0);
        EXPECT_EQ(s->log().size(), size_t(1 + p.operaci));
        EXPECT_EQ(s->log()[0].typOperace, iNeni);
        if (p.zavriPri == 0) {
            EXPECT_EQ(s->aktivBitmap().bmp, samostatne(s->seznamSouboru[0]));
        }
        const auto& oblasti = s->aktivBitmap().listOblasti;
        EXPECT_TRUE(std::any_of(oblasti.begin(), oblasti.end(), [&](const auto& o) { return o->rodina() == rodinaRuky; }))
            << "cancel at " << p.zavriPri;
        EXPECT_TRUE(s->zobrazDilciProgress());
    }
}

// Frames 1 to 10 in steps of 3 give 1, 4, 7, 10. The test's comment puts the middle at 6 and
// expects frame 7, at index 2. Frame files get ten-digit zero-padded names, diference takes the
// step, and the source is the video path.
TEST_F(Sekvence, AVideoSequenceTakesTheExtractedFrameNearestTheMiddleAsReference)
{
    const QString avi = tmp.filePath("proud.avi");
    test::zapisVzorovouAvi(avi, 10, 20, 12);
    const auto v = TFravoVideo::create(ui, avi, 1, 10, 3); // 1, 4, 7, 10; middle 6 → 7
    EXPECT_EQ(jmena(v->seznamSouboru),
              (QStringList{"0000000001.bmp", "0000000004.bmp", "0000000007.bmp", "0000000010.bmp"}));
    EXPECT_EQ(v->getIndexRef(), 2);
    EXPECT_EQ(v->aktivBitmap().bmp, test::vzorSnimku(7, 20, 12));
    EXPECT_EQ(v->diference, 3);
    EXPECT_EQ(v->cestaZdroj(), avi);

    QFile prazdny(tmp.filePath("prazdne.avi"));
    prazdny.open(QIODevice::WriteOnly);
    prazdny.close();
    const QStringList pred = data.slozky();
    // An empty file must throw ChybaVidea without adding a data folder.
    EXPECT_THROW(TFravoVideo::create(ui, prazdny.fileName(), 1, 10, 1), ChybaVidea);
    EXPECT_EQ(data.slozky(), pred);
}

} // namespace
} // namespace fravo
