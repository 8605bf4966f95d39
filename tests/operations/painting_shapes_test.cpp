// Rectangles and circles: the pixels they paint, the exact undoing of a preview on
// the shown picture, and the inverted outlines of region design.
#include "operations/painting/painting_ops.h"

#include "colour_test_support.h"
#include "core/colour.h"
#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace fravo {
namespace {

using test::pestryObrazek;
using test::stejneObrazy;

// Outline and inside colours differ from each other and from the 0x123456 background used below,
// so counting pixels by colour tells which part of a shape painted them.
constexpr TColor okraj = 0x0000FF;
constexpr TColor vnitrek = 0x00FF00;

// Clips to the bitmap and silently drops any other point; the int64_t coordinates let the
// off-picture cases of the table pass in without narrowing.
void nastav(Bitmap& b, int64_t x, int64_t y, TColor c)
{
    if (x >= 0 && y >= 0 && x < b.sirka() && y < b.vyska())
        b.nastavPixel(int(x), int(y), c);
}

// The rectangle painted ring by ring, the way the tool is described. Rings of a pen
// thicker than half the side would run past the opposite side; the outline stays
// inside the rectangle.
void obdelnikPoKruzich(Bitmap& b, int pocX, int pocY, int koncX, int koncY, int t, bool vyplnit)
{
    // Corners are normalised first, so the cases with reversed corners must paint the same pixels
    // as the ordinary ones.
    const int a = std::min(pocX, koncX), bb = std::max(pocX, koncX);
    const int c = std::min(pocY, koncY), d = std::max(pocY, koncY);
    // This local nastav shadows the free one and also clips to the rectangle; for "one pixel high"
    // (rows 5..5, pen 2), ring 1 would otherwise paint rows 6 and 4.
    const auto nastav = [&](Bitmap& cil, int64_t x, int64_t y, TColor barva) {
        if (x >= a && x <= bb && y >= c && y <= d)
            fravo::nastav(cil, x, y, barva);
    };
    // Ring i paints full rows c+i and d-i, then the side columns without the corner pixels those
    // rows already hold.
    for (int i = 0; i < t; ++i) {
        for (int x = a + i; x <= bb - i; ++x) {
            nastav(b, x, c + i, okraj);
            nastav(b, x, d - i, okraj);
        }
        for (int y = c + i + 1; y <= d - i - 1; ++y) {
            nastav(b, a + i, y, okraj);
            nastav(b, bb - i, y, okraj);
        }
    }
    // The inside starts t pixels in from every side and is empty when t reaches past half of a
    // side.
    if (vyplnit)
        for (int y = c + t; y <= d - t; ++y)
            for (int x = a + t; x <= bb - t; ++x)
                nastav(b, x, y, vnitrek);
}

// The circle scanned pixel by pixel over its rounded bounding box.
void kruhPoPixelech(Bitmap& b, int pocX, int pocY, int koncX, int koncY, int t, bool vyplnit)
{
    // Centre equal to the end point gives radius zero: one pixel in the outline colour, whatever
    // the fill flag.
    if (pocX == koncX && pocY == koncY) {
        nastav(b, pocX, pocY, okraj);
        return;
    }
    // r is the distance from the centre (poc) to the end point, which therefore lies on the
    // circle.
    const double r = std::sqrt(double(pocX - koncX) * (pocX - koncX) + double(pocY - koncY) * (pocY - koncY));
    // od gives the first row or column within r of s: it rounds s - r and steps one pixel toward s
    // if that landed farther than r; for s = 7, r = sqrt 5 (about 2.236), 4.764 becomes 4 or 5,
    // and 4 is 3 away, so 5; po mirrors this and gives 9.
    const auto od = [r](int s) { const int v = zaokrouhli(s - r); return s - v > r ? v + 1 : v; };
    const auto po = [r](int s) { const int v = zaokrouhli(s + r); return v - s > r ? v - 1 : v; };
    for (int x = od(pocX); x <= po(pocX); ++x)
        for (int y = od(pocY); y <= po(pocY); ++y) {
            // A pixel at distance m is inside when m <= r - t and outline when r - t < m <= r; t =
            // 0 leaves no outline, and t > r makes r - t negative, so the whole disc is outline.
            const double m = std::sqrt(double(pocX - x) * (pocX - x) + double(pocY - y) * (pocY - y));
            if (vyplnit && m <= r - t)
                nastav(b, x, y, vnitrek);
            else if (r - t < m && m <= r)
                nastav(b, x, y, okraj);
        }
}

// One case for both shapes: for a rectangle poc and konec are opposite corners, for a circle the
// centre and a point on the circle; t is the pen thickness.
struct Tvar {
    const char* popis;
    int pocX, pocY, koncX, koncY, t;
    bool vyplnit;
};

const Tvar tvary[] = {
    {"thin outline", 2, 3, 12, 9, 1, false},
    {"corners given in reverse", 12, 9, 2, 3, 2, true},
    {"no outline, filled", 3, 2, 10, 8, 0, true},
    {"thicker than half the side", 3, 3, 8, 12, 4, true},
    {"one pixel high", 1, 5, 13, 5, 2, true},
    {"partly off the picture", -4, -3, 6, 20, 2, true},
    {"entirely off the picture", 30, 30, 40, 40, 1, true},
    {"single pixel", 7, 7, 7, 7, 1, true},
    {"circle of radius sqrt 5", 7, 6, 9, 7, 1, false},
    {"wide ring, filled", 7, 7, 13, 4, 3, true},
    {"filled disc without outline", 8, 7, 8, 1, 0, true},
    {"thickness beyond the radius", 8, 7, 3, 7, 9, true},
    {"reaching over the edges", 2, 12, 9, 2, 2, true},
};

// The library rectangle must match the ring-by-ring reference pixel for pixel, on a copy of the
// same picture.
TEST(PaintingShapes, RectanglesPaintTheRingsAndTheInsideTheToolDescribes)
{
    const Bitmap puvodni = pestryObrazek(15, 14);
    for (const Tvar& t : tvary) {
        SCOPED_TRACE(t.popis);
        Bitmap cekam = puvodni;
        obdelnikPoKruzich(cekam, t.pocX, t.pocY, t.koncX, t.koncY, t.t, t.vyplnit);
        Bitmap b = puvodni;
        ObarviObdelnik(b, t.pocX, t.pocY, t.koncX, t.koncY, t.t, okraj, vnitrek, t.vyplnit);
        EXPECT_TRUE(stejneObrazy(cekam, b));
    }
}

// Same comparison for circles against the per-pixel scan.
TEST(PaintingShapes, CirclesPaintThePixelsWithinTheRadiusAsTheToolDescribes)
{
    const Bitmap puvodni = pestryObrazek(15, 14);
    for (const Tvar& t : tvary) {
        SCOPED_TRACE(t.popis);
        Bitmap cekam = puvodni;
        kruhPoPixelech(cekam, t.pocX, t.pocY, t.koncX, t.koncY, t.t, t.vyplnit);
        Bitmap b = puvodni;
        ObarviKruh(b, t.pocX, t.pocY, t.koncX, t.koncY, t.t, okraj, vnitrek, t.vyplnit);
        EXPECT_TRUE(stejneObrazy(cekam, b));
    }
}

// Counts the pixels exactly equal to c.
int pocetBarvy(const Bitmap& b, TColor c)
{
    int n = 0;
    for (int y = 0; y < b.vyska(); ++y)
        for (int x = 0; x < b.sirka(); ++x)
            n += b.pixel(x, y) == c;
    return n;
}

TEST(PaintingShapes, TheEdgeCasesOfThicknessAndRadius)
{
    Bitmap b(12, 10, 0x123456);
    // Corners 2..8 by 1..6 make a 7 by 6 rectangle, 42 pixels, all inside when the pen is 0.
    ObarviObdelnik(b, 2, 1, 8, 6, 0, okraj, vnitrek, true);
    EXPECT_EQ(pocetBarvy(b, vnitrek), 7 * 6) << "thickness 0 with fill is the whole rectangle inside";
    EXPECT_EQ(pocetBarvy(b, okraj), 0);

    b.vypln(0x123456);
    // With a pen of 4 on 6 rows, rings 0..2 already cover rows 1..6 from both sides, and the
    // inside c+4..d-4 (rows 5..2) is empty.
    ObarviObdelnik(b, 2, 1, 8, 6, 4, okraj, vnitrek, true);
    EXPECT_EQ(pocetBarvy(b, okraj), 7 * 6) << "an outline thicker than half the side leaves no inside";
    EXPECT_EQ(pocetBarvy(b, vnitrek), 0);

    b.vypln(0x123456);
    // Row 5 from x 1 to 10 is 10 pixels; thicker rings fall outside the one-row rectangle.
    ObarviObdelnik(b, 1, 5, 10, 5, 3, okraj, vnitrek, true);
    EXPECT_EQ(pocetBarvy(b, okraj), 10) << "a thick pen on a one-row rectangle paints that row only";

    b.vypln(0x123456);
    ObarviKruh(b, 5, 5, 5, 5, 3, okraj, vnitrek, true);
    EXPECT_EQ(pocetBarvy(b, okraj), 1) << "a circle through its own centre is that pixel, in the outline colour";
    EXPECT_EQ(b.pixel(5, 5), okraj);
    EXPECT_EQ(pocetBarvy(b, vnitrek), 0);
}

// Each case paints a preview onto the editable picture and then refreshes the same shape; the
// shown picture must equal the copy taken before painting.
TEST(PaintingShapes, RefreshingAPreviewPutsBackExactlyTheShownPicture)
{
    for (const bool kruh : {false, true})
        for (const Tvar& t : tvary) {
            SCOPED_TRACE(testing::Message() << (kruh ? "circle, " : "rectangle, ") << t.popis);
            test::ScriptedInteraction ui;
            TFravoImage doc(ui, pestryObrazek(15, 14), QStringLiteral("a.bmp"));
            const Bitmap zobrazeny = doc.zobrazenyObraz();
            // The preview of the previous mouse position, undone before the next one.
            if (kruh) {
                ObarviKruh(doc.upravitelnyObraz(), t.pocX, t.pocY, t.koncX, t.koncY, t.t, okraj, vnitrek, t.vyplnit);
                RefreshniKruh(doc, t.pocX, t.pocY, t.koncX, t.koncY, t.t, t.vyplnit);
            } else {
                ObarviObdelnik(doc.upravitelnyObraz(), t.pocX, t.pocY, t.koncX, t.koncY, t.t, okraj, vnitrek,
                               t.vyplnit);
                RefreshniObdelnik(doc, t.pocX, t.pocY, t.koncX, t.koncY, t.t, t.vyplnit);
            }
            EXPECT_TRUE(stejneObrazy(zobrazeny, doc.zobrazenyObraz()));
            // Refreshing a preview must not record a state.
            EXPECT_EQ(doc.pocetBMP(), 1);
        }
}

// The rectangle preview at 0..3 lies outside the circle's box (centre 9,8, radius 3, so 6..12 by
// 5..11); restoring more than that box would erase it.
TEST(PaintingShapes, RefreshingTouchesOnlyThePixelsTheShapeCovers)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, pestryObrazek(15, 14), QStringLiteral("a.bmp"));
    // Another preview elsewhere must survive the undoing of this one.
    ObarviObdelnik(doc.upravitelnyObraz(), 0, 0, 3, 3, 1, okraj, vnitrek, true);
    const Bitmap sNahledem = doc.zobrazenyObraz();
    // A different outline colour for the circle, so any pixel left unrestored would show.
    ObarviKruh(doc.upravitelnyObraz(), 9, 8, 12, 8, 1, 0xABCDEF, vnitrek, false);
    RefreshniKruh(doc, 9, 8, 12, 8, 1, false);
    EXPECT_TRUE(stejneObrazy(sNahledem, doc.zobrazenyObraz()));
}

// The recording variants must paint both the state and the shown picture as the plain painter does
// on a fresh copy, and keep the arguments as given.
TEST(PaintingShapes, RecordedShapesPaintTheStateAndKeepTheirArgumentsInTheSlots)
{
    using Namaluj = void (*)(TFravoImage&, int32_t, int32_t, int32_t, int32_t, int32_t, TColor, TColor, bool);
    using Obarvi = void (*)(Bitmap&, int32_t, int32_t, int32_t, int32_t, int32_t, TColor, TColor, bool);
    const struct {
        Namaluj namaluj;
        Obarvi obarvi;
        TTypOperace typ;
    } druhy[] = {{NamalovatObdelnikUV, ObarviObdelnik, iNamalovatObdelnik}, {NamalovatKruhUV, ObarviKruh, iNamalovatKruh}};
    for (const auto& d : druhy) {
        SCOPED_TRACE(int(d.typ));
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, pestryObrazek(15, 14), QStringLiteral("a.bmp"));
        // x corners given as 9 then 4, so the slots show whether the arguments are stored as
        // passed.
        d.namaluj(doc, 9, 3, 4, 11, 2, okraj, vnitrek, true);

        Bitmap cekam = pestryObrazek(15, 14);
        d.obarvi(cekam, 9, 3, 4, 11, 2, okraj, vnitrek, true);
        EXPECT_TRUE(stejneObrazy(cekam, doc.aktivBitmap().bmp));
        EXPECT_TRUE(stejneObrazy(cekam, doc.zobrazenyObraz()));

        // The operation that produced the active state.
        const TFravoOperace& op = *doc.aktivBitmap().OperaceVzniku;
        EXPECT_EQ(op.typOperace, d.typ);
        EXPECT_TRUE(op.oblast->rodina()->celySnimek());
        // Slots 0..4 hold the coordinates and thickness unnormalised, 5 and 6 the colours as
        // integers, 7 the fill flag as text, 8 is empty.
        const int32_t sloty[] = {9, 3, 4, 11, 2, int32_t(okraj), int32_t(vnitrek)};
        for (size_t i = 0; i < 7; ++i)
            EXPECT_EQ(op.par[i].naCele(), sloty[i]) << "slot " << i;
        EXPECT_EQ(op.par[7].naText(), QStringLiteral("True"));
        EXPECT_TRUE(op.par[8].jePrazdny());
        // No progress window is opened, and the document counts as modified.
        EXPECT_TRUE(ui.progressy().empty());
        EXPECT_TRUE(doc.upraveno());
    }
}

struct Obrys {
    const char* popis;
    int Xmin, Ymin, Xmax, Ymax;
    // 0 means two calls of the same outline cancel each other out.
    int zmenenych; // pixels that differ after one call
};

TEST(PaintingShapes, InvertedRectanglesUndoThemselves)
{
    // 2..9 by 2..6 is 8 by 5: two rows of 8 plus the side columns on the 3 rows between, 22; for
    // one row top and bottom coincide and invert twice; for one column the sides cancel, leaving
    // its two end pixels; off the picture only row 3 (x 0..4, 5) and column 4 (rows 0..2, 3) are
    // visible.
    const Obrys obrysy[] = {
        {"ordinary", 2, 2, 9, 6, 2 * 8 + 2 * 3},
        {"corners given in reverse", 9, 6, 2, 2, 2 * 8 + 2 * 3},
        {"one row: inverted twice", 2, 4, 9, 4, 0},
        {"one column: inverted twice", 5, 1, 5, 8, 2},
        {"partly off the picture", -3, -2, 4, 3, 5 + 3},
    };
    for (const Obrys& o : obrysy) {
        SCOPED_TRACE(o.popis);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, pestryObrazek(12, 10), QStringLiteral("a.bmp"));
        const Bitmap puvodni = doc.zobrazenyObraz();
        invertujObdelnik(doc, o.Xmin, o.Ymin, o.Xmax, o.Ymax);
        int zmeneno = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x)
                if (doc.zobrazenyObraz().pixel(x, y) != puvodni.pixel(x, y)) {
                    ++zmeneno;
                    // Every changed pixel must hold the inverse of its original colour, not a
                    // fixed colour.
                    EXPECT_EQ(doc.zobrazenyObraz().pixel(x, y), inverzniBarva(puvodni.pixel(x, y)));
                }
        EXPECT_EQ(zmeneno, o.zmenenych);
        // The second identical call must restore the shown picture exactly.
        invertujObdelnik(doc, o.Xmin, o.Ymin, o.Xmax, o.Ymax);
        EXPECT_TRUE(stejneObrazy(puvodni, doc.zobrazenyObraz()));
    }
}

// vratKruh must give a closed chain of 8-neighbours, last back to first, starting right of the
// centre and staying near the radius.
TEST(PaintingShapes, TheCircleChainIsClosedAndFollowsTheRadius)
{
    struct Kruh {
        int sx, sy, bx, by;
    };
    for (const Kruh k : {Kruh{10, 10, 15, 10}, Kruh{10, 10, 13, 14}, Kruh{0, 0, 1, 1}, Kruh{4, 4, 4, 5},
                         Kruh{20, 20, 3, 31}}) {
        SCOPED_TRACE(testing::Message() << k.sx << "," << k.sy << " through " << k.bx << "," << k.by);
        TSeznamBodu kruh;
        vratKruh(k.sx, k.sy, k.bx, k.by, kruh);
        const double r = std::hypot(k.bx - k.sx, k.by - k.sy);
        ASSERT_FALSE(kruh.empty());
        EXPECT_EQ(kruh.front(), (TBod{k.sx + zaokrouhli(r), k.sy}));
        for (size_t i = 0; i < kruh.size(); ++i) {
            const TBod a = kruh[i];
            const TBod b = kruh[(i + 1) % kruh.size()];
            // Chebyshev distance at most 1 between consecutive points means no gaps.
            EXPECT_LE(std::max(std::abs(a.X - b.X), std::abs(a.Y - b.Y)), 1) << "gap after point " << i;
            // A polygon of about r vertices: its sides cut inside the circle by up to
            // about 5 / r pixels, and rounding adds under one.
            EXPECT_NEAR(std::hypot(a.X - k.sx, a.Y - k.sy), r, 1 + 5 / r) << "point " << i;
        }
    }
    // Centre equal to the end point replaces the list's old contents with the centre alone.
    TSeznamBodu bod{{1, 1}, {2, 2}};
    vratKruh(6, 3, 6, 3, bod);
    EXPECT_EQ(bod, (TSeznamBodu{{6, 3}}));
}

TEST(PaintingShapes, InvertedCirclesUndoThemselves)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, pestryObrazek(16, 12), QStringLiteral("a.bmp"));
    const Bitmap puvodni = doc.zobrazenyObraz();
    // Radius sqrt 34 (about 5.83) from row 6 passes row 11, the last of the 12 rows.
    invertujKruh(doc, 8, 6, 13, 9); // reaches beyond the picture's bottom
    EXPECT_FALSE(stejneObrazy(puvodni, doc.zobrazenyObraz()));
    TSeznamBodu kruh;
    vratKruh(8, 6, 13, 9, kruh);
    // The chain's first point is at x 8 plus the rounded 5.83, 13 or 14 on row 6, inside the
    // 16-wide picture, so it can be checked directly.
    EXPECT_EQ(doc.zobrazenyObraz().pixel(kruh[0].X, kruh[0].Y), inverzniBarva(puvodni.pixel(kruh[0].X, kruh[0].Y)));
    invertujKruh(doc, 8, 6, 13, 9);
    EXPECT_TRUE(stejneObrazy(puvodni, doc.zobrazenyObraz()));
}

} // namespace
} // namespace fravo
