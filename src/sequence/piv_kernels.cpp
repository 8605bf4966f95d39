#include "sequence/piv_kernels.h"

#include "core/colour.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define FRAVO_PIV_X86 1
#endif

namespace fravo {
namespace {

constexpr int n = stranaOknaPIV;
constexpr int d = posunuPIV;

} // namespace

JasyPIV::JasyPIV(const Bitmap& b)
    : w(b.sirka())
    , h(b.vyska())
    , F(size_t(w + 2 * okraj) * size_t(h + 2 * okraj), 0)
    , S(size_t(w + 1) * size_t(h + 1), 0)
    , P(size_t(w + 2 * okraj) * size_t(h + 2 * okraj), 0)
{
    for (int y = 0; y < h; ++y) {
        const TColor* r = b.radek(y);
        int16_t* f = F.data() + size_t(y + okraj) * size_t(sirka()) + okraj;
        int64_t* s = S.data() + size_t(y + 1) * size_t(w + 1) + 1;
        const int64_t* nad = s - (w + 1);
        int64_t radek = 0;
        for (int x = 0; x < w; ++x) {
            const SlozkyBarvy c = rozlozBarvu(r[x]);
            f[x] = int16_t(c.R + c.G + c.B);
            radek += f[x];
            s[x] = nad[x] + radek;
        }
    }
    // Pairs over the whole framed row, so the frame's pairs are zero too.
    for (size_t i = 0; i + 1 < F.size(); ++i)
        P[i] = uint32_t(uint16_t(F[i])) | uint32_t(uint16_t(F[i + 1])) << 16;
}

bool soucinyOknaCitelne(const JasyPIV& a, const JasyPIV& b, int x0, int y0)
{
    // The wide kernel reads three registers of eight pairs from x0 − 10 + 2k, k < 10,
    // that is up to the pair at x0 + 31 and its neighbour.
    return a.lzeCist(x0, y0, x0 + n, y0 + n)
           && b.lzeCist(x0 - dosahPIV, y0 - dosahPIV, x0 - dosahPIV + 2 * (n / 2 - 1) + 3 * 8 + 1, y0 + n + dosahPIV);
}

void soucinyOknaZakladni(const JasyPIV& a, const JasyPIV& b, int x0, int y0, int32_t* fg)
{
    for (int i = 0; i < d * d; ++i)
        fg[i] = 0;
    for (int y = 0; y < n; ++y) {
        const int16_t* f = a.radek(y0 + y) + x0;
        for (int dv = 0; dv < d; ++dv) {
            const int16_t* g = b.radek(y0 + y + dv - dosahPIV) + x0 - dosahPIV;
            for (int du = 0; du < d; ++du, ++g) {
                int32_t s = 0;
                for (int x = 0; x < n; ++x)
                    s += int32_t(f[x]) * g[x];
                fg[du * d + dv] += s;
            }
        }
    }
}

#if FRAVO_PIV_X86

// A row of the window is 8 + 8 + 4 pixels; pmaddwd multiplies 16-bit sums (at most
// 765) and adds pairs into 32 bits. A shift's total, at most 400 · 765², fits in 32.
__attribute__((target("sse2"))) void soucinyOknaSSE2(const JasyPIV& a, const JasyPIV& b, int x0, int y0,
                                                     int32_t* fg)
{
    __m128i soucty[d * d];
    for (__m128i& c : soucty)
        c = _mm_setzero_si128();
    for (int y = 0; y < n; ++y) {
        const int16_t* f = a.radek(y0 + y) + x0;
        const __m128i f0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f));
        const __m128i f1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + 8));
        const __m128i f2 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(f + 16));
        for (int dv = 0; dv < d; ++dv) {
            const int16_t* g = b.radek(y0 + y + dv - dosahPIV) + x0 - dosahPIV;
            for (int du = 0; du < d; ++du, ++g) {
                __m128i s = _mm_add_epi32(_mm_madd_epi16(f0, _mm_loadu_si128(reinterpret_cast<const __m128i*>(g))),
                                          _mm_madd_epi16(f1, _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + 8))));
                s = _mm_add_epi32(s, _mm_madd_epi16(f2, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(g + 16))));
                __m128i& c = soucty[du * d + dv];
                c = _mm_add_epi32(c, s);
            }
        }
    }
    for (int i = 0; i < d * d; ++i) {
        alignas(16) int32_t c[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(c), soucty[i]);
        fg[i] = c[0] + c[1] + c[2] + c[3];
    }
}

// Eight shifts at a time: for a pair of window pixels (f[2k], f[2k+1]) broadcast to
// every lane, lane u of pmaddwd with the pairs (g[2k+u], g[2k+u+1]) adds both
// products of shift u. Three registers hold shifts 0 … 23 of one row pair (21 used),
// so the sums stay in registers over the ten pixel pairs of the row.
__attribute__((target("avx2"))) void soucinyOknaAVX2(const JasyPIV& a, const JasyPIV& b, int x0, int y0,
                                                     int32_t* fg)
{
    constexpr int sirkaRadku = 24;
    alignas(32) int32_t soucty[d * sirkaRadku] = {}; // [v][u], u padded to 24
    for (int y = 0; y < n; ++y) {
        const int16_t* f = a.radek(y0 + y) + x0;
        __m256i fp[n / 2];
        for (int k = 0; k < n / 2; ++k)
            fp[k] = _mm256_set1_epi32(int32_t(uint32_t(uint16_t(f[2 * k])) | uint32_t(uint16_t(f[2 * k + 1])) << 16));
        for (int dv = 0; dv < d; ++dv) {
            const uint32_t* p = b.pary(y0 + y + dv - dosahPIV) + x0 - dosahPIV;
            __m256i c0 = _mm256_setzero_si256(), c1 = _mm256_setzero_si256(), c2 = _mm256_setzero_si256();
            for (int k = 0; k < n / 2; ++k) {
                const uint32_t* q = p + 2 * k;
                c0 = _mm256_add_epi32(c0, _mm256_madd_epi16(fp[k], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q))));
                c1 = _mm256_add_epi32(c1, _mm256_madd_epi16(fp[k], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 8))));
                c2 = _mm256_add_epi32(c2, _mm256_madd_epi16(fp[k], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 16))));
            }
            int32_t* r = soucty + dv * sirkaRadku;
            __m256i* rv = reinterpret_cast<__m256i*>(r);
            _mm256_store_si256(rv, _mm256_add_epi32(_mm256_load_si256(rv), c0));
            _mm256_store_si256(rv + 1, _mm256_add_epi32(_mm256_load_si256(rv + 1), c1));
            _mm256_store_si256(rv + 2, _mm256_add_epi32(_mm256_load_si256(rv + 2), c2));
        }
    }
    for (int du = 0; du < d; ++du)
        for (int dv = 0; dv < d; ++dv)
            fg[du * d + dv] = soucty[dv * sirkaRadku + du];
}

bool maSSE2()
{
    return __builtin_cpu_supports("sse2");
}

bool maAVX2()
{
    return __builtin_cpu_supports("avx2");
}

#else

void soucinyOknaSSE2(const JasyPIV& a, const JasyPIV& b, int x0, int y0, int32_t* fg)
{
    soucinyOknaZakladni(a, b, x0, y0, fg);
}

void soucinyOknaAVX2(const JasyPIV& a, const JasyPIV& b, int x0, int y0, int32_t* fg)
{
    soucinyOknaZakladni(a, b, x0, y0, fg);
}

bool maSSE2()
{
    return false;
}

bool maAVX2()
{
    return false;
}

#endif

SoucinyOkna nejrychlejsiSouciny()
{
    if (maAVX2())
        return soucinyOknaAVX2;
    if (maSSE2())
        return soucinyOknaSSE2;
    return soucinyOknaZakladni;
}

} // namespace fravo
