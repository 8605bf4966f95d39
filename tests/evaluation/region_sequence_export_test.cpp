/*
 * Tests the export of one region's evaluation across a sequence of frames. The track folder is
 * read into OblastVSekvenci, evaluated frame by frame and combined into a resultant. It is then
 * written as CSV, as a workbook with per-frame and summary sheets, as a plot, and as a picture of
 * the resultant lines. A scripted interaction answers the file dialogs and yes/no questions of the
 * interactive exports and records their messages; a headless entry point writes the whole export
 * to a folder.
 */
#include "evaluation/region_sequence_export.h"

#include "core/bitmap.h"
#include "core/image_io.h"
#include "evaluation/number_text.h"
#include "evaluation/region_sequence.h"
#include "evaluation/result_picture.h"
#include "evaluation/shape_batch.h"
#include "evaluation/shape_plot.h"
#include "support/scripted_interaction.h"
#include "track_fixture.h"
#include "xlsx_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fravo {
namespace {

// A track of three wedges (one file name holding the CSV separator, one a quote) and
// a 2 × 2 square whose sides fit no line; evaluated with the window's defaults.
class ExportTest : public ::testing::Test {
protected:
    // Writes four frames into the track folder OI3 as free-form region text: three wedges with
    // different parameters, then the small square.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        test::zapisSnimek(stopa, QStringLiteral("s1.txt"), test::textVolne(test::klin(50, 300, 8, 28)));
        test::zapisSnimek(stopa, QStringLiteral("s2;b.txt"), test::textVolne(test::klin(50, 300, 10, 30)));
        test::zapisSnimek(stopa, QStringLiteral("s3\"c.txt"), test::textVolne(test::klin(50, 300, 12, 32)));
        test::zapisSnimek(stopa, QStringLiteral("s4.txt"),
                          test::textVolne({{60, 300}, {61, 300}, {61, 301}, {60, 301}}));
    }

    // The order matters: origins first, then the boundaries (20, 70, 10), then each frame's lines,
    // and only after that, when asked for, the resultant across frames.
    OblastVSekvenci vyhodnocena(bool vyslednice = true) const
    {
        OblastVSekvenci o(nactiStopuOblasti(stopa));
        o.dopocitatPocatky();
        o.urciHraniceVsech(20, 70, 10);
        o.urciPrimkyVsech();
        if (vyslednice)
            o.urciVyslednici();
        return o;
    }

    QTemporaryDir dir;
    const QString stopa = dir.filePath(QStringLiteral("OI3"));
    // A 400 × 400 reference picture for the result drawings.
    const Bitmap ref{400, 400, 0xFFFFFF};
};

// Splits CSV text as a spreadsheet program reads it: ";" between fields, quoted
// fields with doubled quotes, CR LF between rows.
std::vector<QStringList> parsujCsv(const QString& text)
{
    std::vector<QStringList> radky(1);
    QString pole;
    bool vUvozovkach = false;
    // A small state machine: inside quotes, a doubled quote adds one quote and a single quote
    // closes the field; outside quotes, ";" ends a field and CR LF ends a row.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar z = text[i];
        if (vUvozovkach) {
            if (z == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                pole += z, ++i;
            else if (z == QLatin1Char('"'))
                vUvozovkach = false;
            else
                pole += z;
        } else if (z == QLatin1Char('"')) {
            vUvozovkach = true;
        } else if (z == QLatin1Char(';')) {
            radky.back() << pole;
            pole.clear();
        } else if (z == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            radky.back() << pole;
            pole.clear();
            radky.emplace_back();
            ++i;
        } else {
            pole += z;
        }
    }
    // The final CR LF opens an empty row, which is dropped so the row count matches the table.
    if (radky.back().isEmpty() && pole.isEmpty())
        radky.pop_back();
    return radky;
}

TEST_F(ExportTest, CsvReadsBackAsTheTableWithItsQuoting)
{
    const OblastVSekvenci o = vyhodnocena();
    const QString soubor = dir.filePath(QStringLiteral("vysledek.csv"));
    zapisCsv(o, soubor);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    ASSERT_TRUE(bajty.startsWith("\xEF\xBB\xBF")) << "a byte-order mark";
    EXPECT_TRUE(bajty.endsWith("\r\n"));
    EXPECT_FALSE(bajty.contains("\n\n")) << "every line ends with CR LF";
    // Skips the three-byte mark before decoding.
    const QString text = QString::fromUtf8(bajty.mid(3));
    for (const char* spatne : {"nan", "inf", "NaN", "Inf"})
        EXPECT_FALSE(text.contains(QLatin1String(spatne), Qt::CaseSensitive)) << spatne;

    const std::vector<QStringList> radky = parsujCsv(text);
    const std::vector<TSeznamString> tabulka = tabulkaCsv(o);
    // Every row must read back as the in-memory table, so the ";" and the quote in the file names
    // survive the quoting.
    ASSERT_EQ(radky.size(), tabulka.size());
    for (size_t r = 0; r < radky.size(); ++r) {
        const QStringList ocekavany(tabulka[r].begin(), tabulka[r].end());
        EXPECT_EQ(radky[r].join(QLatin1Char('|')), ocekavany.join(QLatin1Char('|'))) << "row " << r;
    }
    ASSERT_EQ(radky.size(), 10u) << "7 fixed rows and one per frame";
    EXPECT_EQ(radky[0], QStringList{QStringLiteral("Výsledek")});
    EXPECT_EQ(radky[1].size(), 10);
    EXPECT_EQ(radky[1][2], QStringLiteral("Směrodatná odchylka 1"));
    EXPECT_EQ(radky[2][0], textOriznuty(o.DegV1(), 4));
    // Column 6 holds the absolute difference of DegV1 and DegV2.
    EXPECT_EQ(radky[2][6], textOriznuty(std::abs(o.DegV1() - o.DegV2()), 4));
    // The empty separator row may parse as no fields or as one empty field.
    EXPECT_TRUE(radky[3].isEmpty() || radky[3] == QStringList{QString()});
    EXPECT_EQ(radky[7][0], QLatin1String("s2;b.txt"));
    EXPECT_EQ(radky[8][0], QLatin1String("s3\"c.txt"));
    EXPECT_EQ(radky[9], (QStringList{QStringLiteral("s4.txt"), {}, {}, {}, {}})) << "a frame without lines: no numbers";
}

TEST_F(ExportTest, WorkbookSheetsAndCellsReadBackFromTheFile)
{
    OblastVSekvenci o = vyhodnocena(false);
    // Frame 3 is unchecked before the resultant is formed; an empty returned text means
    // urciVyslednici succeeded.
    o.snimky[2].povolen = false;
    ASSERT_TRUE(o.urciVyslednici().isEmpty());
    const QString soubor = dir.filePath(QStringLiteral("vysledek.xlsx"));
    zapisSesit(o, soubor);

    const std::vector<test::ListSesitu> listy = test::nactiSesit(soubor);
    QStringList nazvy;
    for (const auto& l : listy)
        nazvy << l.nazev;
    // One sheet per checked frame follows the first: the unchecked s3 is left out, while s4, which
    // has no lines, keeps its sheet. Four summary sheets come last.
    EXPECT_EQ(nazvy, (QStringList{"List1", "s1.txt", "s2;b.txt", "s4.txt", "Souhrn", "Výsledek", "Specifický souhrn",
                                  "Specifický výsledek"}));
    ASSERT_EQ(listy.size(), 8u);

    TStringGrid g;
    o.snimky[0].parametry.fillStringGrid(g);
    // Each frame's sheet is that frame's own parameter grid, so I6 matches grid cell (8, 5).
    EXPECT_EQ(listy[1].bunky.at("I6"), g.cells(8, 5)) << "Deg osa of the first frame";

    const auto& souhrn = listy[4].bunky;
    EXPECT_EQ(souhrn.at("O1"), QLatin1String("Deg osa"));
    EXPECT_EQ(souhrn.at("E2"), textOriznuty(o.snimky[0].parametry.Deg1(), 4));
    EXPECT_EQ(souhrn.count("A4"), 0u) << "the unchecked frame's row stays empty";
    EXPECT_EQ(souhrn.count("A5"), 0u) << "the frame without lines has no numbers";

    const auto& vysledek = listy[5].bunky;
    EXPECT_EQ(vysledek.at("G1"), QStringLiteral("Směrodatná odchylka 1"));
    EXPECT_EQ(vysledek.at("E2"), textOriznuty(o.DegV1(), 4));
    EXPECT_EQ(vysledek.at("A6"), textOriznuty(o.ao, 5)) << "the axis's a keeps 5 decimals";
    EXPECT_EQ(vysledek.at("F4"), textOriznuty(o.rozptyl2, 4));

    // The specific sheets list only frames that are checked and have lines, so nothing follows s1
    // and s2.
    EXPECT_EQ(listy[6].bunky.at("A3"), QLatin1String("s2;b.txt"));
    EXPECT_EQ(listy[6].bunky.count("A4"), 0u);
    EXPECT_EQ(listy[7].bunky.at("G1"), QStringLiteral("Rozevření"));
    EXPECT_EQ(listy[7].bunky.at("H2"), textOriznuty(o.DegVO(), 4));
}

TEST_F(ExportTest, ThePlotHoldsTheTablesNumbers)
{
    const OblastVSekvenci o = vyhodnocena();
    const std::vector<BodPrubehu> data = prubehOblasti(o);
    const std::vector<TSeznamString> tabulka = tabulkaCsv(o);
    ASSERT_EQ(data.size(), 3u) << "the frame without lines is not plotted";
    for (size_t i = 0; i < data.size(); ++i) {
        // Frame rows start at table row 6; plot points are numbered from 1.
        const TSeznamString& radek = tabulka[6 + i];
        EXPECT_EQ(data[i].snimek, int(i) + 1);
        EXPECT_EQ(textOriznuty(data[i].deg1, 4), radek[1]);
        EXPECT_EQ(textOriznuty(data[i].deg2, 4), radek[2]);
        EXPECT_EQ(textOriznuty(data[i].degO, 4), radek[3]);
        EXPECT_EQ(textOriznuty(data[i].rozevreni, 4), radek[4]);
    }

    const QImage png = QImage::fromData(prubehPng(data));
    // The PNG always has the fixed size GvelikostPrubehu.
    EXPECT_EQ(png.size(), GvelikostPrubehu);
    const QByteArray svg = prubehSvg(data);
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("Rozevření"));
}

// prusecikySOkrajem gives up to two points where a·x + b·y + c = 0 meets the border of a width ×
// height picture, and flags a line lying along an edge.
TEST(ResultPicture, CrossingsWithTheBorder)
{
    // A 200 × 100 picture; "-" marks a missing crossing.
    struct Case { double a, b, c; const char* ocekavano; };
    const Case cases[] = {
        {0, 0, 5, "- -"},
        {0, 1, -30, "0,30 200,30"},      // y = 30
        {0, 1, 0, "0,0 200,0 edge"},     // the top edge
        {1, 0, -250, "- -"},             // x = 250, outside
        {1, -1, 0, "0,0 99,99"},         // the diagonal y = x
        {1, 1, -150, "150,0 51,99"},     // top edge, then bottom edge
        {1, 1e-300, -50, "50,0 50,99"},  // all but vertical: the side crossings fit no integer
    };
    const auto text = [](const PrusecikySOkrajem& p) {
        const auto bod = [](const std::optional<TBod>& b) {
            return b ? QStringLiteral("%1,%2").arg(b->X).arg(b->Y) : QStringLiteral("-");
        };
        return bod(p.prvni) + QLatin1Char(' ') + bod(p.druhy) + (p.naOkraji ? QStringLiteral(" edge") : QString());
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(prusecikySOkrajem(c.a, c.b, c.c, 200, 100)), QLatin1String(c.ocekavano))
            << c.a << " " << c.b << " " << c.c;
}

TEST(ResultPicture, LabelsAreMovedApart)
{
    // Labels 5 pixels apart are pushed down to 20 apart, and the first one stays where it is.
    TBod p[3] = {{10, 50}, {20, 55}, {30, 60}};
    rozmistiPopisky(p, 400, 300);
    EXPECT_EQ(p[0].Y, 50);
    EXPECT_EQ(p[1].Y, 70);
    EXPECT_EQ(p[2].Y, 90);

    // Near the bottom of a 300-high picture they are pushed up instead: the lower one to 280, the
    // other 20 above it.
    TBod dole[3] = {{10, 290}, {20, 295}, {500, 10}};
    rozmistiPopisky(dole, 400, 300);
    EXPECT_EQ(dole[1].Y, 280) << "the lowest label stays inside the picture";
    EXPECT_EQ(dole[0].Y, 260);
    EXPECT_EQ(dole[2].Y, 10) << "a label far to the side is left alone";
}

TEST_F(ExportTest, ResultPictureDrawsTheResultantsDashed)
{
    const OblastVSekvenci o = vyhodnocena();
    // Counts the pixels of the boundary-line colour and of the axis colour; both must appear in
    // quantity.
    const Bitmap obraz = obrazekVysledku(o, ref);
    ASSERT_EQ(obraz.sirka(), 400);
    int cervene = 0, modre = 0;
    for (int y = 0; y < obraz.vyska(); ++y)
        for (int x = 0; x < obraz.sirka(); ++x) {
            cervene += obraz.pixel(x, y) == 0x0000FF;
            modre += obraz.pixel(x, y) == 0xFF0000;
        }
    EXPECT_GT(cervene, 300) << "both boundary lines";
    EXPECT_GT(modre, 150) << "the axis";
    // The axis leaves (50, 300) at about 20°: a point on it, on a dash, is blue.
    bool naOse = false;
    // Samples x = 60–79 along the axis from (50, 300) with ±2 pixels of slack, because a single x
    // could fall into a gap between dashes.
    for (int dx = 0; dx < 20 && !naOse; ++dx) {
        const int x = 60 + dx;
        const int y = int(std::lround(300 - (x - 50) * std::tan(o.RadVO())));
        for (int dy = -2; dy <= 2; ++dy)
            naOse = naOse || obraz.pixel(x, y + dy) == 0xFF0000;
    }
    EXPECT_TRUE(naOse);
}

TEST_F(ExportTest, ExportsAskAndReportOnlyWhatWasWritten)
{
    const OblastVSekvenci o = vyhodnocena();
    test::ScriptedInteraction ui;
    QString iniDir;

    // A name without the extension gets it; the picture goes beside it.
    ui.odpovedSoubor({dir.filePath(QStringLiteral("vystup")), 0});
    // iniDir becomes the folder of the chosen file.
    exportCsv(o, ref, iniDir, ui);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("vystup.csv"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("vystup.bmp"))));
    EXPECT_EQ(ui.zpravy().last(), QStringLiteral("Export dokončen"));
    EXPECT_EQ(iniDir, dir.path());

    // The picture exists now: Ne keeps it as it was.
    QFile::resize(dir.filePath(QStringLiteral("vystup.bmp")), 10);
    // The workbook does not exist yet, so the only question asked is whether to replace the
    // existing picture, and it is answered Ne.
    ui.odpovedSoubor({dir.filePath(QStringLiteral("vystup.xlsx")), 0});
    ui.odpovedOtazka(Interaction::Odpoved::ne);
    kompletniExport(o, ref, iniDir, ui);
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("vystup.bmp"))).size(), 10);
    // Nine sheets: the first, one for each of the four frames, and four summaries.
    EXPECT_EQ(test::nactiSesit(dir.filePath(QStringLiteral("vystup.xlsx"))).size(), 9u);

    // Ano replaces the workbook and the picture; Ne for the workbook writes neither.
    ui.odpovedSoubor({dir.filePath(QStringLiteral("vystup.xlsx")), 0});
    ui.odpovedOtazka(Interaction::Odpoved::ne);
    // The workbook exists now; answering Ne to replacing it stops the export before the picture is
    // touched.
    kompletniExport(o, ref, iniDir, ui);
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("vystup.bmp"))).size(), 10);
    ui.odpovedSoubor({dir.filePath(QStringLiteral("vystup.xlsx")), 0});
    ui.odpovedOtazka(Interaction::Odpoved::ano);
    ui.odpovedOtazka(Interaction::Odpoved::ano);
    // Two Ano answers replace the workbook and then the picture, which is written again at 400
    // wide.
    kompletniExport(o, ref, iniDir, ui);
    EXPECT_EQ(nactiObrazek(dir.filePath(QStringLiteral("vystup.bmp"))).sirka(), 400);
    // The complete export's success message ends with a period, unlike the CSV export's.
    EXPECT_EQ(ui.zpravy().last(), QStringLiteral("Export dokončen."));

    // A folder that does not exist: a message naming the file, not success.
    const qsizetype pred = ui.zpravy().size();
    const QString chybi = dir.filePath(QStringLiteral("chybi/vystup.csv"));
    ui.odpovedSoubor({chybi, 0});
    exportCsv(o, ref, iniDir, ui);
    // Exactly one new message, and it names the path that failed.
    ASSERT_EQ(ui.zpravy().size(), pred + 1);
    EXPECT_TRUE(ui.zpravy().last().contains(chybi)) << ui.zpravy().last().toStdString();
    ui.odpovedSoubor({dir.filePath(QStringLiteral("chybi/vystup.xlsx")), 0});
    kompletniExport(o, ref, iniDir, ui);
    EXPECT_FALSE(ui.zpravy().last().startsWith(QStringLiteral("Export dokončen")));

    // The picture beside an export would replace a frame of the sequence: refused.
    const QString snimek = dir.filePath(QStringLiteral("snimek.bmp"));
    // The list passed to exportCsv names the sequence's frames, whose paths an export must not
    // overwrite.
    ulozObrazek(snimek, ref, true);
    const QByteArray puvodni = [&] { QFile f(snimek); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    ui.odpovedSoubor({dir.filePath(QStringLiteral("snimek.csv")), 0});
    ui.odpovedOtazka(Interaction::Odpoved::ano);
    // Even after Ano, the picture beside snimek.csv would be snimek.bmp, a listed frame, so it is
    // refused and the file stays byte for byte as before.
    exportCsv(o, ref, iniDir, ui, {snimek});
    EXPECT_TRUE(ui.zpravy().last().contains(snimek)) << ui.zpravy().last().toStdString();
    QFile f(snimek);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), puvodni);

    const OblastVSekvenci bez = vyhodnocena(false);
    // Without a resultant the complete export writes nothing and reports it.
    kompletniExport(bez, ref, iniDir, ui);
    EXPECT_EQ(ui.zpravy().last(), QStringLiteral("Výslednice není známa."));
}

TEST_F(ExportTest, HeadlessEvaluationWritesTheCompleteExport)
{
    test::ScriptedInteraction ui;
    // The output folder out/seq does not exist yet; the headless run creates it and writes fixed
    // shape.* names.
    const QString vystup = dir.filePath(QStringLiteral("out/seq"));
    ASSERT_TRUE(vyhodnotTvarVSekvenci(stopa, {}, vystup, ui, ref));
    for (const char* jmeno : {"shape.csv", "shape.xlsx", "shape.bmp", "shape.svg"})
        EXPECT_TRUE(QFile::exists(QDir(vystup).filePath(QLatin1String(jmeno)))) << jmeno;
    // The only message names the frame without lines; the headless run adds no success message.
    ASSERT_EQ(ui.zpravy().size(), 1);
    EXPECT_TRUE(ui.zpravy()[0].contains(QLatin1String("s4.txt"))) << "the frame without lines is named";

    QFile csv(QDir(vystup).filePath(QStringLiteral("shape.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The headless CSV is byte for byte the CSV of the fixture's evaluation.
    EXPECT_EQ(csv.readAll(), bajtyCsv(vyhodnocena())) << "the window's defaults";
    EXPECT_EQ(test::nactiSesit(QDir(vystup).filePath(QStringLiteral("shape.xlsx"))).size(), 9u);

    test::ScriptedInteraction ui2;
    // No track folder OI9 exists, so the call returns false with one message naming it.
    EXPECT_FALSE(vyhodnotTvarVSekvenci(dir.filePath(QStringLiteral("OI9")), {}, vystup, ui2));
    ASSERT_EQ(ui2.zpravy().size(), 1);
    EXPECT_TRUE(ui2.zpravy()[0].contains(QLatin1String("OI9")));
}

} // namespace
} // namespace fravo
