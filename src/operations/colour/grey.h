// The grey of a colour by its luma (Rec. 709 weights).
#pragma once

#include "core/types.h"

#include <cstdint>

namespace fravo {

// g = Round(0.2126·R + 0.7152·G + 0.0722·B), halves up, written to all three
// channels.
//
// The weighted sum is taken in integers: 10000 times it is 2126·R + 7152·G + 722·B,
// an even number, so its fraction is a multiple of 0.0002. A sum computed in extended
// precision and stored as a double lies far closer to the exact value than that, and
// exactly on it at halves (a half below 256 is a double), so rounding the exact value
// gives the same grey as rounding the floating-point one, without a float per pixel.
constexpr TColor sedaPodleJasu(TColor c)
{
    const uint32_t R = c & 0xFF;
    const uint32_t G = (c >> 8) & 0xFF;
    const uint32_t B = (c >> 16) & 0xFF;
    const uint32_t g = (2126 * R + 7152 * G + 722 * B + 5000) / 10000;
    return g * 0x010101;
}

} // namespace fravo
