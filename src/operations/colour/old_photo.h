// Old-photo toning: the mean of the channels tinted towards brown.
#pragma once

#include "core/types.h"
#include "operations/channel_sum.h"

#include <array>
#include <cstdint>

namespace fravo {

// With m = (R + G + B) / 3: R = G = min(Round(1.15·m), 255), B = min(Round(0.6·m), 255).
// The result depends on the channel sum alone, so it is tabled for every sum once,
// in exact arithmetic (a half always rounds up).
class TonStareFotky {
public:
    TonStareFotky();

    TColor operator()(TColor c) const
    {
        const uint32_t S = soucetSlozek(c);
        return podleSouctu_[S];
    }

private:
    std::array<TColor, 766> podleSouctu_{};
};

} // namespace fravo
