/*
 * Tests the xlsx export by unpacking the written workbook with the external unzip tool and reading
 * its XML back into sheets of named cells, which are compared with what the grids held. It also
 * checks column naming, the mending of sheet names, refusal of mismatched or oversize exports
 * without leaving a file, and TStringGrid resizing. Each Spreadsheets test writes into its own
 * temporary directory, so listing that directory reveals any leftover file.
 */
#include "core/spreadsheet.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace fravo {
namespace {

// What a reader of the workbook sees: each sheet's name and its non-empty cells.
struct Sheet {
    QString nazev;
    std::map<QString, QString> bunky; // "B3" → text
    friend bool operator==(const Sheet&, const Sheet&) = default;
};

// gtest calls PrintTo to show Sheet values when a comparison fails.
void PrintTo(const Sheet& s, std::ostream* os)
{
    *os << s.nazev.toStdString() << " {";
    for (const auto& [k, v] : s.bunky)
        *os << ' ' << k.toStdString() << '=' << v.toStdString();
    *os << " }";
}

// Takes one archive entry from the standard output of unzip -p, waiting up to ten seconds for it.
QByteArray unzipEntry(const QString& soubor, const QString& polozka)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), soubor, polozka});
    unzip.waitForFinished(10000);
    return unzip.readAllStandardOutput();
}

std::vector<Sheet> prectiSesit(const QString& soubor)
{
    std::vector<Sheet> listy;
    // Sheet names come from workbook.xml in document order, and that order is paired with
    // sheet1.xml, sheet2.xml, and so on.
    QXmlStreamReader workbook(unzipEntry(soubor, QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd())
        if (workbook.readNext() == QXmlStreamReader::StartElement && workbook.name() == QLatin1String("sheet"))
            listy.push_back({workbook.attributes().value(QLatin1String("name")).toString(), {}});

    // The shared strings in order; each cell's <v> holds an index into this list.
    QStringList texty;
    QXmlStreamReader strings(unzipEntry(soubor, QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("t"))
            texty << strings.readElementText();

    for (size_t i = 0; i < listy.size(); ++i) {
        QXmlStreamReader sheet(unzipEntry(soubor, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1)));
        // bunka keeps the reference of the last <c> until its <v> is read, so each value lands
        // under its own cell name.
        QString bunka;
        while (!sheet.atEnd()) {
            if (sheet.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (sheet.name() == QLatin1String("c")) {
                EXPECT_EQ(sheet.attributes().value(QLatin1String("t")), QLatin1String("s")) << "cells are texts";
                bunka = sheet.attributes().value(QLatin1String("r")).toString();
            } else if (sheet.name() == QLatin1String("v")) {
                // QStringList::value gives an empty string for a bad index instead of failing.
                listy[i].bunky[bunka] = texty.value(sheet.readElementText().toInt());
            }
        }
    }
    return listy;
}

TEST(NazevBunky, NamesColumnsLikeEverySpreadsheet)
{
    struct Case { int radek, sloupec; const char* nazev; };
    // Columns use bijective base 26. For example, 27 = 1·26 + 1 gives AA, 52 = 1·26 + 26 gives AZ,
    // and 703 = 26² + 26 + 1 gives AAA. XFD1048576 is the last cell of a worksheet.
    for (const Case c : {Case{1, 1, "A1"}, {10, 3, "C10"}, {1, 26, "Z1"}, {1, 27, "AA1"}, {2, 52, "AZ2"},
                         {1, 53, "BA1"}, {7, 702, "ZZ7"}, {1, 703, "AAA1"}, {1048576, 16384, "XFD1048576"}})
        EXPECT_EQ(nazevBunky(c.radek, c.sloupec), QString::fromUtf8(c.nazev)) << c.radek << ", " << c.sloupec;
}

TEST(ValidSheetNames, MendsWhatAWorkbookCannotHold)
{
    const QString dlouhy = QStringLiteral("Parametry oblasti snímku číslo 12345");
    const TSeznamString vstup{QStringLiteral("List1"), QStringLiteral("a/b:c[1]*?\\"), QStringLiteral("'citace'"),
                              QString(), dlouhy, dlouhy, QStringLiteral("LIST1")};
    const TSeznamString ocekavane{QStringLiteral("List1"), QStringLiteral("a_b_c_1____"), QStringLiteral("citace"),
                                  QStringLiteral("List4"), dlouhy.left(31), dlouhy.left(27) + QStringLiteral(" (2)"),
                                  QStringLiteral("LIST1 (2)")};
    EXPECT_EQ(validSheetNames(vstup), ocekavane);
}

class Spreadsheets : public ::testing::Test {
protected:
    // Each cell gets the prefix, its column and its row, so every text is unique.
    static TStringGrid mrizka(int cols, int rows, const QString& predpona)
    {
        TStringGrid g(cols, rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                g.cells(c, r) = QStringLiteral("%1 %2,%3").arg(predpona).arg(c).arg(r);
        return g;
    }

    // The cells a reader should find: the non-empty ones, under their 1-based names.
    static std::map<QString, QString> bunky(const TStringGrid& g)
    {
        std::map<QString, QString> m;
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.colCount(); ++c)
                if (!g.cells(c, r).isEmpty())
                    m[nazevBunky(r + 1, c + 1)] = g.cells(c, r);
        return m;
    }

    // Hidden files are listed too, so a leftover dot-named temporary file would also show.
    QStringList soubory() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

TEST_F(Spreadsheets, ExportsOneGridAsTheOnlySheet)
{
    // 28 columns reach past Z to AB, and ž checks non-ASCII text.
    TStringGrid g = mrizka(28, 3, QStringLiteral("ž"));
    // An emptied cell must not appear in the read-back sheet.
    g.cells(1, 1).clear();
    g.cells(0, 2) = QStringLiteral("=1+1"); // a text, never a formula
    const QString soubor = dir.filePath(QStringLiteral("oblast.xlsx"));

    ASSERT_TRUE(exportMrizkyDoExcelu(g, QStringLiteral("Oblast -1: obdélník"), soubor));
    // The colon in the title comes back as an underscore in the sheet name.
    EXPECT_EQ(prectiSesit(soubor), (std::vector<Sheet>{{QStringLiteral("Oblast -1_ obdélník"), bunky(g)}}));
    EXPECT_EQ(soubory(), QStringList{QStringLiteral("oblast.xlsx")}) << "no temporary file is left";
}

TEST_F(Spreadsheets, ExportsSeveralGridsAfterTheDefaultFirstSheet)
{
    // The empty grid still gets its own sheet, one without cells.
    const std::vector<TStringGrid> mrizky{mrizka(9, 6, QStringLiteral("a")), TStringGrid(),
                                          mrizka(2, 2, QStringLiteral("c"))};
    const QString soubor = dir.filePath(QStringLiteral("sekvence.xlsx"));
    {
        // A file already at the target must be replaced by the workbook.
        QFile stary(soubor);
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("stary sesit");
    }

    ASSERT_TRUE(exportDoExcelu(mrizky, {QStringLiteral("snimek1.bmp"), QStringLiteral("prazdny"),
                                        QStringLiteral("snimek1.bmp")},
                               soubor));
    // A default first sheet, List1, comes before the grids, and the repeated name gets " (2)".
    EXPECT_EQ(prectiSesit(soubor), (std::vector<Sheet>{{QStringLiteral("List1"), {}},
                                                       {QStringLiteral("snimek1.bmp"), bunky(mrizky[0])},
                                                       {QStringLiteral("prazdny"), {}},
                                                       {QStringLiteral("snimek1.bmp (2)"), bunky(mrizky[2])}}));
    EXPECT_EQ(soubory(), QStringList{QStringLiteral("sekvence.xlsx")});
}

TEST_F(Spreadsheets, RefusesWithoutWritingAFile)
{
    const QString soubor = dir.filePath(QStringLiteral("x.xlsx"));
    const TStringGrid g = mrizka(2, 2, QStringLiteral("x"));

    // Three grids with two names are refused, as are no grids at all and a target in a missing
    // directory.
    EXPECT_FALSE(exportDoExcelu({g, g, g}, {QStringLiteral("a"), QStringLiteral("b")}, soubor));
    EXPECT_FALSE(exportDoExcelu({}, {}, soubor));
    EXPECT_FALSE(exportMrizkyDoExcelu(g, QStringLiteral("a"), dir.filePath(QStringLiteral("chybi/x.xlsx"))));
    EXPECT_FALSE(exportDoExcelu({g}, {QStringLiteral("a")}, dir.filePath(QStringLiteral("chybi/x.xlsx"))));

    TStringGrid dlouhyText(1, 1);
    // 32768 characters is one more than a cell holds, and 16385 columns is one more than a sheet
    // holds; both throw ChybaVelikosti.
    dlouhyText.cells(0, 0) = QString(32768, QLatin1Char('x'));
    EXPECT_THROW(exportMrizkyDoExcelu(dlouhyText, QStringLiteral("a"), soubor), ChybaVelikosti);
    EXPECT_THROW(exportMrizkyDoExcelu(TStringGrid(16385, 1), QStringLiteral("a"), soubor), ChybaVelikosti);

    // None of the refused exports leaves a file behind.
    EXPECT_TRUE(soubory().isEmpty());
}

TEST(TStringGrid, ResizeKeepsTheOverlappingCells)
{
    TStringGrid g(2, 2);
    g.cells(1, 0) = QStringLiteral("b");
    g.cells(0, 1) = QStringLiteral("c");
    // resize(cols, rows) to 3×1 keeps cell (1,0), adds an empty third column and drops row 1.
    g.resize(3, 1);
    EXPECT_EQ(g.colCount(), 3);
    EXPECT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.cells(1, 0), QStringLiteral("b"));
    EXPECT_EQ(g.cells(2, 0), QString());
    // Growing back to two rows gives an empty row, not the old "c".
    g.setRowCount(2);
    EXPECT_EQ(g.cells(0, 1), QString()) << "a row cut off does not come back";
}

} // namespace
} // namespace fravo
