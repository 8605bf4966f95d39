// Cutting patterns around regions and sampling them on a schema's grid.
#include "core/bitmap.h"
#include "core/colour.h"
#include "neural/pattern.h"

#include <gtest/gtest.h>

#include <vector>

namespace fravo {
namespace {

// Every pixel carries its own position: R = x, G = y.
Bitmap souradnicovy(int sirka, int vyska)
{
    Bitmap b(sirka, vyska);
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x)
            b.nastavPixel(x, y, slozBarvu(x, y, 7));
    return b;
}

TEST(Pattern, CutsASquareCentredOnTheBoxWithBlackBeyondThePicture)
{
    const Bitmap zdroj = souradnicovy(40, 40);
    // A 30 × 12 box at 5..34 × 20..31: a 30 × 30 square, rows 11..40, the last below the picture.
    const TPattern p(QStringLiteral("a"), 5, 20, 34, 31, zdroj);
    ASSERT_EQ(p.getBMP().sirka(), 30);
    ASSERT_EQ(p.getBMP().vyska(), 30);
    EXPECT_EQ(p.getBMP().pixel(0, 0), slozBarvu(5, 11, 7));
    EXPECT_EQ(p.getBMP().pixel(29, 28), slozBarvu(34, 39, 7));
    EXPECT_EQ(p.getBMP().pixel(29, 29), 0u);

    // Half pixels are truncated towards zero: a 3 × 2 box at 0..2 × 0..1 reads rows −0.5, 0.5, 1.5.
    const TPattern q(QString(), 0, 0, 2, 1, zdroj);
    EXPECT_EQ(q.getBMP().pixel(0, 0), slozBarvu(0, 0, 7));
    EXPECT_EQ(q.getBMP().pixel(0, 1), slozBarvu(0, 0, 7));
    EXPECT_EQ(q.getBMP().pixel(0, 2), slozBarvu(0, 1, 7));
    // A box reaching left of the picture reads black there.
    const TPattern r(QString(), -4, 0, 1, 5, zdroj);
    EXPECT_EQ(r.getBMP().pixel(0, 0), 0u);
    EXPECT_EQ(r.getBMP().pixel(5, 0), slozBarvu(1, 0, 7));
}

TEST(Pattern, SamplesTheGridColumnByColumnSpreadOverThePatch)
{
    const Bitmap zdroj = souradnicovy(10, 10);
    const TPattern male(QString(), 0, 0, 9, 9, zdroj);
    std::vector<double> v;
    male.naplnVstupy(TVPNRGB, 20, v);
    ASSERT_EQ(v.size(), 3u * 400);
    // Sample (i, j) reads pixel (i·10/20, j·10/20): every pixel twice in both directions.
    for (int i : {0, 1, 2, 19})
        for (int j : {0, 1, 5, 19}) {
            const size_t k = size_t(3 * (i * 20 + j));
            EXPECT_DOUBLE_EQ(v[k], (i / 2) / 255.0) << i << "," << j;
            EXPECT_DOUBLE_EQ(v[k + 1], (j / 2) / 255.0) << i << "," << j;
            EXPECT_DOUBLE_EQ(v[k + 2], 7 / 255.0);
        }

    const TPattern velke(QString(), 0, 0, 29, 29, souradnicovy(30, 30));
    velke.naplnVstupy(TVPNLightIntensity, 20, v);
    ASSERT_EQ(v.size(), 400u);
    // Every 1.5th column and row, truncated: 0, 1, 3, 4, 6, …
    for (int i : {0, 1, 2, 3, 19})
        for (int j : {0, 1, 2, 19}) {
            const int x = i * 30 / 20;
            const int y = j * 30 / 20;
            EXPECT_DOUBLE_EQ(v[size_t(i * 20 + j)], (x + y + 7) / 765.0) << i << "," << j;
        }
}

} // namespace
} // namespace fravo
