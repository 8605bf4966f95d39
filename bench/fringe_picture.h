// An interferogram-like picture: tinted fringes with a little noise, the kind of
// picture the operations are run on (a picture of pure noise would measure cache
// misses of the tables instead). Deterministic, so every run measures the same bytes.
#pragma once

#include "core/bitmap.h"
#include "core/colour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fravo::bench {

inline Bitmap prouzkovyObraz(int strana)
{
    Bitmap o(strana, strana);
    uint32_t s = 12345;
    for (int y = 0; y < strana; ++y) {
        TColor* r = o.radek(y);
        for (int x = 0; x < strana; ++x) {
            s = s * 1664525u + 1013904223u;
            const double I = 128 + 100 * std::cos(2 * 3.14159265358979 * (x + 0.3 * y) / 37.0);
            const int sum = int(s >> 29); // 0..7
            r[x] = slozBarvu(std::min(255, int(I) + sum), int(0.9 * I) + sum, int(0.8 * I));
        }
    }
    return o;
}

} // namespace fravo::bench
