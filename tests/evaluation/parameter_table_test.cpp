/*
 * Tests the text and table output of region parameters: textOriznuty cuts a number to n decimals
 * without rounding, and textNaDesetiny pads it to n. fillStringGrid lays both boundaries' points
 * and their fitted lines into a grid, and exportExcel writes that grid as an xlsx workbook. The
 * test reads the workbook back by running an external unzip program and parsing its XML parts.
 */
#include "evaluation/number_text.h"
#include "evaluation/region_parameters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace fravo {
namespace {

// Side 1 rises by 1 per 10 pixels from y = 40 and side 2 falls the same way, so the fitted lines
// have slopes 0.1 and −0.1; urciPrimky fits both lines and the axis.
TParametryOblasti sPrimkami(int body1, int body2)
{
    TParametryOblasti p;
    for (int i = 0; i < body1; ++i)
        p.hranice1.push_back({i * 10, 40 + i});
    for (int i = 0; i < body2; ++i)
        p.hranice2.push_back({i * 10, 40 - i});
    p.urciPrimky();
    return p;
}

TEST(TextOriznuty, CutsDigitsAndKeepsTheExponent)
{
    // For x at n decimals: the expected text of textOriznuty and of textNaDesetiny.
    struct Case { double x; int n; const char* oriznuty; const char* naDesetiny; };
    const Case cases[] = {
        {3.14159, 4, "3.1415", "3.1415"},
        {3.14159, 2, "3.14", "3.14"},
        {-2.5, 4, "-2.5", "-2.5000"},
        {7, 2, "7", "7.00"},
        {6.123233995736766e-17, 4, "6.1232E-17", "6.1232E-17"},
        {6.123233995736766e-17, 2, "6.12E-17", "6.12E-17"},
        {-1.5e20, 2, "-1.5E20", "-1.50E20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textOriznuty(c.x, c.n), QLatin1String(c.oriznuty)) << c.x;
        EXPECT_EQ(textNaDesetiny(c.x, c.n), QLatin1String(c.naDesetiny)) << c.x;
    }
    // Non-finite values print as empty text.
    EXPECT_TRUE(textOriznuty(std::nan(""), 4).isEmpty());
    EXPECT_TRUE(textNaDesetiny(HUGE_VAL, 2).isEmpty());
}

TEST(FillStringGrid, LaysOutPointsAndLines)
{
    const TParametryOblasti p = sPrimkami(3, 8);
    TStringGrid sg;
    p.fillStringGrid(sg);
    // With 3 and 8 points, 9 rows hold a header plus the longer side's 8 points; columns 0–3 are X
    // and Y of each side, and the columns from 4 hold line coefficients and angles.
    EXPECT_EQ(sg.colCount(), 9);
    EXPECT_EQ(sg.rowCount(), 9);
    EXPECT_EQ(sg.cells(0, 0), QLatin1String("Hranice 1 X"));
    EXPECT_EQ(sg.cells(3, 0), QLatin1String("Hranice 2 Y"));
    // Point 2 of side 1 is (20, 42), in row 3 because of the header.
    EXPECT_EQ(sg.cells(0, 3), QLatin1String("20"));
    EXPECT_EQ(sg.cells(1, 3), QLatin1String("42"));
    EXPECT_TRUE(sg.cells(0, 4).isEmpty()) << "side 1 ends after 3 points";
    // Side 2's eighth point (i = 7) has Y = 40 − 7 = 33.
    EXPECT_EQ(sg.cells(3, 8), QLatin1String("33"));
    EXPECT_EQ(sg.cells(8, 4), QLatin1String("Deg osa"));
    EXPECT_EQ(sg.cells(8, 5), textOriznuty(p.DegO(), 4));
    EXPECT_EQ(sg.cells(4, 2), QLatin1String("a2"));
    EXPECT_EQ(sg.cells(4, 1), QLatin1String("0.1"));
    EXPECT_EQ(sg.cells(5, 1), QLatin1String("-1"));

    TParametryOblasti prazdny;
    prazdny.fillStringGrid(sg);
    EXPECT_EQ(sg.rowCount(), 6) << "at least six rows";
    EXPECT_TRUE(sg.cells(4, 1).isEmpty()) << "no line, no numbers";
}

// Prints one archive entry to standard output. This needs an unzip program on the path and gives
// empty data if it is missing or takes longer than 10 s.
QByteArray unzipEntry(const QString& soubor, const QString& polozka)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), soubor, polozka});
    unzip.waitForFinished(10000);
    return unzip.readAllStandardOutput();
}

TEST(ExportExcel, WritesTheTableAsARealWorkbook)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString soubor = dir.filePath(QStringLiteral("parametry.xlsx"));
    const TParametryOblasti p = sPrimkami(3, 8);
    ASSERT_TRUE(p.exportExcel(QStringLiteral("Oblast 1"), soubor));

    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), QByteArray("PK")) << "an Office Open XML package";

    QString list;
    // Keeps the name of the last sheet element; with a single sheet, that is its name.
    QXmlStreamReader workbook(unzipEntry(soubor, QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd())
        if (workbook.readNext() == QXmlStreamReader::StartElement && workbook.name() == QLatin1String("sheet"))
            list = workbook.attributes().value(QLatin1String("name")).toString();
    EXPECT_EQ(list, QLatin1String("Oblast 1"));

    QStringList texty;
    // Shared strings in file order; a cell's v value is an index into this list.
    QXmlStreamReader strings(unzipEntry(soubor, QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("t"))
            texty << strings.readElementText();
    std::map<QString, QString> bunky;
    QXmlStreamReader sheet(unzipEntry(soubor, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString bunka;
    while (!sheet.atEnd()) {
        if (sheet.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A c element names the cell (e.g. "I6") and its following v element gives a shared-string
        // index, so every cell is read back as text.
        if (sheet.name() == QLatin1String("c"))
            bunka = sheet.attributes().value(QLatin1String("r")).toString();
        else if (sheet.name() == QLatin1String("v"))
            bunky[bunka] = texty.value(sheet.readElementText().toInt());
    }

    TStringGrid sg;
    p.fillStringGrid(sg);
    EXPECT_EQ(bunky[QStringLiteral("A1")], QLatin1String("Hranice 1 X"));
    EXPECT_EQ(bunky[QStringLiteral("I5")], QLatin1String("Deg osa"));
    // Sheet cell I6 is grid cell (8, 5): the grid is zero-based, while sheet letters and row
    // numbers start at 1.
    EXPECT_EQ(bunky[QStringLiteral("I6")], sg.cells(8, 5));
    EXPECT_EQ(bunky[QStringLiteral("D9")], QLatin1String("33"));
    EXPECT_EQ(bunky.count(QStringLiteral("A5")), 0u) << "empty cells stay empty";
}

TEST(ExportExcel, AFolderThatDoesNotExistFails)
{
    QTemporaryDir dir;
    // The subfolder chybi is never created, so the save fails and must leave no file.
    const QString soubor = dir.filePath(QStringLiteral("chybi/parametry.xlsx"));
    EXPECT_FALSE(sPrimkami(3, 3).exportExcel(QStringLiteral("List"), soubor));
    EXPECT_FALSE(QFile::exists(soubor));
}

} // namespace
} // namespace fravo
