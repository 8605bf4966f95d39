// How the smoothed resize weighs source pixels: along one axis, the box a target
// position maps back to covers some source pixels, each by part of its width. Shared
// by every resize that must give the same pixels as the smoothed one.
#pragma once

#include "core/rounding.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace fravo::detail {

// The source pixels that target positions cover along one axis, and by how much:
// the entries of position k are [zacatek[k], zacatek[k + 1]).
struct Pokryti {
    std::vector<int32_t> zacatek{0};
    std::vector<int32_t> index;
    std::vector<double> vaha;

    void vymaz()
    {
        zacatek.assign(1, 0);
        index.clear();
        vaha.clear();
    }

    // Appends the position t: the box [u, u + d) with u = P + (t − P)/koef covers the
    // source pixels Trunc(u) … Trunc(u + d) by min(i + 1, u + d) − max(i, u) each.
    // Pixels off the source (0 … n − 1) read black and so add nothing; neither do
    // weights of 0, so both are left out.
    void pridej(int64_t t, int32_t P, double koef, double d, int32_t n)
    {
        const double u = double(P) + double(t - P) / koef;
        const double konec = u + d;
        const int64_t od = std::max<int64_t>(orizni(u), 0);
        const int64_t po = std::min<int64_t>(orizni(konec), int64_t(n) - 1);
        for (int64_t i = od; i <= po; ++i) {
            const double w = std::min(double(i + 1), konec) - std::max(double(i), u);
            if (w != 0) {
                index.push_back(int32_t(i));
                vaha.push_back(w);
            }
        }
        zacatek.push_back(int32_t(index.size()));
    }
};

} // namespace fravo::detail
