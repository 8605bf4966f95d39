// Per-channel gain with optional preservation of the intensity (the channel sum).
// One rule for the worker and the dialog's preview, so both show the same colours.
#pragma once

#include "core/types.h"
#include "core/rounding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fravo {

struct ParametryZmenyRGB {
    double kR = 1;
    double kG = 1;
    double kB = 1;
    bool zR = false; // the channel is changed
    bool zG = false;
    bool zB = false;
    bool zI = false; // keep R + G + B
    bool zK = false; // keep it by contrast (rescaling) rather than by brightness (shift)
};

// The channels get working slots 1..3 in the order R, G, B: a changed channel the
// next free slot from the bottom, an unchanged one the next free slot from the top
// (only G changed: G→1, R→3, B→2). Per pixel each channel becomes
// min(Round(c·k), 255); then, with zI, the other slots absorb the change of the sum:
//   - two channels changed: slot 3 = S − w1 − w2, clamped to 0..255;
//   - otherwise slots 2 and 3 are rescaled (zK) or shifted (not zK) so that the sum
//     stays S where they can, and whatever of them exceeds 255 is handed to the other.
// A channel is packed by its low byte; it only leaves 0..255 with a negative factor.
class ZmenaRGB {
public:
    explicit ZmenaRGB(const ParametryZmenyRGB& p);

    // The channel (0 = R, 1 = G, 2 = B) that holds working slot s (1..3).
    int kanalSlotu(int s) const { return kanalSlotu_[size_t(s - 1)]; }
    int pocetZmenenych() const { return pocetZmenenych_; }

    // vstup[0 … n − 1] into ven, each pixel exactly as the call operator gives it;
    // where the processor has AVX2, four pixels at a time computed without the tables.
    void radek(const TColor* vstup, TColor* ven, size_t n) const;

    TColor operator()(TColor c) const
    {
        const uint32_t kanaly[3] = {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
        if (rezim_ == Rezim::bezZachovani)
            return pack(hodnota_[0][kanaly[0]], hodnota_[1][kanaly[1]], hodnota_[2][kanaly[2]]);
        const int64_t S = int64_t(kanaly[0]) + kanaly[1] + kanaly[2];
        int64_t w[3];
        for (int s = 0; s < 3; ++s) {
            const int k = kanalSlotu_[size_t(s)];
            w[s] = hodnota_[size_t(k)][kanaly[k]];
        }
        if (rezim_ == Rezim::dopocetTretiho)
            w[2] = std::clamp<int64_t>(S - w[0] - w[1], 0, 255);
        else
            vyrovnej(S, w);
        int64_t v[3];
        for (int s = 0; s < 3; ++s)
            v[kanalSlotu_[size_t(s)]] = w[s];
        return pack(v[0], v[1], v[2]);
    }

private:
    enum class Rezim { bezZachovani, dopocetTretiho, vyrovnaniDvou };

    static TColor pack(int64_t R, int64_t G, int64_t B)
    {
        return TColor(R & 0xFF) | (TColor(G & 0xFF) << 8) | (TColor(B & 0xFF) << 16);
    }

    // Slots 2 and 3 absorb the difference (zI with other than two changed channels).
    void vyrovnej(int64_t S, int64_t (&w)[3]) const
    {
        int64_t& w1 = w[0];
        int64_t& w2 = w[1];
        int64_t& w3 = w[2];
        if (kontrastem_) {
            if (w2 + w3 == 0) {
                w2 = w3 = std::clamp<int64_t>(zaokrouhli(double(S - w1) / 2), 0, 255);
            } else {
                const double f = std::max(0.0, double(S - w1) / double(w2 + w3));
                w2 = zaokrouhli(double(w2) * f);
                w3 = zaokrouhli(double(w3) * f);
            }
        } else {
            const double d = double(S - w1 - w2 - w3) / 2;
            w2 = std::max<int64_t>(zaokrouhli(double(w2) + d), 0);
            w3 = std::max<int64_t>(zaokrouhli(double(w3) + d), 0);
        }
        if (w2 > 255) {
            w3 = std::min<int64_t>(255, w3 + w2 - 255);
            w2 = 255;
        }
        if (w3 > 255) {
            w2 = std::min<int64_t>(255, w2 + w3 - 255);
            w3 = 255;
        }
    }

    struct Avx2;
    struct Avx2Cele;

    Rezim rezim_ = Rezim::bezZachovani;
    bool kontrastem_ = false;
    int pocetZmenenych_ = 0;
    std::array<int, 3> kanalSlotu_{};
    // min(Round(v·k), 255) of each channel for every value v.
    std::array<std::array<int32_t, 256>, 3> hodnota_{};
    std::array<double, 3> k_{};
    bool avx2_ = false;
    // Every gain lies in 0..255 (no negative factor), so the sums stay small whole
    // numbers and eight pixels go through whole-number arithmetic at once.
    bool zisky8Bit_ = false;
    std::array<bool, 3> bezZisku_{}; // the channel's gain leaves every value as it is
    // Where (v · nasobek + 2^15) >> 16, held to 255, gives the gain of every value v
    // (checked for all 256), the channel is multiplied instead of looked up.
    std::array<int32_t, 3> nasobek_{};
    std::array<bool, 3> nasobkem_{};
};

} // namespace fravo
