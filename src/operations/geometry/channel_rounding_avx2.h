// kanalZaokrouhleny (pixel_rounding.h) of four doubles, for functions compiled with
// target("avx2") (never "fma").
#pragma once

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>

namespace fravo::detail {

// At or below 0 (and NaN) gives 0, from 255 up 255, else the truncation plus one from
// a fraction of one half up (v − t is exact).
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m128i kanalyZaokrouhlene(__m256d v)
{
    v = _mm256_min_pd(_mm256_max_pd(v, _mm256_setzero_pd()), _mm256_set1_pd(255.0));
    const __m256d t = _mm256_round_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m256d nahoru =
        _mm256_and_pd(_mm256_cmp_pd(_mm256_sub_pd(v, t), _mm256_set1_pd(0.5), _CMP_GE_OQ), _mm256_set1_pd(1.0));
    return _mm256_cvttpd_epi32(_mm256_add_pd(t, nahoru));
}

} // namespace fravo::detail
#endif
