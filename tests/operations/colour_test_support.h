// Small pictures and expected results for the colour operation tests.
#pragma once

#include "core/bitmap.h"
#include "core/colour.h"
#include "regions/region.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>

namespace fravo::test {

// A picture of w × h distinct, varied colours (all channels move, none saturate
// together), so a pixel changed or missed anywhere shows.
inline Bitmap pestryObrazek(int w, int h, uint32_t seminko = 1)
{
    Bitmap b(w, h);
    uint32_t s = seminko * 2654435761u + 12345u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            b.nastavPixel(x, y, (s >> 8) & 0xFFFFFF);
        }
    return b;
}

// puvodni with pravidlo applied at every point of oblast (asked pixel by pixel, not
// through the row form the workers walk) inside a picture of sirka × vyska; pixels
// beyond puvodni are black before the rule.
inline Bitmap sPravidlem(const Bitmap& puvodni, const TOblast& oblast, const std::function<TColor(TColor)>& pravidlo,
                         int sirka = -1, int vyska = -1)
{
    Bitmap b(sirka < 0 ? puvodni.sirka() : sirka, vyska < 0 ? puvodni.vyska() : vyska);
    for (int y = 0; y < b.vyska(); ++y)
        for (int x = 0; x < b.sirka(); ++x) {
            const TColor c = x < puvodni.sirka() && y < puvodni.vyska() ? puvodni.pixel(x, y) : 0;
            b.nastavPixel(x, y, oblast.jeBodPrvkemOblasti(x, y) ? pravidlo(c) : c);
        }
    return b;
}

inline TColor rgb(int R, int G, int B)
{
    return slozBarvu(R, G, B);
}

// Failure output that names the first differing pixel instead of dumping both.
inline ::testing::AssertionResult stejneObrazy(const Bitmap& ocekavany, const Bitmap& skutecny)
{
    if (ocekavany.sirka() != skutecny.sirka() || ocekavany.vyska() != skutecny.vyska())
        return ::testing::AssertionFailure() << "size " << skutecny.sirka() << "x" << skutecny.vyska() << ", expected "
                                             << ocekavany.sirka() << "x" << ocekavany.vyska();
    for (int y = 0; y < ocekavany.vyska(); ++y)
        for (int x = 0; x < ocekavany.sirka(); ++x)
            if (ocekavany.pixel(x, y) != skutecny.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is 0x" << std::hex << skutecny.pixel(x, y) << ", expected 0x"
                       << ocekavany.pixel(x, y);
    return ::testing::AssertionSuccess();
}

} // namespace fravo::test
