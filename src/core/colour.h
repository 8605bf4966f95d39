// Colour helpers over TColor (0x00BBGGRR).
#pragma once

#include "core/types.h"

namespace fravo {

struct SlozkyBarvy {
    int R = 0;
    int G = 0;
    int B = 0;
};

constexpr SlozkyBarvy rozlozBarvu(TColor c)
{
    // B is taken as c >> 16 without a mask, so it stays within 0 to 255 only while the top byte is
    // 0.
    return {int(c & 0xFF), int((c >> 8) & 0xFF), int(c >> 16)};
}

constexpr TColor slozBarvu(int R, int G, int B)
{
    return TColor(R) | (TColor(G) << 8) | (TColor(B) << 16);
}

// Each channel is at most 0xFF, so the subtraction never borrows; 0x00332211 gives 0x00CCDDEE.
constexpr TColor inverzniBarva(TColor c) { return 0xFFFFFF - c; }

constexpr double jasPixelu(TColor c)
{
    const SlozkyBarvy s = rozlozBarvu(c);
    return 0.2126 * s.R + 0.7152 * s.G + 0.0722 * s.B;
}

constexpr double prumerRGB(TColor c)
{
    const SlozkyBarvy s = rozlozBarvu(c);
    return (s.R + s.G + s.B) / 3.0;
}

} // namespace fravo
