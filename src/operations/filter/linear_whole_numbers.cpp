/*
 * Turns a filter's double weights into whole numbers over one power of two and filters a row's
 * interior with them in 32-bit integer vectors. celeVahy must run first, because its result (the
 * weights and e) drives the kernel. vyberVnitrekCely picks an AVX2 kernel when the CPU has it, and
 * 16-byte vectors otherwise. Each kernel call computes every channel in blocks of sum × lanes
 * pixels and packs the bytes into pixels.
 */
#include "operations/filter/linear_whole_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fravo {

std::optional<CeleVahy> celeVahy(const double (&vaha)[5][5])
{
    // Tries e = 0 … 30 in turn and caps every whole weight at 32768 in size.
    constexpr int nejvetsiE = 30;
    constexpr double nejvetsiQ = 32768;
    for (int e = 0; e <= nejvetsiE; ++e) {
        CeleVahy w;
        w.e = e;
        bool jde = true;
        for (int dy = 0; dy < 5 && jde; ++dy)
            for (int dx = 0; dx < 5 && jde; ++dx) {
                const double k = vaha[dy][dx];
                // A non-finite weight ends the search at once, whatever e is.
                if (!std::isfinite(k))
                    return std::nullopt;
                if (k == 0.0)
                    continue;
                // For example, the Gauss corner 1/16 is not whole for e = 0 … 3; at e = 4 it is 1,
                // and the other weights are 2 and 4. A weight of 1/9 is never whole, so the
                // low-pass preset gets nullopt after e = 30.
                const double q = std::ldexp(k, e);
                // A larger power only makes a weight larger.
                if (std::fabs(q) > nejvetsiQ)
                    return std::nullopt;
                // The first fraction stops both inner loops, and the partly filled w is dropped;
                // the next e rebuilds cleny from scratch.
                jde = q == std::trunc(q);
                if (jde)
                    w.cleny.push_back({dy, dx, int32_t(q)});
            }
        if (jde)
            return w;
    }
    return std::nullopt;
}

namespace {

constexpr int sum = 8;

// The sum · lanes values of one channel from the rows radky[0..4] (each at the column
// two left of the first pixel) into ven.
template <class V>
[[gnu::always_inline]] inline void blokKanalu(const int32_t* const (&radky)[5], const CeleVahy& w,
                                              uint8_t* __restrict ven)
{
    // lanes is 4 for the 16-byte vectors and 8 for the 32-byte ones.
    constexpr int lanes = int(sizeof(V) / sizeof(int32_t));
    V s[sum] = {};
    for (const CelyClen& c : w.cleny) {
        const int32_t* r = radky[c.dy] + c.dx;
        const V q = V{} + c.q;
#pragma GCC unroll 8
        for (int j = 0; j < sum; ++j) {
            V v;
            // memcpy loads unaligned data. The last block reads up to sum · lanes values past n,
            // which is why presahCelehoBloku exists.
            std::memcpy(&v, r + lanes * j, sizeof v);
            s[j] += q * v;
        }
    }
    // Half up: the sum plus half of 2^e, shifted down (the shift rounds towards
    // minus infinity), then clamped to 0 … 255.
    const V pul = V{} + (w.e > 0 ? int32_t(1) << (w.e - 1) : 0);
    const V nula = V{} + 0;
    const V max = V{} + 255;
#pragma GCC unroll 8
    for (int j = 0; j < sum; ++j) {
        // For example, with e = 4 a sum of 40 (2.5) gives (40 + 8) >> 4 = 3, and a sum of −8 gives
        // 0.
        V v = (s[j] + pul) >> w.e;
        v = v < 0 ? nula : v;
        v = v > 255 ? max : v;
        for (int i = 0; i < lanes; ++i)
            ven[lanes * j + i] = uint8_t(v[i]);
    }
}

template <class V>
[[gnu::always_inline]] inline void vnitrek(const VnitrekRadkuCely& v, int32_t n, const CeleVahy& w, TColor* ven)
{
    constexpr int blok = sum * int(sizeof(V) / sizeof(int32_t));
    // The block must fit in the slack that callers leave past the last column.
    static_assert(blok <= presahCelehoBloku);
    uint8_t k[3][blok];
    for (int32_t x = 0; x < n; x += blok) {
        for (int i = 0; i < 3; ++i) {
            const int32_t* const radky[5] = {v.kanal[i][0] + x, v.kanal[i][1] + x, v.kanal[i][2] + x,
                                             v.kanal[i][3] + x, v.kanal[i][4] + x};
            blokKanalu<V>(radky, w, k[i]);
        }
        // The final block may be partial: every byte is computed, but only m pixels are written.
        const int m = std::min(blok, n - x);
        for (int j = 0; j < m; ++j)
            ven[x + j] = TColor(k[0][j]) | (TColor(k[1][j]) << 8) | (TColor(k[2][j]) << 16);
    }
}

using Ctverice = int32_t __attribute__((vector_size(16)));
using Osmice = int32_t __attribute__((vector_size(32)));

void vnitrekSse(const VnitrekRadkuCely& v, int32_t n, const CeleVahy& w, TColor* ven)
{
    vnitrek<Ctverice>(v, n, w, ven);
}

#if defined(__GNUC__) && defined(__x86_64__)
#define FRAVO_AVX2_CELY 1
__attribute__((target("avx2"))) void vnitrekAvx2(const VnitrekRadkuCely& v, int32_t n, const CeleVahy& w, TColor* ven)
{
    vnitrek<Osmice>(v, n, w, ven);
}
#endif

} // namespace

VnitrekCelyFn vyberVnitrekCely()
{
#ifdef FRAVO_AVX2_CELY
    // The CPU is checked at run time, so the AVX2 code runs only where it is supported.
    if (__builtin_cpu_supports("avx2"))
        return vnitrekAvx2;
#endif
    return vnitrekSse;
}

} // namespace fravo
