#include "operations/colour/brightness_contrast_rows.h"

#include "operations/colour/brightness_contrast.h"

#include <cmath>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define FRAVO_AVX2_JAS_TABULKOU 1
#endif

namespace fravo::detail {
namespace {

constexpr uint16_t kNejista = 0x100;

// Blue's share 1 − R/S − G/S, each step rounded, lies within 4 units of the last
// place of 1 from B/S, and its product with S' within 5 of |S'|; the table's own
// B/S · S' within 2. Where B/S · S' lies farther than 10⁻¹² · max(|S'|, 1) from every
// half, both products round to the same whole number.
bool jistaModra(double podilKratSoucet, double noveS)
{
    if (!(std::fabs(noveS) < 1073741824.0))
        return false;
    const double vzdalenost = std::fabs(podilKratSoucet - (std::floor(podilKratSoucet) + 0.5));
    return vzdalenost > 1e-12 * std::max(std::fabs(noveS), 1.0);
}

} // namespace

TabulkaJasuKontrastu::TabulkaJasuKontrastu(const std::vector<uint8_t>& kanaly,
                                           const std::array<double, 766>& noveSoucty)
{
#ifdef FRAVO_AVX2_JAS_TABULKOU
    avx2_ = __builtin_cpu_supports("avx2");
#endif
    // Two spare entries: the eight-pixel step reads four bytes from each entry.
    kanaly_.assign(kanaly.size() + 2, 0);
    for (size_t S = 0; S < noveSoucty.size(); ++S)
        for (size_t v = 0; v < 256; ++v) {
            const size_t i = S * 256 + v;
            // Black's blue share is 1/3 like its other two, so its entry is blue's too.
            const bool jista = S == 0 || jistaModra(double(v) / double(S) * noveSoucty[S], noveSoucty[S]);
            kanaly_[i] = uint16_t(kanaly[i] | (jista ? 0 : kNejista));
        }
}

#ifdef FRAVO_AVX2_JAS_TABULKOU
namespace {

// Eight pixels at a time, gathering the three entries; a pixel whose blue entry is
// unsure is left to the rule. Returns how many pixels it did (all but n mod 8).
__attribute__((target("avx2"))) size_t osmPixelu(const uint16_t* tabulka, const JasKontrast& pravidlo,
                                                 const TColor* vstup, TColor* ven, size_t n)
{
    const __m256i bajt = _mm256_set1_epi32(0xFF);
    const int* zaklad = reinterpret_cast<const int*>(tabulka);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(vstup + i));
        const __m256i R = _mm256_and_si256(c, bajt);
        const __m256i G = _mm256_and_si256(_mm256_srli_epi32(c, 8), bajt);
        const __m256i B = _mm256_and_si256(_mm256_srli_epi32(c, 16), bajt);
        const __m256i radek = _mm256_slli_epi32(_mm256_add_epi32(_mm256_add_epi32(R, G), B), 8);
        const __m256i r = _mm256_i32gather_epi32(zaklad, _mm256_add_epi32(radek, R), 2);
        const __m256i g = _mm256_i32gather_epi32(zaklad, _mm256_add_epi32(radek, G), 2);
        const __m256i b = _mm256_i32gather_epi32(zaklad, _mm256_add_epi32(radek, B), 2);
        const __m256i vysledek =
            _mm256_or_si256(_mm256_and_si256(r, bajt),
                            _mm256_or_si256(_mm256_slli_epi32(_mm256_and_si256(g, bajt), 8),
                                            _mm256_slli_epi32(_mm256_and_si256(b, bajt), 16)));
        const __m256i nejiste = _mm256_and_si256(b, _mm256_set1_epi32(kNejista));
        if (_mm256_testz_si256(nejiste, nejiste)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(ven + i), vysledek);
            continue;
        }
        // The row may be written in place: the pixels are kept before the store.
        alignas(32) TColor puvodni[8], hotove[8], znacky[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(puvodni), c);
        _mm256_store_si256(reinterpret_cast<__m256i*>(hotove), vysledek);
        _mm256_store_si256(reinterpret_cast<__m256i*>(znacky), nejiste);
        for (size_t j = 0; j < 8; ++j)
            ven[i + j] = znacky[j] != 0 ? pravidlo(puvodni[j]) : hotove[j];
    }
    return i;
}

} // namespace
#endif

void TabulkaJasuKontrastu::radek(const JasKontrast& pravidlo, const TColor* vstup, TColor* ven, size_t n) const
{
    size_t i = 0;
#ifdef FRAVO_AVX2_JAS_TABULKOU
    if (avx2_)
        i = osmPixelu(kanaly_.data(), pravidlo, vstup, ven, n);
#endif
    for (; i < n; ++i) {
        const TColor c = vstup[i];
        const size_t R = c & 0xFF;
        const size_t G = (c >> 8) & 0xFF;
        const size_t B = (c >> 16) & 0xFF;
        const size_t radek = (R + G + B) * 256;
        const uint16_t modra = kanaly_[radek + B];
        ven[i] = modra & kNejista ? pravidlo(c)
                                  : TColor(kanaly_[radek + R] & 0xFF) | (TColor(kanaly_[radek + G] & 0xFF) << 8)
                                        | (TColor(modra) << 16);
    }
}

} // namespace fravo::detail
