// The inner sums of the PIV search, apart so that every variant can be tested
// against the plain one on any machine.
//
// For a window whose search lies inside both pictures, the correlation of a shift
// needs one sum that depends on the pixels of that shift: ΣF·G' over the window.
// The kernels give it for all 21 × 21 shifts of a window at once.
#pragma once

#include "core/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace fravo {

inline constexpr int stranaOknaPIV = 20;
inline constexpr int dosahPIV = 10;
inline constexpr int posunuPIV = 2 * dosahPIV + 1; // shifts per axis

// R + G + B of every pixel, read once, in a frame of zeros okraj pixels wide on
// every side (so a window or its partner may reach past the picture: pixels there
// add nothing to a product); running sums for the sum of any box; and the sums of
// each pixel with its right neighbour packed as pairs, which the wide kernel
// multiplies two pixels at a time from.
struct JasyPIV {
    static constexpr int okraj = 48;

    explicit JasyPIV(const Bitmap& b);

    // Row y (−okraj ≤ y < h + okraj) from x = −okraj on; index it by x.
    const int16_t* radek(int y) const { return F.data() + size_t(y + okraj) * size_t(sirka()) + okraj; }
    // Pair x of row y holds (F[x], F[x + 1]) in its low and high 16 bits.
    const uint32_t* pary(int y) const { return P.data() + size_t(y + okraj) * size_t(sirka()) + okraj; }
    // The sum of F over the pixels x0 ≤ x < x1, y0 ≤ y < y1 of the picture (the
    // box clipped to it).
    int64_t soucet(int x0, int y0, int x1, int y1) const;
    // Whether every pixel from (x0, y0) to (x1 − 1, y1 − 1) may be read.
    bool lzeCist(int x0, int y0, int x1, int y1) const
    {
        return x0 >= -okraj && y0 >= -okraj && x1 <= w + okraj && y1 <= h + okraj;
    }

    int w = 0;
    int h = 0;

private:
    int sirka() const { return w + 2 * okraj; }
    std::vector<int16_t> F;
    std::vector<int64_t> S; // (w + 1) × (h + 1) running sums
    std::vector<uint32_t> P;
};

// Inline: a window asks for it 882 times.
inline int64_t JasyPIV::soucet(int x0, int y0, int x1, int y1) const
{
    x0 = std::clamp(x0, 0, w);
    x1 = std::clamp(x1, 0, w);
    y0 = std::clamp(y0, 0, h);
    y1 = std::clamp(y1, 0, h);
    if (x0 >= x1 || y0 >= y1)
        return 0;
    const size_t s = size_t(w + 1);
    return S[size_t(y1) * s + size_t(x1)] - S[size_t(y0) * s + size_t(x1)] - S[size_t(y1) * s + size_t(x0)]
           + S[size_t(y0) * s + size_t(x0)];
}

// ΣF·G' of the window at (x0, y0) for every shift (u, v) in ±dosahPIV, into
// fg[(u + 10) · 21 + v + 10], pixels outside either picture adding nothing. The
// reads must stay in the frames: soucinyOknaCitelne tells.
bool soucinyOknaCitelne(const JasyPIV& a, const JasyPIV& b, int x0, int y0);
void soucinyOknaZakladni(const JasyPIV& a, const JasyPIV& b, int x0, int y0, int32_t* fg);
void soucinyOknaSSE2(const JasyPIV& a, const JasyPIV& b, int x0, int y0, int32_t* fg);
void soucinyOknaAVX2(const JasyPIV& a, const JasyPIV& b, int x0, int y0, int32_t* fg);

// Which of the kernels this processor runs.
bool maSSE2();
bool maAVX2();
// The fastest kernel this processor runs.
using SoucinyOkna = void (*)(const JasyPIV&, const JasyPIV&, int, int, int32_t*);
SoucinyOkna nejrychlejsiSouciny();

} // namespace fravo
