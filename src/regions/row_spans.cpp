/*
 * Builds and queries the row form. SkladacRadku merges runs that continue one another as they
 * arrive in raster order. RadkyOblasti then checks the order, totals the pixels and x extent, and
 * notes whether rows are consecutive with one run each. That note lets vRadku index directly
 * instead of binary searching.
 */
#include "regions/row_spans.h"

#include <algorithm>
#include <cassert>

namespace fravo {

RadkyOblasti::RadkyOblasti(std::vector<RadekOblasti> radky) : radky_(std::move(radky))
{
    if (radky_.empty())
        return;
    minX_ = radky_.front().x0;
    maxX_ = radky_.front().x1;
    for (size_t i = 0; i < radky_.size(); ++i) {
        const RadekOblasti& r = radky_[i];
        assert(r.x0 <= r.x1);
        assert(i == 0 || r.y > radky_[i - 1].y || (r.y == radky_[i - 1].y && r.x0 > radky_[i - 1].x1 + 1));
        // 64-bit arithmetic keeps x1 − x0 + 1 from overflowing for extreme coordinates.
        pocetPixelu_ += int64_t(r.x1) - r.x0 + 1;
        minX_ = std::min(minX_, r.x0);
        maxX_ = std::max(maxX_, r.x1);
    }
    // True only when run i sits on row minY + i, e.g. rows 10, 11, 12 at indices 0, 1, 2.
    jedenNaRadek_ = true;
    for (size_t i = 0; i < radky_.size() && jedenNaRadek_; ++i)
        jedenNaRadek_ = int64_t(radky_[i].y) == int64_t(radky_.front().y) + int64_t(i);
}

std::span<const RadekOblasti> RadkyOblasti::vRadku(int32_t y) const
{
    if (radky_.empty() || y < radky_.front().y || y > radky_.back().y)
        return {};
    if (jedenNaRadek_)
        return {radky_.data() + (int64_t(y) - radky_.front().y), 1};
    // Finds the first run with r.y >= y; runs of that row follow contiguously.
    const auto prvni = std::lower_bound(radky_.begin(), radky_.end(), y,
                                        [](const RadekOblasti& r, int32_t v) { return r.y < v; });
    auto za = prvni;
    while (za != radky_.end() && za->y == y)
        ++za;
    return {radky_.data() + (prvni - radky_.begin()), size_t(za - prvni)};
}

void SkladacRadku::pridejUsek(int32_t y, int32_t x0, int32_t x1)
{
    assert(x0 <= x1);
    if (!radky_.empty()) {
        RadekOblasti& posledni = radky_.back();
        assert(y > posledni.y || (y == posledni.y && x0 > posledni.x1));
        // A touching run is merged: last (y 2, 4..6) plus (2, 7..9) becomes (2, 4..9), preserving
        // the no-touching rule.
        if (y == posledni.y && int64_t(x0) == int64_t(posledni.x1) + 1) {
            posledni.x1 = x1;
            return;
        }
    }
    radky_.push_back({y, x0, x1});
}

} // namespace fravo
