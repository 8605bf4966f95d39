// The responses of the nonlinear edge detector, a row at a time: for each pixel the
// largest channel difference to the brightest or darkest pixel of its 3 × 3
// neighbourhood within the picture, or to its right and lower neighbours.
#pragma once

#include "core/bitmap.h"
#include "core/enums.h"

#include <cstdint>
#include <vector>

namespace fravo {

class OdezvaOkoli {
public:
    // Responses of type typ for the columns x0 … x1 of obraz (within it); obraz must
    // outlive this object. Any type other than the three gives 0.
    //   tnldMaximum: max over channels of (neighbourhood maximum − channel);
    //   tnldMinimum: max over channels of (channel − neighbourhood minimum);
    //   tnldCombined: max over channels of |channel − right neighbour's| and of
    //                 |channel − lower neighbour's|, each where that neighbour exists.
    OdezvaOkoli(const Bitmap& obraz, int32_t x0, int32_t x1, int32_t typ);

    // The responses of row y (within obraz) into ven[0 … x1 − x0]. The extremes are
    // separable: a row pass of three, then a column pass of three, kept for the next
    // row, so rows asked in order cost one row pass each.
    void radek(int32_t y, uint8_t* ven);

private:
    struct Radek {
        int64_t y = INT64_MIN;
        std::vector<uint8_t> v;
    };
    const std::vector<uint8_t>& vodorovne(int32_t y);

    const Bitmap& obraz_;
    int32_t x0_, n_, typ_;
    uint8_t neutralni_ = 0;
    Radek radky_[3];
    std::vector<uint8_t> okraj_;  // one padded source row, bytes
    std::vector<uint8_t> svisle_; // the column pass of the current row, bytes
};

} // namespace fravo
