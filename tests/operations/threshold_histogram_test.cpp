// The counts behind the histogram window.
#include "operations/threshold/histogram.h"

#include "colour_test_support.h"
#include "document/fravo_image.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

using test::rgb;

// The region runs over columns −1..2 of row 0, so only pixels (0,0), (1,0) and (2,0) are counted.
// Their grey levels are 0, 1 and 100. The fill colour's grey, Round(60 / 3) = 20, never falls
// inside the region, so bin 20 stays empty.
TEST(Histogram, CountsTheActiveRegionsPointsInsideThePicture)
{
    Bitmap b(4, 2, rgb(10, 20, 30));
    b.nastavPixel(0, 0, rgb(0, 0, 1));   // g = Round(0.33) = 0
    b.nastavPixel(1, 0, rgb(0, 1, 1));   // g = Round(0.67) = 1
    b.nastavPixel(2, 0, rgb(100, 100, 101)); // g = 100
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, b, QStringLiteral("a.bmp"));
    // Columns −1..2 of row 0: the point before the picture is not counted.
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), -1, 0, 2, 0, -1);

    // With false the grey counts go into poleR alone, leaving poleG and poleB zero. max is the
    // largest bin, here 1.
    const HistogramOblasti seda = histogram(doc, false);
    EXPECT_EQ(seda.poleR[0], 1);
    EXPECT_EQ(seda.poleR[1], 1);
    EXPECT_EQ(seda.poleR[100], 1);
    EXPECT_EQ(seda.poleR[20], 0);
    EXPECT_EQ(seda.poleG[0] + seda.poleB[0], 0);
    EXPECT_EQ(seda.max, 1);

    // With true each channel is counted in its own array. Red is 0, 0, 100; green is 0, 1, 100;
    // blue is 1, 1, 101. max is taken over all three arrays, so the two blue 1s make it 2.
    const HistogramOblasti slozky = histogram(doc, true);
    EXPECT_EQ(slozky.poleR[0], 2);
    EXPECT_EQ(slozky.poleG[1], 1);
    EXPECT_EQ(slozky.poleB[1], 2);
    EXPECT_EQ(slozky.poleB[101], 1);
    EXPECT_EQ(slozky.max, 2);
}

// No region is created, yet all 15 points of the 5×3 picture land in one bin: grey Round(150 / 3)
// = 50, or each channel's own value.
TEST(Histogram, ASingleColourRegionIsOneFullBar)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(5, 3, rgb(40, 50, 60)), QStringLiteral("a.bmp"));
    const HistogramOblasti h = histogram(doc, false);
    EXPECT_EQ(h.poleR[50], 15);
    EXPECT_EQ(h.max, 15);
    const HistogramOblasti s = histogram(doc, true);
    EXPECT_EQ(s.poleR[40], 15);
    EXPECT_EQ(s.poleG[50], 15);
    EXPECT_EQ(s.poleB[60], 15);
    EXPECT_EQ(s.max, 15);
}

} // namespace
} // namespace fravo
