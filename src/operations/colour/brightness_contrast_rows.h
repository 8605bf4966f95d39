// The brightness and contrast rule a row at a time by table. A channel's result
// depends on the pixel's sum S and that channel's value v only, through
// jas + Round(v/S · S'), except blue: its share is 1 − r − g, which can differ from
// B/S in the last bits. That difference moves the rounding only where B/S · S' lies
// within a hair of a half, so the table marks those (S, B) entries, and only pixels
// that meet one are computed in full.
#pragma once

#include "core/types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fravo {
class JasKontrast;
}

namespace fravo::detail {

class TabulkaJasuKontrastu {
public:
    // kanaly[S·256 + v]: the channel v of a pixel with sum S as the rule gives it for
    // red and green; noveSoucty[S]: the stretched sum S' the rule uses.
    TabulkaJasuKontrastu() = default;
    TabulkaJasuKontrastu(const std::vector<uint8_t>& kanaly, const std::array<double, 766>& noveSoucty);

    // vstup[0 … n − 1] into ven, each pixel exactly as pravidlo gives it.
    void radek(const JasKontrast& pravidlo, const TColor* vstup, TColor* ven, size_t n) const;

private:
    // [S·256 + v]: the channel, plus kNejista where it may not be blue's result.
    std::vector<uint16_t> kanaly_;
    bool avx2_ = false;
};

} // namespace fravo::detail
