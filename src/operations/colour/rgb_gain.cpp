#include "operations/colour/rgb_gain.h"

#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/colour/avx2_channels.h"
#include "operations/colour/colour_ops.h"
#include "operations/point_operation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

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
    zisky8Bit_ = true;
    for (int c = 0; c < 3; ++c) {
        bezZisku_[size_t(c)] = true;
        for (int v = 0; v < 256; ++v) {
            const int32_t h = hodnota_[size_t(c)][size_t(v)];
            zisky8Bit_ = zisky8Bit_ && h >= 0 && h <= 255;
            bezZisku_[size_t(c)] = bezZisku_[size_t(c)] && h == v;
        }
    }
    for (int c = 0; c < 3; ++c) {
        if (!(std::fabs(k[c]) < 128))
            continue;
        const int32_t K = int32_t(std::lround(k[c] * 65536));
        bool shoda = true;
        for (int32_t v = 0; v < 256 && shoda; ++v)
            shoda = std::min((v * K + 32768) >> 16, 255) == hodnota_[size_t(c)][size_t(v)];
        nasobek_[size_t(c)] = K;
        nasobkem_[size_t(c)] = shoda;
    }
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

namespace {

// Slots 2 and 3 in 0..255 with s = w₂ + w₃ > 0 and r = S − w₁ in 1..765: bit s · 768 + r
// is set where some share w · r / s with w in reach of s lies exactly on a half and the
// rule's doubles (r / s, times w, each rounded) fall below it, so that it rounds down.
// That is about one pair in seventy; every other exact half rounds up.
constexpr int kRadekPulek = 768;

const std::vector<uint32_t>& pulkyDolu()
{
    static const std::vector<uint32_t> bity = [] {
        std::vector<uint32_t> b(size_t(511 * kRadekPulek / 32), 0);
        for (int s = 1; s <= 510; ++s)
            for (int r = 1; r <= 765; ++r) {
                // w · r / s is a half exactly where w is an odd multiple of m, half the
                // denominator of r / s in lowest terms (which must be even).
                const int jmenovatel = s / std::gcd(r, s);
                if (jmenovatel % 2 != 0)
                    continue;
                const int m = jmenovatel / 2;
                const double f = std::max(0.0, double(r) / double(s));
                for (int w = m; w <= std::min(255, s); w += 2 * m) {
                    if (s - w > 255)
                        continue;
                    const int64_t dvojnasobek = int64_t(2) * w * r / s; // 2k + 1 for the half k + ½
                    if (2 * int64_t(zaokrouhli(double(w) * f)) < dvojnasobek) {
                        const int i = s * kRadekPulek + r;
                        b[size_t(i / 32)] |= uint32_t(1) << (i % 32);
                        break;
                    }
                }
            }
        return b;
    }();
    return bity;
}

} // namespace

// Eight pixels at a time in whole numbers, for gains within 0..255. Every quantity the
// rules form is then a whole number of a few hundred, except the contrast shares
// Round(w · r / s) with s = w₂ + w₃ ≤ 510. Such a quotient lies at least 1/(2s) ≥ 1/1020
// from any half unless it is exactly one, so w · r times a single-precision 1/s, off
// by less than 2·10⁻⁴, rounds as the exact quotient. An exact half is told in whole
// numbers and rounded up; where the rule's own doubles may round it down (pulkyDolu),
// the eight pixels take their shares from the rule's double operations, eight lanes
// at a time.
struct ZmenaRGB::Avx2Cele {
    using I = __m256i;

    [[gnu::always_inline]] __attribute__((target("avx2"))) static I omez(I x, I od, I po)
    {
        return _mm256_min_epi32(_mm256_max_epi32(x, od), po);
    }

    // zaokrouhli(w · f) of four lanes, w whole.
    [[gnu::always_inline]] __attribute__((target("avx2"))) static __m128i zaokrouhlenySoucin(__m128i w, __m256d f)
    {
        return _mm256_cvttpd_epi32(detail::avx2::zaokrouhli<true>(_mm256_mul_pd(_mm256_cvtepi32_pd(w), f)));
    }

    // Round(w₁ · r / s) and Round(w₂ · r / s) as the rule's doubles give them, r / s
    // and each product rounded: at an exact half that rounding decides which way it
    // goes.
    [[gnu::always_inline]] __attribute__((target("avx2"))) static void
    podilyJakoPravidlo(I w1, I w2, I r, I s, I& v1, I& v2)
    {
        // Lanes without a sum give no number here (and a meaningless whole number
        // below); the caller takes pul there. The others lie well within range.
        const __m256d fLo = _mm256_max_pd(_mm256_div_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(r)),
                                                        _mm256_cvtepi32_pd(_mm256_castsi256_si128(s))),
                                          _mm256_setzero_pd());
        const __m256d fHi = _mm256_max_pd(_mm256_div_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(r, 1)),
                                                        _mm256_cvtepi32_pd(_mm256_extracti128_si256(s, 1))),
                                          _mm256_setzero_pd());
        v1 = _mm256_set_m128i(zaokrouhlenySoucin(_mm256_extracti128_si256(w1, 1), fHi),
                              zaokrouhlenySoucin(_mm256_castsi256_si128(w1), fLo));
        v2 = _mm256_set_m128i(zaokrouhlenySoucin(_mm256_extracti128_si256(w2, 1), fHi),
                              zaokrouhlenySoucin(_mm256_castsi256_si128(w2), fLo));
    }

    // Round(w · r / s) for r > 0 and s > 0, an exact half rounded up; pulka marks the
    // lanes on an exact half. The float x is within 10⁻⁴ of the quotient, which lies
    // on a half or at least 1/1020 from one. x + ½ + 3·10⁻⁴ therefore lies just above
    // k + 1 for the half k + ½ (fraction under 6·10⁻⁴) and at least 10⁻³ from any whole
    // number otherwise, so its floor is the rounded quotient and a small fraction
    // marks the half.
    [[gnu::always_inline]] __attribute__((target("avx2"))) static I podil(I w, I r, __m256 jednaLomenoS,
                                                                          __m256& pulka)
    {
        const __m256 x = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_mullo_epi32(w, r)), jednaLomenoS);
        const __m256 posunute = _mm256_add_ps(x, _mm256_set1_ps(0.5f + 3e-4f));
        const __m256 dolu = _mm256_floor_ps(posunute);
        pulka = _mm256_or_ps(pulka, _mm256_cmp_ps(_mm256_sub_ps(posunute, dolu), _mm256_set1_ps(6e-4f), _CMP_LT_OQ));
        return _mm256_cvttps_epi32(dolu);
    }

    // What a row's groups share: each slot's channel by its bit position; a gain of
    // one needs no look-up, and one a fixed-point product gives for every value needs
    // none either (a gather costs more than the product).
    struct Sloty {
        __m128i posun[3];
        const int32_t* tabulka[3];
        bool primo[3];
        bool nasobkem[3];
        I nasobek[3];
    };

    // Eight pixels p. Unless jakoPravidlo, which takes every share from the rule's
    // doubles, pulky gets s · 2¹⁶ + r in the lanes with a contrast share on an exact
    // half and 0 elsewhere, and sporne tells whether there is one.
    template <bool jakoPravidlo>
    [[gnu::always_inline]] __attribute__((target("avx2"))) static I skupina(const ZmenaRGB& z, const Sloty& sl, I p,
                                                                            I& pulky, bool& sporne)
    {
        const I bajt = _mm256_set1_epi32(0xFF);
        const I nula = _mm256_setzero_si256();
        const I max = _mm256_set1_epi32(255);
        const I jedna = _mm256_set1_epi32(1);
        const I pulJednotky = _mm256_set1_epi32(32768);
        // R + G and B + 0 · top byte as 16-bit pairs, then their sum per pixel.
        const I S = _mm256_madd_epi16(_mm256_maddubs_epi16(p, _mm256_set1_epi32(0x00010101)),
                                      _mm256_set1_epi16(1));
        I w[3];
#pragma GCC unroll 3
        for (int s = 0; s < 3; ++s) {
            const I v = _mm256_and_si256(_mm256_srl_epi32(p, sl.posun[s]), bajt);
            if (sl.primo[s])
                w[s] = v;
            else if (sl.nasobkem[s])
                w[s] = _mm256_min_epi32(
                    _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(v, sl.nasobek[s]), pulJednotky), 16), max);
            else
                w[s] = _mm256_i32gather_epi32(sl.tabulka[s], v, 4);
        }
        const I zbytek = _mm256_sub_epi32(S, w[0]);
        if (z.rezim_ == Rezim::dopocetTretiho) {
            w[2] = omez(_mm256_sub_epi32(zbytek, w[1]), nula, max);
        } else {
            if (z.kontrastem_) {
                const I soucet = _mm256_add_epi32(w[1], w[2]);
                const I zadny = _mm256_cmpeq_epi32(soucet, nula);
                // Round(r / 2) rounds a half up: (r + 1) >> 1, also below zero.
                const I pul = omez(_mm256_srai_epi32(_mm256_add_epi32(zbytek, jedna), 1), nula, max);
                const I kladny = _mm256_cmpgt_epi32(zbytek, nula);
                const I platne = _mm256_andnot_si256(zadny, kladny);
                I w1, w2;
                if constexpr (jakoPravidlo) {
                    podilyJakoPravidlo(w[1], w[2], zbytek, soucet, w1, w2);
                } else {
                    // Lanes without a sum divide by one here and take pul instead.
                    const __m256 s = _mm256_div_ps(
                        _mm256_set1_ps(1.0f),
                        _mm256_cvtepi32_ps(_mm256_or_si256(soucet, _mm256_and_si256(zadny, jedna))));
                    __m256 naPulce = _mm256_setzero_ps();
                    w1 = podil(w[1], zbytek, s, naPulce);
                    w2 = podil(w[2], zbytek, s, naPulce);
                    const I pulka = _mm256_and_si256(_mm256_castps_si256(naPulce), platne);
                    sporne = _mm256_movemask_ps(_mm256_castsi256_ps(pulka)) != 0;
                    pulky = _mm256_and_si256(pulka, _mm256_or_si256(_mm256_slli_epi32(soucet, 16), zbytek));
                }
                w[1] = _mm256_blendv_epi8(_mm256_and_si256(w1, platne), pul, zadny);
                w[2] = _mm256_blendv_epi8(_mm256_and_si256(w2, platne), pul, zadny);
            } else {
                // w + (r − w₂ − w₃) / 2 rounded, in whole numbers.
                const I rozdil = _mm256_sub_epi32(w[1], w[2]);
                w[1] = _mm256_max_epi32(
                    _mm256_srai_epi32(_mm256_add_epi32(_mm256_add_epi32(zbytek, rozdil), jedna), 1), nula);
                w[2] = _mm256_max_epi32(
                    _mm256_srai_epi32(_mm256_add_epi32(_mm256_sub_epi32(zbytek, rozdil), jedna), 1), nula);
            }
            // The rule hands what one slot has over 255 to the other, then the other's
            // excess back: with both non-negative that is each slot plus the other's
            // excess, held to 255 (where both exceed, both end at 255).
            const I nad1 = _mm256_max_epi32(_mm256_sub_epi32(w[1], max), nula);
            const I nad2 = _mm256_max_epi32(_mm256_sub_epi32(w[2], max), nula);
            w[1] = _mm256_min_epi32(_mm256_add_epi32(w[1], nad2), max);
            w[2] = _mm256_min_epi32(_mm256_add_epi32(w[2], nad1), max);
        }
        return _mm256_or_si256(_mm256_sll_epi32(w[0], sl.posun[0]),
                               _mm256_or_si256(_mm256_sll_epi32(w[1], sl.posun[1]), _mm256_sll_epi32(w[2], sl.posun[2])));
    }

    // The kept groups with a half the rule's doubles may round down weighed again by
    // those doubles; none are kept after.
    __attribute__((target("avx2"))) static size_t oprav(const ZmenaRGB& z, const Sloty& sl,
                                                        const TColor (*odlozene)[8], const uint32_t (*pulky)[8],
                                                        const size_t* kde, size_t pocet, TColor* ven)
    {
        const int* dolu = reinterpret_cast<const int*>(pulkyDolu().data());
        for (size_t j = 0; j < pocet; ++j) {
            // Lanes without a half ask for bit 0, which no pair sets.
            const I sr = _mm256_load_si256(reinterpret_cast<const I*>(pulky[j]));
            const I i = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(sr, 16), _mm256_set1_epi32(kRadekPulek)),
                                         _mm256_and_si256(sr, _mm256_set1_epi32(0xFFFF)));
            const I slova = _mm256_i32gather_epi32(dolu, _mm256_srli_epi32(i, 5), 4);
            const I bit = _mm256_sllv_epi32(_mm256_set1_epi32(1), _mm256_and_si256(i, _mm256_set1_epi32(31)));
            if (_mm256_testz_si256(slova, bit))
                continue;
            I nic;
            bool zadne = false;
            const I p = _mm256_load_si256(reinterpret_cast<const I*>(odlozene[j]));
            _mm256_storeu_si256(reinterpret_cast<I*>(ven + kde[j]), skupina<true>(z, sl, p, nic, zadne));
        }
        return 0;
    }

    __attribute__((target("avx2"))) static size_t radek(const ZmenaRGB& z, const TColor* vstup, TColor* ven,
                                                        size_t n)
    {
        Sloty sl;
        for (int s = 0; s < 3; ++s) {
            const int c = z.kanalSlotu_[size_t(s)];
            sl.posun[s] = _mm_cvtsi32_si128(8 * c);
            sl.tabulka[s] = z.hodnota_[size_t(c)].data();
            sl.primo[s] = z.bezZisku_[size_t(c)];
            sl.nasobkem[s] = z.nasobkem_[size_t(c)];
            sl.nasobek[s] = _mm256_set1_epi32(z.nasobek_[size_t(c)]);
        }
        // Groups with a share on an exact half (about one in eight on varied colours)
        // are looked at again after a few dozen others: a branch per group would be
        // mispredicted each time. Their pixels are kept, since the row may be worked
        // in place, and so are their halves' pairs, to find the few the rule's
        // doubles round down.
        constexpr size_t kOdlozenych = 64;
        alignas(32) TColor odlozene[kOdlozenych + 1][8];
        alignas(32) uint32_t pulky[kOdlozenych + 1][8];
        size_t kde[kOdlozenych + 1];
        size_t pocet = 0;
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            const I p = _mm256_loadu_si256(reinterpret_cast<const I*>(vstup + i));
            bool sporne = false;
            I pulka = _mm256_setzero_si256();
            _mm256_storeu_si256(reinterpret_cast<I*>(ven + i), skupina<false>(z, sl, p, pulka, sporne));
            // Kept always, counted only where needed: no branch.
            _mm256_store_si256(reinterpret_cast<I*>(odlozene[pocet]), p);
            _mm256_store_si256(reinterpret_cast<I*>(pulky[pocet]), pulka);
            kde[pocet] = i;
            pocet += sporne;
            if (pocet == kOdlozenych)
                pocet = oprav(z, sl, odlozene, pulky, kde, pocet, ven);
        }
        oprav(z, sl, odlozene, pulky, kde, pocet, ven);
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
        i = zisky8Bit_ ? Avx2Cele::radek(*this, vstup, ven, n) : Avx2::radek(*this, vstup, ven, n);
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
