// Turning a closed-form estimate of a row's extent into the exact run of pixels that
// pass a shape's membership test. The membership test stays the definition; the
// closed form only says where to look, so the result agrees with it pixel for pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace fravo {

// Narrows [lo, hi] to the x with |k·x + m| <= g; an unsatisfiable band empties it.
inline void zuzPasmem(double k, double m, double g, double& lo, double& hi)
{
    if (k == 0) {
        if (!(std::fabs(m) <= g)) {
            lo = 1;
            hi = 0;
        }
        return;
    }
    double d1 = (-g - m) / k;
    double d2 = (g - m) / k;
    if (d1 > d2)
        std::swap(d1, d2);
    lo = std::max(lo, d1);
    hi = std::min(hi, d2);
}

// The run of one row of a convex shape: the pixels x in [xMin, xMax] with clen(x),
// found from the real interval [lo, hi] that the closed form gives for the row.
// The ends are moved pixel by pixel until the test agrees, so an estimate that is off
// by a rounding error still yields the exact run. Empty result: no pixel in the row.
template <class Clen>
std::optional<std::pair<int32_t, int32_t>> usekRadku(double lo, double hi, int32_t xMin, int32_t xMax, Clen&& clen)
{
    if (xMin > xMax || std::isnan(lo) || std::isnan(hi))
        return std::nullopt;
    const auto sevri = [&](double v) { return int32_t(std::clamp(v, double(xMin), double(xMax))); };

    int32_t x0 = 1;
    int32_t x1 = 0;
    if (lo <= hi) {
        x0 = sevri(std::ceil(lo));
        x1 = sevri(std::floor(hi));
    }
    if (x0 > x1) {
        // No integer inside the estimate; a pixel right next to it may still pass.
        const double stred = (lo + hi) / 2;
        if (!std::isfinite(stred))
            return std::nullopt;
        for (const double kandidat : {std::floor(stred), std::ceil(stred)}) {
            const int32_t x = sevri(kandidat);
            if (!clen(x))
                continue;
            x0 = x1 = x;
            while (x0 > xMin && clen(x0 - 1))
                --x0;
            while (x1 < xMax && clen(x1 + 1))
                ++x1;
            return std::make_pair(x0, x1);
        }
        return std::nullopt;
    }

    if (clen(x0)) {
        while (x0 > xMin && clen(x0 - 1))
            --x0;
    } else {
        while (x0 <= x1 && !clen(x0))
            ++x0;
        if (x0 > x1)
            return std::nullopt;
    }
    if (clen(x1)) {
        while (x1 < xMax && clen(x1 + 1))
            ++x1;
    } else {
        while (x1 > x0 && !clen(x1))
            --x1;
    }
    return std::make_pair(x0, x1);
}

} // namespace fravo
