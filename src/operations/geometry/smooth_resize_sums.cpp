/*
 * Builds exact integer sums for the smoothed resize. naCeleVahy turns double weights into whole
 * numbers over a common power of two. svisleSoucty then sums the source rows under a target row
 * into per-pixel channel totals. vodorovneSoucty combines those totals over each target column's
 * entries into finished pixels, four columns per step. The totals in r, g and b are the state the
 * two stages share, so svisleSoucty must fill them before vodorovneSoucty reads them. pulenim does
 * the two-by-two, all-ones case in one pass with sixteen-bit lanes.
 */
#include "operations/geometry/smooth_resize_sums.h"

#include "operations/geometry/channel_rounding_avx2.h"

#include <algorithm>
#include <cmath>

namespace fravo::detail {

// Tries K = 0, 1, … 30 in order and keeps the first K that makes every weight times 2^K whole, so
// K is the smallest that works. For example, 0.25 and 0.75 fail at K = 0 and 1 and pass at K = 2
// with W = {1, 3}. With n zero, K = 0 succeeds with an empty W. On false, vysledek is left
// untouched.
bool naCeleVahy(const double* vaha, size_t n, CeleVahy& vysledek)
{
    constexpr int kNejjemnejsi = 30;
    // Whole values from 2^30 up are refused, so each W fits an int32_t.
    constexpr double kHranice = 1073741824.0; // 2^30
    for (int K = 0; K <= kNejjemnejsi; ++K) {
        bool cele = true;
        for (size_t i = 0; cele && i < n; ++i) {
            // ldexp scales by 2^K exactly unless the result leaves the double range, so the test
            // sees the weight's true binary digits.
            const double W = std::ldexp(vaha[i], K);
            // A NaN fails every comparison here, so such a weight never converts.
            cele = W >= 0 && W < kHranice && W == std::floor(W);
        }
        if (!cele)
            continue;
        vysledek.K = K;
        vysledek.W.resize(n);
        for (size_t i = 0; i < n; ++i)
            vysledek.W[i] = int32_t(std::ldexp(vaha[i], K));
        return true;
    }
    return false;
}

#if defined(__GNUC__) && defined(__x86_64__)
// Eight source pixels at a time; the few left over one by one.
__attribute__((target("avx2"))) void svisleSoucty(const TColor* const* vstup, const int32_t* W, size_t pocetRadku,
                                                  int32_t od, size_t n, int32_t* r, int32_t* g, int32_t* b)
{
    const __m256i bajt = _mm256_set1_epi32(0xFF);
    // Weights of one (every resize by a whole factor down) need no products.
    const bool jednicky = std::all_of(W, W + pocetRadku, [](int32_t w) { return w == 1; });
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i R = _mm256_setzero_si256(), G = R, B = R;
        for (size_t m = 0; m < pocetRadku; ++m) {
            // Eight consecutive pixels of row m from column od + i, read unaligned; the loop bound
            // keeps i + 7 below n.
            const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(vstup[m] + size_t(od) + i));
            const __m256i rr = _mm256_and_si256(c, bajt);
            const __m256i gg = _mm256_and_si256(_mm256_srli_epi32(c, 8), bajt);
            // Blue is the pixel shifted by 16 with no mask, so it carries the top byte too and can
            // reach 0xFFFF.
            const __m256i bb = _mm256_srli_epi32(c, 16);
            if (jednicky) {
                R = _mm256_add_epi32(R, rr);
                G = _mm256_add_epi32(G, gg);
                B = _mm256_add_epi32(B, bb);
                continue;
            }
            const __m256i w = _mm256_set1_epi32(W[m]);
            // _mm256_mullo_epi32 keeps the low 32 bits of each product, matching the int32_t
            // arithmetic of the scalar tail below.
            R = _mm256_add_epi32(R, _mm256_mullo_epi32(rr, w));
            G = _mm256_add_epi32(G, _mm256_mullo_epi32(gg, w));
            B = _mm256_add_epi32(B, _mm256_mullo_epi32(bb, w));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(r + i), R);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(g + i), G);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(b + i), B);
    }
    // The last n mod 8 pixels, with the same channel split and weights as the vector loop.
    for (; i < n; ++i) {
        int32_t R = 0, G = 0, B = 0;
        for (size_t m = 0; m < pocetRadku; ++m) {
            const TColor c = vstup[m][size_t(od) + i];
            R += W[m] * int32_t(c & 0xFFu);
            G += W[m] * int32_t((c >> 8) & 0xFFu);
            B += W[m] * int32_t(c >> 16);
        }
        r[i] = R;
        g[i] = G;
        b[i] = B;
    }
}

namespace {

// Blocks with more entries than this skip the window, since poradi has only this many slots.
constexpr size_t kNejviceVOkne = 4;

// Each lane's sum of its column's entries in one channel, entry by entry. P: the
// number of entries where it is known when compiling, else 0.
template <size_t P, bool Jednicky>
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m128i
soucetSloupcu(const int32_t* index, const int32_t* W, size_t krok, size_t polozek, const int32_t* soucty,
              int32_t od, bool okno, int32_t zaklad, const __m256i* poradi)
{
    // With P fixed, the trip count is a constant the compiler can unroll; P = 0 uses the runtime
    // count.
    const size_t n = P > 0 ? P : polozek;
    __m128i s = _mm_setzero_si128();
#pragma GCC unroll 4
    for (size_t e = 0; e < n; ++e) {
        const int32_t* i = index + e * krok;
        // The window path loads eight sums from the block's first entry and reorders lanes by the
        // offsets in poradi[e]. Otherwise the four lanes are fetched one by one at index[e·krok +
        // lane] − od. Both give the same four values.
        const __m128i v =
            okno ? _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
                       _mm256_loadu_si256(reinterpret_cast<const __m256i*>(soucty + (zaklad - od))), poradi[e]))
                 : _mm_setr_epi32(soucty[i[0] - od], soucty[i[1] - od], soucty[i[2] - od], soucty[i[3] - od]);
        // The four lanes' weights for entry e sit at W + e·krok, the same layout as index; with
        // all weights one, the multiply is skipped.
        s = _mm_add_epi32(
            s, Jednicky ? v : _mm_mullo_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(W + e * krok)), v));
    }
    return s;
}

// The channel's sum as the double the per-pixel weighing reaches, divided by the area
// and rounded.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m128i kanal(__m128i soucet, __m256d meritko,
                                                                             __m256d A, bool mocninaDvou)
{
    // meritko is a power of two, so this product is exact and only the division can round.
    const __m256d v = _mm256_mul_pd(_mm256_cvtepi32_pd(soucet), meritko);
    // Where A is a power of two its reciprocal is exact, so multiplying gives the same double as
    // dividing.
    return kanalyZaokrouhlene(mocninaDvou ? _mm256_mul_pd(v, _mm256_div_pd(_mm256_set1_pd(1.0), A))
                                          : _mm256_div_pd(v, A));
}

// The same where the sum divided by the area is S / 2^posun (posun 0 … 30): rounding
// that double half up is adding half of 2^posun and shifting, and the result at or
// above 255 is 255 either way.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m128i kanalPosunem(__m128i soucet, __m128i pulka,
                                                                                    __m128i posun)
{
    // Example: with posun 2 and sum 6, (6 + 2) >> 2 = 2, which is 1.5 rounded half up. With posun
    // 0 the sum passes through unshifted.
    return _mm_min_epi32(_mm_srl_epi32(_mm_add_epi32(soucet, pulka), posun), _mm_set1_epi32(255));
}

// Turns bloku groups of four target columns into pixels. For each group it decides whether the
// window load applies, sums the three channels and packs them as R | G << 8 | B << 16. posun ≥ 0
// takes the shift path and −1 the double path.
template <size_t P, bool Jednicky>
__attribute__((target("avx2"))) void radek(const int32_t* index, const int32_t* W, size_t krok, size_t polozek,
                                           const int32_t* r, const int32_t* g, const int32_t* b, int32_t od,
                                           double meritko, double A, bool mocninaDvou, int posun, size_t bloku,
                                           TColor* ven)
{
    const size_t n = P > 0 ? P : polozek;
    const __m256d m = _mm256_set1_pd(meritko);
    const __m256d a = _mm256_set1_pd(A);
    // Half of 2^posun, for rounding half up; with posun 0 there is no half to add.
    const __m128i pulka = _mm_set1_epi32(posun > 0 ? int32_t(1) << (posun - 1) : 0);
    // _mm_srl_epi32 reads its count from the low 64 bits of this register.
    const __m128i o = _mm_cvtsi32_si128(posun);
    for (size_t blok = 0; blok < bloku; ++blok) {
        const size_t k = 4 * blok;
        // Where a block's entries lie within eight sums from its first, one load and a
        // permutation fetch them.
        const int32_t zaklad = index[k];
        __m256i poradi[kNejviceVOkne];
        // With more than kNejviceVOkne entries, okno is false from the start.
        bool okno = n <= kNejviceVOkne;
        for (size_t e = 0; e < std::min(n, kNejviceVOkne); ++e) {
            // Offsets of the four columns' entry e from zaklad. For example, indices 10, 11, 12
            // and 13 against zaklad 10 give 0 … 3, inside the window.
            const __m128i p = _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(index + e * krok + k)),
                                            _mm_set1_epi32(zaklad));
            const __m128i mimo =
                _mm_or_si128(_mm_cmpgt_epi32(p, _mm_set1_epi32(7)), _mm_cmplt_epi32(p, _mm_setzero_si128()));
            // Any offset above 7 or below 0 lies outside the eight loaded sums and turns the
            // window off for the whole block.
            okno = okno && _mm_testz_si128(mimo, mimo);
            // Only the low four lanes are used, since soucetSloupcu keeps the low half of the
            // permuted result.
            poradi[e] = _mm256_castsi128_si256(p);
        }
        const __m128i R = soucetSloupcu<P, Jednicky>(index + k, W + k, krok, n, r, od, okno, zaklad, poradi);
        const __m128i G = soucetSloupcu<P, Jednicky>(index + k, W + k, krok, n, g, od, okno, zaklad, poradi);
        const __m128i B = soucetSloupcu<P, Jednicky>(index + k, W + k, krok, n, b, od, okno, zaklad, poradi);
        const __m128i barva =
            posun >= 0
                ? _mm_or_si128(kanalPosunem(R, pulka, o),
                               _mm_or_si128(_mm_slli_epi32(kanalPosunem(G, pulka, o), 8),
                                            _mm_slli_epi32(kanalPosunem(B, pulka, o), 16)))
                : _mm_or_si128(kanal(R, m, a, mocninaDvou),
                               _mm_or_si128(_mm_slli_epi32(kanal(G, m, a, mocninaDvou), 8),
                                            _mm_slli_epi32(kanal(B, m, a, mocninaDvou), 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ven + k), barva);
    }
}

} // namespace

// Picks a radek instance by entry count, so the common counts get a fixed-length loop. With all
// weights one but four or more entries, it falls through to the second switch, whose multiplies by
// one give the same sums.
__attribute__((target("avx2"))) void vodorovneSoucty(const int32_t* index, const int32_t* W, size_t krok,
                                                     size_t polozek, const int32_t* r, const int32_t* g,
                                                     const int32_t* b, int32_t od, double meritko, double A,
                                                     bool mocninaDvou, int posun, bool jednicky, size_t bloku,
                                                     TColor* ven)
{
    // The usual numbers of entries (resizes by up to 3×) get loops the compiler lays
    // out in full.
    if (jednicky)
        switch (polozek) {
        case 1:
            return radek<1, true>(index, W, krok, polozek, r, g, b, od, meritko, A, mocninaDvou, posun, bloku, ven);
        case 2:
            return radek<2, true>(index, W, krok, polozek, r, g, b, od, meritko, A, mocninaDvou, posun, bloku, ven);
        case 3:
            return radek<3, true>(index, W, krok, polozek, r, g, b, od, meritko, A, mocninaDvou, posun, bloku, ven);
        default:
            break;
        }
    switch (polozek) {
    case 1:
        return radek<1, false>(index, W, krok, polozek, r, g, b, od, meritko, A, mocninaDvou, posun, bloku, ven);
    case 2:
        return radek<2, false>(index, W, krok, polozek, r, g, b, od, meritko, A, mocninaDvou, posun, bloku, ven);
    case 3:
        return radek<3, false>(index, W, krok, polozek, r, g, b, od, meritko, A, mocninaDvou, posun, bloku, ven);
    case 4:
        return radek<4, false>(index, W, krok, polozek, r, g, b, od, meritko, A, mocninaDvou, posun, bloku, ven);
    default:
        return radek<0, false>(index, W, krok, polozek, r, g, b, od, meritko, A, mocninaDvou, posun, bloku, ven);
    }
}

// Reads 8·bloku pixels from each of the two rows from od and writes 4·bloku target pixels.
__attribute__((target("avx2"))) bool pulenim(const TColor* const* vstup, int32_t od, size_t bloku, TColor* ven)
{
    const TColor* a = vstup[0] + od;
    const TColor* b = vstup[1] + od;
    const __m256i nula = _mm256_setzero_si256();
    const __m256i dve = _mm256_set1_epi16(2);
    __m256i horni = nula;
    for (size_t j = 0; j < bloku; ++j) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 8 * j));
        const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + 8 * j));
        // horni collects every source bit, so the top bytes are tested once at the end.
        horni = _mm256_or_si256(horni, _mm256_or_si256(p, q));
        // Each 128-bit half: pixels 0 and 1 (or 2 and 3) of its four, channel by
        // channel in sixteen bits, the two rows added.
        const __m256i lo = _mm256_add_epi16(_mm256_unpacklo_epi8(p, nula), _mm256_unpacklo_epi8(q, nula));
        // Widening bytes to sixteen bits lets the sums reach 4 · 255 = 1020 without overflow.
        const __m256i hi = _mm256_add_epi16(_mm256_unpackhi_epi8(p, nula), _mm256_unpackhi_epi8(q, nula));
        // Neighbouring pixels added: the low 64 bits of each half hold a block's sums.
        const __m256i bloky = _mm256_unpacklo_epi64(_mm256_add_epi16(lo, _mm256_srli_si256(lo, 8)),
                                                    _mm256_add_epi16(hi, _mm256_srli_si256(hi, 8)));
        // Adding 2 and shifting by 2 rounds sum/4 half up: a sum of 6 gives (6 + 2) >> 2 = 2. The
        // largest sum, 1020 + 2, still fits sixteen bits.
        const __m256i podily = _mm256_srli_epi16(_mm256_add_epi16(bloky, dve), 2);
        // Packing leaves each half's two pixels in its low 64 bits; selector 0b1000 moves
        // quadwords 0 and 2 into the low 128 bits, which gives the four target pixels in order.
        const __m256i bajty = _mm256_permute4x64_epi64(_mm256_packus_epi16(podily, nula), 0b1000);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ven + 4 * j), _mm256_castsi256_si128(bajty));
    }
    // True only when no source pixel had any bit of its top byte set.
    return _mm256_testz_si256(horni, _mm256_set1_epi32(int32_t(0xFF000000u)));
}
#endif

} // namespace fravo::detail
