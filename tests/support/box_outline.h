// The pixel outline of the box x0..x1 × y0..y1, walked clockwise from its top-left
// corner one pixel a step: the simplest boundary whose origin and sides are known.
#pragma once

#include "core/lists.h"

namespace fravo::test {

inline TSeznamBodu obrysObdelniku(int x0, int y0, int x1, int y1)
{
    TSeznamBodu h;
    for (int x = x0; x < x1; ++x)
        h.push_back({x, y0});
    for (int y = y0; y < y1; ++y)
        h.push_back({x1, y});
    for (int x = x1; x > x0; --x)
        h.push_back({x, y1});
    for (int y = y1; y > y0; --y)
        h.push_back({x0, y});
    return h;
}

} // namespace fravo::test
