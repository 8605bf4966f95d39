// The patches of true pixels a detection finds: labelled column by column in
// 4-connected patches, the largest chosen, and its outline traced. Every walk keeps
// its own stack or bound, so no picture, however shaped, makes it recurse deeply or
// run forever.
#pragma once

#include "core/lists.h"
#include "core/progress.h"
#include "core/types.h"

#include <cstdint>
#include <vector>

namespace fravo::detail {

// One mark per pixel of a sirka × vyska picture: 0 false, −1 true and not labelled yet,
// k ≥ 1 the label of the patch the pixel belongs to.
class ZnackySkvrn {
public:
    static constexpr int32_t pravda = -1;

    ZnackySkvrn(int32_t sirka, int32_t vyska)
        : sirka_(sirka), vyska_(vyska), m_(size_t(sirka) * size_t(vyska), 0)
    {
    }
    int32_t sirka() const { return sirka_; }
    int32_t vyska() const { return vyska_; }
    bool uvnitr(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < sirka_ && y < vyska_; }
    int32_t& operator()(int32_t x, int32_t y) { return m_[size_t(y) * size_t(sirka_) + size_t(x)]; }
    int32_t operator()(int32_t x, int32_t y) const { return m_[size_t(y) * size_t(sirka_) + size_t(x)]; }

private:
    int32_t sirka_;
    int32_t vyska_;
    std::vector<int32_t> m_;
};

// The patches found: entry k ≥ 1 is patch k's size and its first pixel in the scan;
// entry 0 is a dummy of size 0.
struct Skvrny {
    std::vector<int64_t> velikosti{0};
    std::vector<TBod> zacatky{TBod{0, 0}};
};

// Scans x = 0 … sirka − 1 (outer), y = 0 … vyska − 1 (inner); each pixel still marked
// true starts a new patch, whose 4-connected true pixels are relabelled with its
// number. One lower step per pixel (a column at a time); false when cancelled.
bool oznacSkvrny(ZnackySkvrn& znacky, Skvrny& skvrny, TFormMessageDoubleProgress* progress);

// The first patch of the largest size, 0 when there is none.
int32_t nejvetsiSkvrna(const Skvrny& skvrny);

// The outline of patch q traced from its first pixel s through the eight directions
// (down, down-right, right, … clockwise from down in picture terms): s first, then each
// pixel the first time the trace steps on it. It ends when the trace steps back on s,
// when s has no neighbour in the patch, or when it would repeat a (pixel, direction)
// state, which only a trace circling without ever reaching s again would.
TSeznamBodu obrysSkvrny(const ZnackySkvrn& znacky, int32_t q, TBod s);

} // namespace fravo::detail
