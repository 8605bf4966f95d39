// The walk every geometric worker makes over its target region: the region's runs,
// clipped to the picture written into, with one progress step per region point.
#pragma once

#include "core/progress.h"
#include "regions/row_spans.h"

#include <algorithm>
#include <cstdint>

namespace fravo::detail {

// Steps of a worker that stops when the user closes its window.
struct KrokyZrusitelne {
    TFormMessageProgress* progress = nullptr;
    int64_t operator()(int64_t n, bool& zruseno) const { return TFormMessageProgress::steps(progress, n, zruseno); }
};

// Calls f(y, x0, x1) for each piece of a run of radky that lies in a picture of
// sirka × vyska pixels (0 ≤ x0 ≤ x1 < sirka, 0 ≤ y < vyska), in row order.
//
// kroky(n, zruseno) is asked once per run with the run's full length (points off the
// picture count as steps too) and answers how many of its points to do; the walk
// ends after that part of the run when it sets zruseno. Returns false then.
template <class Kroky, class F>
bool projdiUseky(const RadkyOblasti& radky, int32_t sirka, int32_t vyska, const Kroky& kroky, F&& f)
{
    for (const RadekOblasti& usek : radky) {
        const int64_t delka = int64_t(usek.x1) - usek.x0 + 1;
        bool zruseno = false;
        const int64_t pocet = kroky(delka, zruseno);
        if (usek.y >= 0 && usek.y < vyska && pocet > 0) {
            const int32_t x0 = std::max(usek.x0, 0);
            const int32_t x1 = int32_t(std::min<int64_t>(int64_t(usek.x0) + pocet - 1, int64_t(sirka) - 1));
            if (x0 <= x1)
                f(usek.y, x0, x1);
        }
        if (zruseno)
            return false;
    }
    return true;
}

} // namespace fravo::detail
