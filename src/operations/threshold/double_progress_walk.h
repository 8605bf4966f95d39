// The walk of the workers that report to a double progress window: every region
// point is one lower step, and a closed window stops the walk after the point whose
// step reported it.
#pragma once

#include "core/progress.h"
#include "regions/row_spans.h"

#include <algorithm>
#include <cstdint>

namespace fravo {

// Calls radek(y) once per run that has pixels inside a sirka × vyska picture, then
// bod(x) for each of its points inside it, in iteration order. Points outside the
// picture still take their step. Returns false when the user cancelled.
template <class Radek, class Bod>
bool projdiBodySDolnimKrokem(const RadkyOblasti& radky, int32_t sirka, int32_t vyska,
                             TFormMessageDoubleProgress* progress, Radek&& radek, Bod&& bod)
{
    // Steps are counted a run at a time; the count says how many of the run's points
    // come before (and including) the one whose step reports the cancel.
    const auto kroky = [progress](int64_t n, int64_t& hotovo) {
        bool zruseno = false;
        hotovo = TFormMessageDoubleProgress::LowerSteps(progress, n, zruseno);
        return !zruseno;
    };
    int64_t hotovo = 0;
    for (const RadekOblasti& usek : radky) {
        if (usek.y < 0 || usek.y >= vyska || usek.x1 < 0 || usek.x0 >= sirka) {
            if (!kroky(int64_t(usek.x1) - usek.x0 + 1, hotovo))
                return false;
            continue;
        }
        const int32_t od = std::max(usek.x0, 0);
        const int32_t po = std::min(usek.x1, sirka - 1);
        if (!kroky(int64_t(od) - usek.x0, hotovo))
            return false;
        radek(usek.y);
        const bool dal = kroky(int64_t(po) - od + 1, hotovo);
        for (int32_t x = od; x < od + hotovo; ++x)
            bod(x);
        if (!dal)
            return false;
        if (!kroky(int64_t(usek.x1) - po, hotovo))
            return false;
    }
    return true;
}

} // namespace fravo
