/*
 * Tests how a document makes, draws, deletes, looks up, copies and exports regions. Making a
 * region adds a family and a region in the active state only, and records nothing in the log. A
 * free-hand outline is built from oznacUsecku segments, then closed and checked by
 * vytvorHraniceVolneOblasti or filled by vytvorVnitrekVolneOblasti. The region-list tests write
 * and read text files in a temporary directory, one region per line in the same text form toStr
 * gives.
 */
#include "document_fixture.h"

#include "core/colour.h"
#include "core/constants.h"
#include "core/errors.h"
#include "core/text_file.h"
#include "regions/family.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace fravo {
namespace {

using test::ocislovanyObrazek;
using test::pridejKPixelum;

TSeznamBodu body(const TOblast& o)
{
    TSeznamBodu b;
    int32_t X = -1, Y = -1, J = -1;
    for (;;) {
        // Starting from -1 cursors, each call moves X, Y and J to the next point. J becomes -2
        // once no point is left.
        o.vratNasledujiciBodOblasti(X, Y, J);
        if (J == -2)
            return b;
        b.push_back({X, Y});
    }
}

TEST(RegionEditing, CreationMakesAnActiveFamilyInTheCurrentStateOnly)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(20, 20), QStringLiteral("a.bmp"));
    pridejKPixelum(doc, 1);
    doc.vytvorKruhOblast(QStringLiteral("K"), 10, 10, -3, 4);
    ASSERT_EQ(doc.listRodin().size(), 2u);
    // Family index -3 appears as 3 in the full name.
    EXPECT_EQ(doc.aktivRodina()->getCelyNazev(), QStringLiteral("3-K"));
    EXPECT_FALSE(doc.aktivRodina()->celySnimek());
    EXPECT_EQ(doc.aktivBitmap().listOblasti.size(), 2u);
    // The older state still holds only the whole-image region, because the circle went into the
    // active state alone.
    EXPECT_EQ(doc.stav(0).listOblasti.size(), 1u);
    EXPECT_EQ(doc.log().size(), 2u); // nothing recorded
    EXPECT_EQ(doc.getAktivniOblast()->toStr(), QStringLiteral("o:-3:K:e:10:10:4:4:0:"));

    doc.NastavOblastCelySnimek();
    EXPECT_TRUE(doc.aktivRodina()->celySnimek());
}

TEST(RegionEditing, SlopedLineCrossesThePicture)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(100, 50), QStringLiteral("a.bmp"));
    TOblast* o = doc.vytvorOblastSklon(GpiD / 4, 10, 10, QStringLiteral("S"), -1);
    TSeznamBodu b = body(*o);
    // Slope π/4 through (10,10) is the diagonal y = x. On a 100×50 picture it leaves through the
    // bottom, giving (0,0)…(49,49), 50 points.
    EXPECT_EQ(b.front(), (TBod{0, 0}));
    EXPECT_EQ(b.back(), (TBod{49, 49}));
    EXPECT_EQ(b.size(), 50u);

    // Slope π through (30,7) is horizontal, so it covers all 100 columns of row 7.
    o = doc.vytvorOblastSklon(GpiD, 30, 7, QStringLiteral("V"), -2);
    b = body(*o);
    EXPECT_EQ(b.size(), 100u);
    EXPECT_EQ(b.front(), (TBod{0, 7}));
    EXPECT_EQ(b.back(), (TBod{99, 7}));
}

TEST(RegionEditing, FreeHandOutlineClosesOnACrossingAndDropsTheTrailBefore)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(30, 30, 0x101010), QStringLiteral("a.bmp"));
    // The stroke is not closed yet, so false; the part from (2,5) up to the later crossing is what
    // gets cut off.
    EXPECT_FALSE(doc.oznacUsecku(2, 5, 10, 5));  // a tail that will be dropped
    EXPECT_FALSE(doc.oznacUsecku(10, 5, 10, 12));
    EXPECT_FALSE(doc.oznacUsecku(10, 12, 5, 12));
    EXPECT_FALSE(doc.oznacUsecku(5, 12, 5, 8));
    EXPECT_EQ(doc.zobrazenyObraz().pixel(10, 8), inverzniBarva(0x101010)); // shown while drawing
    // The last segment crosses the first one at (5,5), so the outline closes there. It starts at
    // the crossing and ends at (5,6), the point just before it.
    EXPECT_TRUE(doc.oznacUsecku(5, 8, 5, 2)); // crosses the tail at (5, 5)
    EXPECT_EQ(doc.gHranice().front(), (TBod{5, 5}));
    EXPECT_EQ(doc.gHranice().back(), (TBod{5, 6}));

    TOblast* o = doc.vytvorVnitrekVolneOblasti(QStringLiteral("V"), -1);
    // Making the region uses up the outline, so drawing starts fresh afterwards.
    EXPECT_TRUE(doc.gHranice().empty());
    EXPECT_TRUE(o->jeBodPrvkemOblasti(7, 8));
    // (3,5) lies on the dropped tail, which is not part of the closed shape.
    EXPECT_FALSE(o->jeBodPrvkemOblasti(3, 5));
}

TEST(RegionEditing, PenTrailIsNotACrossing)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(30, 30), QStringLiteral("a.bmp"));
    EXPECT_FALSE(doc.oznacUsecku(0, 0, 8, 0));
    EXPECT_FALSE(doc.oznacUsecku(8, 0, 4, 0)); // back over its own last pixels
    // Points (0,0)…(8,0) are kept, 9 in all; going back over the pen's own last pixels adds
    // nothing and is not taken as a crossing.
    EXPECT_EQ(doc.gHranice().size(), 9u);
}

TEST(RegionEditing, ClosingSegmentThatCrossesTheOutlineIsRefused)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(30, 30), QStringLiteral("a.bmp"));
    // A "C" whose closing segment from (20, 2) back to (20, 20) runs along its own
    // middle stroke at x = 20.
    doc.oznacUsecku(20, 20, 2, 20);
    doc.oznacUsecku(2, 20, 2, 10);
    doc.oznacUsecku(2, 10, 20, 10);
    doc.oznacUsecku(20, 10, 20, 8);
    doc.oznacUsecku(20, 8, 2, 8);
    doc.oznacUsecku(2, 8, 2, 2);
    doc.oznacUsecku(2, 2, 20, 2);
    // The closing segment would run along the stroke at x = 20, so the outline is refused, the
    // message "Nepovolená oblast" is shown and the outline is cleared.
    EXPECT_FALSE(doc.vytvorHraniceVolneOblasti());
    EXPECT_EQ(ui.zpravy(), QStringList({QStringLiteral("Nepovolená oblast")}));
    EXPECT_TRUE(doc.gHranice().empty());

    doc.oznacUsecku(5, 5, 15, 5);
    doc.oznacUsecku(15, 5, 15, 15);
    doc.oznacUsecku(15, 15, 5, 15);
    // This open U closes with a segment from (5,15) back to (5,5), so the outline ends at (5,6),
    // one point before its start.
    EXPECT_TRUE(doc.vytvorHraniceVolneOblasti());
    EXPECT_EQ(doc.gHranice().back(), (TBod{5, 6}));
}

TEST(RegionEditing, DeletingFamiliesReportsWhyNot)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(10, 10), QStringLiteral("a.bmp"));
    // The whole-image family can never be deleted.
    EXPECT_EQ(doc.zrusAktivniRodinu(), TFravoImage::zrusenoCelySnimek);

    doc.vytvorObdelnikovouOblast(QStringLiteral("Pouzita"), 1, 1, 4, 4, -1);
    pridejKPixelum(doc, 1);
    // A family whose region the log refers to is refused and stays in the list.
    EXPECT_EQ(doc.zrusAktivniRodinu(), TFravoImage::zrusenoPouzita);
    EXPECT_EQ(doc.listRodin().size(), 2u);

    std::weak_ptr<TOblast> volna;
    doc.vytvorObdelnikovouOblast(QStringLiteral("Volna"), 2, 2, 3, 3, -2);
    volna = doc.aktivBitmap().listOblasti.back();
    doc.NastavOblastCelySnimek();
    pridejKPixelum(doc, 1); // carried into the next state, still unused by the log
    doc.zmenaAktivniRodiny(volna.lock()->rodina());
    // An unused family is deleted from every state it was carried into, and the whole image
    // becomes active again.
    EXPECT_EQ(doc.zrusAktivniRodinu(), TFravoImage::zrusenoOk);
    EXPECT_TRUE(volna.expired());
    EXPECT_EQ(doc.listRodin().size(), 2u);
    EXPECT_TRUE(doc.aktivRodina()->celySnimek());
}

TEST(RegionEditing, LookupsByObtainedIndex)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(20, 20), QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("A"), 1, 1, 4, 4, 7);
    const auto a = doc.getAktivniOblast();

    TRodina cizi(QStringLiteral("A"), 7, false);
    // A copy under a different family object with the same name "A" and index 7 resolves to the
    // existing region, and no family is added.
    const auto stejna = doc.getObtainedOblast(*a->newKopie(&cizi));
    EXPECT_EQ(stejna, a);
    EXPECT_EQ(doc.listRodin().size(), 2u);

    TRodina jina(QStringLiteral("B"), 9, false);
    const auto zdroj = a->newKopie(&jina);
    // A family index not seen before (9) makes a new region in a new, now active family;
    // getOblastDleOI later finds it from the source region.
    const auto nova = doc.getObtainedOblast(*zdroj);
    EXPECT_NE(nova, zdroj);
    EXPECT_EQ(nova->getObtainedIndex(), 9);
    EXPECT_EQ(doc.aktivRodina(), nova->rodina());
    EXPECT_EQ(doc.listRodin().size(), 3u);
    EXPECT_EQ(doc.getOblastDleOI(zdroj), nova);
}

TEST(RegionEditing, CopyTheActiveRegionIntoABitmap)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(10, 10), QStringLiteral("a.bmp"));
    Bitmap cil;
    ASSERT_TRUE(doc.zkopirujOblastDoBMP(cil));
    // With the whole image active the copy is the full bitmap.
    EXPECT_EQ(cil, doc.aktivBitmap().bmp);

    doc.vytvorKruhOblast(QStringLiteral("K"), 5, 5, -1, 2);
    ASSERT_TRUE(doc.zkopirujOblastDoBMP(cil));
    ASSERT_EQ(cil.sirka(), 5);
    ASSERT_EQ(cil.vyska(), 5);
    // The circle about (5,5) gives a 5×5 box whose corner is picture point (3,3): box (2,2) is
    // pixel (5,5) = 5005, and box (0,2) is pixel (3,5) = 5003.
    EXPECT_EQ(cil.pixel(2, 2), TColor(5005));
    EXPECT_EQ(cil.pixel(0, 2), TColor(5003));
    EXPECT_EQ(cil.pixel(0, 0), TColor(0)); // outside the circle

    ui.zavriPriKroku(1);
    // Closing the progress window at the first step cancels the copy, which then returns false.
    EXPECT_FALSE(doc.zkopirujOblastDoBMP(cil));
}

class RegionListFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString cesta(const char* jmeno) const { return dir.filePath(QString::fromLatin1(jmeno)); }
};

TEST_F(RegionListFiles, ExportOfAFreshDocument)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(10, 5), QStringLiteral("a.bmp"));
    // ".txt" is added to the bare name. The list stays empty because the whole-image region is not
    // exported in it.
    doc.exportSeznamuOblasti(cesta("seznam"));
    EXPECT_TRUE(nactiTextovySoubor(cesta("seznam.txt")).empty());
    // An extension already given, even in capitals, is kept and not doubled.
    doc.exportAktualniOblasti(cesta("aktualni.TXT"));
    const TSeznamString radky = nactiTextovySoubor(cesta("aktualni.TXT"));
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_TRUE(radky[0].startsWith(QStringLiteral("o:0:Celý snímek:o:*:"))) << radky[0].toStdString();
}

TEST_F(RegionListFiles, RoundTripAndDuplicateImports)
{
    test::ScriptedInteraction ui;
    TFravoImage zdroj(ui, Bitmap(40, 40), QStringLiteral("a.bmp"));
    zdroj.vytvorObdelnikovouOblast(QStringLiteral("Pole"), 2, 3, 10, 12, 4);
    zdroj.vytvorKruhOblast(QStringLiteral("Kruh"), 20, 20, -5, 6);
    zdroj.vytvorKrivkuOblast(QStringLiteral("Čára"), TSeznamBodu{{1, 1}, {2, 2}, {3, 2}}, 6);
    zdroj.exportSeznamuOblasti(cesta("oblasti.txt"));

    TFravoImage cil(ui, Bitmap(40, 40), QStringLiteral("b.bmp"));
    EXPECT_EQ(cil.importSeznamuOblasti(cesta("oblasti.txt")).nacteno, 3);
    EXPECT_EQ(cil.importSeznamuOblasti(cesta("oblasti.txt")).nacteno, 3);
    // Whole image and 3 regions in the source. Two imports of 3 regions each give 1+3+3 = 7
    // families, since duplicates are not merged.
    ASSERT_EQ(cil.listRodin().size(), 7u);
    EXPECT_EQ(cil.aktivRodina()->getCelyNazev(), QStringLiteral("6-Čára"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cil.aktivBitmap().listOblasti[size_t(1 + i)]->toStr(),
                  zdroj.aktivBitmap().listOblasti[size_t(1 + i)]->toStr());
}

TEST_F(RegionListFiles, BadLinesAreSkippedAndBadFilesChangeNothing)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(40, 40), QStringLiteral("a.bmp"));
    // Six lines, one of them empty. The counts below, 2 loaded and 2 skipped, show the empty line
    // counts as neither.
    zapisTextovySoubor(cesta("mix.txt"), {QStringLiteral("o:1:A:e:10:10:3:3:0:"), QStringLiteral("nesmysl"),
                                          QStringLiteral("o:2:B:o::x:1:1:1:0:1:"), QString(),
                                          QStringLiteral("o:3:C:o::1e12:1e12:1e12:1e12:0:1.5:"),
                                          QStringLiteral("o:4:D:v:1:1:2:2:1:2:")});
    const auto v = doc.importSeznamuOblasti(cesta("mix.txt"));
    EXPECT_EQ(v.nacteno, 2);
    EXPECT_EQ(v.vynechano, 2);

    QFile binarni(cesta("bin.txt"));
    ASSERT_TRUE(binarni.open(QIODevice::WriteOnly));
    // The length 22 covers the 18-character line, its newline and three NUL bytes that a C string
    // would cut off.
    binarni.write(QByteArray("o:1:A:e:1:1:1:1:0:\n\0\0\0", 22));
    binarni.close();
    const size_t rodin = doc.listRodin().size();
    EXPECT_THROW(doc.importSeznamuOblasti(cesta("bin.txt")), ChybaSouboru);
    // The file is refused as a whole, so even its valid first line adds no family.
    EXPECT_EQ(doc.listRodin().size(), rodin);

    // Not a .txt, or missing: nothing happens.
    zapisTextovySoubor(cesta("jiny.csv"), {QStringLiteral("o:1:A:e:10:10:3:3:0:")});
    // A non-.txt name and a missing file both load nothing and throw nothing.
    EXPECT_EQ(doc.importSeznamuOblasti(cesta("jiny.csv")).nacteno, 0);
    EXPECT_EQ(doc.importSeznamuOblasti(cesta("neni.txt")).nacteno, 0);
    EXPECT_EQ(doc.listRodin().size(), rodin);
}

} // namespace
} // namespace fravo
