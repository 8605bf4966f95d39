// Procedure files: what export writes, what the reader accepts or refuses, and how
// a file's groups replay on a document.
#include "operations/procedure/procedure_apply.h"
#include "operations/procedure/procedure_file.h"

#include "colour_test_support.h"
#include "procedure_test_support.h"
#include "core/errors.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "operations/colour/colour_ops.h"
#include "operations/geometry/geometry_ops.h"
#include "regions/family.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fravo {
namespace {

using test::Lokalizace;
using test::ScriptedInteraction;

Bitmap obrazek()
{
    return test::pestryObrazek(10, 8, 3);
}

// The region text of a rectangle as a document of the test picture writes it.
QString textObdelniku(const QString& nazev, int32_t index, int x0, int y0, int x1, int y1)
{
    // A throwaway document, so the text depends only on the test picture, the name, the rectangle
    // and the index.
    ScriptedInteraction ui;
    TFravoImage doc(ui, obrazek(), QStringLiteral("x.bmp"));
    return doc.vytvorObdelnikovouOblast(nazev, x0, y0, x1, y1, index)->toStr();
}

QString textCelehoSnimku()
{
    ScriptedInteraction ui;
    TFravoImage doc(ui, obrazek(), QStringLiteral("x.bmp"));
    return doc.getAktivniOblast()->toStr();
}

// Reads the lines as if they came from a file named p.txt; that name begins every fault
// description.
Postup cti(const std::vector<QString>& radky)
{
    return ctiPostup(TSeznamString(radky.begin(), radky.end()), QStringLiteral("p.txt"));
}

TEST(ProcedureFile, ExportWritesThreeCrLfLinesPerRecordAfterTheHead)
{
    // The C locale writes reals with a dot, as the expected "1.5" below assumes.
    const Lokalizace tecka(QLocale::c());
    QTemporaryDir dir;
    ScriptedInteraction ui;
    TFravoImage doc(ui, obrazek(), QStringLiteral("a.bmp"));
    // A document holding only its head record writes an empty file, and the name still gets .txt.
    const QString prazdny = exportPostupu(doc, dir.filePath(QStringLiteral("prazdny")), nullptr);
    EXPECT_EQ(prazdny, dir.filePath(QStringLiteral("prazdny.txt")));
    EXPECT_TRUE(QFile::exists(prazdny));
    EXPECT_EQ(test::obsah(prazdny), QByteArray());

    // The new rectangle becomes the region of the next operation, so this text is the first
    // group's region line.
    const QString oblast = doc.vytvorObdelnikovouOblast(QStringLiteral("Bublina ž"), 1, 1, 6, 5, 1)->toStr();
    UpravJasKontrastUV(doc, 10, 1.5);
    // The undo is a record of its own and forms the second group, with an empty region line and an
    // empty tool line.
    doc.zpetUV();
    // ".TXT" already counts as the extension, so the name is kept as given.
    const QString cesta = exportPostupu(doc, dir.filePath(QStringLiteral("postup.TXT")), nullptr);
    EXPECT_EQ(cesta, dir.filePath(QStringLiteral("postup.TXT")));
    // Slots 2..15 of the change and all 16 of the undo are empty, each ended by ":".
    const QString ocekavano = oblast + QStringLiteral("\r\n\r\nz:16:10:1.5:") + QString(14, QLatin1Char(':'))
                              + QStringLiteral("\r\n\r\n\r\nz:1:") + QString(16, QLatin1Char(':'))
                              + QStringLiteral("\r\n");
    // Three lines per group with no blank line between groups: the brightness record fills 2 of
    // its 16 slots, the undo fills none.
    EXPECT_EQ(test::obsah(cesta), ocekavano.toUtf8());
}

TEST(ProcedureFile, ExportNamesTheFileWithTxtUnlessItHasThatExtension)
{
    const struct {
        const char* zadano;
        const char* zapsano;
    } pripady[] = {
        {"postup", "postup.txt"}, {"a.TXT", "a.TXT"},       {"b.Txt", "b.Txt"},
        {"c.bmp", "c.bmp.txt"},   {"d.v1/e", "d.v1/e.txt"},
    };
    // The extension check ignores letter case and looks only at the file name, so the dot in the
    // directory d.v1 does not count.
    for (const auto& p : pripady)
        EXPECT_EQ(jmenoSouboruPostupu(QString::fromUtf8(p.zadano)), QString::fromUtf8(p.zapsano)) << p.zadano;
}

TEST(ProcedureFile, TheReaderTakesWholeGroupsAndFillsMissingSlotsWithZero)
{
    const QString cely = textCelehoSnimku();
    const Postup p = cti({cely, QString(), QStringLiteral("z:16:7::True"), QString(), QString(),
                          QStringLiteral("z:1:"), cely, QString()});
    EXPECT_FALSE(p.vada);
    EXPECT_EQ(p.pocetSkupin, 2); // the last two lines make no group
    ASSERT_EQ(p.skupiny.size(), 2u);
    const SkupinaPostupu& g = p.skupiny[0];
    // A group's line number is that of its region line, the first of its three.
    EXPECT_EQ(g.radek, 1);
    EXPECT_EQ(g.typ, iUpravJasKontrast);
    EXPECT_EQ(g.par[0], Parametr(QStringLiteral("7")));
    EXPECT_TRUE(g.par[1].jePrazdny()); // an empty piece is an empty slot
    EXPECT_EQ(g.par[2], Parametr(QStringLiteral("True")));
    // Slots beyond the pieces on the line become the integer zero, unlike an empty piece, which
    // stays an empty slot.
    for (size_t i = 3; i < 16; ++i)
        EXPECT_EQ(g.par[i], Parametr(int32_t(0))) << "slot " << i; // beyond the line's pieces
    EXPECT_EQ(p.skupiny[1].radek, 4);
    EXPECT_EQ(p.skupiny[1].typ, iZpet);
    EXPECT_TRUE(p.skupiny[1].textOblasti.isEmpty());
}

TEST(ProcedureFile, AMalformedGroupEndsTheReadingAndNamesItsLine)
{
    const QString cely = textCelehoSnimku();
    const QString dobra = QStringLiteral("z:10:");
    const struct {
        const char* popis;
        QString oblast;
        QString zaznam;
        int radek;
        const char* vPopisu;
    } pripady[] = {
        {"record line of another kind", cely, QStringLiteral("o:16:1:"), 6, "z:"},
        {"no type", cely, QStringLiteral("z"), 6, "typ"},
        {"type not a number", cely, QStringLiteral("z:x1:"), 6, "x1"},
        {"unknown type", cely, QStringLiteral("z:44:"), 6, "44"},
        {"a real slot that is no number", cely, QStringLiteral("z:16:5:abc:"), 6, "parametr 1"},
        {"an integer slot that is no number", cely, QStringLiteral("z:7:1:x:"), 6, "parametr 1"},
        {"a Boolean slot that is no Boolean", cely, QStringLiteral("z:8:ano:"), 6, "parametr 0"},
        {"a filter matrix of 24 elements", cely, QStringLiteral("z:12:") + QStringLiteral("1;").repeated(24) + ':',
         6, "25"},
        {"a point list with a word", cely, QStringLiteral("z:21:1;2;:1;x;:255:"), 6, "parametr 1"},
        {"broken region text", QStringLiteral("o:1:A:o::1:2:"), dobra, 4, "o:1:A"},
        {"a free form too large to hold", QStringLiteral("o:1:A:v:0:0:20000:0:20000:20000:"), dobra, 4,
         "příliš velká"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        const Postup postup = cti({cely, QString(), dobra, p.oblast, QString(), p.zaznam, cely, QString(), dobra});
        ASSERT_TRUE(postup.vada);
        EXPECT_EQ(postup.vada->radek, p.radek);
        EXPECT_TRUE(postup.vada->popis.contains(QString::fromUtf8(p.vPopisu))) << postup.vada->popis.toStdString();
        EXPECT_TRUE(postup.popisVady().startsWith(QStringLiteral("p.txt, řádek %1: ").arg(p.radek)));
        // Reading stops at the fault and keeps only the group before it, while all nine lines
        // still count as three groups.
        EXPECT_EQ(postup.skupiny.size(), 1u); // the groups before it stay
        EXPECT_EQ(postup.pocetSkupin, 3);
    }
}

// Reading only checks a region's text; the region is built by the first replay and
// shared by all others, whichever copy of the procedure they use.
TEST(ProcedureFile, AGroupsRegionIsBuiltOnceForAllReplays)
{
    // 16 384 × 16 384 pixels: a quarter of a gigabyte once filled, nothing while read.
    const QString velka = QStringLiteral("o:1:A:v:0:0:16383:0:16383:16383:0:16383:");
    const QString mala = QStringLiteral("o:2:B:v:0:0:5:0:5:5:0:5:");
    // Both groups parse with their region text only checked, so the huge free-form region costs
    // nothing while it is read.
    const Postup p = cti({velka, QString(), QStringLiteral("z:10:"), mala, QString(), QStringLiteral("z:10:")});
    ASSERT_FALSE(p.vada);
    ASSERT_EQ(p.skupiny.size(), 2u);
    // A copy made before any region has been built.
    const Postup kopie = p;
    // The first call builds the small group's region; the large one is never built here.
    const NactenaOblast& oblast = p.skupiny[1].oblast();
    ASSERT_TRUE(oblast);
    // The copy's group hands out the very same object, so every copy shares one built region.
    EXPECT_EQ(&kopie.skupiny[1].oblast(), &oblast);
    EXPECT_EQ(oblast.oblast->toStr(), mala);
}

TEST(ProcedureFile, NumbersFromALocaleWithTheOtherSeparatorReadTheSame)
{
    // The first two locales use a dot for decimals, the other two a comma.
    for (const QLocale& lokalizace : {QLocale::c(), QLocale(QLocale::English), QLocale(QLocale::Czech),
                                      QLocale(QLocale::German)}) {
        SCOPED_TRACE(lokalizace.name().toStdString());
        const Lokalizace l(lokalizace);
        // Every spelling must read as 1.5 under every locale, so neither "1,500" nor "1.500" is
        // ever taken as fifteen hundred.
        for (const char* zapsano : {"1.500", "1,500", "1.5", "1,5"}) {
            const Postup p = cti({textCelehoSnimku(), QString(),
                                  QStringLiteral("z:16:%1:%1:").arg(QString::fromLatin1(zapsano))});
            ASSERT_FALSE(p.vada) << zapsano;
            EXPECT_EQ(p.skupiny[0].par[1].naRealne(), 1.5) << zapsano;
            // Slot 0 of this type is read as an integer, and 1.5 becomes 2.
            EXPECT_EQ(p.skupiny[0].par[0].naCele(), 2) << zapsano;
        }
    }
}

TEST(ProcedureFile, AFileWrittenUnderACommaLocaleReplaysUnderADotLocale)
{
    QTemporaryDir dir;
    ScriptedInteraction ui;
    TFravoImage zdroj(ui, obrazek(), QStringLiteral("a.bmp"));
    UpravJasKontrastUV(zdroj, -5, 1.25);
    roztahnoutUV(zdroj, 1.5, 0.75, true);
    QString cesta;
    {
        const Lokalizace carka{QLocale(QLocale::Czech)};
        cesta = exportPostupu(zdroj, dir.filePath(QStringLiteral("p.txt")), nullptr);
    }
    // The contrast 1.25 is written with the Czech comma as 1,25.
    EXPECT_TRUE(test::obsah(cesta).contains("z:16:-5:1,25:"));

    // Replay runs under English, a dot locale, and must still read 1,25 correctly.
    const Lokalizace tecka{QLocale(QLocale::English)};
    TFravoImage cil(ui, obrazek(), QStringLiteral("b.bmp"));
    EXPECT_TRUE(aplikujPostup(cil, nactiPostup(cesta), nullptr, nullptr));
    EXPECT_TRUE(test::stejneObrazy(cil.aktivBitmap().bmp, zdroj.aktivBitmap().bmp));
}

TEST(ProcedureFile, ReplayingAFileSkipsAnUndoAtTheFirstStateAndCreatesAMissingFamily)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("p.txt"));
    const QString bublina = textObdelniku(QStringLiteral("Bublina"), 3, 2, 2, 6, 5);
    test::zapis(cesta, {QString(), QString(), QStringLiteral("z:1:"), bublina, QString(), QStringLiteral("z:10:"),
                        QString(), QString(), QStringLiteral("z:1:"), QString(), QString(), QStringLiteral("z:1:")},
                "\n");
    ScriptedInteraction ui;
    TFravoImage cil(ui, obrazek(), QStringLiteral("b.bmp"));
    EXPECT_TRUE(aplikujPostup(cil, nactiPostup(cesta), nullptr, nullptr));

    // head, negative, undo; the first and the last undo found no earlier state
    ASSERT_EQ(cil.log().size(), 3u);
    EXPECT_EQ(cil.log()[1].typOperace, iInvertujBarvy);
    EXPECT_EQ(cil.log()[2].typOperace, iZpet);
    // The undo took the document back to its first state.
    EXPECT_EQ(cil.pocetBMPprev(), 0);
    EXPECT_TRUE(ui.zpravy().isEmpty());

    // The record holds its own copy of the region, with the same text as the line it was read
    // from.
    const TOblast& kopie = *cil.log()[1].oblast;
    EXPECT_EQ(kopie.toStr(), bublina);
    // The target had no family of that name, so replay created one from the region's name.
    EXPECT_EQ(kopie.rodina()->GetNazev(), QStringLiteral("Bublina"));
    EXPECT_FALSE(kopie.rodina()->celySnimek());
    EXPECT_EQ(cil.listRodin().size(), 1u); // kept, not listed
    // Carried back by the undo, as any region of the later state.
    bool nalezena = false;
    // Searched by the obtained index 3 written into the Bublina line.
    for (const auto& o : cil.aktivBitmap().listOblasti)
        nalezena = nalezena || o->getObtainedIndex() == 3;
    EXPECT_TRUE(nalezena);
}

TEST(ProcedureFile, AGroupThatFailsStopsTheReplayWithItsLineAndKeepsTheGroupsBefore)
{
    QTemporaryDir dir;
    const QString cely = textCelehoSnimku();
    const struct {
        const char* popis;
        QString zaznam;
        int radek;
    } pripady[] = {
        {"malformed in the file", QStringLiteral("z:16:1:x:"), 6},
        {"refused by the replay", QStringLiteral("z:3:0:1:False:"), 6},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        const QString cesta = dir.filePath(QStringLiteral("p.txt"));
        test::zapis(cesta, {cely, QString(), QStringLiteral("z:10:"), cely, QString(), p.zaznam, cely, QString(),
                            QStringLiteral("z:14:")});
        ScriptedInteraction ui;
        TFravoImage cil(ui, obrazek(), QStringLiteral("b.bmp"));
        try {
            aplikujPostup(cil, nactiPostup(cesta), nullptr, nullptr);
            ADD_FAILURE() << "no error";
        } catch (const ChybaSouboru& e) {
            EXPECT_TRUE(e.zprava().startsWith(cesta + QStringLiteral(": řádek %1: ").arg(p.radek)))
                << e.zprava().toStdString();
        }
        // The head record and the negative from the first group; nothing comes from the failing
        // group or after it.
        ASSERT_EQ(cil.log().size(), 2u);
        EXPECT_EQ(cil.log()[1].typOperace, iInvertujBarvy);
        // Per-operation progress display is on again even after the failure.
        EXPECT_TRUE(cil.zobrazDilciProgress());
    }
}

TEST(ProcedureFile, AFileInTheOldCodePageReadsItsCzechNames)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("p.txt"));
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // "Žlúť" in Windows-1250: Ž = 0x8E, ú = 0xFA, ť = 0x9D.
    QByteArray oblast = textObdelniku(QStringLiteral("ZZ"), 3, 1, 1, 4, 4).toLatin1();
    oblast.replace("ZZ", "\x8El\xFA\x9D");
    // A lone 0x8E is not valid UTF-8, yet the name must come out as Žlúť after the replay.
    f.write(oblast + "\r\n\r\nz:10:\r\n");
    f.close();

    const Postup p = nactiPostup(cesta);
    ASSERT_EQ(p.skupiny.size(), 1u);
    ScriptedInteraction ui;
    TFravoImage cil(ui, obrazek(), QStringLiteral("b.bmp"));
    EXPECT_TRUE(aplikujPostup(cil, p, nullptr, nullptr));
    EXPECT_EQ(cil.log()[1].oblast->getNazev(), QStringLiteral("Žlúť"));
}

} // namespace
} // namespace fravo
