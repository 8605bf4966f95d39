/*
 * Tests the document's undo history, its log of operations, the shown picture and saving. Each
 * test builds a TFravoImage over a numbered picture, drives it with pridejKPixelum, zpetUV and
 * vpredUV, and then checks popisLogu's type:value words, the counts of kept states (pocetBMP,
 * pocetBMPprev, pocetBMPnext) and single pixels. ScriptedInteraction gives scripted answers to
 * file choosers and overwrite questions, can cancel a worker at a given step, and keeps the
 * progress windows and questions it saw, so the Saving tests need no user. Each Saving test writes
 * into its own QTemporaryDir.
 */
#include "document_fixture.h"

#include "core/colour.h"
#include "core/errors.h"
#include "core/image_io.h"
#include "regions/family.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

namespace fravo {
namespace {

using test::ocislovanyObrazek;
using test::popisLogu;
using test::pridejKPixelum;

TEST(History, SixOperationsKeepFiveStatesAndTheWholeLog)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(4, 3), QStringLiteral("a.bmp"));
    for (int i = 1; i <= 6; ++i)
        pridejKPixelum(doc, TColor(i));
    EXPECT_EQ(doc.pocetBMP(), 5);
    EXPECT_EQ(doc.pocetBMPnext(), 0);
    // Only five pictures are kept, but the log keeps all six records after the opening "0". Each
    // is type 10 with its added value in slot 0.
    EXPECT_EQ(popisLogu(doc), QStringList({"0", "10:1", "10:2", "10:3", "10:4", "10:5", "10:6"}));
    // Pixel (1,1) starts at 1001, and 1+2+…+6 = 21 is added. The oldest kept state has had only
    // operations 1 and 2: 1001+3.
    EXPECT_EQ(doc.aktivBitmap().bmp.pixel(1, 1), TColor(1001 + 21));
    EXPECT_EQ(doc.stav(0).bmp.pixel(1, 1), TColor(1001 + 3)); // the oldest kept state
    EXPECT_TRUE(doc.upraveno());
}

TEST(History, UndoRedoSequencesLeaveTheLogAsTheyShould)
{
    struct Case {
        const char* nazev;
        // One letter per step, each applied in turn to a fresh document.
        const char* kroky; // o = operation, z = undo, v = redo
        QStringList log;
        int stavu;
        int dalsich;
    };
    // Worked log rules. An undo appends a type-1 record and keeps the later state for redo
    // ("ooz"). A redo removes that record again ("oozv"). A new operation after an undo drops both
    // the undone record and the undo record ("ozo"). An undo at the first state adds nothing
    // ("z").
    const Case cases[] = {
        {"operation, undo, operation drops the undone pair", "ozo", {"0", "10:2"}, 2, 0},
        {"undo then redo leaves no trace", "oozv", {"0", "10:1", "10:2"}, 3, 0},
        {"two undos and two redos restore the log", "oozzvv", {"0", "10:1", "10:2"}, 3, 0},
        {"redo at the last state does nothing", "ozvv", {"0", "10:1"}, 2, 0},
        {"undo at the first state records nothing", "z", {"0"}, 1, 0},
        {"nested undos cancel from the inside out", "oozzo", {"0", "10:3"}, 2, 0},
        {"undo keeps the later state for redo", "ooz", {"0", "10:1", "10:2", "1"}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, ocislovanyObrazek(3, 3), QStringLiteral("a.bmp"));
        int n = 0;
        // n counts only operations, so each one logs its own added value 1, 2, 3.
        for (const char* k = c.kroky; *k; ++k) {
            if (*k == 'o')
                pridejKPixelum(doc, TColor(++n));
            else if (*k == 'z')
                doc.zpetUV();
            else
                doc.vpredUV();
        }
        EXPECT_EQ(popisLogu(doc), c.log);
        EXPECT_EQ(doc.pocetBMP(), c.stavu);
        EXPECT_EQ(doc.pocetBMPnext(), c.dalsich);
    }
}

TEST(History, UndoAndRedoShowTheRightPicture)
{
    test::ScriptedInteraction ui;
    const Bitmap puvodni = ocislovanyObrazek(3, 2);
    TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
    pridejKPixelum(doc, 5);
    const Bitmap po = doc.aktivBitmap().bmp;
    doc.zpetUV();
    // The shown picture is the state's bitmap as it is, since no outline is drawn for the whole
    // image.
    EXPECT_EQ(doc.zobrazenyObraz(), puvodni); // the whole image has no outline
    doc.vpredUV();
    EXPECT_EQ(doc.zobrazenyObraz(), po);
}

TEST(History, RegionProducingRecordAddsNoStateAndRedoAfterItIsRecorded)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(5, 5), QStringLiteral("a.bmp"));
    pridejKPixelum(doc, 1);
    doc.zpetUV();
    // Recording an operation that only produces a region (logged as 36) adds no picture state, and
    // the count stays at 2.
    doc.zaznamenejOperaci(std::make_unique<TFravoOperace>(doc.getAktivniOblast(), nullptr, iDetekceHEBublin));
    EXPECT_EQ(doc.pocetBMP(), 2);
    doc.vpredUV();
    // Because a record followed the undo, the redo is appended as a type-2 record instead of
    // removing the type-1 undo record, as it does in "oozv".
    EXPECT_EQ(popisLogu(doc), QStringList({"0", "10:1", "1", "36", "2"}));
    EXPECT_EQ(doc.pocetBMPnext(), 0);
}

TEST(History, EditingRegionsBetweenUndoAndRedoStillRemovesTheUndoRecord)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(5, 5), QStringLiteral("a.bmp"));
    pridejKPixelum(doc, 1);
    doc.zpetUV();
    // Making a region records nothing in the log, so the redo below still removes the undo record.
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 1, 1, 2, 2, -1);
    doc.vpredUV();
    EXPECT_EQ(popisLogu(doc), QStringList({"0", "10:1"}));
    // The region drawn in the earlier state was carried forward into the later one.
    ASSERT_NE(doc.getAktivniOblast(), nullptr);
    EXPECT_EQ(doc.getAktivniOblast()->getNazev(), QStringLiteral("R"));
}

TEST(History, OperationOutsideThePictureGrowsItAndTheWholeImageRegion)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(4, 4), QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 2, 6, 5, -1);
    // The rectangle reaches past the 4×4 picture to (6,5), so the operation grows the picture to
    // 7×6. Pixels outside the old picture start at 0 before the added 1.
    pridejKPixelum(doc, 1);
    const Bitmap& b = doc.aktivBitmap().bmp;
    ASSERT_EQ(b.sirka(), 7);
    ASSERT_EQ(b.vyska(), 6);
    EXPECT_EQ(b.pixel(6, 5), TColor(1));    // new area, black before the operation
    EXPECT_EQ(b.pixel(0, 0), TColor(0));    // outside the region: unchanged
    // (3,3) was 3003 and gains 1.
    EXPECT_EQ(b.pixel(3, 3), TColor(3004)); // inside, old content + 1
    const auto cely = TFravoImage::getOblastCelehoSnimku(doc.aktivBitmap());
    EXPECT_EQ(cely->KoncX(), 6);
    EXPECT_EQ(cely->KoncY(), 5);
    // The earlier state keeps its own whole-image region, which still ends at column 3.
    EXPECT_EQ(TFravoImage::getOblastCelehoSnimku(doc.stav(0))->KoncX(), 3);
}

TEST(History, CancelledWorkerKeepsTheStateAndLeavesTheRestUnchanged)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(4, 3), QStringLiteral("a.bmp"));
    // The worker is cancelled at step 6. The region's rows are 4 wide and run in raster order, so
    // all of row 0 and the first two pixels of row 1 get done.
    ui.zavriPriKroku(6);
    pridejKPixelum(doc, 100);
    // A cancelled run still adds its state: the original and the partly done one.
    EXPECT_EQ(doc.pocetBMP(), 2);
    const Bitmap& b = doc.aktivBitmap().bmp;
    int zmeneno = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            zmeneno += b.pixel(x, y) == TColor(y * 1000 + x + 100);
    EXPECT_EQ(zmeneno, 6);
    EXPECT_EQ(b.pixel(1, 1), TColor(1001 + 100)); // the 6th pixel in raster order is processed
    EXPECT_EQ(b.pixel(2, 1), TColor(1002));
    ASSERT_EQ(ui.progressy().size(), 1u);
    // The one progress window opened for the run must be closed even though the run was cancelled.
    EXPECT_TRUE(ui.progressy()[0].ukoncen);
    EXPECT_TRUE(doc.upraveno());
}

TEST(History, WithoutProgressWindowsNoneIsOpened)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(4, 3), QStringLiteral("a.bmp"));
    // Without progress windows the operation still covers every pixel: (3,2) goes from 2003 to
    // 2004.
    doc.nastavZobrazDilciProgress(false);
    pridejKPixelum(doc, 1);
    EXPECT_TRUE(ui.progressy().empty());
    EXPECT_EQ(doc.aktivBitmap().bmp.pixel(3, 2), TColor(2004));
}

TEST(History, ManyOperationsKeepFivePicturesAndFreeEveryRegion)
{
    test::ScriptedInteraction ui;
    std::weak_ptr<TOblast> prvni;
    {
        TFravoImage doc(ui, ocislovanyObrazek(8, 8), QStringLiteral("a.bmp"));
        doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 1, 1, 5, 5, -1);
        prvni = doc.aktivBitmap().listOblasti.back();
        // An operation drops the states ahead of the active one and adds one, keeping
        // five at most; an undo only moves back.
        int stavu = 1;
        int aktivni = 0;
        for (int i = 0; i < 100; ++i) {
            pridejKPixelum(doc, 1);
            // Model of the counts: an operation keeps the states up to the active one, adds one
            // and caps the total at five. For example, 3 states with the active one at index 1
            // (after an undo) become 3, with the new one active at index 2.
            stavu = std::min(aktivni + 2, 5);
            aktivni = stavu - 1;
            // i = 3, 10, 17, … put in an undo, so the active index regularly falls behind the last
            // state.
            if (i % 7 == 3) {
                doc.zpetUV();
                --aktivni;
            }
            ASSERT_EQ(doc.pocetBMP(), stavu) << "after operation " << i;
            ASSERT_EQ(doc.pocetBMPprev(), aktivni) << "after operation " << i;
        }
        EXPECT_EQ(doc.pocetBMP(), 5);
        EXPECT_EQ(doc.pocetBMPnext(), 0);
        // The region made before the loop lives on although its state was dropped long ago; the
        // weak pointer shows the log still holds it.
        EXPECT_FALSE(prvni.expired()); // the log still refers to it
    }
    // Once the document is destroyed nothing holds the region any more.
    EXPECT_TRUE(prvni.expired());
}

TEST(History, OutlineOfTheActiveRegionIsInvertedOnTheShownPictureOnly)
{
    test::ScriptedInteraction ui;
    Bitmap b(6, 6, 0x102030);
    TFravoImage doc(ui, b, QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 1, 1, 4, 4, -1);
    const Bitmap& z = doc.zobrazenyObraz();
    // The rectangle's outline pixels, (1,1) at a corner and (4,2) on the right edge, are inverted
    // on the shown picture.
    EXPECT_EQ(z.pixel(1, 1), inverzniBarva(0x102030));
    EXPECT_EQ(z.pixel(4, 2), inverzniBarva(0x102030));
    EXPECT_EQ(z.pixel(2, 2), TColor(0x102030));
    EXPECT_EQ(z.pixel(0, 0), TColor(0x102030));
    // The state's own bitmap stays equal to the input, so the outline exists only on the shown
    // copy.
    EXPECT_EQ(doc.aktivBitmap().bmp, b);
}

class Saving : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Full path of a file name inside this test's temporary directory.
    QString cesta(const char* jmeno) const { return dir.filePath(QString::fromLatin1(jmeno)); }
};

TEST_F(Saving, AsksForThePathOnceThenSavesWithoutAsking)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(3, 3), cesta("zdroj.bmp"));
    // The scripted chooser answer gives the path without an extension and 0, and the save ends up
    // as "cil.bmp".
    ui.odpovedSoubor({cesta("cil"), 0});
    pridejKPixelum(doc, 1);
    ASSERT_TRUE(doc.ulozit(false));
    EXPECT_EQ(doc.cestaCil(), cesta("cil.bmp"));
    EXPECT_FALSE(doc.upraveno());
    EXPECT_EQ(nactiObrazek(cesta("cil.bmp")), doc.aktivBitmap().bmp);
    pridejKPixelum(doc, 1);
    // A save without asking reuses the stored target path, so the chooser is not shown again.
    ASSERT_TRUE(doc.ulozit(false)); // no answer is scripted: asking would fail
    EXPECT_EQ(nactiObrazek(cesta("cil.bmp")), doc.aktivBitmap().bmp);
}

TEST_F(Saving, CancelledChooserOrQuestionSavesNothing)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(3, 3), cesta("zdroj.bmp"));
    doc.nastavUpraveno();
    // With no answer scripted the chooser counts as cancelled: ulozit returns false and the
    // document stays modified.
    EXPECT_FALSE(doc.ulozit(true)); // nothing scripted: the chooser is cancelled
    EXPECT_TRUE(doc.upraveno());

    ulozObrazek(cesta("cil.jpg"), Bitmap(1, 1), true);
    ui.odpovedSoubor({cesta("cil.jpg"), 1});
    // The file already exists, and this scripted answer refuses to write. The question text quotes
    // the chosen path.
    ui.odpovedExistence(false, true);
    EXPECT_FALSE(doc.ulozit(true));
    EXPECT_EQ(ui.otazky().back(), QStringLiteral("Soubor \"") + cesta("cil.jpg") + QStringLiteral("\" už existuje."));
    EXPECT_TRUE(doc.upraveno());
}

TEST_F(Saving, KeepBothWritesUnderAFreeName)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(3, 3), cesta("zdroj.bmp"));
    ulozObrazek(cesta("cil.bmp"), Bitmap(1, 1), true);
    ui.odpovedSoubor({cesta("cil.bmp"), 0});
    // This answer keeps both files: the old 1×1 picture stays and the document is written to
    // "cil_n.bmp".
    ui.odpovedExistence(true, false);
    ASSERT_TRUE(doc.ulozit(true));
    EXPECT_EQ(nactiObrazek(cesta("cil.bmp")).sirka(), 1);
    EXPECT_EQ(nactiObrazek(cesta("cil_n.bmp")), doc.aktivBitmap().bmp);
}

TEST_F(Saving, FailedWriteReportsAndKeepsUpraveno)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(3, 3), cesta("zdroj.bmp"));
    doc.nastavUpraveno();
    doc.nastavCestuCil(cesta("chybi/cil.bmp"));
    // A target in a directory that does not exist makes ulozit throw ChybaSouboru instead of
    // returning false, and the document stays modified.
    EXPECT_THROW(doc.ulozit(false), ChybaSouboru);
    EXPECT_TRUE(doc.upraveno());
}

} // namespace
} // namespace fravo
