// Brightness and contrast: the channel sum stretched around its middle, the
// channels' shares of it kept, then a brightness step added to every channel.
#pragma once

#include "core/types.h"
#include "operations/colour/pixel_rounding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fravo {

// For a pixel with S = R + G + B: shares r = R/S, g = G/S, b = 1 − r − g (all 1/3
// when S = 0); S' = S·k + (382 − 382·k); each channel becomes jas + Round(share·S'),
// clamped to 0..255. Doubles throughout, as written; S' is tabled per sum with the
// same arithmetic.
class JasKontrast {
public:
    JasKontrast(int jas, double k);

    // Whether the pair changes anything at all: jas ≠ 0, or k ≠ 1 and k ≥ 0. Without
    // it the worker does not run.
    bool meniObraz() const;

    TColor operator()(TColor c) const
    {
        const int R = int(c & 0xFF);
        const int G = int((c >> 8) & 0xFF);
        const int B = int((c >> 16) & 0xFF);
        const int S = R + G + B;
        double r = 1.0 / 3.0;
        double g = 1.0 / 3.0;
        double b = 1.0 / 3.0;
        if (S != 0) {
            r = double(R) / S;
            g = double(G) / S;
            b = 1 - r - g;
        }
        const double nove = noveSoucty_[size_t(S)];
        return kanal(r * nove) | (kanal(g * nove) << 8) | (kanal(b * nove) << 16);
    }

private:
    TColor kanal(double podil) const
    {
        const int64_t v = int64_t(jas_) + zaokrouhliVRadku(podil);
        return TColor(std::clamp<int64_t>(v, 0, 255));
    }

    int jas_;
    double k_;
    std::array<double, 766> noveSoucty_{};
};

} // namespace fravo
