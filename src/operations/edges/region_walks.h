// The walks of the edge workers over a region's points, one lower step of a double
// progress window per point; a closed window stops a walk after the point whose step
// reported it.
#pragma once

#include "core/progress.h"
#include "operations/threshold/double_progress_walk.h"
#include "regions/region.h"

#include <algorithm>
#include <cstdint>

namespace fravo {

// Calls bod(x, y) for every point of oblast in the region's own iteration order, the
// order its point iterator yields: outline first for a free-form region, the listed
// order for a curve, raster order for the shapes that iterate by rows. Walks whose
// result depends on which point comes first (edge chains grown from seeds) use this
// one. Returns false when the user cancelled.
template <class Bod>
bool projdiBodyVPoradiIterace(const TOblast& oblast, TFormMessageDoubleProgress* progress, Bod&& bod)
{
    const TSeznamBodu* seznam = oblast.vlastniPoradiBodu();
    bool zruseno = false;
    if (seznam) {
        for (const TBod& b : *seznam) {
            if (TFormMessageDoubleProgress::LowerSteps(progress, 1, zruseno) > 0)
                bod(b.X, b.Y);
            if (zruseno)
                return false;
        }
        return true;
    }
    for (const RadekOblasti& r : oblast.radky()) {
        const int64_t hotovo = TFormMessageDoubleProgress::LowerSteps(progress, int64_t(r.x1) - r.x0 + 1, zruseno);
        for (int64_t x = r.x0; x < r.x0 + hotovo; ++x)
            bod(int32_t(x), r.y);
        if (zruseno)
            return false;
    }
    return true;
}

// Calls usek(y, od, po) for the part od … po of each run of radky that lies in a
// sirka × vyska picture and that the steps let through: one lower step per point of
// the run (points outside the picture included), the point whose step reports a
// cancel done. Returns false when the user cancelled.
template <class Usek>
bool projdiUsekySDolnimKrokem(const RadkyOblasti& radky, int32_t sirka, int32_t vyska,
                              TFormMessageDoubleProgress* progress, Usek&& usek)
{
    for (const RadekOblasti& r : radky) {
        bool zruseno = false;
        const int64_t hotovo = TFormMessageDoubleProgress::LowerSteps(progress, int64_t(r.x1) - r.x0 + 1, zruseno);
        if (r.y >= 0 && r.y < vyska && hotovo > 0) {
            const int32_t od = std::max(r.x0, 0);
            const int32_t po = int32_t(std::min<int64_t>(int64_t(r.x0) + hotovo - 1, int64_t(sirka) - 1));
            if (od <= po)
                usek(r.y, od, po);
        }
        if (zruseno)
            return false;
    }
    return true;
}

// The lower steps of a stage whose work is done a row at a time elsewhere: radek(y)
// runs before the steps of each run of row y that lies in the picture. Returns false
// when the user cancelled.
template <class Radek>
bool krokujRadky(const RadkyOblasti& radky, int32_t sirka, int32_t vyska, TFormMessageDoubleProgress* progress,
                 Radek&& radek)
{
    return projdiBodySDolnimKrokem(radky, sirka, vyska, progress, radek, [](int32_t) {});
}

} // namespace fravo
