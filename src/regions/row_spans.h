// The row form of a region: its pixels as runs of adjacent pixels, one row at a time.
// Workers walk these runs with a row pointer and a tight inner loop instead of asking
// the region for every pixel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace fravo {

// Pixels x0..x1 (both inclusive, x0 <= x1) of row y.
struct RadekOblasti {
    int32_t y = 0;
    int32_t x0 = 0;
    int32_t x1 = 0;
    friend bool operator==(const RadekOblasti&, const RadekOblasti&) = default;
};

// An immutable, sorted list of runs: by y, then by x, never overlapping or touching
// within a row (adjacent runs of one row are merged). Cheap to query from any thread.
class RadkyOblasti {
public:
    RadkyOblasti() = default;

    // Takes runs already in order; asserts the ordering, merges nothing.
    explicit RadkyOblasti(std::vector<RadekOblasti> radky);

    const std::vector<RadekOblasti>& seznam() const { return radky_; }
    std::vector<RadekOblasti>::const_iterator begin() const { return radky_.begin(); }
    std::vector<RadekOblasti>::const_iterator end() const { return radky_.end(); }
    bool empty() const { return radky_.empty(); }
    size_t size() const { return radky_.size(); }

    // Exact number of pixels covered.
    int64_t pocetPixelu() const { return pocetPixelu_; }

    // The runs of row y (possibly none): O(1) when every row holds one run, as for
    // the rectangle and the ellipse, otherwise a binary search.
    std::span<const RadekOblasti> vRadku(int32_t y) const;

    bool obsahuje(int32_t x, int32_t y) const
    {
        for (const RadekOblasti& r : vRadku(y))
            if (x >= r.x0 && x <= r.x1)
                return true;
        return false;
    }

    // Bounding box of the covered pixels; meaningless when empty().
    int32_t minX() const { return minX_; }
    int32_t maxX() const { return maxX_; }
    int32_t minY() const { return radky_.empty() ? 0 : radky_.front().y; }
    int32_t maxY() const { return radky_.empty() ? 0 : radky_.back().y; }

private:
    std::vector<RadekOblasti> radky_;
    int64_t pocetPixelu_ = 0;
    int32_t minX_ = 0;
    int32_t maxX_ = 0;
    bool jedenNaRadek_ = false; // one run for each row from minY() to maxY()
};

// Collects runs in raster order, merging a pixel or run that continues the last one.
class SkladacRadku {
public:
    void pridejUsek(int32_t y, int32_t x0, int32_t x1);
    void pridejBod(int32_t x, int32_t y) { pridejUsek(y, x, x); }
    RadkyOblasti hotovo() { return RadkyOblasti(std::move(radky_)); }

private:
    std::vector<RadekOblasti> radky_;
};

} // namespace fravo
