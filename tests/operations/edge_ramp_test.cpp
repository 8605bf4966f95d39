// The colour ramp of the edge-guided resizes is computed in whole numbers; it must
// give what its definition in doubles gives, halves included, for every pair of
// channels and ramps short and long.
#include "operations/edges/edge_resampling.h"

#include "core/colour.h"
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace fravo {
namespace {

// Per channel Round(c1 + (c2 − c1)·k/n) in doubles, clamped to a byte.
TColor podleDefinice(TColor c1, TColor c2, int64_t k, int64_t n)
{
    const auto kanal = [&](int posun) {
        const int64_t a = (c1 >> posun) & 0xFF;
        const int64_t b = (c2 >> posun) & 0xFF;
        return std::clamp(zaokrouhli(double(a) + double((b - a) * k) / double(n)), 0, 255);
    };
    return slozBarvu(kanal(0), kanal(8), kanal(16));
}

TEST(EdgeRamp, EveryChannelPairAndStepMatchesTheDefinition)
{
    // Three different channels per colour, so that a mix-up of channels shows too.
    const auto barva = [](int v) { return slozBarvu(v, 255 - v, (v * 7) & 0xFF); };
    int64_t ruzne = 0;
    for (int64_t n = 1; n <= 12; ++n)
        for (int a = 0; a < 256; ++a)
            for (int b = 0; b < 256; ++b)
                for (int64_t k = 0; k <= n; ++k)
                    ruzne += barvaNaPrechodu(barva(a), barva(b), k, n) != podleDefinice(barva(a), barva(b), k, n);
    EXPECT_EQ(ruzne, 0);
}

TEST(EdgeRamp, LongRampsAndStepsOffTheRampMatchTheDefinition)
{
    const TColor c1 = slozBarvu(3, 250, 128);
    const TColor c2 = slozBarvu(254, 0, 129);
    for (const int64_t n : {int64_t(255), int64_t(1000), int64_t(4096), int64_t(1) << 21, (int64_t(1) << 22) - 1,
                            int64_t(1) << 22, int64_t(1) << 33}) {
        // Steps near each end and near halves of the channel differences.
        for (const int64_t k : {int64_t(0), int64_t(1), n / 2, n / 2 + 1, n / 251, n / 3, n - 1, n, n + 1,
                                int64_t(-1), 2 * n})
            EXPECT_EQ(barvaNaPrechodu(c1, c2, k, n), podleDefinice(c1, c2, k, n)) << "k " << k << " of " << n;
    }
}

} // namespace
} // namespace fravo
