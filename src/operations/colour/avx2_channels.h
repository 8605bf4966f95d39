// The pieces the colour rules' four-pixel paths share: pixels split into channels as
// doubles, and zaokrouhli on four doubles. Only for functions compiled with
// target("avx2") (never "fma": a fused multiply-add would round differently from the
// per-pixel rules).
#pragma once

#if defined(__GNUC__) && defined(__x86_64__)
#define FRAVO_AVX2_BARVY 1

#include "core/types.h"

#include <immintrin.h>

namespace fravo::detail::avx2 {

#define FRAVO_AVX2_INLINE [[gnu::always_inline]] __attribute__((target("avx2"))) inline

// Channel 0 (R), 1 (G) or 2 (B) of four pixels.
FRAVO_AVX2_INLINE __m256d kanal(__m128i pixely, int kterym)
{
    const __m128i posunute = kterym == 0   ? pixely
                             : kterym == 1 ? _mm_srli_epi32(pixely, 8)
                                           : _mm_srli_epi32(pixely, 16);
    return _mm256_cvtepi32_pd(_mm_and_si128(posunute, _mm_set1_epi32(0xFF)));
}

// zaokrouhli (core/rounding.h) of each lane, as a double: NaN gives 0, the rest is
// held to the 32-bit range, truncated, and moved one away from zero from a fraction
// of one half (x − t is exact).
// vRozsahu: the caller knows every lane is a number within the 32-bit range, and the
// checks are left out.
template <bool vRozsahu = false>
FRAVO_AVX2_INLINE __m256d zaokrouhli(__m256d x)
{
    if constexpr (!vRozsahu) {
        x = _mm256_and_pd(x, _mm256_cmp_pd(x, x, _CMP_ORD_Q));
        x = _mm256_min_pd(_mm256_max_pd(x, _mm256_set1_pd(-2147483648.0)), _mm256_set1_pd(2147483647.0));
    }
    const __m256d t = _mm256_round_pd(x, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m256d f = _mm256_sub_pd(x, t);
    const __m256d jedna = _mm256_set1_pd(1.0);
    const __m256d nahoru = _mm256_and_pd(_mm256_cmp_pd(f, _mm256_set1_pd(0.5), _CMP_GE_OQ), jedna);
    const __m256d dolu = _mm256_and_pd(_mm256_cmp_pd(f, _mm256_set1_pd(-0.5), _CMP_LT_OQ), jedna);
    return _mm256_sub_pd(_mm256_add_pd(t, nahoru), dolu);
}

FRAVO_AVX2_INLINE __m256d omez(__m256d x, double od, double po)
{
    return _mm256_min_pd(_mm256_max_pd(x, _mm256_set1_pd(od)), _mm256_set1_pd(po));
}

// Four pixels from whole-number channels, each packed by its low byte.
FRAVO_AVX2_INLINE __m128i slozPixely(__m256d R, __m256d G, __m256d B)
{
    const __m128i bajt = _mm_set1_epi32(0xFF);
    const __m128i r = _mm_and_si128(_mm256_cvttpd_epi32(R), bajt);
    const __m128i g = _mm_and_si128(_mm256_cvttpd_epi32(G), bajt);
    const __m128i b = _mm_and_si128(_mm256_cvttpd_epi32(B), bajt);
    return _mm_or_si128(r, _mm_or_si128(_mm_slli_epi32(g, 8), _mm_slli_epi32(b, 16)));
}

FRAVO_AVX2_INLINE __m128i nactiPixely(const TColor* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

FRAVO_AVX2_INLINE void ulozPixely(TColor* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

} // namespace fravo::detail::avx2

#endif
