// Brightness and contrast: the channel sum stretched around its middle, the
// channels' shares of it kept, then a brightness step added to every channel.
#pragma once

#include "core/types.h"
#include "core/rounding.h"
#include "operations/colour/brightness_contrast_rows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace fravo {

// For a pixel with S = R + G + B: shares r = R/S, g = G/S, b = 1 − r − g (all 1/3
// when S = 0); S' = S·k + (382 − 382·k); each channel becomes jas + Round(share·S'),
// clamped to 0..255. Doubles throughout, as written. The red and green results and
// the shares depend on (sum, channel) only, so they are tabled once per call with the
// very same arithmetic; per pixel there remain two look-ups and the blue share.
class JasKontrast {
public:
    JasKontrast(int jas, double k);

    // Whether the pair changes anything at all: jas ≠ 0, or k ≠ 1 and k ≥ 0. Without
    // it the worker does not run.
    bool meniObraz() const;

    // vstup[0 … n − 1] into ven, each pixel exactly as the call operator gives it, by
    // table (brightness_contrast_rows.h).
    void radek(const TColor* vstup, TColor* ven, size_t n) const;

    TColor operator()(TColor c) const
    {
        const size_t R = c & 0xFF;
        const size_t G = (c >> 8) & 0xFF;
        const size_t S = R + G + ((c >> 16) & 0xFF);
        const size_t radek = S * 256;
        const double b = S != 0 ? 1 - podil_[radek + R] - podil_[radek + G] : 1.0 / 3.0;
        return TColor(kanaly_[radek + R]) | (TColor(kanaly_[radek + G]) << 8)
               | (kanal(b * noveSoucty_[S]) << 16);
    }

private:
    TColor kanal(double podil) const
    {
        const int64_t v = int64_t(jas_) + zaokrouhli(podil);
        return TColor(std::clamp<int64_t>(v, 0, 255));
    }

    int jas_;
    double k_;
    std::array<double, 766> noveSoucty_{};
    std::vector<double> podil_;   // [S·256 + v] = v / S
    std::vector<uint8_t> kanaly_; // [S·256 + v] = the channel v of a pixel with sum S
    detail::TabulkaJasuKontrastu radky_;
};

} // namespace fravo
