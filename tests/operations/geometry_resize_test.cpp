/*
 * Exercises roztahnoutUV: sharp resizes that map each target pixel back to a source pixel, and
 * smoothed reductions and enlargements checked against hand-computed channel means and weights. It
 * also covers regions resized about their top-left corner, including one that grows the picture,
 * and the record and progress window an operation leaves. A close part way keeps a partial picture
 * in the history, and impossible or unusable inputs are refused without leaving any trace.
 */
#include "geometry_fixture.h"

#include "core/errors.h"
#include "operations/geometry/geometry_ops.h"
#include "regions/region.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace fravo {
namespace {

using test::ScriptedInteraction;
using test::geometrie::kopirujBlok;
using test::geometrie::obrazek;
using test::geometrie::ocekavejBezeStopy;
using test::geometrie::ocislovany;
using test::geometrie::stejne;

constexpr TColor a = 0x010101, b = 0x020202, c = 0x030303, d = 0x040404, e = 0x050505, f = 0x060606;

TEST(Roztahnout, WholeImageSharpResizesMapEachTargetPixelBack)
{
    struct Case {
        std::string popis;
        double koefX, koefY;
        Bitmap zdroj;
        Bitmap ocekavany;
    };
    const Bitmap sest = obrazek({{a, b, c, d, e, f}, {f, e, d, c, b, a}, {b, d, f, a, c, e}, {e, c, a, f, d, b}});
    // The box grows about the origin, so a side of n pixels becomes koef × (n − 1), cut to a whole
    // number, plus 1: 3 → 5 at ×2, 6 → 3 at ×0.5, 2 → 4 at ×3. Target column x takes source column
    // x / koef rounded down; at ×3, column 2 looks back to 2/3 and still takes a.
    const std::vector<Case> cases = {
        // The box 0..2 × 0..1 doubles about the origin to 0..4 × 0..2.
        {"x2 replicates every pixel into a 2 x 2 block", 2, 2, obrazek({{a, b, c}, {d, e, f}}),
         obrazek({{a, a, b, b, c}, {a, a, b, b, c}, {d, d, e, e, f}})},
        {"x0.5 keeps the pixels at even offsets", 0.5, 0.5, sest, obrazek({{a, c, e}, {b, f, c}})},
        {"factor 1 across and 2 down stretches rows only", 1, 2, obrazek({{a, b}, {c, d}}),
         obrazek({{a, b}, {a, b}, {c, d}})},
        {"factor 3 across and 1 down", 3, 1, obrazek({{a, b}, {c, d}}), obrazek({{a, a, a, b}, {c, c, c, d}})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.popis);
        ScriptedInteraction ui;
        TFravoImage doc(ui, k.zdroj, QStringLiteral("a.bmp"));
        roztahnoutUV(doc, k.koefX, k.koefY, false);
        EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, k.ocekavany));
        EXPECT_EQ(doc.pocetBMP(), 2);
        EXPECT_TRUE(stejne(doc.stav(0).bmp, k.zdroj)) << "the previous state keeps its picture";
    }
}

TEST(Roztahnout, RecordsItsFactorsAndShowsOneStepPerTargetPoint)
{
    ScriptedInteraction ui;
    TFravoImage doc(ui, obrazek({{a, b, c}, {d, e, f}}), QStringLiteral("a.bmp"));
    roztahnoutUV(doc, 2, 1.5, true);

    const TFravoOperace& op = *doc.log().getPosledniOperace();
    EXPECT_EQ(op.typOperace, iRoztahnout);
    EXPECT_EQ(op.par[0], Parametr(2.0));
    EXPECT_EQ(op.par[1], Parametr(1.5));
    // Slot 2 keeps the smoothing flag, and slot 3 stays empty.
    EXPECT_EQ(op.par[2], Parametr(true));
    EXPECT_TRUE(op.par[3].jePrazdny());
    ASSERT_TRUE(op.oblast);
    EXPECT_EQ(op.oblast->KoncX(), 4);
    // The box 0..2 × 0..1 becomes 0..4 × 0..1.5, cut to 0..1, so the target is 5 × 2 and the
    // window shows 10 steps.
    EXPECT_EQ(op.oblast->KoncY(), 1);
    EXPECT_EQ(doc.getAktivniOblast(), op.oblast) << "the target is the new state's whole image";

    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_EQ(okna[0].faze.at(0).titulek, QStringLiteral("Změna velikosti"));
    EXPECT_EQ(okna[0].sirka, 250);
    EXPECT_EQ(okna[0].kroky, 10);
    EXPECT_TRUE(okna[0].ukoncen);
    EXPECT_FALSE(okna[0].zavren);
    EXPECT_TRUE(doc.upraveno());
}

TEST(Roztahnout, SmoothedReductionAveragesBlocksAndRoundsHalvesUp)
{
    ScriptedInteraction ui;
    // Two 2 × 2 blocks; per channel means 0.5, 25, 255 and 1.75, 0.25, 100.5.
    const Bitmap zdroj =
        obrazek({{slozBarvu(0, 10, 255), slozBarvu(0, 20, 255), slozBarvu(1, 0, 100), slozBarvu(2, 0, 101)},
                 {slozBarvu(0, 30, 255), slozBarvu(2, 40, 255), slozBarvu(2, 1, 100), slozBarvu(2, 0, 101)}});
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    roztahnoutUV(doc, 0.5, 0.5, true);
    // Red means 0.5 and 1.75 give 1 and 2, green 25 and 0.25 give 25 and 0, and blue 255 and 100.5
    // give 255 and 101.
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, obrazek({{slozBarvu(1, 25, 255), slozBarvu(2, 0, 101)}})));
}

TEST(Roztahnout, SmoothedEnlargementInterpolatesBetweenNeighbours)
{
    ScriptedInteraction ui;
    TFravoImage doc(ui, obrazek({{slozBarvu(0, 10, 7), slozBarvu(100, 11, 200)}}), QStringLiteral("a.bmp"));
    // Width 2 becomes 3; blue 103.5 rounds to 104, and red gives 50.
    roztahnoutUV(doc, 2, 1, true);
    // x = 1 looks back to 0.5: half of each neighbour (10.5 rounds to 11).
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp,
                       obrazek({{slozBarvu(0, 10, 7), slozBarvu(50, 11, 104), slozBarvu(100, 11, 200)}})));
}

TEST(Roztahnout, SmoothedEnlargementWeightsFourPixelsByOverlap)
{
    ScriptedInteraction ui;
    // Three by three source, x 1.5 both ways: target (1, 1) looks back to (2/3, 2/3)
    // and covers 1/3 × 1/3 of (0, 0), 2/3 × 1/3 of (1, 0) and (0, 1), 2/3 × 2/3 of (1, 1).
    const Bitmap zdroj = obrazek(
        {{slozBarvu(90, 0, 0), slozBarvu(0, 90, 0), 0}, {slozBarvu(0, 0, 90), slozBarvu(9, 9, 9), 0}, {0, 0, 0}});
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    roztahnoutUV(doc, 1.5, 1.5, true);
    const Bitmap& bmp = doc.aktivBitmap().bmp;
    // A side of 3 at ×1.5 gives 2 × 1.5 + 1 = 4 pixels each way.
    ASSERT_EQ(bmp.sirka(), 4);
    ASSERT_EQ(bmp.vyska(), 4);
    // R: 90/9 + 9·4/9 = 14; G: 90·2/9 + 4 = 24; B likewise 24.
    EXPECT_EQ(bmp.pixel(1, 1), slozBarvu(14, 24, 24));
    // (0, 0) looks back to (0, 0) itself and keeps its colour unmixed.
    EXPECT_EQ(bmp.pixel(0, 0), slozBarvu(90, 0, 0));
}

TEST(Roztahnout, RegionResizesAboutItsCornerAndLeavesTheRestAlone)
{
    ScriptedInteraction ui;
    const Bitmap zdroj = ocislovany(6, 6);
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 1, 1, 2, 2, -1);
    roztahnoutUV(doc, 2, 2, false);

    // The 2 × 2 region at (1, 1) becomes 3 × 3 at (1, 1); (x, y) takes (1 + (x−1)/2, …).
    Bitmap ocekavany = zdroj;
    const int zpet[3] = {1, 1, 2};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            ocekavany.nastavPixel(1 + x, 1 + y, zdroj.pixel(zpet[x], zpet[y]));
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, ocekavany));
    // The region's box 1..2 now ends at column 3.
    EXPECT_EQ(doc.getAktivniOblast()->KoncX(), 3);
}

TEST(Roztahnout, RegionReachingBeyondThePictureGrowsIt)
{
    ScriptedInteraction ui;
    const Bitmap zdroj = ocislovany(6, 6);
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 4, 4, 5, 5, -1);
    roztahnoutUV(doc, 2, 2, false);

    // The region's far corner moves from 5 to 6, so the picture grows to 7 × 7; the new row and
    // column outside the region keep the fresh bitmap's fill.
    Bitmap ocekavany(7, 7);
    kopirujBlok(zdroj, ocekavany, 0, 0, 5, 5, 0, 0);
    const int zpet[3] = {4, 4, 5};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            ocekavany.nastavPixel(4 + x, 4 + y, zdroj.pixel(zpet[x], zpet[y]));
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, ocekavany));
    // The active state's whole-image region grows with the picture.
    const auto cely = TFravoImage::getOblastCelehoSnimku(doc.aktivBitmap());
    ASSERT_TRUE(cely);
    EXPECT_EQ(cely->KoncX(), 6);
    EXPECT_EQ(cely->KoncY(), 6);
}

TEST(Roztahnout, CancelStopsAfterThePointWhoseStepCancels)
{
    ScriptedInteraction ui;
    // The target is 5 × 3: row 0 takes steps 1 to 5, and points (0, 1) and (1, 1) take steps 6 and
    // 7. The cancelling step's point is still written, while (2, 1) keeps the old f.
    ui.zavriPriKroku(7);
    TFravoImage doc(ui, obrazek({{a, b, c}, {d, e, f}}), QStringLiteral("a.bmp"));
    roztahnoutUV(doc, 2, 2, false);
    // The new picture starts as the old one on a grown black canvas; the first row
    // and two points of the second are done.
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, obrazek({{a, a, b, b, c}, {a, a, f, 0, 0}, {0, 0, 0, 0, 0}})));
    EXPECT_EQ(doc.pocetBMP(), 2) << "a cancelled operation stays in the history";
    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_EQ(okna[0].kroky, 7);
    EXPECT_TRUE(okna[0].zavren);
    EXPECT_TRUE(okna[0].ukoncen);
}

TEST(Roztahnout, ImpossibleFactorsAreRefusedBeforeAnythingIsRecorded)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* popis;
        double koefX, koefY;
    };
    const Case cases[] = {
        {"zero", 0, 1}, {"negative", 1, -2}, {"not a number", nan, 1}, {"infinite", 1, inf},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.popis);
        ScriptedInteraction ui;
        const Bitmap zdroj = ocislovany(3, 3);
        TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
        // Each factor is refused with Chyba, and ocekavejBezeStopy confirms there is no record,
        // state, window or change.
        EXPECT_THROW(roztahnoutUV(doc, k.koefX, k.koefY, false), Chyba);
        ocekavejBezeStopy(doc, ui, zdroj);
    }
}

TEST(Roztahnout, AHugeResultIsRefusedBeforeAnythingIsRecordedOrAllocated)
{
    ScriptedInteraction ui;
    const Bitmap zdroj = ocislovany(100, 100);
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    for (const bool zahladit : {false, true})
        EXPECT_THROW(roztahnoutUV(doc, 1000, 1000, zahladit), ChybaVelikosti);
    ocekavejBezeStopy(doc, ui, zdroj);

    // A region far smaller than the limit whose stretch still needs a picture beyond it.
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 0, 90, 1, 99, -1);
    // Rows 90..99 stretched about their top would reach row 90 + 9 × 3000000, beyond the size
    // limit.
    EXPECT_THROW(roztahnoutUV(doc, 1, 3000000, false), ChybaVelikosti);
    ocekavejBezeStopy(doc, ui, zdroj);
}

TEST(Roztahnout, NoActiveRegionMeansNothingHappens)
{
    ScriptedInteraction ui;
    const Bitmap zdroj = ocislovany(4, 4);
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    // A family with no region, made active, leaves no active region; the operation then does
    // nothing and throws nothing.
    TRodina* prazdna = doc.pridejRodinu(std::make_unique<TRodina>(QStringLiteral("prázdná"), -3, false));
    doc.zmenaAktivniRodiny(prazdna);
    roztahnoutUV(doc, 2, 2, true);
    ocekavejBezeStopy(doc, ui, zdroj);
}

} // namespace
} // namespace fravo
