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

// Per channel Round(c1 + (c2 − c1) · k / n): the colour k steps of n along a ramp.
TColor barvaNaPrechodu(TColor c1, TColor c2, int64_t k, int64_t n);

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
