// Pixel outlines for test regions: a box walked clockwise from its top-left corner,
// the simplest boundary whose origin and sides are known, and a closed polygon.
#pragma once

#include "core/geometry.h"
#include "core/lists.h"

#include <vector>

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

// A closed outline through the corners, every step to an 8-neighbour.
inline TSeznamBodu obrys(const std::vector<TBod>& rohy)
{
    TSeznamBodu body, usecka;
    for (size_t i = 0; i < rohy.size(); ++i) {
        const TBod& a = rohy[i];
        const TBod& b = rohy[(i + 1) % rohy.size()];
        vratBodyUsecky(usecka, a.X, a.Y, b.X, b.Y);
        body.insert(body.end(), usecka.begin(), usecka.end() - 1);
    }
    return body;
}

} // namespace fravo::test
