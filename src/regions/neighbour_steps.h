// The eight neighbour directions of outline tracing, in their fixed order; y grows
// downwards, so 2 is south and 6 north.
#pragma once

#include "core/types.h"

#include <array>

namespace fravo {

inline constexpr std::array<TBod, 8> kKrokySousedu{{
    {1, 0},   // 0 east
    {1, 1},   // 1 south-east
    {0, 1},   // 2 south
    {-1, 1},  // 3 south-west
    {-1, 0},  // 4 west
    {-1, -1}, // 5 north-west
    {0, -1},  // 6 north
    {1, -1},  // 7 north-east
}};

inline TBod soused(TBod p, int smer) { return {p.X + kKrokySousedu[smer].X, p.Y + kKrokySousedu[smer].Y}; }

} // namespace fravo
