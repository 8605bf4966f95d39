#include "core/png_writer.h"

#include "core/colour.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>

namespace fravo {
namespace {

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
        Bitmap b(c.sirka, c.vyska);
        uint32_t s = 12345;
        for (int y = 0; y < c.vyska; ++y)
            for (int x = 0; x < c.sirka; ++x) {
                s = s * 1664525u + 1013904223u;
                // Alternate extremes in the first rows, noise below.
                b.nastavPixel(x, y, y < 2 ? ((x + y) % 2 ? slozBarvu(255, 0, 255) : slozBarvu(0, 255, 1)) : TColor(s >> 8));
            }
        const QByteArray png = zakodujPng(b);
        QImage zpet;
        ASSERT_TRUE(zpet.loadFromData(png, "png"));
        EXPECT_EQ(Bitmap::zQImage(zpet), b);
    }
}

} // namespace
} // namespace fravo
