// Colour reduction: each channel quantised to a number of evenly spaced levels.
#pragma once

#include "core/types.h"

#include <array>
#include <cstdint>

namespace fravo {

// With n levels a channel value v becomes Round(Round((n − 1)/255 · v) · (255/(n − 1))),
// in doubles, tabled once per channel: 2 levels give 0 for 0..127 and 255 for
// 128..255, 256 keep every value.
//
// A single level (n = 1) has no spacing (255/0): every value then falls to level 0,
// which is 0 for every n. Counts below 1, which no dialog produces, are taken as 1.
class RedukceBarev {
public:
    RedukceBarev(int nR, int nG, int nB);

    TColor operator()(TColor c) const
    {
        return TColor(tabulka_[0][c & 0xFF]) | (TColor(tabulka_[1][(c >> 8) & 0xFF]) << 8)
               | (TColor(tabulka_[2][(c >> 16) & 0xFF]) << 16);
    }

    // The level value of v (0..255) with n levels.
    static uint8_t uroven(int n, int v);

private:
    std::array<std::array<uint8_t, 256>, 3> tabulka_{};
};

} // namespace fravo
