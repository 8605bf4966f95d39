// The walk of a tool-driven worker over its region: the region's runs clipped to the
// picture written into, one progress step per region point, the tool evaluated in
// waves of many pixels (on several threads) and the results handed back run by run in
// the region's order. Progress is asked before a wave is evaluated, so a cancel stops
// after exactly the pixels one step per pixel would have done.
#pragma once

#include "core/types.h"
#include "operations/tool/tool_evaluation.h"
#include "regions/row_spans.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace fravo::detail {

// Pixels gathered before the tool is evaluated on them: enough to share among
// threads, few enough for the progress window to move smoothly.
inline constexpr size_t pixeluVlny = size_t(1) << 16;

// For each piece of a run of radky inside a sirka × vyska picture, in order, calls
// zapis(y, x0, x1, vystupy) with the tool's outputs at bod(y, x) for x = x0 … x1
// (vystupy[x − x0]). kroky(n, zruseno) is asked once per run with the run's full
// length and answers how many of its points to do (see projdiUseky). False when
// cancelled.
template <class Kroky, class Bod, class Zapis>
bool projdiNastrojem(const RadkyOblasti& radky, int32_t sirka, int32_t vyska, const Kroky& kroky,
                     VyhodnoceniNastroje& vyhodnoceni, Bod&& bod, Zapis&& zapis)
{
    struct Kus {
        int32_t y, x0, x1;
    };
    std::vector<Kus> kusy;
    std::vector<TBod> body;
    std::vector<double> vystupy;
    const auto vyprazdni = [&] {
        vystupy.resize(body.size());
        vyhodnoceni.vyhodnot(body, vystupy);
        const double* v = vystupy.data();
        for (const Kus& k : kusy) {
            zapis(k.y, k.x0, k.x1, v);
            v += k.x1 - k.x0 + 1;
        }
        kusy.clear();
        body.clear();
    };
    for (const RadekOblasti& usek : radky) {
        const int64_t delka = int64_t(usek.x1) - usek.x0 + 1;
        bool zruseno = false;
        const int64_t pocet = kroky(delka, zruseno);
        if (usek.y >= 0 && usek.y < vyska && pocet > 0) {
            const int32_t x0 = std::max(usek.x0, 0);
            const int32_t x1 = int32_t(std::min<int64_t>(int64_t(usek.x0) + pocet - 1, int64_t(sirka) - 1));
            if (x0 <= x1) {
                kusy.push_back({usek.y, x0, x1});
                for (int32_t x = x0; x <= x1; ++x)
                    body.push_back(bod(usek.y, x));
            }
        }
        if (zruseno) {
            vyprazdni();
            return false;
        }
        if (body.size() >= pixeluVlny)
            vyprazdni();
    }
    vyprazdni();
    return true;
}

} // namespace fravo::detail
