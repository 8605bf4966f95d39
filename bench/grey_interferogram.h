// The picture the filter and edge benchmarks share: 2048 × 2048 grey circular
// fringes with a slight tilt and a little noise, like a real interferogram, so
// edge detectors and thresholds meet edges of every direction.
#pragma once

#include "core/bitmap.h"
#include "core/colour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fravo::bench {

constexpr int stranaInterferogramu = 2048;

inline const Bitmap& sedyInterferogram()
{
    static const Bitmap b = [] {
        constexpr int strana = stranaInterferogramu;
        Bitmap o(strana, strana);
        uint32_t s = 4321;
        for (int y = 0; y < strana; ++y) {
            TColor* r = o.radek(y);
            for (int x = 0; x < strana; ++x) {
                s = s * 1664525u + 1013904223u;
                const double dx = x - 900.0, dy = y - 1100.0;
                const double I = 120 + 90 * std::cos(std::sqrt(dx * dx + dy * dy) / 6.0 + 0.002 * x);
                const int v = std::clamp(int(I) + int(s >> 28) - 8, 0, 255);
                r[x] = slozBarvu(v, v, v);
            }
        }
        return o;
    }();
    return b;
}

} // namespace fravo::bench
