// The edge-guided resizes: their target region, size, record and progress; a small
// picture redrawn by the nonlinear edges worked out by hand; pictures without edges
// resampled exactly as the smoothed resize does; cancels; replay of all four edge
// operations.
#include "operations/edges/edges_ops.h"
#include "operations/geometry/geometry_ops.h"

#include "edges_fixture.h"
#include "core/errors.h"
#include "regions/region.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace fravo {
namespace {

using test::ScriptedInteraction;
using test::hrany::seda;
using test::hrany::sedy;
using test::hrany::stejne;

using Zmena = std::function<void(TFravoImage&, double, double)>;

struct Varianta {
    const char* popis;
    TTypOperace typ;
    Zmena zmen; // with thresholds or a factor that find edges in the fixtures below
    Zmena bezHran; // with thresholds or a factor that find none
};

const Varianta varianty[] = {
    {"Canny", iRoztahnoutCanny, [](TFravoImage& d, double kx, double ky) { roztahnoutCannyUV(d, kx, ky, 20, 50, 1.2); },
     [](TFravoImage& d, double kx, double ky) { roztahnoutCannyUV(d, kx, ky, 300, 300, 1.2); }},
    {"nonlinear", iRoztahnoutNelinDetek, [](TFravoImage& d, double kx, double ky) { roztahnoutNelinDetekUV(d, kx, ky, 1); },
     [](TFravoImage& d, double kx, double ky) { roztahnoutNelinDetekUV(d, kx, ky, 0); }},
};

// A picture with fringes, steps and colour, so that every kind of pixel occurs.
Bitmap obrazek(int sirka = 23, int vyska = 17)
{
    Bitmap b(sirka, vyska);
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x) {
            const int v = int(120 + 100 * std::cos(std::hypot(x - 9.0, y - 7.0) / 1.7));
            b.nastavPixel(x, y, slozBarvu(v, (v + 7 * x) % 256, x > 15 ? 250 - v : v / 2));
        }
    return b;
}

TEST(EdgeGuidedResize, WithoutEdgesThePictureIsResampledAsTheSmoothedResizeDoes)
{
    struct Pripad {
        const char* popis;
        double kx, ky;
        bool oblast;
    };
    const Pripad pripady[] = {
        {"enlarged", 2, 2, false},
        {"reduced", 0.5, 0.5, false},
        {"stretched one way, squeezed the other", 1.5, 0.7, false},
        {"a region grows over its surroundings", 1.8, 1.3, true},
        {"factor 1 copies", 1, 1, false},
    };
    for (const Varianta& v : varianty)
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(testing::Message() << v.popis << ", " << p.popis);
            ScriptedInteraction ui;
            TFravoImage doc(ui, obrazek(), QStringLiteral("a.bmp"));
            TFravoImage vyhlazeny(ui, obrazek(), QStringLiteral("a.bmp"));
            if (p.oblast) {
                doc.vytvorElyptickouOblast(QStringLiteral("E"), 10.0, 8.0, -1, 6.0, 4.0);
                vyhlazeny.vytvorElyptickouOblast(QStringLiteral("E"), 10.0, 8.0, -1, 6.0, 4.0);
            }
            v.bezHran(doc, p.kx, p.ky);
            roztahnoutUV(vyhlazeny, p.kx, p.ky, true);
            EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, vyhlazeny.aktivBitmap().bmp));
            if (p.kx == 1 && p.ky == 1) {
                EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, obrazek()));
            }
        }
}

TEST(RoztahnoutCanny, FactorsOneCopyThePictureAlsoWhereEdgesAreFound)
{
    // Edge points land on themselves with their own colours; the ordered chains jump
    // between the two columns of a two pixels wide line, and no ramp is drawn over a
    // jump.
    const Bitmap pripady[] = {
        sedy(20, 12, [](int x, int) { return x >= 10 ? 200 : 0; }),
        sedy(31, 31, [](int x, int y) { return std::hypot(x - 15, y - 15) <= 8.3 ? 200 : 30; }),
        obrazek(),
    };
    for (const Bitmap& obraz : pripady) {
        ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        roztahnoutCannyUV(doc, 1, 1, 20, 50, 1.2);
        EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, obraz));
    }
}

TEST(RoztahnoutCanny, AStepDoubledStaysSharpWithRampsOnlyBetweenNeighbouringEdgePoints)
{
    // Edge columns 9 (black) and 10 (grey 200) land on columns 18 and 20; a ramp between
    // neighbouring edge points puts their mean into column 19, everything else on each
    // side keeps its side's colour: no smoothed greys spread from the step.
    const Bitmap zdroj = sedy(20, 12, [](int x, int) { return x >= 10 ? 200 : 0; });
    ScriptedInteraction ui;
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    roztahnoutCannyUV(doc, 2, 2, 20, 50, 1.2);
    const Bitmap& b = doc.aktivBitmap().bmp;
    ASSERT_EQ(b.sirka(), 39);
    ASSERT_EQ(b.vyska(), 23);
    for (int y = 0; y < b.vyska(); ++y)
        for (int x = 0; x < b.sirka(); ++x) {
            const TColor p = b.pixel(x, y);
            if (x <= 18)
                ASSERT_EQ(p, seda(0)) << x << ", " << y;
            else if (x >= 20)
                ASSERT_EQ(p, seda(200)) << x << ", " << y;
            else
                ASSERT_TRUE(p == seda(0) || p == seda(100)) << x << ", " << y;
        }
}

TEST(EdgeGuidedResize, RecordsTheStretchedRegionAndItsSlots)
{
    for (const Varianta& v : varianty) {
        SCOPED_TRACE(v.popis);
        ScriptedInteraction ui;
        TFravoImage doc(ui, obrazek(12, 9), QStringLiteral("a.bmp"));
        v.zmen(doc, 2, 1.5);
        const TFravoOperace& op = *doc.log().getPosledniOperace();
        EXPECT_EQ(op.typOperace, v.typ);
        EXPECT_EQ(op.par[0], Parametr(2.0));
        EXPECT_EQ(op.par[1], Parametr(1.5));
        ASSERT_TRUE(op.oblast);
        // The same target as the plain resize makes.
        TFravoImage prosty(ui, obrazek(12, 9), QStringLiteral("a.bmp"));
        roztahnoutUV(prosty, 2, 1.5, true);
        EXPECT_EQ(op.oblast->KoncX(), prosty.getAktivniOblast()->KoncX());
        EXPECT_EQ(op.oblast->KoncY(), prosty.getAktivniOblast()->KoncY());
        EXPECT_EQ(doc.aktivBitmap().bmp.sirka(), prosty.aktivBitmap().bmp.sirka());
        EXPECT_EQ(doc.aktivBitmap().bmp.vyska(), prosty.aktivBitmap().bmp.vyska());
        EXPECT_EQ(doc.getAktivniOblast(), op.oblast);
        const auto okna = ui.progressy();
        ASSERT_GE(okna.size(), 1u);
        EXPECT_TRUE(okna[0].dvojity);
        EXPECT_EQ(okna[0].faze.at(0).titulek, QStringLiteral("Změna velikosti"));
        EXPECT_EQ(okna[0].faze.at(0).maximum, v.typ == iRoztahnoutCanny ? 6 : 5);
        EXPECT_EQ(okna[0].info, QStringLiteral("Interpolace nehranových pixelů"));
        EXPECT_TRUE(okna[0].ukoncen);
    }
    {
        ScriptedInteraction ui;
        TFravoImage doc(ui, obrazek(12, 9), QStringLiteral("a.bmp"));
        roztahnoutCannyUV(doc, 2, 1.5, 21, 51, 1.1);
        const TParametry& par = doc.log().getPosledniOperace()->par;
        EXPECT_EQ(par[2], Parametr(21.0));
        EXPECT_EQ(par[3], Parametr(51.0));
        EXPECT_EQ(par[4], Parametr(1.1));
        // One lower step per source point (108) in each stage on the source, one per
        // target point in the last.
        const int64_t cilovych = doc.aktivBitmap().bmp.sirka() * doc.aktivBitmap().bmp.vyska();
        EXPECT_EQ(ui.progressy().at(0).kroky, 6 + 5 * 108 + cilovych);
        TFravoImage nelin(ui, obrazek(12, 9), QStringLiteral("a.bmp"));
        roztahnoutNelinDetekUV(nelin, 2, 1.5, 0.75);
        EXPECT_EQ(nelin.log().getPosledniOperace()->par[2], Parametr(0.75));
        EXPECT_EQ(ui.progressy().at(1).kroky, 5 + 4 * 108 + cilovych);
    }
}

TEST(EdgeGuidedResize, BadFactorsAreRefusedBeforeAnythingIsRecorded)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Varianta& v : varianty)
        for (const auto& [kx, ky] : {std::pair{0.0, 1.0}, {1.0, -2.0}, {nan, 1.0}, {1.0, INFINITY}}) {
            SCOPED_TRACE(testing::Message() << v.popis << " " << kx << " " << ky);
            ScriptedInteraction ui;
            TFravoImage doc(ui, obrazek(6, 5), QStringLiteral("a.bmp"));
            EXPECT_THROW(v.zmen(doc, kx, ky), Chyba);
            EXPECT_EQ(doc.log().size(), 1u);
            EXPECT_EQ(doc.pocetBMP(), 1);
            EXPECT_TRUE(ui.progressy().empty());
        }
}

TEST(RoztahnoutNelinDetek, AStepIsRedrawnAsTheEdgeProcessingPrescribes)
{
    // 4 × 2, grey 0 | 200 between columns 1 and 2, doubled to 7 × 3.
    // Minimum response: column 2 (200) seeds the chain (2,0),(2,1); the search orders it
    // (2,1),(2,0); a = (2,1) pushes towards (1,1), the darkest neighbour. Line 1 runs
    // (4,2),(3,2),(2,2): 200 for index 0, black from index Round(3/2) − 1 = 1 on; line 2
    // likewise in row 0; the three column segments between them are ramps of their ends.
    // Maximum response: column 1 seeds (1,1),(1,0), pushed towards column 2: lines in
    // rows 2 and 0 from x = 2 rewrite (3,2) and (3,0) white, and their segments find
    // every pixel marked. The rest is resampled: columns 1 and 5 sharply (beside
    // marks), 0 and 6 smoothed.
    const Bitmap zdroj = sedy(4, 2, [](int x, int) { return x >= 2 ? 200 : 0; });
    ScriptedInteraction ui;
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    roztahnoutNelinDetekUV(doc, 2, 2, 1);
    const std::vector<std::vector<int>> ocekavane = {
        {0, 0, 0, 200, 200, 200, 200},
        {0, 0, 0, 0, 200, 200, 200},
        {0, 0, 0, 200, 200, 200, 200},
    };
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp,
                       sedy(7, 3, [&](int x, int y) { return ocekavane[size_t(y)][size_t(x)]; })));
}

TEST(EdgeGuidedResize, ACancelWhileResamplingKeepsThePointsNotReached)
{
    // 12 × 9 whole picture to 23 × 13 (KoncX 22, KoncY 12): a cancel at the kth step of
    // the last stage leaves k target points resampled.
    for (const Varianta& v : varianty) {
        SCOPED_TRACE(v.popis);
        Bitmap hotovy;
        int64_t predPosledni = 0;
        {
            ScriptedInteraction ui;
            TFravoImage doc(ui, obrazek(12, 9), QStringLiteral("a.bmp"));
            v.bezHran(doc, 2, 1.5);
            hotovy = doc.aktivBitmap().bmp;
            predPosledni = ui.progressy().at(0).kroky - hotovy.sirka() * hotovy.vyska();
        }
        ScriptedInteraction ui;
        ui.zavriPriKroku(predPosledni + 30);
        TFravoImage doc(ui, obrazek(12, 9), QStringLiteral("a.bmp"));
        v.bezHran(doc, 2, 1.5);
        const Bitmap& b = doc.aktivBitmap().bmp;
        ASSERT_EQ(b.sirka(), hotovy.sirka());
        const Bitmap puvodni = obrazek(12, 9);
        for (int y = 0; y < b.vyska(); ++y)
            for (int x = 0; x < b.sirka(); ++x) {
                const int i = y * b.sirka() + x;
                const TColor stare = x < puvodni.sirka() && y < puvodni.vyska() ? puvodni.pixel(x, y) : 0;
                ASSERT_EQ(b.pixel(x, y), i < 30 ? hotovy.pixel(x, y) : stare) << x << ", " << y;
            }
    }
}

} // namespace
} // namespace fravo
