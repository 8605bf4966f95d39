// The nonlinear edge detector on documents: whole small pictures for each type, the
// scaling by the strongest response, its record and progress, and cancels.
#include "operations/edges/edges_ops.h"

#include "edges_fixture.h"
#include "regions/region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fravo {
namespace {

using test::ScriptedInteraction;
using test::hrany::seda;
using test::hrany::sedy;
using test::hrany::stejne;

// A picture from rows of grey levels.
Bitmap radky(const std::vector<std::vector<int>>& r)
{
    // Width comes from the first row and height from the number of rows, so every row is expected
    // to hold as many grey levels as the first.
    return sedy(int(r[0].size()), int(r.size()), [&](int x, int y) { return r[size_t(y)][size_t(x)]; });
}

// Each call builds its own scripted interaction and document, so no log, progress or region state
// carries over between cases; the bitmap is returned by value and outlives the document.
Bitmap detekuj(const Bitmap& obraz, double k, TTypNelinearniDetekce typ)
{
    ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    NelinearniHranovyDetektorUV(doc, k, typ);
    return doc.aktivBitmap().bmp;
}

TEST(NelinearniHranovyDetektor, EachTypeMarksItsSideOfAnEdge)
{
    // A step from 0 to 200 between columns 2 and 3; the second row gives every pixel of the first
    // a row below.
    const Bitmap schod = radky({{0, 0, 0, 200, 200, 200}, {0, 0, 0, 200, 200, 200}});
    // A single dark pixel at (2, 2) in a field of 250.
    const Bitmap tecka = radky({
        {250, 250, 250, 250, 250},
        {250, 250, 250, 250, 250},
        {250, 250, 50, 250, 250},
        {250, 250, 250, 250, 250},
    });
    struct Pripad {
        const char* popis;
        Bitmap obraz;
        TTypNelinearniDetekce typ;
        Bitmap vysledek;
    };
    // With k = 1 the strongest response scales to 255; here every pixel that responds at all
    // responds equally, so the outputs are only 0 and 255.
    const std::vector<Pripad> pripady = {
        {"maximum marks the dark side of a step", schod, tnldMaximum,
         radky({{0, 0, 255, 0, 0, 0}, {0, 0, 255, 0, 0, 0}})},
        {"minimum marks the bright side", schod, tnldMinimum, radky({{0, 0, 0, 255, 0, 0}, {0, 0, 0, 255, 0, 0}})},
        {"combined marks the pixel before the step; the last column sees only the row below", schod, tnldCombined,
         radky({{0, 0, 255, 0, 0, 0}, {0, 0, 255, 0, 0, 0}})},
        {"maximum marks a dark dot itself", tecka, tnldMaximum,
         radky({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 255, 0, 0}, {0, 0, 0, 0, 0}})},
        {"minimum marks the ring around it", tecka, tnldMinimum,
         radky({{0, 0, 0, 0, 0}, {0, 255, 255, 255, 0}, {0, 255, 0, 255, 0}, {0, 255, 255, 255, 0}})},
        {"combined: the dot's left and upper neighbours and the dot", tecka, tnldCombined,
         radky({{0, 0, 0, 0, 0}, {0, 0, 255, 0, 0}, {0, 255, 255, 0, 0}, {0, 0, 0, 0, 0}})},
        {"a uniform picture turns black", radky({{90, 90}, {90, 90}}), tnldMinimum, radky({{0, 0}, {0, 0}})},
        {"an unknown type reads no response", schod, TTypNelinearniDetekce(7), radky({{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}})},
    };
    // SCOPED_TRACE names the failing case, since all cases share one loop.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_TRUE(stejne(detekuj(p.obraz, 1, p.typ), p.vysledek));
    }
}

TEST(NelinearniHranovyDetektor, TheStrongestResponseBecomesKTimes255)
{
    // Combined along one row: responses 100, 0, 40, 0, 0 (the last pixel has no neighbour).
    const Bitmap rada = radky({{0, 100, 100, 60, 60}});
    struct Pripad {
        double k;
        std::vector<int> vysledek;
    };
    // Scale is 255 / 100 · k: with k = 2, 40 gives 204 and 100 gives 510, clipped to 255; with k =
    // 4, 40 gives 408, also clipped.
    const Pripad pripady[] = {
        {1, {255, 0, 102, 0, 0}},  // 255/100·40 = 102
        {2, {255, 0, 204, 0, 0}},  // 510 saturates, 204 does not
        {4, {255, 0, 255, 0, 0}},  // above half the strongest everything saturates
        {-1, {0, 0, 0, 0, 0}},     // negative greys do not exist
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.k);
        EXPECT_TRUE(stejne(detekuj(rada, p.k, tnldCombined), radky({p.vysledek})));
    }
}

TEST(NelinearniHranovyDetektor, TheLargestChannelDifferenceCounts)
{
    // A 2 × 1 picture used only as the size and starting colours for b and c.
    const Bitmap obraz(2, 1);
    Bitmap b = obraz;
    b.nastavPixel(0, 0, slozBarvu(10, 200, 30));
    b.nastavPixel(1, 0, slozBarvu(40, 190, 31)); // 30, 10, 1
    Bitmap c = b;
    // Against b, only the second pixel changes, so the largest channel difference moves from red
    // to blue.
    c.nastavPixel(1, 0, slozBarvu(40, 200, 130)); // 30, 0, 100
    // Combined: only (0, 0) has a neighbour; it becomes the strongest, 255.
    EXPECT_TRUE(stejne(detekuj(b, 1, tnldCombined), radky({{255, 0}})));
    // Maximum: each pixel against the channel maxima of both: (0, 0) lacks 30, 0, 100.
    EXPECT_TRUE(stejne(detekuj(c, 1, tnldMaximum), radky({{255, 0}})));
}

TEST(NelinearniHranovyDetektor, OnlyRegionPointsChangeAndTheScaleIsTheRegionsOwn)
{
    // The stronger step lies outside the region; inside, the strongest response is 40.
    const Bitmap obraz = radky({{0, 0, 200, 200, 240, 240}, {0, 0, 200, 200, 240, 240}});
    ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    // The region covers columns 3 to 5 of both rows, so columns 0 to 2 must keep their source
    // greys.
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 3, 0, 5, 1, -1);
    NelinearniHranovyDetektorUV(doc, 1, tnldMaximum);
    // Inside the region the only step is 200 against 240, a response of 40, which becomes the
    // strongest and thus 255 at the darker column 3.
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, radky({{0, 0, 200, 255, 0, 0}, {0, 0, 200, 255, 0, 0}})));
}

TEST(NelinearniHranovyDetektor, RecordsItsSlotsShowsTwoStagesAndStopsOnACancel)
{
    const Bitmap obraz = radky({{0, 0, 0, 200, 200, 200}, {0, 0, 0, 200, 200, 200}});
    {
        ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        NelinearniHranovyDetektorUV(doc, 1.5, tnldMinimum);
        // The log's last entry holds k in slot 0 and the type, as a whole number, in slot 1.
        const TFravoOperace& op = *doc.log().getPosledniOperace();
        EXPECT_EQ(op.typOperace, iNelinHranDet);
        EXPECT_EQ(op.par[0], Parametr(1.5));
        EXPECT_EQ(op.par[1], Parametr(int32_t(tnldMinimum)));
        const auto okna = ui.progressy();
        ASSERT_EQ(okna.size(), 1u);
        EXPECT_TRUE(okna[0].dvojity);
        EXPECT_EQ(okna[0].faze.at(0).titulek, QStringLiteral("Nelineární hranový detektor"));
        // Two stages: the detection and the scaling.
        EXPECT_EQ(okna[0].faze.at(0).maximum, 2);
        // Two stage openings plus one step per point in each stage, the picture having 6 × 2 = 12
        // points.
        EXPECT_EQ(okna[0].kroky, 2 + 2 * 12);
        EXPECT_EQ(okna[0].info, QStringLiteral("Vyvažování"));
    }
    struct Pripad {
        int64_t krok;
        int zapsano;
    };
    // Step 1 opens the detection, 14 the scaling; step 14 + k writes the kth point.
    for (const Pripad& p : {Pripad{5, 0}, Pripad{14, 0}, Pripad{18, 4}, Pripad{26, 12}}) {
        SCOPED_TRACE(p.krok);
        ScriptedInteraction ui;
        // The interaction closes the progress window at step krok, which the operation reads as a
        // cancel.
        ui.zavriPriKroku(p.krok);
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        NelinearniHranovyDetektorUV(doc, 1, tnldMinimum);
        Bitmap ocekavany = obraz;
        // Points are written row by row; the minimum response marks only column 3, the bright side
        // of the step, as 255 and writes 0 elsewhere, while points not reached keep their source
        // greys.
        for (int i = 0; i < p.zapsano; ++i)
            ocekavany.nastavPixel(i % 6, i / 6, i % 6 == 3 ? seda(255) : seda(0));
        EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, ocekavany));
        // Progress stops at the very step that cancelled.
        EXPECT_EQ(ui.progressy().at(0).kroky, p.krok);
    }
}

} // namespace
} // namespace fravo
