// The linear filter's interior in whole numbers, for matrices whose weights are all
// whole numbers over one power of two (every preset but the plain low-pass is).
//
// With such weights every product of a weight and a channel value, and every partial
// sum, is a multiple of 2^−e far below 2^53 of them, so the filter's double sums hold
// those values exactly, whatever their order: the whole-number sum over 2^e is the
// same number, and clamping and rounding it half up gives the same byte.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fravo {

// A weight q · 2^−e with the offset (0 … 4 both ways) of the neighbour it multiplies.
struct CelyClen {
    int dy, dx;
    int32_t q;
};

struct CeleVahy {
    std::vector<CelyClen> cleny; // the nonzero weights, dy outer, dx inner
    int e = 0;
};

// The weights vaha[dy][dx] as whole numbers over the smallest power of two that makes
// them so, when there is one up to 2^30 and no whole number exceeds 2^15 in size
// (so the sums fit 32 bits); nothing otherwise, or for a weight that is not finite.
std::optional<CeleVahy> celeVahy(const double (&vaha)[5][5]);

// Each channel's rows as whole numbers, the first pixel's leftmost neighbour first.
struct VnitrekRadkuCely {
    const int32_t* kanal[3][5];
};

// A block may read this many values past the last column it is given.
inline constexpr int presahCelehoBloku = 64;

// Pixels 0 … n − 1 of ven.
using VnitrekCelyFn = void (*)(const VnitrekRadkuCely&, int32_t n, const CeleVahy&, TColor* ven);
VnitrekCelyFn vyberVnitrekCely();

} // namespace fravo
