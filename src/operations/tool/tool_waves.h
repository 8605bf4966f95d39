// A tool-driven worker's walk over its region (region_walk.h) with the tool
// evaluated in waves of many pixels (on several threads) and the results handed back
// run by run in the region's order. Progress is asked before a wave is evaluated, so
// a cancel stops after exactly the pixels one step per pixel would have done.
#pragma once

#include "core/types.h"
#include "operations/region_walk.h"
#include "operations/tool/tool_evaluation.h"
#include "regions/row_spans.h"

#include <cstdint>
#include <vector>

namespace fravo::detail {

// Pixels gathered before the tool is evaluated on them: enough to share among
// threads, few enough for the progress window to move smoothly.
inline constexpr size_t pixeluVlny = size_t(1) << 16;

// For each piece of a run of radky inside a sirka × vyska picture, in order, calls
// zapis(y, x0, x1, vystupy) with the tool's outputs at bod(y, x) for x = x0 … x1
// (vystupy[x − x0]). kroky(n, zruseno) is asked once per run with the run's full
// length and answers how many of its points to do (see projdiOblast). False when
// cancelled.
template <class Kroky, class Bod, class Zapis>
bool projdiNastrojem(const RadkyOblasti& radky, int32_t sirka, int32_t vyska, const Kroky& kroky,
                     VyhodnoceniNastroje& vyhodnoceni, Bod&& bod, Zapis&& zapis)
{
    std::vector<KusRadku> kusy;
    std::vector<TBod> body;
    std::vector<double> vystupy;
    const auto vyprazdni = [&] {
        vystupy.resize(body.size());
        vyhodnoceni.vyhodnot(body, vystupy);
        const double* v = vystupy.data();
        for (const KusRadku& k : kusy) {
            zapis(k.y, k.od, k.po, v);
            v += k.po - k.od + 1;
        }
        kusy.clear();
        body.clear();
    };
    const bool dokonceno = projdiOblast(radky, sirka, vyska, kroky, [&](int32_t y, int32_t x0, int32_t x1) {
        kusy.push_back({y, x0, x1});
        for (int32_t x = x0; x <= x1; ++x)
            body.push_back(bod(y, x));
        if (body.size() >= pixeluVlny)
            vyprazdni();
    });
    vyprazdni();
    return dokonceno;
}

} // namespace fravo::detail
