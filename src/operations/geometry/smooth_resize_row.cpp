#include "operations/geometry/smooth_resize_row.h"

#include <algorithm>
#include <cmath>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define FRAVO_AVX2_HLADKY_RADEK 1
#endif

namespace fravo::detail {
namespace {

#ifdef FRAVO_AVX2_HLADKY_RADEK
// kanalZaokrouhleny of four values: at or below 0 gives 0, from 255 up 255, else the
// truncation plus one from a fraction of one half up (v − t is exact).
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m128i kanalyZaokrouhlene(__m256d v)
{
    v = _mm256_min_pd(_mm256_max_pd(v, _mm256_setzero_pd()), _mm256_set1_pd(255.0));
    const __m256d t = _mm256_round_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m256d nahoru =
        _mm256_and_pd(_mm256_cmp_pd(_mm256_sub_pd(v, t), _mm256_set1_pd(0.5), _CMP_GE_OQ), _mm256_set1_pd(1.0));
    return _mm256_cvttpd_epi32(_mm256_add_pd(t, nahoru));
}

// The most entries per column fetched through one eight-pixel window.
constexpr size_t kNejviceVOkne = 4;

// Four target columns per step, each lane doing what HladkaBarva does for its pixel:
// the same products (wx · wy, then that times the channel) added in the same order,
// the same division and the same rounding. Only "avx2" is enabled, not "fma", so no
// multiply and add can be fused.
__attribute__((target("avx2"))) void ctyriSloupce(const int32_t* index, const double* vaha, size_t krok,
                                                  size_t polozek, const TColor* const* vstup, int32_t sirka,
                                                  const double* vahaY, size_t pocetRadku, double A, bool mocninaDvou,
                                                  size_t bloku, TColor* ven)
{
    const __m128i bajt = _mm_set1_epi32(0xFF);
    const __m256d nula = _mm256_setzero_pd();
    const __m256d delitel = _mm256_set1_pd(A);
    const __m256d prevracena = _mm256_set1_pd(1 / A);
    for (size_t blok = 0; blok < bloku; ++blok) {
        const size_t k = 4 * blok;
        // Where the block's pixels of a source row lie within eight from its first,
        // one load and a permutation fetch them (most resizes by up to 2×); else four
        // loads.
        const int32_t zaklad = index[k];
        __m256i poradi[kNejviceVOkne];
        bool okno = polozek <= kNejviceVOkne && zaklad + 8 <= sirka;
        for (size_t e = 0; okno && e < polozek; ++e) {
            const __m128i p = _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(index + e * krok + k)),
                                            _mm_set1_epi32(zaklad));
            const __m128i mimo =
                _mm_or_si128(_mm_cmpgt_epi32(p, _mm_set1_epi32(7)), _mm_cmplt_epi32(p, _mm_setzero_si128()));
            okno = _mm_testz_si128(mimo, mimo);
            poradi[e] = _mm256_castsi128_si256(p);
        }
        __m256d r = nula, g = nula, b = nula;
        for (size_t e = 0; e < polozek; ++e) {
            const int32_t* i = index + e * krok + k;
            const __m256d wx = _mm256_loadu_pd(vaha + e * krok + k);
            for (size_t m = 0; m < pocetRadku; ++m) {
                const __m256d w = _mm256_mul_pd(wx, _mm256_set1_pd(vahaY[m]));
                // Four plain loads, not a gather instruction: that is several times
                // slower on the processors measured.
                const TColor* radek = vstup[m];
                const __m128i c =
                    okno ? _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
                               _mm256_loadu_si256(reinterpret_cast<const __m256i*>(radek + zaklad)), poradi[e]))
                         : _mm_setr_epi32(int(radek[i[0]]), int(radek[i[1]]), int(radek[i[2]]), int(radek[i[3]]));
                const __m256d R = _mm256_cvtepi32_pd(_mm_and_si128(c, bajt));
                const __m256d G = _mm256_cvtepi32_pd(_mm_and_si128(_mm_srli_epi32(c, 8), bajt));
                const __m256d B = _mm256_cvtepi32_pd(_mm_srli_epi32(c, 16));
                r = _mm256_add_pd(r, _mm256_mul_pd(w, R));
                g = _mm256_add_pd(g, _mm256_mul_pd(w, G));
                b = _mm256_add_pd(b, _mm256_mul_pd(w, B));
            }
        }
        if (mocninaDvou) {
            r = _mm256_mul_pd(r, prevracena);
            g = _mm256_mul_pd(g, prevracena);
            b = _mm256_mul_pd(b, prevracena);
        } else {
            r = _mm256_div_pd(r, delitel);
            g = _mm256_div_pd(g, delitel);
            b = _mm256_div_pd(b, delitel);
        }
        const __m128i barva = _mm_or_si128(
            kanalyZaokrouhlene(r),
            _mm_or_si128(_mm_slli_epi32(kanalyZaokrouhlene(g), 8), _mm_slli_epi32(kanalyZaokrouhlene(b), 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ven + k), barva);
    }
}
#endif

} // namespace

HladkyRadek::HladkyRadek(const Pokryti& sloupce, int32_t sirkaZdroje, double dx, double dy)
    : sloupce_(sloupce), sirkaZdroje_(sirkaZdroje), barva_(dx, dy), A_(dx * dy)
{
    int exponent = 0;
    mocninaDvou_ = std::frexp(A_, &exponent) == 0.5;

    pocetSloupcu_ = sloupce.zacatek.size() - 1;
    for (size_t k = 0; k < pocetSloupcu_; ++k)
        polozek_ = std::max(polozek_, size_t(sloupce.zacatek[k + 1] - sloupce.zacatek[k]));
#ifdef FRAVO_AVX2_HLADKY_RADEK
    // A column without entries reads index 0 with weight 0, so the source must have a
    // pixel 0 somewhere; with no entries at all every colour is black anyway.
    vektorove_ = polozek_ > 0 && __builtin_cpu_supports("avx2");
#endif
    if (!vektorove_)
        return;
    index_.assign(polozek_ * pocetSloupcu_, 0);
    vaha_.assign(polozek_ * pocetSloupcu_, 0.0);
    for (size_t k = 0; k < pocetSloupcu_; ++k) {
        const size_t od = size_t(sloupce.zacatek[k]);
        const size_t n = size_t(sloupce.zacatek[k + 1]) - od;
        for (size_t e = 0; e < polozek_; ++e) {
            // Padding reads a pixel the column already reads (or pixel 0), never past
            // the source row.
            index_[e * pocetSloupcu_ + k] = n == 0 ? 0 : sloupce.index[od + std::min(e, n - 1)];
            vaha_[e * pocetSloupcu_ + k] = e < n ? sloupce.vaha[od + e] : 0.0;
        }
    }
}

void HladkyRadek::operator()(const TColor* const* vstup, const double* vahaY, size_t pocetRadku, size_t k0,
                             size_t k1, TColor* ven) const
{
    size_t k = k0;
#ifdef FRAVO_AVX2_HLADKY_RADEK
    if (vektorove_ && k1 + 1 >= k0 + 4) {
        const size_t bloku = (k1 + 1 - k0) / 4;
        ctyriSloupce(index_.data() + k0, vaha_.data() + k0, pocetSloupcu_, polozek_, vstup, sirkaZdroje_, vahaY,
                     pocetRadku, A_, mocninaDvou_, bloku, ven);
        k += 4 * bloku;
    }
#endif
    for (; k <= k1; ++k)
        ven[k - k0] = barva_(sloupce_, k, vstup, vahaY, pocetRadku);
}

} // namespace fravo::detail
