// What the edge-guided resizes share: the marks of target pixels already written as
// edge pixels, the colour ramp along a segment, and the last stage that fills every
// other target point from the source.
#pragma once

#include "core/bitmap.h"
#include "core/progress.h"
#include "core/types.h"

#include <cstdint>
#include <vector>

namespace fravo {

class TOblast;

// One mark per pixel of the new picture.
class ZnackyHran {
public:
    ZnackyHran(int32_t sirka, int32_t vyska)
        : sirka_(sirka), vyska_(vyska), znacky_(size_t(sirka) * size_t(vyska), 0)
    {
    }
    bool uvnitr(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < sirka_ && y < vyska_; }
    // (x, y) must lie inside.
    bool oznacen(int32_t x, int32_t y) const { return znacky_[size_t(y) * size_t(sirka_) + size_t(x)] != 0; }
    void oznac(int32_t x, int32_t y) { znacky_[size_t(y) * size_t(sirka_) + size_t(x)] = 1; }
    const uint8_t* radek(int32_t y) const { return znacky_.data() + size_t(y) * size_t(sirka_); }
    int32_t sirka() const { return sirka_; }
    int32_t vyska() const { return vyska_; }

private:
    int32_t sirka_, vyska_;
    std::vector<uint8_t> znacky_;
};

namespace detail {
// The ramp below by its definition in doubles, for any k and n.
TColor barvaNaPrechoduObecne(TColor c1, TColor c2, int64_t k, int64_t n);
}

// Per channel Round(c1 + (c2 − c1) · k / n): the colour k steps of n along a ramp.
// For 0 ≤ k ≤ n the value lies between the two channels and is N / n with N a whole
// number, so halves go up as floor((2N + n) / 2n); the division in doubles lands on
// the same side of every half, as its error is far below 1 / 2n. Inline: edge drawing
// calls it for nearly every pixel it writes.
inline TColor barvaNaPrechodu(TColor c1, TColor c2, int64_t k, int64_t n)
{
    // Below 2^22 steps 2N + n stays within 32 bits, whose division is the cheaper.
    if (k < 0 || k > n || n <= 0 || n >= (int64_t(1) << 22))
        return detail::barvaNaPrechoduObecne(c1, c2, k, n);
    const uint32_t m = uint32_t(n);
    const uint32_t j = uint32_t(k);
    TColor c = 0;
    for (int posun = 0; posun < 24; posun += 8) {
        const uint32_t a = (c1 >> posun) & 0xFF;
        const uint32_t b = (c2 >> posun) & 0xFF;
        // a·n + (b − a)·k = a·(n − k) + b·k, without a negative term.
        const uint32_t N = a * (m - j) + b * j;
        c |= TColor((2 * N + m) / (2 * m)) << posun;
    }
    return c;
}

// The colour of (x, y) in obraz, black outside it.
inline TColor barvaNeboCerna(const Bitmap& obraz, int64_t x, int64_t y)
{
    return x >= 0 && y >= 0 && x < obraz.sirka() && y < obraz.vyska() ? obraz.radek(int32_t(y))[x] : TColor(0);
}

// The source point a target point looks back to: (P + Trunc((x − P)/koefX), …) with
// (P, Q) the target's top-left corner, and back again forwards: a source point's
// target (P + Trunc(koefX·(x − P)), …), widened so that no factor overflows.
struct Mapovani {
    int32_t P = 0, Q = 0;
    double koefX = 1, koefY = 1;

    TBod dopredu(int32_t x, int32_t y) const;
};

// The last stage of the edge-guided resizes, "Interpolace nehranových pixelů": every
// target point of cilova inside cil that E does not mark takes, when a pixel of its
// 3 × 3 neighbourhood within 0..dosahX × 0..dosahY (and cil) is marked, the source
// pixel it looks back to, else the overlap-weighted average of the source box
// [u, u + dx) × [v, v + dy) as roztahnoutUV's smoothed resize gives it (source pixels
// outside zdroj black). Marked points keep their colours. One lower step per target
// point; returns false when the user cancelled.
bool interpolujNehranove(const Bitmap& zdroj, Bitmap& cil, const TOblast& cilova, const ZnackyHran& E,
                         int32_t dosahX, int32_t dosahY, double koefX, double koefY,
                         TFormMessageDoubleProgress* progress);

} // namespace fravo
