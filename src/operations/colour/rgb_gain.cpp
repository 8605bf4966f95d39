#include "operations/colour/rgb_gain.h"

#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/colour/avx2_channels.h"
#include "operations/colour/colour_ops.h"
#include "operations/point_operation.h"

#include <algorithm>

namespace fravo {

ZmenaRGB::ZmenaRGB(const ParametryZmenyRGB& p)
    : kontrastem_(p.zK), k_{p.kR, p.kG, p.kB}
{
#ifdef FRAVO_AVX2_BARVY
    avx2_ = __builtin_cpu_supports("avx2");
#endif
    const bool zmenen[3] = {p.zR, p.zG, p.zB};
    const double k[3] = {p.kR, p.kG, p.kB};
    int dole = 1;
    int nahore = 3;
    for (int c = 0; c < 3; ++c) {
        const int slot = zmenen[c] ? dole++ : nahore--;
        kanalSlotu_[size_t(slot - 1)] = c;
        for (int v = 0; v < 256; ++v)
            hodnota_[size_t(c)][size_t(v)] = std::min(zaokrouhli(v * k[c]), 255);
    }
    pocetZmenenych_ = dole - 1;
    if (p.zI)
        rezim_ = pocetZmenenych_ == 2 ? Rezim::dopocetTretiho : Rezim::vyrovnaniDvou;
}

#ifdef FRAVO_AVX2_BARVY
// The call operator four pixels at a time, every step with the same doubles: the
// gains zaokrouhli(v · k) computed instead of looked up, the integer sums and
// differences exact in doubles (they stay far below 2^53), the branches blends.
struct ZmenaRGB::Avx2 {
    using V = __m256d;

    [[gnu::always_inline]] __attribute__((target("avx2"))) static V blend(V jinak, V tak, V kdy)
    {
        return _mm256_blendv_pd(jinak, tak, kdy);
    }

    __attribute__((target("avx2"))) static size_t radek(const ZmenaRGB& z, const TColor* vstup, TColor* ven,
                                                        size_t n)
    {
        namespace v = detail::avx2;
        const V nula = _mm256_setzero_pd();
        const V max = _mm256_set1_pd(255.0);
        const V dve = _mm256_set1_pd(2.0);
        size_t i = 0;
        for (; i + 4 <= n; i += 4) {
            const __m128i p = v::nactiPixely(vstup + i);
            V kanaly[3];
            V zisk[3];
            for (int c = 0; c < 3; ++c) {
                kanaly[c] = v::kanal(p, c);
                zisk[c] = _mm256_min_pd(v::zaokrouhli(_mm256_mul_pd(kanaly[c], _mm256_set1_pd(z.k_[size_t(c)]))), max);
            }
            const V S = _mm256_add_pd(_mm256_add_pd(kanaly[0], kanaly[1]), kanaly[2]);
            V w[3];
            for (int s = 0; s < 3; ++s)
                w[s] = zisk[z.kanalSlotu_[size_t(s)]];
            if (z.rezim_ == Rezim::dopocetTretiho) {
                w[2] = v::omez(_mm256_sub_pd(_mm256_sub_pd(S, w[0]), w[1]), 0, 255);
            } else {
                const V zbytek = _mm256_sub_pd(S, w[0]);
                if (z.kontrastem_) {
                    const V soucet = _mm256_add_pd(w[1], w[2]);
                    const V zadny = _mm256_cmp_pd(soucet, nula, _CMP_EQ_OQ);
                    const V pul = v::omez(v::zaokrouhli(_mm256_div_pd(zbytek, dve)), 0, 255);
                    // Lanes without a sum divide by zero here and take pul instead.
                    const V f = _mm256_max_pd(_mm256_div_pd(zbytek, soucet), nula);
                    w[1] = blend(v::zaokrouhli(_mm256_mul_pd(w[1], f)), pul, zadny);
                    w[2] = blend(v::zaokrouhli(_mm256_mul_pd(w[2], f)), pul, zadny);
                } else {
                    const V d = _mm256_div_pd(_mm256_sub_pd(_mm256_sub_pd(zbytek, w[1]), w[2]), dve);
                    w[1] = _mm256_max_pd(v::zaokrouhli(_mm256_add_pd(w[1], d)), nula);
                    w[2] = _mm256_max_pd(v::zaokrouhli(_mm256_add_pd(w[2], d)), nula);
                }
                V pres = _mm256_cmp_pd(w[1], max, _CMP_GT_OQ);
                w[2] = blend(w[2], _mm256_min_pd(_mm256_sub_pd(_mm256_add_pd(w[2], w[1]), max), max), pres);
                w[1] = blend(w[1], max, pres);
                pres = _mm256_cmp_pd(w[2], max, _CMP_GT_OQ);
                w[1] = blend(w[1], _mm256_min_pd(_mm256_sub_pd(_mm256_add_pd(w[1], w[2]), max), max), pres);
                w[2] = blend(w[2], max, pres);
            }
            V vysledek[3];
            for (int s = 0; s < 3; ++s)
                vysledek[z.kanalSlotu_[size_t(s)]] = w[s];
            v::ulozPixely(ven + i, v::slozPixely(vysledek[0], vysledek[1], vysledek[2]));
        }
        return i;
    }
};
#endif

void ZmenaRGB::radek(const TColor* vstup, TColor* ven, size_t n) const
{
    size_t i = 0;
#ifdef FRAVO_AVX2_BARVY
    // Without keeping the sum a pixel is three look-ups in small tables, which no
    // arithmetic beats.
    if (avx2_ && rezim_ != Rezim::bezZachovani)
        i = Avx2::radek(*this, vstup, ven, n);
#endif
    for (; i < n; ++i)
        ven[i] = (*this)(vstup[i]);
}

namespace {

// Counts its steps like the others but runs to the last point even when the user
// closes the progress window.
void zmenaRGBIntenzit(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const ParametryZmenyRGB& p)
{
    spustBodovouOperaci(doc, oblast, QStringLiteral("Změna RGB"), ZmenaRGB(p), Zruseni::ignoruje);
}

} // namespace

void zmenaRGBIntenzitUV(TFravoImage& doc, double kR, double kG, double kB, bool zR, bool zG, bool zB, bool zI,
                        bool zK)
{
    TParametry par;
    par[0] = kR;
    par[1] = kG;
    par[2] = kB;
    par[3] = zR;
    par[4] = zG;
    par[5] = zB;
    par[6] = zI;
    par[7] = zK;
    spustVAktivniOblasti(doc, iZmenaRGBIntenzit, par, [&](std::shared_ptr<TOblast>& oblast) {
        zmenaRGBIntenzit(doc, oblast, {kR, kG, kB, zR, zG, zB, zI, zK});
    });
}

void prehrajZmenaRGBIntenzit(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    const TParametry& par = op.par;
    zmenaRGBIntenzit(doc, oblast,
                     {par[0].naRealne(), par[1].naRealne(), par[2].naRealne(), par[3].naBool(), par[4].naBool(),
                      par[5].naBool(), par[6].naBool(), par[7].naBool()});
}

} // namespace fravo
