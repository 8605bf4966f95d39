// The colour profile along an outline: the outline taken from the document, the
// graph of its channels pixel by pixel, and the two exports.
#include "operations/cuts/cut_profile.h"

#include "colour_test_support.h"
#include "core/colour.h"
#include "core/image_io.h"
#include "core/text_file.h"
#include "document/fravo_image.h"
#include "procedure_test_support.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fravo {
namespace {

using test::stejneObrazy;

// Four outline pixels of known colours, the last one off the picture.
struct Profil {
    // A 3 × 2 black picture; only the first three outline points lie on it.
    Bitmap bmp{3, 2, 0};
    // The point (5, 0) is beyond the width of 3, so each of its channels reads 0 in the graph, in
    // the read-out and in the CSV.
    TSeznamBodu body{{0, 0}, {1, 0}, {2, 1}, {5, 0}};
    Profil()
    {
        bmp.nastavPixel(0, 0, slozBarvu(10, 10, 200)); // R = G; I = 73
        bmp.nastavPixel(1, 0, slozBarvu(100, 100, 100)); // grey: one white pixel
        bmp.nastavPixel(2, 1, slozBarvu(90, 0, 180));    // I = 90 = R
    }
};

TEST(CutGraph, EqualChannelsShareAPixelAndTheIntensityOverwrites)
{
    const Profil p;
    // Builds the expected graph: one column per outline point and 256 rows, with a value v drawn
    // at row 255 − v.
    const auto cekany = [](KrivkyRezu k) {
        Bitmap g(4, 256, 0);
        // Channel colours are added into the pixel, so curves that meet at one value mix: red
        // 0x0000FF plus green 0x00FF00 give 0x00FFFF where R = G.
        const auto pridej = [&g](int x, int v, TColor c) { g.nastavPixel(x, 255 - v, g.pixel(x, 255 - v) + c); };
        // The intensity replaces whatever the channels left there, which is why it is drawn last.
        const auto bila = [&g](int x, int v) { g.nastavPixel(x, 255 - v, 0xFFFFFF); };
        if (k.R) {
            pridej(0, 10, 0x0000FF);
            pridej(1, 100, 0x0000FF);
            pridej(2, 90, 0x0000FF);
            pridej(3, 0, 0x0000FF);
        }
        if (k.G) {
            pridej(0, 10, 0x00FF00);
            pridej(1, 100, 0x00FF00);
            pridej(2, 0, 0x00FF00);
            pridej(3, 0, 0x00FF00);
        }
        if (k.B) {
            pridej(0, 200, 0xFF0000);
            pridej(1, 100, 0xFF0000);
            pridej(2, 180, 0xFF0000);
            pridej(3, 0, 0xFF0000);
        }
        if (k.I) {
            // 73 is the mean (10 + 10 + 200) / 3 ≈ 73.3 of the first pixel.
            bila(0, 73);
            bila(1, 100);
            bila(2, 90);
            // Point 3 is off the picture, so every enabled curve sits at row 255 of its column.
            bila(3, 0);
        }
        return g;
    };
    const KrivkyRezu volby[] = {{true, true, true, true}, {false, true, true, true}, {true, false, true, false},
                                {false, false, false, false}};
    for (const KrivkyRezu& k : volby) {
        SCOPED_TRACE(testing::Message() << k.I << k.R << k.G << k.B);
        EXPECT_TRUE(stejneObrazy(grafRezu(p.bmp, p.body, k), cekany(k)));
    }
    // Spelled out for all four curves: yellow where R = G, white for grey, and the
    // intensity over the red of the third pixel.
    const Bitmap g = grafRezu(p.bmp, p.body, {});
    // Row 245 = 255 − 10, the value R and G share in column 0.
    EXPECT_EQ(g.pixel(0, 245), 0x00FFFFu);
    EXPECT_EQ(g.pixel(1, 155), 0xFFFFFFu);
    EXPECT_EQ(g.pixel(2, 165), 0xFFFFFFu);
    // Row 75 = 255 − 180 holds the blue curve alone.
    EXPECT_EQ(g.pixel(2, 75), 0xFF0000u);
    // An empty outline gives an empty bitmap.
    EXPECT_TRUE(grafRezu(p.bmp, {}, {}).prazdna());
}

TEST(CutGraph, ReadOutAndTheOutlineOfTheActiveRegion)
{
    const Profil p;
    // Index 2 selects point (2, 1), whose pixel is (90, 0, 180); the mean 270 / 3 gives I = 90.
    const BodRezu b = bodRezu(p.bmp, p.body, 2);
    EXPECT_EQ((std::array{b.index, b.X, b.Y, b.I, b.R, b.G, b.B}), (std::array{2, 2, 1, 90, 90, 0, 180}));
    // Index 3 lies off the picture, so all its values are 0, matching its graph column.
    const BodRezu mimo = bodRezu(p.bmp, p.body, 3);
    EXPECT_EQ((std::array{mimo.I, mimo.R, mimo.G, mimo.B}), (std::array{0, 0, 0, 0}));

    test::ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(20, 20), QStringLiteral("a.bmp"));
    // With no region in the document there is no outline to return.
    EXPECT_FALSE(hraniceAktivniOblasti(doc));
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 3, 6, 5, 7);
    const auto obrys = hraniceAktivniOblasti(doc);
    ASSERT_TRUE(obrys);
    // Columns 2 … 6 and rows 3 … 5 give 5 + 5 pixels for the top and bottom rows, plus 1 + 1 for
    // the ends of the middle row: 12.
    EXPECT_EQ(obrys->size(), 12u); // a 5 × 3 rectangle's outline
    for (const TBod& b : *obrys)
        EXPECT_TRUE(b.X == 2 || b.X == 6 || b.Y == 3 || b.Y == 5);
    // A region covering the whole picture gives no outline either.
    doc.NastavOblastCelySnimek();
    EXPECT_FALSE(hraniceAktivniOblasti(doc));
}

TEST(CutExport, TheProfileAsCsvAndTheGraphAsAPicture)
{
    const Profil p;
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("profil"));
    test::ScriptedInteraction ui;
    // The dialog answers a path without an extension and filter 0; ".csv" is appended, and iniDir
    // is set to the chosen file's directory.
    ui.odpovedSoubor({csv, 0});
    QString iniDir = QStringLiteral("/nikde");
    ASSERT_TRUE(exportProfiluRezu(ui, p.bmp, p.body, iniDir, {}));
    EXPECT_EQ(QDir(iniDir), QDir(dir.path()));
    // Values are separated by semicolons and lines end in CRLF: a header, then one row per outline
    // point in order, with the off-picture point as zeros.
    EXPECT_EQ(test::obsah(csv + QStringLiteral(".csv")),
              QByteArray("Index bodu;X;Y;I;R;G;B\r\n0;0;0;73;10;10;200\r\n1;1;0;100;100;100;100\r\n"
                         "2;2;1;90;90;0;180\r\n3;5;0;0;0;0;0\r\n"));
    EXPECT_EQ(ui.zpravy().back(), QStringLiteral("Hodnoty řezu byly uloženy."));

    // Kept both: the old file stays, the new one goes beside it.
    ui.odpovedSoubor({csv + QStringLiteral(".csv"), 0});
    ui.odpovedExistence(true, false);
    ASSERT_TRUE(exportProfiluRezu(ui, p.bmp, {{1, 0}}, iniDir, {}));
    // The old file still holds its header and four rows.
    EXPECT_EQ(test::obsah(csv + QStringLiteral(".csv")).count('\n'), 5);
    // The new file beside it holds the header and the single point (1, 0).
    EXPECT_EQ(test::obsah(csv + QStringLiteral("_n.csv")).count('\n'), 2);
    // Declined: nothing is written.
    ui.odpovedSoubor({csv + QStringLiteral(".csv"), 0});
    ui.odpovedExistence(false, true);
    // Declining returns false and leaves the five-line file as it was.
    EXPECT_FALSE(exportProfiluRezu(ui, p.bmp, {{1, 0}}, iniDir, {}));
    EXPECT_EQ(test::obsah(csv + QStringLiteral(".csv")).count('\n'), 5);

    // The graph, JPG chosen by its filter; the document's own file is never replaced.
    const Bitmap graf = grafRezu(p.bmp, p.body, {});
    const QString obrazek = dir.filePath(QStringLiteral("graf"));
    ui.odpovedSoubor({obrazek, 0});
    ASSERT_TRUE(exportGrafuRezu(ui, graf, iniDir, {}));
    // With filter 0 the graph is written with ".bmp" appended and reads back pixel for pixel.
    EXPECT_TRUE(stejneObrazy(nactiObrazek(obrazek + QStringLiteral(".bmp")), graf));
    EXPECT_EQ(ui.zpravy().back(), QStringLiteral("Snímek byl uložen."));

    const QString vstup = dir.filePath(QStringLiteral("vstup.bmp"));
    ulozObrazek(vstup, p.bmp, true);
    ui.odpovedSoubor({vstup, 0});
    ui.odpovedExistence(true, true);
    // Even with the overwrite confirmed, a target equal to the document's own file (the last
    // argument) is refused: false is returned and a message is shown.
    EXPECT_FALSE(exportGrafuRezu(ui, graf, iniDir, vstup));
    EXPECT_TRUE(stejneObrazy(nactiObrazek(vstup), p.bmp));
    EXPECT_TRUE(ui.zpravy().back().contains(QStringLiteral("nepřepíše")));
}

} // namespace
} // namespace fravo
