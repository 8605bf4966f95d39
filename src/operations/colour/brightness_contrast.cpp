#include "operations/colour/brightness_contrast.h"

#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/colour/avx2_channels.h"
#include "operations/colour/colour_ops.h"
#include "operations/point_operation.h"

#include <cmath>

namespace fravo {

namespace {

#ifdef FRAVO_AVX2_BARVY
// jas + zaokrouhli(share · new sum), held to 0..255.
template <bool vRozsahu>
FRAVO_AVX2_INLINE __m256d kanalAvx2(__m256d podil, __m256d noveS, __m256d jas)
{
    namespace v = detail::avx2;
    return v::omez(_mm256_add_pd(jas, v::zaokrouhli<vRozsahu>(_mm256_mul_pd(podil, noveS))), 0, 255);
}

// What the tables hold, computed with the very same operations four pixels at a
// time: the shares v/S (1/3 for black), the new sum S·k + (382 − 382·k), and each
// channel jas + zaokrouhli(share · new sum) held to 0..255. Returns how many pixels
// it did (all but the last n mod 4).
template <bool vRozsahu>
__attribute__((target("avx2"))) size_t jasKontrastAvx2(const TColor* vstup, TColor* ven, size_t n, int jas, double k)
{
    namespace v = detail::avx2;
    const __m256d kk = _mm256_set1_pd(k);
    const __m256d c0 = _mm256_set1_pd(382 - 382 * k);
    const __m256d tretina = _mm256_set1_pd(1.0 / 3.0);
    const __m256d jedna = _mm256_set1_pd(1.0);
    const __m256d J = _mm256_set1_pd(double(jas));
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i p = v::nactiPixely(vstup + i);
        const __m256d R = v::kanal(p, 0);
        const __m256d G = v::kanal(p, 1);
        const __m256d S = _mm256_add_pd(_mm256_add_pd(R, G), v::kanal(p, 2));
        const __m256d cerna = _mm256_cmp_pd(S, _mm256_setzero_pd(), _CMP_EQ_OQ);
        const __m256d noveS = _mm256_add_pd(_mm256_mul_pd(S, kk), c0);
        const __m256d pR = _mm256_blendv_pd(_mm256_div_pd(R, S), tretina, cerna);
        const __m256d pG = _mm256_blendv_pd(_mm256_div_pd(G, S), tretina, cerna);
        const __m256d pB = _mm256_blendv_pd(_mm256_sub_pd(_mm256_sub_pd(jedna, pR), pG), tretina, cerna);
        v::ulozPixely(ven + i, v::slozPixely(kanalAvx2<vRozsahu>(pR, noveS, J), kanalAvx2<vRozsahu>(pG, noveS, J),
                                             kanalAvx2<vRozsahu>(pB, noveS, J)));
    }
    return i;
}
#endif

} // namespace

JasKontrast::JasKontrast(int jas, double k)
    : jas_(jas), k_(k)
{
#ifdef FRAVO_AVX2_BARVY
    avx2_ = __builtin_cpu_supports("avx2");
#endif
    const double c0 = 382 - 382 * k;
    for (int S = 0; S < int(noveSoucty_.size()); ++S)
        noveSoucty_[size_t(S)] = S * k + c0;

    podil_.assign(noveSoucty_.size() * 256, 0.0);
    kanaly_.assign(noveSoucty_.size() * 256, 0);
    for (size_t S = 0; S < noveSoucty_.size(); ++S)
        for (size_t v = 0; v < 256; ++v) {
            const double p = S != 0 ? double(v) / double(S) : 1.0 / 3.0;
            podil_[S * 256 + v] = p;
            kanaly_[S * 256 + v] = uint8_t(kanal(p * noveSoucty_[S]));
        }
}

void JasKontrast::radek(const TColor* vstup, TColor* ven, size_t n) const
{
    size_t i = 0;
#ifdef FRAVO_AVX2_BARVY
    // With |k| ≤ 10^6 every share · new sum is a number below 2^31 in size (a share
    // is at most 1 and a hair below 0; the new sum at most 765·|k| + 382 + 382·|k|).
    if (avx2_)
        i = std::fabs(k_) <= 1e6 ? jasKontrastAvx2<true>(vstup, ven, n, jas_, k_)
                                 : jasKontrastAvx2<false>(vstup, ven, n, jas_, k_);
#endif
    for (; i < n; ++i)
        ven[i] = (*this)(vstup[i]);
}

bool JasKontrast::meniObraz() const
{
    return jas_ != 0 || (k_ != 1 && k_ >= 0);
}

namespace {

void UpravJasKontrast(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int zmenaJasu, double zmenaKontrastu)
{
    const JasKontrast pravidlo(zmenaJasu, zmenaKontrastu);
    if (!pravidlo.meniObraz())
        return;
    spustBodovouOperaci(doc, oblast, QStringLiteral("Úprava jasu a kontrastu"), pravidlo);
}

} // namespace

void UpravJasKontrastUV(TFravoImage& doc, int zmenaJasu, double zmenaKontrastu)
{
    TParametry par;
    par[0] = int32_t(zmenaJasu);
    par[1] = zmenaKontrastu;
    spustVAktivniOblasti(doc, iUpravJasKontrast, par, [&](std::shared_ptr<TOblast>& oblast) {
        UpravJasKontrast(doc, oblast, zmenaJasu, zmenaKontrastu);
    });
}

void prehrajUpravJasKontrast(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    UpravJasKontrast(doc, oblast, op.par[0].naCele(), op.par[1].naRealne());
}

} // namespace fravo
