// Small pictures and a readable picture comparison for the geometry tests.
#pragma once

#include "core/bitmap.h"
#include "core/colour.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace fravo::test::geometrie {

// A picture from its rows, top row first.
inline Bitmap obrazek(std::initializer_list<std::initializer_list<TColor>> radky)
{
    const int vyska = int(radky.size());
    const int sirka = vyska ? int(radky.begin()->size()) : 0;
    Bitmap b(sirka, vyska);
    int y = 0;
    for (const auto& radek : radky) {
        EXPECT_EQ(int(radek.size()), sirka) << "row " << y << " of the fixture";
        int x = 0;
        for (const TColor c : radek)
            if (x < sirka)
                b.nastavPixel(x++, y, c);
        ++y;
    }
    return b;
}

// Every pixel different in all three channels and none black, so a pixel fetched
// from the wrong place or not written shows.
inline Bitmap ocislovany(int sirka, int vyska)
{
    Bitmap b(sirka, vyska);
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x)
            b.nastavPixel(x, y, slozBarvu((x + 1) % 256, (y + 1) % 256, (7 * x + 13 * y + 1) % 256));
    return b;
}

inline std::string popis(const Bitmap& b)
{
    std::string s = std::to_string(b.sirka()) + " x " + std::to_string(b.vyska()) + "\n";
    for (int y = 0; y < b.vyska(); ++y) {
        for (int x = 0; x < b.sirka(); ++x) {
            char pixel[10];
            std::snprintf(pixel, sizeof pixel, " %06X", unsigned(b.pixel(x, y)));
            s += pixel;
        }
        s += '\n';
    }
    return s;
}

// Whole pictures compared, both shown when they differ.
inline ::testing::AssertionResult stejne(const Bitmap& skutecny, const Bitmap& ocekavany)
{
    if (skutecny == ocekavany)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got\n" << popis(skutecny) << "expected\n" << popis(ocekavany);
}

// Copies the box (x0, y0)–(x1, y1) of zdroj to (x0 + dx, y0 + dy) of cil.
inline void kopirujBlok(const Bitmap& zdroj, Bitmap& cil, int x0, int y0, int x1, int y1, int dx, int dy)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            cil.nastavPixel(x + dx, y + dy, zdroj.pixel(x, y));
}

// Nothing recorded, no state opened, no window shown: what a refused operation leaves.
inline void ocekavejBezeStopy(const TFravoImage& doc, const ScriptedInteraction& ui, const Bitmap& puvodni)
{
    EXPECT_EQ(doc.log().size(), 1u);
    EXPECT_EQ(doc.pocetBMP(), 1);
    EXPECT_TRUE(ui.progressy().empty());
    EXPECT_FALSE(doc.upraveno());
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, puvodni));
}

} // namespace fravo::test::geometrie
