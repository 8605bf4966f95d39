/*
 * Tests for the Bitmap pixel container: construction with a fill colour and rows that lie back to
 * back, refusal of negative or oversized sizes with ChybaVelikosti, copies and moves that behave
 * as values, and conversion to and from QImage in several source formats. Each test builds its own
 * pictures, and vzor gives a pattern in which, at the small sizes used here, each pixel has its
 * own colour. A swapped or misplaced pixel therefore makes an equality fail.
 */
#include "core/bitmap.h"

#include "core/colour.h"
#include "core/errors.h"

#include <gtest/gtest.h>

#include <climits>

namespace fravo {
namespace {

// Red rises with x, green with y and blue with x + y. At 5 × 4 the largest channel is green 62, so
// no channel leaves 0..255 and no two pixels share a colour.
Bitmap vzor(int width, int height)
{
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.nastavPixel(x, y, slozBarvu(10 * x + 1, 20 * y + 2, 3 * (x + y) + 3));
    return b;
}

TEST(Bitmap, RowsAreContiguousAndFilled)
{
    Bitmap b(3, 2, 0x123456);
    EXPECT_EQ(b.sirka(), 3);
    EXPECT_EQ(b.vyska(), 2);
    // Row 1 begins exactly three pixels after row 0, so rows are stored back to back with no
    // padding and the picture is one block of width × height pixels.
    EXPECT_EQ(b.radek(1), b.radek(0) + 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(b.radek(y)[x], 0x123456u);
    // A write through the raw row pointer must show up in pixel(), so radek hands out the storage
    // itself; index [2] of row 1 is pixel (2, 1).
    b.radek(1)[2] = 7;
    EXPECT_EQ(b.pixel(2, 1), 7u);
}

// Each pair is negative or far past the limit, and INT_MAX × INT_MAX overflows int, so the refusal
// must hold even where a plain width × height product would wrap.
TEST(Bitmap, RefusesNegativeOrOversizedPicturesBeforeAllocating)
{
    // 2^29 pixels would take 2 GiB; the refusal must come before any of it is asked for.
    for (const auto& [w, h] : {std::pair{-1, 5}, {5, -1}, {1 << 15, 1 << 14}, {INT_MAX, INT_MAX}, {INT_MAX, 1}})
        EXPECT_THROW(Bitmap(w, h), ChybaVelikosti) << w << " x " << h;
    // A zero side is not an error; it gives an empty picture.
    EXPECT_TRUE(Bitmap(0, 7).prazdna());
}

TEST(Bitmap, CopiesAreIndependentAndMovesEmptyTheSource)
{
    Bitmap a = vzor(4, 3);
    Bitmap kopie = a;
    kopie.nastavPixel(0, 0, 0);
    // Changing the copy must leave a untouched, so the two share no pixel storage.
    EXPECT_NE(kopie, a);

    const Bitmap puvodni = a;
    Bitmap presunuta = std::move(a);
    EXPECT_EQ(presunuta, puvodni);
    // After the move the source reports 0 × 0 and is empty, so it holds none of the moved pixels
    // and can still be used or destroyed.
    EXPECT_EQ(a.sirka(), 0);
    EXPECT_EQ(a.vyska(), 0);
    EXPECT_TRUE(a.prazdna());
}

TEST(Bitmap, QImageRoundTripSwapsRedAndBlue)
{
    const Bitmap b = vzor(5, 4);
    const QImage obraz = b.naQImage();
    ASSERT_EQ(obraz.format(), QImage::Format_RGB32);
    // The comparison goes through rozlozBarvu and qRgb because a TColor and a QRgb order red and
    // blue differently.
    const SlozkyBarvy s = rozlozBarvu(b.pixel(3, 2));
    EXPECT_EQ(obraz.pixel(3, 2), qRgb(s.R, s.G, s.B));
    EXPECT_EQ(Bitmap::zQImage(obraz), b);
}

TEST(Bitmap, FromAnyQImageFormat)
{
    // Pixel 0 takes palette entry 1, which is blue, and pixel 1 takes entry 0, which is red. The
    // expected 0xFF0000 then 0x0000FF is therefore blue then red in TColor's layout.
    QImage indexovany(2, 1, QImage::Format_Indexed8);
    indexovany.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    indexovany.setPixel(0, 0, 1);
    indexovany.setPixel(1, 0, 0);

    // A fully transparent pixel keeps its colour: the program has no transparency.
    QImage pruhledny(1, 1, QImage::Format_ARGB32);
    pruhledny.setPixel(0, 0, qRgba(10, 20, 30, 0));

    QImage sedy(1, 1, QImage::Format_Grayscale8);
    sedy.fill(QColor(77, 77, 77));

    QImage rgb888(1, 1, QImage::Format_RGB888);
    rgb888.setPixel(0, 0, qRgb(1, 2, 3));

    struct Case { const char* nazev; const QImage* obraz; std::vector<TColor> pixely; };
    const Case cases[] = {
        {"Indexed8", &indexovany, {0xFF0000, 0x0000FF}},
        {"ARGB32 transparent", &pruhledny, {slozBarvu(10, 20, 30)}},
        {"Grayscale8", &sedy, {slozBarvu(77, 77, 77)}},
        {"RGB888", &rgb888, {slozBarvu(1, 2, 3)}},
    };
    for (const Case& c : cases) {
        const Bitmap b = Bitmap::zQImage(*c.obraz);
        ASSERT_EQ(b.sirka(), int(c.pixely.size())) << c.nazev;
        for (int x = 0; x < b.sirka(); ++x)
            EXPECT_EQ(b.pixel(x, 0), c.pixely[x]) << c.nazev << " x=" << x;
    }
    // A null QImage converts to an empty Bitmap instead of throwing.
    EXPECT_TRUE(Bitmap::zQImage(QImage()).prazdna());
}

} // namespace
} // namespace fravo
