// Small grey pictures and readable edge maps for the edge detector tests.
#pragma once

#include "core/bitmap.h"
#include "core/colour.h"
#include "document/fravo_image.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace fravo::test::hrany {

inline TColor seda(int v)
{
    return slozBarvu(v, v, v);
}

// A grey picture whose pixel (x, y) is grey f(x, y).
inline Bitmap sedy(int sirka, int vyska, const std::function<int(int, int)>& f)
{
    Bitmap b(sirka, vyska);
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x)
            b.nastavPixel(x, y, seda(f(x, y)));
    return b;
}

// The picture as rows of '#' (white), '.' (black) and '?' (anything else).
inline std::vector<std::string> mapa(const Bitmap& b)
{
    std::vector<std::string> radky;
    for (int y = 0; y < b.vyska(); ++y) {
        std::string r;
        for (int x = 0; x < b.sirka(); ++x) {
            const TColor c = b.pixel(x, y);
            r += c == 0xFFFFFF ? '#' : c == 0 ? '.' : '?';
        }
        radky.push_back(r);
    }
    return radky;
}

inline std::string text(const std::vector<std::string>& radky)
{
    std::string s = "\n";
    for (const std::string& r : radky)
        s += r + "\n";
    return s;
}

// A grey picture as rows of its grey levels, for failure output.
inline std::string sedeHodnoty(const Bitmap& b)
{
    std::string s = std::to_string(b.sirka()) + " x " + std::to_string(b.vyska()) + "\n";
    for (int y = 0; y < b.vyska(); ++y) {
        for (int x = 0; x < b.sirka(); ++x) {
            char v[12];
            const TColor c = b.pixel(x, y);
            if ((c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == (c >> 16))
                std::snprintf(v, sizeof v, " %3u", unsigned(c & 0xFF));
            else
                std::snprintf(v, sizeof v, " %06X", unsigned(c));
            s += v;
        }
        s += '\n';
    }
    return s;
}

inline ::testing::AssertionResult stejne(const Bitmap& skutecny, const Bitmap& ocekavany)
{
    if (skutecny == ocekavany)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got\n" << sedeHodnoty(skutecny) << "expected\n" << sedeHodnoty(ocekavany);
}

} // namespace fravo::test::hrany
