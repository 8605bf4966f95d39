// The page "Režie": a document's log written as a procedure file and replayed from
// it, and one open document's log replayed on another.
#include "main_window_fixture.h"

#include "core/text_file.h"
#include "operations/colour/colour_ops.h"
#include "support/modal_script.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace fravo::test {
namespace {

using test::kdyzSeOtevre;

// Picks row of the document chooser by a double click, as the user does.
void vyberRadek(QDialog& d, int radek)
{
    auto* seznam = d.findChild<QListWidget*>(QStringLiteral("ListBox"));
    ASSERT_NE(seznam, nullptr);
    const QPoint kde = seznam->visualItemRect(seznam->item(radek)).center();
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, kde);
    QTest::mouseDClick(seznam->viewport(), Qt::LeftButton, {}, kde);
}

Bitmap prechod()
{
    Bitmap bmp(12, 10);
    for (int y = 0; y < bmp.vyska(); ++y)
        for (int x = 0; x < bmp.sirka(); ++x)
            bmp.nastavPixel(x, y, TColor(x * 20 + (y * 25 << 8) + ((x + y) * 10 << 16)));
    return bmp;
}

bool stejne(const Bitmap& a, const Bitmap& b)
{
    if (a.sirka() != b.sirka() || a.vyska() != b.vyska())
        return false;
    for (int y = 0; y < a.vyska(); ++y)
        for (int x = 0; x < a.sirka(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

class MainWindowProceduresTest : public MainWindowTest {
protected:
    // A document with a log of two operations: one in a drawn region (which other
    // documents lack) and one over the whole picture.
    TFravoImage& upravenyDokument()
    {
        TFravoImage& doc = otevri(QStringLiteral("zdroj.png"), prechod());
        doc.vytvorObdelnikovouOblast(QStringLiteral("Bublina"), 2, 2, 8, 6, -5);
        UpravJasKontrastUV(doc, 30, 1.5);
        doc.NastavOblastCelySnimek();
        InvertujBarvyUV(doc);
        okno->obnovStavOkna();
        EXPECT_EQ(doc.log().size(), 3u);
        return doc;
    }
};

TEST_F(MainWindowProceduresTest, AnExportedProcedureReplaysOnAnotherDocument)
{
    const TFravoImage& zdroj = upravenyDokument();
    const Bitmap ocekavany = zdroj.aktivBitmap().bmp;
    ASSERT_FALSE(stejne(ocekavany, prechod()));

    ui.odpovedSoubor(VybranySoubor{data.filePath(QStringLiteral("postup")), 0});
    klikni("ButtonExportPostupu");
    const QString soubor = data.filePath(QStringLiteral("postup.txt"));
    ASSERT_TRUE(QFile::exists(soubor));
    EXPECT_EQ(nactiTextovySoubor(soubor).size(), 6u) << "three lines per record";

    TFravoImage& cil = otevri(QStringLiteral("cil.png"), prechod());
    ui.odpovedOtevreni(soubor);
    klikni("ButtonImportAAplikacePostupu");
    EXPECT_TRUE(ui.zpravy().isEmpty()) << ui.zpravy().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cil.log().size(), 3u);
    EXPECT_TRUE(stejne(cil.aktivBitmap().bmp, ocekavany));
    EXPECT_TRUE(cil.zobrazDilciProgress()) << "the workers' windows come back after the command";
    EXPECT_TRUE(stejne(zdroj.aktivBitmap().bmp, ocekavany)) << "the source is not touched";

    // A second export to the same name, kept under a free one when not replaced.
    ui.odpovedSoubor(VybranySoubor{soubor, 0});
    ui.odpovedExistence(true, false);
    klikni("ButtonExportPostupu");
    EXPECT_EQ(ui.otazky(), QStringList{QStringLiteral("Soubor \"") + soubor + QStringLiteral("\" už existuje.")});
    EXPECT_EQ(nactiTextovySoubor(soubor).size(), 6u);
    EXPECT_EQ(QDir(data.path()).entryList({QStringLiteral("postup*.txt")}).size(), 2);
}

TEST_F(MainWindowProceduresTest, AnotherOpenDocumentsLogReplaysOnTheShownOne)
{
    const TFravoImage& zdroj = upravenyDokument();
    const Bitmap ocekavany = zdroj.aktivBitmap().bmp;
    TFravoImage& cil = otevri(QStringLiteral("cil.png"), prechod());
    ASSERT_EQ(okno->aktivImage(), &cil);

    // Every open document is offered; the first row is the source.
    kdyzSeOtevre([](QDialog& d) {
        auto* seznam = d.findChild<QListWidget*>(QStringLiteral("ListBox"));
        ASSERT_NE(seznam, nullptr);
        EXPECT_EQ(seznam->count(), 2);
        vyberRadek(d, 0);
    });
    klikni("ButtonAplikacePostupuJinehoSnimku");
    EXPECT_EQ(cil.log().size(), 3u);
    EXPECT_TRUE(stejne(cil.aktivBitmap().bmp, ocekavany));
    EXPECT_EQ(zdroj.log().size(), 3u);

    // The shown document's own log, once over: its two operations run again.
    kdyzSeOtevre([](QDialog& d) { vyberRadek(d, 1); });
    klikni("ButtonAplikacePostupuJinehoSnimku");
    EXPECT_EQ(cil.log().size(), 5u);

    // Closing the chooser without a choice replays nothing.
    kdyzSeOtevre([](QDialog& d) { d.reject(); });
    klikni("ButtonAplikacePostupuJinehoSnimku");
    EXPECT_EQ(cil.log().size(), 5u);
    EXPECT_TRUE(ui.zpravy().isEmpty()) << ui.zpravy().join(QLatin1Char('|')).toStdString();
}

} // namespace
} // namespace fravo::test
