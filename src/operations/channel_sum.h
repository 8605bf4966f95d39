// The sum of a pixel's three channels (0 … 765): the grey level times three that the
// grey conversions, thresholds and histograms index their tables with.
#pragma once

#include "core/types.h"

#include <cstdint>

namespace fravo {

constexpr uint32_t soucetSlozek(TColor c)
{
    return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF);
}

} // namespace fravo
