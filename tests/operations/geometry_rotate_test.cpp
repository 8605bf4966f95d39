/*
 * Exercises otocitLibUV, the rotation by an angle: a quarter turn of the whole image, smoothed
 * right-angle turns that must equal sharp ones, black corners where the turned picture does not
 * reach, and a close part way. For arbitrary angles, every target point is checked against a
 * reference. The reference, ocekavanaBarva with pixelNeboCerna, turns each point back about the
 * centre stored in the record and reads or blends the source around it, independently of the
 * operation's own loop.
 */
#include "geometry_fixture.h"

#include "core/constants.h"
#include "core/geometry.h"
#include "core/rounding.h"
#include "operations/geometry/geometry_ops.h"
#include "operations/geometry/rotated_pixel_colour.h"
#include "regions/region.h"

#include <gtest/gtest.h>

#include <string>

namespace fravo {
namespace {

using test::ScriptedInteraction;
using test::geometrie::obrazek;
using test::geometrie::ocislovany;
using test::geometrie::stejne;

constexpr TColor a = 0x010101, b = 0x020202, c = 0x030303, d = 0x040404, e = 0x050505, f = 0x060606,
                 g = 0x070707, h = 0x080808;

// Anything outside the source reads as black; int64_t lets far-off rounded coordinates be compared
// without overflow.
TColor pixelNeboCerna(const Bitmap& bmp, int64_t x, int64_t y)
{
    return x >= 0 && y >= 0 && x < bmp.sirka() && y < bmp.vyska() ? bmp.pixel(int(x), int(y)) : 0;
}

// What a target point gets, straight from the point rotation, point by point.
TColor ocekavanaBarva(const Bitmap& zdroj, int x, int y, bool zahladit, double sx, double sy, double uhel)
{
    // Turning back by −uhel about (sx, sy) gives where in the source the target point comes from.
    const TPresnyBod p = otocPresnyBod(x, y, -uhel, sx, sy);
    const int32_t X0 = zaokrouhli(p.X);
    const int32_t Y0 = zaokrouhli(p.Y);
    if (!zahladit)
        return pixelNeboCerna(zdroj, X0, Y0);
    Okoli3x3 okoli;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            okoli[size_t(i + 1)][size_t(j + 1)] = pixelNeboCerna(zdroj, int64_t(X0) + i, int64_t(Y0) + j);
    // The blend gets the offset of the exact point from the rounded one and the same back-turn
    // angle.
    return barvaOtocenehoPixelu(okoli, p.X - X0, p.Y - Y0, -uhel);
}

TEST(OtocitLib, QuarterTurnOfTheWholeImageTurnsItClockwise)
{
    ScriptedInteraction ui;
    TFravoImage doc(ui, obrazek({{a, b, c, d}, {e, f, g, h}}), QStringLiteral("a.bmp"));
    otocitLibUV(doc, GpiD / 2, false);
    // The 4 × 2 picture becomes 2 × 4; the left column, read bottom to top, becomes the top row.
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, obrazek({{e, a}, {f, b}, {g, c}, {h, d}})));

    // The region reports the centre of the one rotation that lands the picture at
    // the origin; the record keeps it for the history and for replay.
    const TFravoOperace& op = *doc.log().getPosledniOperace();
    EXPECT_EQ(op.typOperace, iOtocitLib);
    EXPECT_EQ(op.par[0], Parametr(GpiD / 2));
    EXPECT_NEAR(op.par[1].naRealne(), 0.5, 1e-12);
    EXPECT_NEAR(op.par[2].naRealne(), 0.5, 1e-12);
    EXPECT_EQ(op.par[3], Parametr(false));
    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_EQ(okna[0].faze.at(0).titulek, QStringLiteral("Otáčení"));
    // Eight steps, one per point of the 2 × 4 result.
    EXPECT_EQ(okna[0].kroky, 8);
}

TEST(OtocitLib, SmoothedTurnsByRightAnglesMoveWholePixels)
{
    // At these angles every back-turned point lands on a whole pixel, so smoothing must add no
    // blend.
    for (const double uhel : {GpiD / 2, GpiD, 3 * GpiD / 2, -GpiD / 2}) {
        SCOPED_TRACE(uhel);
        ScriptedInteraction ui;
        TFravoImage ostre(ui, ocislovany(6, 4), QStringLiteral("a.bmp"));
        TFravoImage hladce(ui, ocislovany(6, 4), QStringLiteral("a.bmp"));
        otocitLibUV(ostre, uhel, false);
        otocitLibUV(hladce, uhel, true);
        EXPECT_TRUE(stejne(hladce.aktivBitmap().bmp, ostre.aktivBitmap().bmp));
    }
}

TEST(OtocitLib, CornersUncoveredByTheTurnedPictureAreBlack)
{
    for (const bool zahladit : {false, true}) {
        SCOPED_TRACE(zahladit ? "smoothed" : "sharp");
        ScriptedInteraction ui;
        TFravoImage doc(ui, Bitmap(9, 9, 0xFFFFFF), QStringLiteral("a.bmp"));
        otocitLibUV(doc, GpiD / 4, zahladit);
        const Bitmap& bmp = doc.aktivBitmap().bmp;
        // A 45° turn needs a larger canvas, whose corners no source pixel reaches.
        ASSERT_GT(bmp.sirka(), 9);
        const int w = bmp.sirka() - 1, h = bmp.vyska() - 1;
        for (const auto& [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}})
            EXPECT_EQ(bmp.pixel(x, y), 0u) << x << ", " << y;
        EXPECT_EQ(bmp.pixel(w / 2, h / 2), 0xFFFFFFu);
    }
}

TEST(OtocitLib, EveryTargetPointGetsExactlyThePointRotationsColour)
{
    struct Case {
        std::string popis;
        double uhel;
        bool zahladit;
        bool oblast; // an ellipse inside the picture instead of the whole image
    };
    const Case cases[] = {
        {"whole image, sharp, 0.3", 0.3, false, false},    {"whole image, smoothed, 0.3", 0.3, true, false},
        {"whole image, smoothed, 2.0", 2.0, true, false},  {"whole image, sharp, -1.1", -1.1, false, false},
        {"ellipse, smoothed, 0.7", 0.7, true, true},       {"ellipse, sharp, 4.0", 4.0, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.popis);
        ScriptedInteraction ui;
        const Bitmap zdroj = ocislovany(13, 9);
        TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
        if (k.oblast)
            doc.vytvorElyptickouOblast(QStringLiteral("E"), -1, 6.5, 4.2, 5, 3, 0.4);
        otocitLibUV(doc, k.uhel, k.zahladit);

        const TFravoOperace& op = *doc.log().getPosledniOperace();
        // The centre is taken from the record rather than recomputed.
        const double sx = op.par[1].naRealne();
        const double sy = op.par[2].naRealne();
        const Bitmap& bmp = doc.aktivBitmap().bmp;
        // The expectation starts as the source on the new canvas, black beyond it; only the
        // region's rows inside the canvas get the reference colour.
        Bitmap ocekavany(bmp.sirka(), bmp.vyska());
        for (int y = 0; y < ocekavany.vyska(); ++y)
            for (int x = 0; x < ocekavany.sirka(); ++x)
                ocekavany.nastavPixel(x, y, pixelNeboCerna(zdroj, x, y));
        for (const RadekOblasti& r : op.oblast->radky())
            for (int x = r.x0; x <= r.x1; ++x)
                if (x >= 0 && r.y >= 0 && x < bmp.sirka() && r.y < bmp.vyska())
                    ocekavany.nastavPixel(x, r.y, ocekavanaBarva(zdroj, x, r.y, k.zahladit, sx, sy, k.uhel));
        EXPECT_TRUE(stejne(bmp, ocekavany));
    }
}

TEST(OtocitLib, CancelStopsAtThePointWhoseStepCancels)
{
    ScriptedInteraction ui;
    ui.zavriPriKroku(3);
    TFravoImage doc(ui, obrazek({{a, b, c, d}, {e, f, g, h}}), QStringLiteral("a.bmp"));
    otocitLibUV(doc, GpiD / 2, true);
    // The canvas is the old picture cut to 2 × 4; the first row and the first point
    // of the second are turned ({e, a}, {f, b}, … when done).
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, obrazek({{e, a}, {f, f}, {0, 0}, {0, 0}})));
    // The count stops at the cancelling step, and the operation keeps its state.
    EXPECT_EQ(ui.progressy().at(0).kroky, 3);
    EXPECT_EQ(doc.pocetBMP(), 2);
}

} // namespace
} // namespace fravo
