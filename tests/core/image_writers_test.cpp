#include "core/bmp_writer.h"
#include "core/png_writer.h"

#include "core/colour.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace fravo {
namespace {

Bitmap sum(int sirka, int vyska)
{
    Bitmap b(sirka, vyska);
    uint32_t s = 12345;
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x) {
            s = s * 1664525u + 1013904223u;
            b.nastavPixel(x, y, TColor(s >> 8));
        }
    return b;
}

// Our BMP writer stands in for Qt's: the same bytes to the last one, for every row
// padding (width × 3 bytes leaving 0 to 3 bytes to the next multiple of four).
TEST(BmpWriter, WritesQtsBytes)
{
    for (const auto& [sirka, vyska] : {std::pair{1, 1}, {2, 3}, {3, 2}, {4, 5}, {33, 7}}) {
        SCOPED_TRACE(testing::Message() << sirka << " x " << vyska);
        const Bitmap b = sum(sirka, vyska);
        QByteArray qt;
        QBuffer buffer(&qt);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(QImageWriter(&buffer, "bmp").write(b.naQImage()));
        EXPECT_EQ(zakodujBmp(b), qt);
    }
}

// Qt's own reader (libpng, which checks every CRC) decodes what we wrote to the same
// pixels: tiny pictures, odd widths, channels that wrap around in the Sub filter
// (255 beside 0), and noise that fills several IDAT chunks.
TEST(PngWriter, QtsReaderGetsBackEveryPixel)
{
    const struct {
        const char* popis;
        int sirka;
        int vyska;
    } pripady[] = {
        {"one pixel", 1, 1},
        {"one column", 1, 7},
        {"odd width", 13, 5},
        {"noise over several IDAT chunks", 400, 300},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.popis);
        Bitmap b = sum(c.sirka, c.vyska);
        // Alternate extremes in the first rows.
        for (int y = 0; y < std::min(2, c.vyska); ++y)
            for (int x = 0; x < c.sirka; ++x)
                b.nastavPixel(x, y, (x + y) % 2 ? slozBarvu(255, 0, 255) : slozBarvu(0, 255, 1));
        const QByteArray png = zakodujPng(b);
        QImage zpet;
        ASSERT_TRUE(zpet.loadFromData(png, "png"));
        EXPECT_EQ(Bitmap::zQImage(zpet), b);
    }
}

} // namespace
} // namespace fravo
