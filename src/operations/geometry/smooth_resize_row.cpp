#include "operations/geometry/smooth_resize_row.h"

#include "operations/geometry/channel_rounding_avx2.h"

#include <algorithm>
#include <cmath>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define FRAVO_AVX2_HLADKY_RADEK 1
#endif

namespace fravo::detail {
namespace {

#ifdef FRAVO_AVX2_HLADKY_RADEK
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
    // A column without entries reads a neighbour's pixel with weight 0, so some column
    // must have entries; with none at all every colour is black anyway.
    vektorove_ = polozek_ > 0 && __builtin_cpu_supports("avx2");
#endif
    if (!vektorove_)
        return;
    index_.assign(polozek_ * pocetSloupcu_, 0);
    vaha_.assign(polozek_ * pocetSloupcu_, 0.0);
    // A column without entries reads, with weight 0, a pixel a neighbouring column
    // reads, so that the pixels read stay in order along the row.
    int32_t soused = 0;
    for (size_t k = 0; k < pocetSloupcu_; ++k)
        if (sloupce.zacatek[k + 1] > sloupce.zacatek[k]) {
            soused = sloupce.index[size_t(sloupce.zacatek[k])];
            break;
        }
    for (size_t k = 0; k < pocetSloupcu_; ++k) {
        const size_t od = size_t(sloupce.zacatek[k]);
        const size_t n = size_t(sloupce.zacatek[k + 1]) - od;
        if (n > 0)
            soused = sloupce.index[od + n - 1];
        for (size_t e = 0; e < polozek_; ++e) {
            // Padding reads a pixel the column already reads, never past the source row.
            index_[e * pocetSloupcu_ + k] = n == 0 ? soused : sloupce.index[od + std::min(e, n - 1)];
            vaha_[e * pocetSloupcu_ + k] = e < n ? sloupce.vaha[od + e] : 0.0;
        }
    }

    if (__builtin_cpu_supports("fma"))
        vahaF_.assign(vaha_.begin(), vaha_.end());

    celeSloupce_ = naCeleVahy(vaha_.data(), vaha_.size(), sloupcoveVahy_);
    if (!celeSloupce_)
        return;
    // Padding's weight 0 keeps a column from having only ones: it adds nothing, but
    // only as a product.
    jednickyX_ = std::all_of(sloupcoveVahy_.W.begin(), sloupcoveVahy_.W.end(), [](int32_t w) { return w == 1; });
    for (size_t k = 0; k < pocetSloupcu_; ++k) {
        int64_t soucet = 0;
        for (size_t e = 0; e < polozek_; ++e)
            soucet += sloupcoveVahy_.W[e * pocetSloupcu_ + k];
        nejvetsiSoucetX_ = std::max(nejvetsiSoucetX_, soucet);
    }
    prvni_.resize(pocetSloupcu_);
    posledni_.resize(pocetSloupcu_);
    for (size_t k = pocetSloupcu_; k-- > 0;)
        prvni_[k] = std::min(index_[k], k + 1 < pocetSloupcu_ ? prvni_[k + 1] : index_[k]);
    for (size_t k = 0; k < pocetSloupcu_; ++k)
        posledni_[k] = std::max(index_[(polozek_ - 1) * pocetSloupcu_ + k], k > 0 ? posledni_[k - 1] : 0);
    pulicich_.assign(pocetSloupcu_ + 1, 0);
    for (size_t k = 0; k < pocetSloupcu_; ++k) {
        const bool puli = puliSloupec(k) && (k == 0 || index_[k] == index_[k - 1] + 2);
        pulicich_[k + 1] = pulicich_[k] + int32_t(puli);
    }
}

bool HladkyRadek::celociselne(const TColor* const* vstup, const double* vahaY, size_t pocetRadku, size_t k0,
                              size_t bloku, TColor* ven) const
{
#ifdef FRAVO_AVX2_HLADKY_RADEK
    if (!celeSloupce_ || !naCeleVahy(vahaY, pocetRadku, radkoveVahy_))
        return false;
    int64_t soucetY = 0;
    for (const int32_t W : radkoveVahy_.W)
        soucetY += W;
    // Every sum, and so every partial sum of the per-pixel weighing, stays below 2^30
    // units of 2^−(Kx + Ky): exact in doubles and in 32-bit whole numbers, with room
    // to add a half before shifting.
    if (double(kNejvetsiKanal) * double(nejvetsiSoucetX_) * double(soucetY) >= 1073741824.0)
        return false;
    const int K = sloupcoveVahy_.K + radkoveVahy_.K;
    // Where the area is 2^a, the quotient is the sum over 2^(K + a).
    int a = 0;
    std::frexp(A_, &a);
    const int posun = mocninaDvou_ && K + a - 1 >= 0 && K + a - 1 <= 30 ? K + a - 1 : -1;
    // Halving (every weight one, the quotient the sum over 4) needs no sums in memory.
    if (posun == 2 && pocetRadku == 2 && radkoveVahy_.W[0] == 1 && radkoveVahy_.W[1] == 1
        && puliSloupec(k0) && pulicich_[k0 + 4 * bloku] - pulicich_[k0 + 1] == int32_t(4 * bloku - 1)
        && pulenim(vstup, index_[k0], bloku, ven))
        return true;
    const int32_t od = prvni_[k0];
    const size_t n = size_t(posledni_[k0 + 4 * bloku - 1] - od + 1);
    // Eight spare sums past the last: the four-column step loads eight at a time.
    const size_t delka = n + 8;
    if (soucty_.size() < 3 * delka)
        soucty_.resize(3 * delka);
    int32_t* r = soucty_.data();
    int32_t* g = r + delka;
    int32_t* b = g + delka;
    svisleSoucty(vstup, radkoveVahy_.W.data(), pocetRadku, od, n, r, g, b);
    vodorovneSoucty(index_.data() + k0, sloupcoveVahy_.W.data() + k0, pocetSloupcu_, polozek_, r, g, b, od,
                    std::ldexp(1.0, -K), A_, mocninaDvou_, posun, jednickyX_, bloku, ven);
    return true;
#else
    (void)vstup, (void)vahaY, (void)pocetRadku, (void)k0, (void)bloku, (void)ven;
    return false;
#endif
}

#ifdef FRAVO_AVX2_HLADKY_RADEK
// Why the margin holds. Every weight, product and sum of the single-precision path is
// rounded once, so with n products (padding included) each channel sum lies within
// (n + 5) · 2⁻²⁴ · 255 of the exact one, and the per-pixel doubles within a
// negligible part of that. A sum clear of a half by (n + 8) · 2⁻¹⁶ therefore rounds
// as the doubles do. Blue holds the top byte too; a lane meeting a pixel with one set
// is weighed again.
__attribute__((target("avx2,fma"))) size_t HladkyRadek::vJednoduchePresnosti(const TColor* const* vstup,
                                                                           const double* vahaY, size_t pocetRadku,
                                                                           size_t k0, size_t k1, TColor* ven) const
{
    constexpr size_t kNejviceRadku = 16;
    if (vahaF_.empty() || polozek_ > kNejviceVOkne || pocetRadku > kNejviceRadku)
        return 0;
    const float okraj = float(double(polozek_ * pocetRadku + 8) * std::ldexp(1.0, -16));
    __m256 wy[kNejviceRadku];
    for (size_t m = 0; m < pocetRadku; ++m)
        wy[m] = _mm256_set1_ps(float(vahaY[m]));
    const __m256 prevracena = _mm256_set1_ps(float(1 / A_));
    const __m256i bajt = _mm256_set1_epi32(0xFF);
    const size_t krok = pocetSloupcu_;
    size_t k = k0;
    for (; k + 7 <= k1; k += 8) {
        // The eight columns' pixels of a source row must lie within sixteen from the
        // first (within eight, one load does); else the rest goes the four-column way
        // (with a factor that spreads them wider, the next eight would not fit either).
        const int32_t zaklad = index_[k];
        __m256i poradi[kNejviceVOkne];
        __m256i druha[kNejviceVOkne];
        bool okno = zaklad + 16 <= sirkaZdroje_;
        bool siroke = false;
        for (size_t e = 0; okno && e < polozek_; ++e) {
            const int32_t* index = index_.data() + e * krok + k;
            poradi[e] = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(index)),
                                         _mm256_set1_epi32(zaklad));
            const __m256i mimo = _mm256_or_si256(_mm256_cmpgt_epi32(poradi[e], _mm256_set1_epi32(15)),
                                                 _mm256_cmpgt_epi32(_mm256_setzero_si256(), poradi[e]));
            okno = _mm256_testz_si256(mimo, mimo);
            druha[e] = _mm256_cmpgt_epi32(poradi[e], _mm256_set1_epi32(7));
            siroke = siroke || !_mm256_testz_si256(druha[e], druha[e]);
        }
        if (!okno)
            break;
        __m256 r = _mm256_setzero_ps(), g = r, b = r;
        __m256i horni = _mm256_setzero_si256();
        for (size_t e = 0; e < polozek_; ++e) {
            const __m256 wx = _mm256_loadu_ps(vahaF_.data() + e * krok + k);
            for (size_t m = 0; m < pocetRadku; ++m) {
                const __m256 w = _mm256_mul_ps(wx, wy[m]);
                __m256i c = _mm256_permutevar8x32_epi32(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(vstup[m] + zaklad)), poradi[e]);
                if (siroke) {
                    // The permutation takes the low three bits of each index.
                    const __m256i dal = _mm256_permutevar8x32_epi32(
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(vstup[m] + zaklad + 8)), poradi[e]);
                    c = _mm256_blendv_epi8(c, dal, druha[e]);
                }
                horni = _mm256_or_si256(horni, c);
                r = _mm256_fmadd_ps(w, _mm256_cvtepi32_ps(_mm256_and_si256(c, bajt)), r);
                g = _mm256_fmadd_ps(w, _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(c, 8), bajt)), g);
                b = _mm256_fmadd_ps(w, _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(c, 16), bajt)), b);
            }
        }
        __m256 blizko = _mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_srli_epi32(horni, 24), _mm256_setzero_si256()));
        __m256i barva = _mm256_setzero_si256();
        const __m256 kanaly[3] = {r, g, b};
        for (int ch = 0; ch < 3; ++ch) {
            const __m256 v = _mm256_mul_ps(kanaly[ch], prevracena);
            const __m256 t = _mm256_floor_ps(v);
            const __m256 f = _mm256_sub_ps(v, t);
            const __m256 odPuly = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), _mm256_sub_ps(f, _mm256_set1_ps(0.5f)));
            blizko = _mm256_or_ps(blizko, _mm256_cmp_ps(odPuly, _mm256_set1_ps(okraj), _CMP_LT_OQ));
            __m256 c = _mm256_add_ps(t, _mm256_and_ps(_mm256_cmp_ps(f, _mm256_set1_ps(0.5f), _CMP_GE_OQ),
                                                      _mm256_set1_ps(1.0f)));
            c = _mm256_min_ps(_mm256_max_ps(c, _mm256_setzero_ps()), _mm256_set1_ps(255.0f));
            barva = _mm256_or_si256(barva, _mm256_slli_epi32(_mm256_cvttps_epi32(c), 8 * ch));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(ven + (k - k0)), barva);
        if (const int znovu = _mm256_movemask_ps(blizko))
            for (size_t j = 0; j < 8; ++j)
                if (znovu & (1 << j))
                    ven[k - k0 + j] = barva_(sloupce_, k + j, vstup, vahaY, pocetRadku);
    }
    return k - k0;
}
#else
size_t HladkyRadek::vJednoduchePresnosti(const TColor* const*, const double*, size_t, size_t, size_t, TColor*) const
{
    return 0;
}
#endif

void HladkyRadek::operator()(const TColor* const* vstup, const double* vahaY, size_t pocetRadku, size_t k0,
                             size_t k1, TColor* ven) const
{
    size_t k = k0;
#ifdef FRAVO_AVX2_HLADKY_RADEK
    if (vektorove_ && k1 + 1 >= k0 + 4) {
        const size_t bloku = (k1 + 1 - k0) / 4;
        if (!celociselne(vstup, vahaY, pocetRadku, k0, bloku, ven)) {
            const size_t hotovo = vJednoduchePresnosti(vstup, vahaY, pocetRadku, k0, k1, ven);
            ctyriSloupce(index_.data() + k0 + hotovo, vaha_.data() + k0 + hotovo, pocetSloupcu_, polozek_, vstup,
                         sirkaZdroje_, vahaY, pocetRadku, A_, mocninaDvou_, bloku - hotovo / 4, ven + hotovo);
        }
        k += 4 * bloku;
    }
#endif
    for (; k <= k1; ++k)
        ven[k - k0] = barva_(sloupce_, k, vstup, vahaY, pocetRadku);
}

} // namespace fravo::detail
