// The linear and the minimum / maximum filters read literally from their definitions,
// one pixel at a time with every bounds test spelled out: the one reference both the
// row kernels and the document operations are held to.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"
#include "core/rounding.h"

#include <algorithm>

namespace fravo::test {

inline int kanal(TColor c, int i)
{
    return int((c >> (8 * i)) & 0xFF);
}

// The 5 × 5 weighted sum per channel; near the picture's edge the weights of the
// pixels inside are scaled up to a full window. Clamped to 0…255, then rounded.
inline TColor linearniReference(const Bitmap& b, int x, int y, const TMatice& m)
{
    double s[3] = {0, 0, 0};
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            if (x + dx < 0 || y + dy < 0 || x + dx >= b.sirka() || y + dy >= b.vyska())
                continue;
            for (int i = 0; i < 3; ++i)
                s[i] += m[size_t(indexMatice(dx, dy))] * kanal(b.pixel(x + dx, y + dy), i);
            ++n;
        }
    TColor c = 0;
    for (int i = 0; i < 3; ++i) {
        if (n != 25 && n != 0)
            s[i] *= 25.0 / n;
        c |= TColor(zaokrouhli(std::clamp(s[i], 0.0, 255.0))) << (8 * i);
    }
    return c;
}

// Per channel over the (2r + 1)² window clipped to the picture: typ 0 the minimum,
// 1 the maximum, 2 the rounded middle of the two.
inline TColor nelinearniReference(const Bitmap& b, int x, int y, int typ, int r)
{
    TColor c = 0;
    for (int i = 0; i < 3; ++i) {
        int mn = 255, mx = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (x + dx >= 0 && y + dy >= 0 && x + dx < b.sirka() && y + dy < b.vyska()) {
                    mn = std::min(mn, kanal(b.pixel(x + dx, y + dy), i));
                    mx = std::max(mx, kanal(b.pixel(x + dx, y + dy), i));
                }
        const int v = typ == 0 ? mn : typ == 1 ? mx : zaokrouhli((mn + mx) / 2.0);
        c |= TColor(v) << (8 * i);
    }
    return c;
}

} // namespace fravo::test
