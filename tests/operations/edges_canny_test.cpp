// The Canny detector on documents: whole small edge maps of steps, a disc, flat
// pictures and thresholds, its record and progress, cancels and replay.
#include "operations/edges/canny_edges.h"
#include "operations/edges/edges_ops.h"

#include "edges_fixture.h"
#include "core/errors.h"
#include "regions/region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <string>
#include <vector>

namespace fravo {
namespace {

using test::ScriptedInteraction;
using test::hrany::mapa;
using test::hrany::sedy;
using test::hrany::text;

// Grey 0 up to column 9, grey c from column 10.
Bitmap schod(int sirka, int vyska, int c)
{
    return sedy(sirka, vyska, [c](int x, int) { return x >= 10 ? c : 0; });
}

std::vector<std::string> cannyMapa(const Bitmap& obraz, double dI, double hI, double sigma = 1.2)
{
    ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    CannyUV(doc, dI, hI, sigma);
    return mapa(doc.aktivBitmap().bmp);
}

TEST(GaussovoJadro, IsNormalisedAndGivesTheSmoothedStepOfTheExample)
{
    const auto jadro = gaussovoJadro(1.2);
    double suma = 0;
    for (const auto& r : jadro)
        for (const double v : r)
            suma += v;
    EXPECT_NEAR(suma, 1.0, 1e-15);
    // Across a step from 0 to 200 the columns 8 … 11 cover the kernel's last 1 … 4 columns.
    double castecny = 0;
    const int ocekavane[4] = {17, 66, 134, 183};
    for (int i = 4; i >= 1; --i) {
        for (int j = 0; j < 5; ++j)
            castecny += jadro[size_t(i)][size_t(j)];
        EXPECT_EQ(std::lround(200 * castecny), ocekavane[4 - i]) << "kernel columns from " << i;
    }
}

TEST(Canny, StepsGiveLinesTwoPixelsWide)
{
    struct Pripad {
        const char* popis;
        Bitmap obraz;
        std::vector<std::string> hrany;
    };
    const std::vector<Pripad> pripady = {
        // Columns 9 and 10 have equal magnitudes (468) and keep each other; near the top
        // and bottom the picture's border tilts the gradient and column 10 alone stays;
        // the two rows along each border carry no edge.
        {"vertical", schod(20, 12, 200),
         {
             "....................",
             "....................",
             "..........#.........",
             ".........##.........",
             ".........##.........",
             ".........##.........",
             ".........##.........",
             ".........##.........",
             ".........##.........",
             "..........#.........",
             "....................",
             "....................",
         }},
        // Diagonal gradients are compared along the diagonal they point in.
        {"falling diagonal", sedy(16, 16, [](int x, int y) { return x + y >= 16 ? 200 : 0; }),
         {
             "................",
             "................",
             ".............#..",
             "............##..",
             "...........##...",
             "..........##....",
             ".........##.....",
             "........##......",
             ".......##.......",
             "......##........",
             ".....##.........",
             "....##..........",
             "...##...........",
             "..##............",
             "................",
             "................",
         }},
        {"rising diagonal", sedy(16, 16, [](int x, int y) { return x >= y ? 200 : 0; }),
         {
             "................",
             "................",
             "..#.............",
             "..##............",
             "...##...........",
             "....##..........",
             ".....##.........",
             "......##........",
             ".......##.......",
             "........##......",
             ".........##.....",
             "..........##....",
             "...........##...",
             "............##..",
             "................",
             "................",
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(text(cannyMapa(p.obraz, 20, 50)), text(p.hrany));
    }
}

TEST(Canny, FlatPicturesGiveNoEdges)
{
    for (const int v : {0, 90, 200, 255}) {
        SCOPED_TRACE(v);
        const Bitmap plocha = sedy(16, 12, [v](int, int) { return v; });
        EXPECT_EQ(text(cannyMapa(plocha, 20, 50)), text(mapa(sedy(16, 12, [](int, int) { return 0; }))));

        // Inside a region the region's own outline is no edge either.
        ScriptedInteraction ui;
        TFravoImage doc(ui, plocha, QStringLiteral("a.bmp"));
        doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 3, 2, 11, 8, -1);
        CannyUV(doc, 20, 50, 1.2);
        const Bitmap ocekavany =
            sedy(16, 12, [v](int x, int y) { return x >= 3 && x <= 11 && y >= 2 && y <= 8 ? 0 : v; });
        EXPECT_TRUE(test::hrany::stejne(doc.aktivBitmap().bmp, ocekavany));
    }
}

TEST(Canny, InARegionOnlyItsPointsChangeAndItsOutlineIsNoEdge)
{
    const Bitmap obraz = schod(20, 12, 200);
    ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 4, 3, 15, 8, -1);
    CannyUV(doc, 20, 50, 1.2);
    const Bitmap ocekavany = sedy(20, 12, [](int x, int y) {
        if (x < 4 || x > 15 || y < 3 || y > 8)
            return x >= 10 ? 200 : 0;
        return x == 9 || x == 10 ? 255 : 0;
    });
    EXPECT_TRUE(test::hrany::stejne(doc.aktivBitmap().bmp, ocekavany));
}

// Whether the white pixels of b close round (cx, cy): the black pixels 4-connected
// to it do not reach the picture's border.
bool uzavrenyKruh(const Bitmap& b, int cx, int cy)
{
    std::vector<bool> videno(size_t(b.sirka() * b.vyska()), false);
    std::queue<std::pair<int, int>> fronta;
    fronta.push({cx, cy});
    videno[size_t(cy * b.sirka() + cx)] = true;
    while (!fronta.empty()) {
        const auto [x, y] = fronta.front();
        fronta.pop();
        if (x == 0 || y == 0 || x == b.sirka() - 1 || y == b.vyska() - 1)
            return false;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int u = x + dx, v = y + dy;
            if (!videno[size_t(v * b.sirka() + u)] && b.pixel(u, v) == 0) {
                videno[size_t(v * b.sirka() + u)] = true;
                fronta.push({u, v});
            }
        }
    }
    return true;
}

TEST(Canny, ADiscGivesAClosedSymmetricRingAtItsEdge)
{
    const int n = 31, c = 15;
    for (const double r : {5.5, 8.3, 11.0}) {
        SCOPED_TRACE(r);
        const Bitmap disk = sedy(n, n, [&](int x, int y) { return std::hypot(x - c, y - c) <= r ? 200 : 30; });
        ScriptedInteraction ui;
        TFravoImage doc(ui, disk, QStringLiteral("a.bmp"));
        CannyUV(doc, 20, 50, 1.2);
        const Bitmap& b = doc.aktivBitmap().bmp;
        EXPECT_TRUE(uzavrenyKruh(b, c, c));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const TColor p = b.pixel(x, y);
                ASSERT_TRUE(p == 0 || p == 0xFFFFFF);
                if (p != 0) {
                    EXPECT_NEAR(std::hypot(x - c, y - c), r, 1.6) << x << ", " << y;
                }
                // The detector treats the eight symmetries of the square alike.
                EXPECT_EQ(p, b.pixel(n - 1 - x, y));
                EXPECT_EQ(p, b.pixel(x, n - 1 - y));
                EXPECT_EQ(p, b.pixel(y, x));
            }
    }
}

TEST(Canny, ThresholdsDecideWhichMagnitudesBecomeEdges)
{
    // A step of 15 has magnitude 36 in columns 9 and 10.
    const auto slaby = [](double dI, double hI) { return cannyMapa(schod(20, 12, 15), dI, hI)[6]; };
    const std::string cara = ".........##.........";
    const std::string nic = "....................";
    struct Pripad {
        const char* popis;
        double dI, hI;
        std::string radek;
    };
    const Pripad pripady[] = {
        {"below the high threshold and joined to nothing", 20, 50, nic},
        {"above the high threshold", 20, 30, cara},
        {"a single threshold at the magnitude", 36, 36, cara},
        {"a single threshold just above it", 37, 37, nic},
        {"the low threshold above the high one: the high one starts edges", 100, 30, cara},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(slaby(p.dI, p.hI), p.radek);
    }
}

TEST(Canny, AWeakEdgeShowsOnlyWhereItJoinsAStrongOne)
{
    // The step's bright side fades by 1 a row from 200 (row 5) to 15 (row 190 on), too
    // gently to make an edge of its own: the line's magnitude falls from 468 below the
    // high threshold (50) and ends at 36 in rows 190 … 207, joined to the strong part
    // through magnitudes above 20 but not above 40.
    const Bitmap obraz = sedy(20, 210, [](int x, int y) { return x < 10 ? 0 : std::clamp(205 - y, 15, 200); });
    struct Pripad {
        const char* popis;
        double dI, hI;
        std::string radek195;
    };
    const Pripad pripady[] = {
        {"joined through magnitudes above dI", 20, 50, ".........##........."},
        {"dI above the weak magnitude cuts the join", 40, 50, "...................."},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        const auto m = cannyMapa(obraz, p.dI, p.hI);
        EXPECT_EQ(m[100], "..........#.........");
        EXPECT_EQ(m[195], p.radek195);
    }
}

TEST(Canny, RecordsItsSlotsAndShowsFiveStagesWithAStepPerPoint)
{
    struct Pripad {
        const char* popis;
        bool oblast;
        int64_t kroku; // 20 × 12 = 240 points; a region of 12 × 6 = 72
    };
    const Pripad pripady[] = {
        {"the whole picture", false, 5 + 5 * 240},
        {"a region takes a second round in the hysteresis", true, 5 + 6 * 72},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        ScriptedInteraction ui;
        TFravoImage doc(ui, schod(20, 12, 200), QStringLiteral("a.bmp"));
        if (p.oblast)
            doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 4, 3, 15, 8, -1);
        CannyUV(doc, 20.5, 50, 1.3);
        const TFravoOperace& op = *doc.log().getPosledniOperace();
        EXPECT_EQ(op.typOperace, iCanny);
        EXPECT_EQ(op.par[0], Parametr(20.5));
        EXPECT_EQ(op.par[1], Parametr(50.0));
        EXPECT_EQ(op.par[2], Parametr(1.3));
        EXPECT_TRUE(op.par[3].jePrazdny());
        EXPECT_EQ(op.oblast, doc.getAktivniOblast());
        const auto okna = ui.progressy();
        ASSERT_EQ(okna.size(), 1u);
        EXPECT_TRUE(okna[0].dvojity);
        EXPECT_EQ(okna[0].sirka, 250);
        ASSERT_FALSE(okna[0].faze.empty());
        EXPECT_EQ(okna[0].faze[0].titulek, QStringLiteral("Cannyho detekce"));
        EXPECT_EQ(okna[0].faze[0].maximum, 5);
        EXPECT_EQ(okna[0].kroky, p.kroku);
        EXPECT_EQ(okna[0].info, QStringLiteral("Vykreslení"));
        EXPECT_TRUE(okna[0].ukoncen);
        EXPECT_TRUE(doc.upraveno());
    }
}

TEST(Canny, ACancelBeforeTheDrawingChangesNothingAndDuringItStopsAtThatPoint)
{
    const Bitmap obraz = schod(20, 12, 200);
    const int n = 240;
    Bitmap hotovy;
    {
        ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        CannyUV(doc, 20, 50, 1.2);
        hotovy = doc.aktivBitmap().bmp;
    }
    struct Pripad {
        const char* popis;
        int64_t krok;
        int nakresleno; // points drawn, in raster order
    };
    const Pripad pripady[] = {
        {"at the first stage", 1, 0},
        {"inside the smoothing", 30, 0},
        {"inside the hysteresis", 3 * (n + 1) + 1 + 100, 0},
        {"at the drawing's own step", 4 * (n + 1) + 1, 0},
        {"after 70 points of the drawing", 4 * (n + 1) + 1 + 70, 70},
        {"at its last point", 5 * (n + 1), n},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        ScriptedInteraction ui;
        ui.zavriPriKroku(p.krok);
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        CannyUV(doc, 20, 50, 1.2);
        Bitmap ocekavany = obraz;
        for (int i = 0; i < p.nakresleno; ++i)
            ocekavany.nastavPixel(i % 20, i / 20, hotovy.pixel(i % 20, i / 20));
        EXPECT_TRUE(test::hrany::stejne(doc.aktivBitmap().bmp, ocekavany));
        EXPECT_EQ(doc.pocetBMP(), 2);
        const auto okna = ui.progressy();
        ASSERT_EQ(okna.size(), 1u);
        EXPECT_EQ(okna[0].kroky, p.krok);
        EXPECT_TRUE(okna[0].ukoncen);
    }
}

TEST(Canny, PointsOfARegionOutsideThePictureAreSkipped)
{
    // The ellipse reaches past the right and lower edges: the picture grows to hold it,
    // the added area reads black and no pixel outside a bitmap is touched.
    ScriptedInteraction ui;
    TFravoImage doc(ui, schod(20, 12, 200), QStringLiteral("a.bmp"));
    doc.vytvorElyptickouOblast(QStringLiteral("E"), 18.0, 10.0, -1, 6.0, 5.0);
    CannyUV(doc, 20, 50, 1.2);
    const Bitmap& b = doc.aktivBitmap().bmp;
    EXPECT_EQ(b.sirka(), 25);
    EXPECT_EQ(b.vyska(), 16);
    // The bright area ends where the old picture ended: an edge along x = 19 | 20.
    EXPECT_EQ(b.pixel(19, 9), 0xFFFFFFu);
    EXPECT_EQ(b.pixel(15, 9), 0u);
}

} // namespace
} // namespace fravo
