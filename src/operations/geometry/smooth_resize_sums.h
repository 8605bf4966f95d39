// The smoothed resize where every weight is a whole number times a power of two (any
// resize by a whole factor or its inverse): then every product and partial sum of the
// per-pixel weighing is exact in doubles, so its result does not depend on the order
// of the additions, and whole-number sums give the same doubles. The source rows under
// a target row are then summed once per source pixel, not once per target pixel that
// covers it.
#pragma once

#include "core/types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fravo::detail {

// Weights w[i] = W[i] · 2^−K with whole W[i] ≥ 0.
struct CeleVahy {
    std::vector<int32_t> W;
    int K = 0;
};

// The whole-number form of n weights, or false where some weight has none (a fraction
// finer than 2^−30, a value from 2^30 up, a negative value or no number).
bool naCeleVahy(const double* vaha, size_t n, CeleVahy& vysledek);

// The largest channel value a sum can meet: the blue channel is the pixel shifted by
// 16, so it holds the top byte too.
inline constexpr int64_t kNejvetsiKanal = 0xFFFF;

// Per source pixel od … od + n − 1, each channel's sum over the rows vstup[m] times
// W[m], into r, g, b.
void svisleSoucty(const TColor* const* vstup, const int32_t* W, size_t pocetRadku, int32_t od, size_t n, int32_t* r,
                  int32_t* g, int32_t* b);

// Four target columns at a time, bloku times: each channel's sum over the column's
// entries e (index[e · krok + k], weight W[e · krok + k]) of the row sums r, g, b
// (starting at source pixel od, readable to 8 past the last one used), times meritko
// (a power of two), divided by A (times its reciprocal where A is a power of two) and
// rounded as the per-pixel weighing rounds; where that quotient is the sum over
// 2^posun, by whole-number steps (posun −1: it is not). jednicky: every W is 1.
// Needs AVX2.
void vodorovneSoucty(const int32_t* index, const int32_t* W, size_t krok, size_t polozek, const int32_t* r,
                     const int32_t* g, const int32_t* b, int32_t od, double meritko, double A, bool mocninaDvou,
                     int posun, bool jednicky, size_t bloku, TColor* ven);

// Halving: target pixel j of 4 · bloku is the two-by-two block of the rows vstup[0]
// and vstup[1] from column od + 2j, each channel Round(sum / 4) rounded half up, as
// the sums above give it where every weight is one and the quotient is the sum over 4.
// Sixteen-bit sums, eight source pixels at a time; false, with ven half written, where
// a pixel has its top byte set (its blue then exceeds a byte). Needs AVX2.
bool pulenim(const TColor* const* vstup, int32_t od, size_t bloku, TColor* ven);

} // namespace fravo::detail
