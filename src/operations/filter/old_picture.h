// The previous state's picture as a neighbourhood worker reads it: the size of the
// new state, with the area a region added beyond the old picture black. Workers then
// test positions against one size only and never read outside a bitmap.
#pragma once

#include "core/bitmap.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace fravo {

class PredchoziObraz {
public:
    // stary must outlive this object; a copy is made only when the sizes differ.
    PredchoziObraz(const Bitmap& stary, int sirka, int vyska)
        : obraz_(&stary)
    {
        if (stary.sirka() == sirka && stary.vyska() == vyska)
            return;
        kopie_.emplace(sirka, vyska);
        const int w = std::min(sirka, stary.sirka());
        const int h = std::min(vyska, stary.vyska());
        for (int y = 0; y < h && w > 0; ++y)
            std::memcpy(kopie_->radek(y), stary.radek(y), size_t(w) * sizeof(TColor));
        obraz_ = &*kopie_;
    }
    PredchoziObraz(const PredchoziObraz&) = delete;
    PredchoziObraz& operator=(const PredchoziObraz&) = delete;

    const Bitmap& bmp() const { return *obraz_; }

private:
    std::optional<Bitmap> kopie_;
    const Bitmap* obraz_;
};

} // namespace fravo
