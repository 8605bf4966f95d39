// The run walk the filters share: progress steps per run, then the run's points
// that lie inside the picture.
#pragma once

#include "operations/filter/filter_kernels.h"

#include <algorithm>

namespace fravo {

// Calls usek(y, od, po) for the part od..po of each run (as far as kroky lets it)
// that lies inside a sirka × vyska picture. Returns false on a cancel.
template <class Usek>
bool projdiOrezaneUseky(const RadkyOblasti& radky, int32_t sirka, int32_t vyska, const KrokyBehu& kroky,
                        Usek&& usek)
{
    for (const RadekOblasti& r : radky) {
        bool zruseno = false;
        const int64_t pocet = kroky(int64_t(r.x1) - r.x0 + 1, zruseno);
        if (r.y >= 0 && r.y < vyska && pocet > 0) {
            const int32_t od = std::max(r.x0, 0);
            const int32_t po = int32_t(std::min<int64_t>(int64_t(r.x0) + pocet - 1, sirka - 1));
            if (od <= po)
                usek(r.y, od, po);
        }
        if (zruseno)
            return false;
    }
    return true;
}

} // namespace fravo
