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
    const auto kroky = [progress](int64_t n) {
        for (int64_t i = 0; i < n; ++i)
            if (TFormMessageDoubleProgress::LowerStep(progress))
                return false;
        return true;
    };
    for (const RadekOblasti& usek : radky) {
        if (usek.y < 0 || usek.y >= vyska || usek.x1 < 0 || usek.x0 >= sirka) {
            if (!kroky(int64_t(usek.x1) - usek.x0 + 1))
                return false;
            continue;
        }
        const int32_t od = std::max(usek.x0, 0);
        const int32_t po = std::min(usek.x1, sirka - 1);
        if (!kroky(int64_t(od) - usek.x0))
            return false;
        radek(usek.y);
        for (int32_t x = od; x <= po; ++x) {
            bod(x);
            if (TFormMessageDoubleProgress::LowerStep(progress))
                return false;
        }
        if (!kroky(int64_t(usek.x1) - po))
            return false;
    }
    return true;
}

} // namespace fravo
