// The threshold as a point rule, for the operation and for measuring its kernel.
#pragma once

#include "core/rounding.h"
#include "core/types.h"
#include "operations/channel_sum.h"
#include "operations/threshold/threshold_text.h"

#include <array>

namespace fravo {

// The class of every channel sum S = 0..765, decided once per run: with g =
// Round(S/3), g ≤ T[0] gives L[0]; otherwise j goes down from k while T[j − 1] ≥ g,
// so a grey equal to a threshold falls into the lower class.
class TabulkaPrahu {
public:
    explicit TabulkaPrahu(const ParametryPrahovani& p)
    {
        const int k = int(p.prahy.size());
        for (int S = 0; S < int(sedaZeSouctu_.size()); ++S) {
            const int32_t g = zaokrouhli(S / 3.0);
            int j = k;
            if (g <= p.prahy[0])
                j = 0;
            else
                while (j > 0 && p.prahy[size_t(j - 1)] >= g)
                    --j;
            sedaZeSouctu_[size_t(S)] = TColor(uint8_t(p.hodnoty[size_t(j)])) * 0x010101u;
        }
    }

    TColor operator()(TColor c) const
    {
        return sedaZeSouctu_[soucetSlozek(c)];
    }

private:
    std::array<TColor, 766> sedaZeSouctu_{};
};

} // namespace fravo
