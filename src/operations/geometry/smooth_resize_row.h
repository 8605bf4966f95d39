// The smoothed resize of a whole target row at once: the colours HladkaBarva gives,
// pixel for pixel, computed four target pixels at a time where the processor has
// AVX2 (in whole numbers where the weights allow, else with the same doubles), or,
// for factors without whole-number weights and with FMA, eight at a time in single
// precision with a margin test.
#pragma once

#include "core/types.h"
#include "operations/geometry/resize_coverage.h"
#include "operations/geometry/smooth_resize_sums.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fravo::detail {

class HladkyRadek {
public:
    // sloupce: the coverage of every target column the rows will ask for (it must
    // outlive this) in source rows of sirkaZdroje pixels; dx, dy: the box's size, as
    // HladkaBarva takes them.
    HladkyRadek(const Pokryti& sloupce, int32_t sirkaZdroje, double dx, double dy);

    // Target columns k0 … k1 of sloupce under the rows vstup[0 … pocetRadku − 1]
    // with their weights vahaY, into ven[0 … k1 − k0].
    void operator()(const TColor* const* vstup, const double* vahaY, size_t pocetRadku, size_t k0, size_t k1,
                    TColor* ven) const;

    // Whether the four-wide path runs (for tests: the plain path is the reference).
    bool vektorove() const { return vektorove_; }

private:
    const Pokryti& sloupce_;
    int32_t sirkaZdroje_;
    HladkaBarva barva_;
    double A_;
    bool mocninaDvou_;
    // Every column padded to the same number of entries with weight 0 (its product
    // is +0, and adding +0 to a sum of non-negative products leaves it as it is), laid
    // out entry by entry so that four neighbouring columns' entries lie side by side.
    size_t pocetSloupcu_ = 0;
    size_t polozek_ = 0;
    std::vector<int32_t> index_;
    std::vector<double> vaha_;
    bool vektorove_ = false;

    // The columns' weights as whole numbers (smooth_resize_sums.h), where they have
    // that form, with the largest sum of one column's weights; the first source pixel
    // any column from k on reads, and the last any column up to k reads.
    bool celeSloupce_ = false;
    CeleVahy sloupcoveVahy_;
    int64_t nejvetsiSoucetX_ = 0;
    bool jednickyX_ = false;
    std::vector<int32_t> prvni_;
    std::vector<int32_t> posledni_;
    // Halving columns before k: those whose two entries are neighbours, two on from
    // the column before (a piece of only such columns is halved by pulenim).
    std::vector<int32_t> pulicich_;
    // Column k weighs two neighbouring source pixels by one each.
    bool puliSloupec(size_t k) const
    {
        return jednickyX_ && polozek_ == 2 && index_[pocetSloupcu_ + k] == index_[k] + 1;
    }
    // Room for one row's sums, and its rows' weights: a HladkyRadek serves one thread.
    mutable std::vector<int32_t> soucty_;
    mutable CeleVahy radkoveVahy_;

    bool celociselne(const TColor* const* vstup, const double* vahaY, size_t pocetRadku, size_t k0, size_t bloku,
                     TColor* ven) const;

    // The weights in single precision, for the eight-column path where the processor
    // has FMA.
    std::vector<float> vahaF_;
    // Columns k0 on, eight at a time in single precision, a lane that lands near a half
    // weighed again by barva_: the number of columns done.
    size_t vJednoduchePresnosti(const TColor* const* vstup, const double* vahaY, size_t pocetRadku, size_t k0,
                                size_t k1, TColor* ven) const;
};

} // namespace fravo::detail
