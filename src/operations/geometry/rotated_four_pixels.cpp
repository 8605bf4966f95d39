// Four smoothly rotated pixels at a time. In the common case every corner of the
// turned square lies clear of the cell borders (by more than 10^-6), and then the crossings of the square
// with the borders take a fixed shape: each border line is crossed by exactly two of
// the four edges or by none, no crossing lies on a second border, and no two
// crossings coincide. That is what lets every lane run the same steps: each line
// gives its two crossings (the smaller and the larger), each cell takes those of
// them that lie on its sides, and the weights follow from them by the same double
// operations barva uses, in the same order. A lane outside that shape is weighed
// again by barva.
#include "operations/geometry/rotated_pixel_colour.h"

#include "core/colour.h"
#include "operations/geometry/pixel_rounding.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define FRAVO_AVX2_OTOCENI 1
#endif

namespace fravo {
namespace {

Okoli3x3 okoliPixelu(const OkoliCtyr& p, int k)
{
    Okoli3x3 o;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            o[i][j] = p.p[i * 3 + j][size_t(k)];
    return o;
}

#ifdef FRAVO_AVX2_OTOCENI

// Only "avx2", never "fma": a fused multiply-add would round differently from barva.
#define FRAVO_AVX2 [[gnu::always_inline]] __attribute__((target("avx2"))) inline

using V = __m256d;

FRAVO_AVX2 V konst(double v) { return _mm256_set1_pd(v); }
FRAVO_AVX2 V abs(V v) { return _mm256_andnot_pd(konst(-0.0), v); }
FRAVO_AVX2 V kde(V maska, V ano, V ne) { return _mm256_blendv_pd(ne, ano, maska); }
FRAVO_AVX2 V a(V x, V y) { return _mm256_and_pd(x, y); }
FRAVO_AVX2 V nebo(V x, V y) { return _mm256_or_pd(x, y); }
FRAVO_AVX2 V bezNe(V x, V ne) { return _mm256_andnot_pd(ne, x); }
FRAVO_AVX2 V rovno(V x, V y) { return _mm256_cmp_pd(x, y, _CMP_EQ_OQ); }
FRAVO_AVX2 V mensi(V x, V y) { return _mm256_cmp_pd(x, y, _CMP_LT_OQ); }
FRAVO_AVX2 V nejvys(V x, V y) { return _mm256_cmp_pd(x, y, _CMP_LE_OQ); }

// Whether v lies in the interval of cells i: below −0.5, between, above 0.5. Values on
// ±0.5 never get here.
template <int i>
FRAVO_AVX2 V vTride(V v)
{
    if constexpr (i < 0)
        return mensi(v, konst(-0.5));
    else if constexpr (i == 0)
        return mensi(abs(v), konst(0.5));
    else
        return mensi(konst(0.5), v);
}

// The two crossings of one border line (lo < hi), where it is crossed (ma).
struct Primka {
    V lo, hi, ma;
};

// A crossing that may belong to a cell: the point (x, y) when clen.
struct Kandidat {
    V x, y, clen;
};

// The crossings that may lie on the sides of one outer cell.
struct Bunka {
    Kandidat k[6];
    int pocet = 0;
    // Where the cell holds more than two points, P0 and P1 lie on the verticals
    // x = 0.5 and x = −0.5 for the middle column, else on the horizontals y = 0.5 and
    // y = −0.5.
    bool stredniSloupec = false;
};

template <int trida>
FRAVO_AVX2 void pridej(Bunka& b, const Primka& p, bool vodorovna, double t)
{
    const V tt = konst(t);
    const V clenLo = a(p.ma, vTride<trida>(p.lo));
    const V clenHi = a(p.ma, vTride<trida>(p.hi));
    b.k[b.pocet++] = vodorovna ? Kandidat{p.lo, tt, clenLo} : Kandidat{tt, p.lo, clenLo};
    b.k[b.pocet++] = vodorovna ? Kandidat{p.hi, tt, clenHi} : Kandidat{tt, p.hi, clenHi};
}

// Of the member candidates on the line (x = t when stredniSloupec, y = t otherwise),
// the other coordinate of largest absolute value, 0 when there is none.
FRAVO_AVX2 V nejdalsi(const Bunka& b, double t)
{
    V nejvic = _mm256_setzero_pd();
#pragma GCC unroll 6
    for (int q = 0; q < b.pocet; ++q) {
        const Kandidat& k = b.k[q];
        const V podel = b.stredniSloupec ? k.x : k.y;
        const V napric = b.stredniSloupec ? k.y : k.x;
        const V vezmi = a(a(k.clen, rovno(podel, konst(t))), mensi(abs(nejvic), abs(napric)));
        nejvic = kde(vezmi, napric, nejvic);
    }
    return nejvic;
}

FRAVO_AVX2 V vzdalenost(V ax, V ay, V bx, V by)
{
    const V dx = _mm256_sub_pd(ax, bx);
    const V dy = _mm256_sub_pd(ay, by);
    return _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)));
}

// vahaZPruseciku of barva, every case computed and the first that holds taken. Halving
// by a multiplication rounds exactly as the division by 2 does (both are the exact
// half, rounded once), and costs a fraction of it.
FRAVO_AVX2 V vahaZPruseciku(V x0, V y0, V x1, V y1)
{
    const V jedna = konst(1), pul = konst(0.5);
    const V ax0 = abs(x0), ay0 = abs(y0), ax1 = abs(x1), ay1 = abs(y1);
    const V pas1 = rovno(abs(_mm256_sub_pd(x0, x1)), jedna);
    const V vaha1 = _mm256_mul_pd(_mm256_sub_pd(abs(_mm256_add_pd(y0, y1)), jedna), pul);
    const V pas2 = rovno(abs(_mm256_sub_pd(y0, y1)), jedna);
    const V vaha2 = _mm256_mul_pd(_mm256_sub_pd(abs(_mm256_add_pd(x0, x1)), jedna), pul);
    const V nax0 = rovno(ax0, pul), nay0 = rovno(ay0, pul), nax1 = rovno(ax1, pul), nay1 = rovno(ay1, pul);
    const V roh3 = bezNe(a(bezNe(nax0, nay0), nay1), nax1);
    const V vaha3 = _mm256_mul_pd(_mm256_mul_pd(abs(_mm256_sub_pd(ay0, pul)), abs(_mm256_sub_pd(ax1, pul))), pul);
    const V roh4 = bezNe(a(bezNe(nax1, nay1), nay0), nax0);
    const V vaha4 = _mm256_mul_pd(_mm256_mul_pd(abs(_mm256_sub_pd(ay1, pul)), abs(_mm256_sub_pd(ax0, pul))), pul);
    V H = a(roh4, vaha4);
    H = kde(roh3, vaha3, H);
    H = kde(pas2, vaha2, H);
    return kde(pas1, vaha1, H);
}

// Channel 0 (R), 1 (G) or 2 (B) of four pixels as rozlozBarvu takes it: B is all
// that lies above G.
FRAVO_AVX2 V kanal(__m128i pixely, int kterym)
{
    if (kterym == 2)
        return _mm256_cvtepi32_pd(_mm_srli_epi32(pixely, 16));
    const __m128i posunute = kterym == 0 ? pixely : _mm_srli_epi32(pixely, 8);
    return _mm256_cvtepi32_pd(_mm_and_si128(posunute, _mm_set1_epi32(0xFF)));
}

struct Rohy {
    V x[4], y[4];
};

// The weight barva gives cell (i, j), added to the sums; nothing where it gives none.
template <int i, int j>
FRAVO_AVX2 void pricti(const Primka (&p)[4], const Rohy& r, const OkoliCtyr& okoli, V (&soucet)[3], V& S)
{
    Bunka b;
    b.stredniSloupec = i == 0;
    // A horizontal y = t borders the cells of rows 0 and sign(t), a vertical x = t
    // those of columns 0 and sign(t).
    if constexpr (j <= 0)
        pridej<i>(b, p[0], true, -0.5);
    if constexpr (j >= 0)
        pridej<i>(b, p[1], true, 0.5);
    if constexpr (i <= 0)
        pridej<j>(b, p[2], false, -0.5);
    if constexpr (i >= 0)
        pridej<j>(b, p[3], false, 0.5);

    // The members counted, and the first and the last of them: with two members
    // these are the two, and barva's weights do not depend on their order.
    V pocet = _mm256_setzero_pd();
    V x0 = _mm256_setzero_pd(), y0 = x0, x1 = x0, y1 = x0;
#pragma GCC unroll 6
    for (int q = 0; q < b.pocet; ++q) {
        const Kandidat& k = b.k[q];
        const Kandidat& z = b.k[b.pocet - 1 - q];
        x0 = kde(z.clen, z.x, x0);
        y0 = kde(z.clen, z.y, y0);
        x1 = kde(k.clen, k.x, x1);
        y1 = kde(k.clen, k.y, y1);
        pocet = _mm256_add_pd(pocet, a(k.clen, konst(1)));
    }
    const V dost = nejvys(konst(2), pocet);
    if (!_mm256_movemask_pd(dost))
        return;
    const V vic = mensi(konst(2), pocet);
    if (_mm256_movemask_pd(vic)) {
        if (b.stredniSloupec) {
            x0 = kde(vic, konst(0.5), x0);
            y0 = kde(vic, nejdalsi(b, 0.5), y0);
            x1 = kde(vic, konst(-0.5), x1);
            y1 = kde(vic, nejdalsi(b, -0.5), y1);
        } else {
            x0 = kde(vic, nejdalsi(b, 0.5), x0);
            y0 = kde(vic, konst(0.5), y0);
            x1 = kde(vic, nejdalsi(b, -0.5), x1);
            y1 = kde(vic, konst(-0.5), y1);
        }
    }
    V H = vahaZPruseciku(x0, y0, x1, y1);

    // The first corner inside the cell adds the triangle its right angle spans.
    V rx = _mm256_setzero_pd(), ry = rx, uvnitr = rx;
#pragma GCC unroll 4
    for (int k = 3; k >= 0; --k) {
        const V tu = a(vTride<i>(r.x[k]), vTride<j>(r.y[k]));
        rx = kde(tu, r.x[k], rx);
        ry = kde(tu, r.y[k], ry);
        uvnitr = nebo(uvnitr, tu);
    }
    if (_mm256_movemask_pd(uvnitr)) {
        const V roh = _mm256_mul_pd(_mm256_mul_pd(vzdalenost(rx, ry, x0, y0), vzdalenost(rx, ry, x1, y1)), konst(0.5));
        H = kde(uvnitr, _mm256_add_pd(H, roh), H);
    }
    H = a(dost, H);
    const __m128i pixely = _mm_load_si128(reinterpret_cast<const __m128i*>(okoli.p[size_t((i + 1) * 3 + j + 1)].data()));
#pragma GCC unroll 3
    for (int ch = 0; ch < 3; ++ch)
        soucet[ch] = _mm256_add_pd(soucet[ch], _mm256_mul_pd(H, kanal(pixely, ch)));
    S = _mm256_add_pd(S, H);
}

// kanalZaokrouhleny of four lanes, as whole numbers.
FRAVO_AVX2 __m128i kanalZaokrouhleny(V v)
{
    const V t = _mm256_round_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const V nahoru = a(nejvys(konst(0.5), _mm256_sub_pd(v, t)), konst(1));
    V k = _mm256_add_pd(t, nahoru);
    k = kde(nejvys(konst(255), v), konst(255), k);
    k = a(mensi(_mm256_setzero_pd(), v), k);
    return _mm256_cvttpd_epi32(k);
}

// The lanes barva must weigh again.
__attribute__((target("avx2"))) int ctyriBarvyAvx2(const double* rohX, const double* rohY, const OkoliCtyr& okoli,
                                                   const double* fxs, const double* fys, TColor* ven)
{
    const V fx = _mm256_loadu_pd(fxs);
    const V fy = _mm256_loadu_pd(fys);
    const V pul = konst(0.5);
    // Within this of a border a corner may be drawn onto it, and near it two edges
    // may cross a border at the same point: barva decides those.
    const V blizko = konst(1e-6);

    Rohy r;
    V zalozni = _mm256_setzero_pd();
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        r.x[k] = _mm256_add_pd(fx, konst(rohX[k]));
        r.y[k] = _mm256_add_pd(fy, konst(rohY[k]));
        zalozni = nebo(zalozni, nejvys(abs(_mm256_sub_pd(abs(r.x[k]), pul)), blizko));
        zalozni = nebo(zalozni, nejvys(abs(_mm256_sub_pd(abs(r.y[k]), pul)), blizko));
    }

    // Lines 0, 1: y = −0.5, 0.5; lines 2, 3: x = −0.5, 0.5.
    V lo[4], hi[4], pocet[4];
#pragma GCC unroll 4
    for (int l = 0; l < 4; ++l) {
        lo[l] = konst(HUGE_VAL);
        hi[l] = konst(-HUGE_VAL);
        pocet[l] = _mm256_setzero_pd();
    }
    const V nula = _mm256_setzero_pd();
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        const int d = (k + 1) & 3;
        const V A = _mm256_sub_pd(r.y[d], r.y[k]);
        const V B = _mm256_sub_pd(r.x[k], r.x[d]);
        const V C = _mm256_sub_pd(_mm256_mul_pd(_mm256_xor_pd(r.x[k], konst(-0.0)), A), _mm256_mul_pd(r.y[k], B));
        zalozni = nebo(zalozni, nebo(rovno(A, nula), rovno(B, nula)));
        const V minY = _mm256_min_pd(r.y[k], r.y[d]), maxY = _mm256_max_pd(r.y[k], r.y[d]);
        const V minX = _mm256_min_pd(r.x[k], r.x[d]), maxX = _mm256_max_pd(r.x[k], r.x[d]);
#pragma GCC unroll 4
        for (int l = 0; l < 4; ++l) {
            const V t = konst(l & 1 ? 0.5 : -0.5);
            const bool vodorovna = l < 2;
            const V platny = vodorovna ? a(nejvys(minY, t), nejvys(t, maxY)) : a(nejvys(minX, t), nejvys(t, maxX));
            const V v = vodorovna
                            ? _mm256_xor_pd(_mm256_div_pd(_mm256_add_pd(_mm256_mul_pd(t, B), C), A), konst(-0.0))
                            : _mm256_xor_pd(_mm256_div_pd(_mm256_add_pd(_mm256_mul_pd(t, A), C), B), konst(-0.0));
            const V av = abs(v);
            zalozni = nebo(zalozni, a(platny, nebo(rovno(av, pul), nejvys(konst(1.5), av))));
            lo[l] = kde(platny, _mm256_min_pd(lo[l], v), lo[l]);
            hi[l] = kde(platny, _mm256_max_pd(hi[l], v), hi[l]);
            pocet[l] = _mm256_add_pd(pocet[l], a(platny, konst(1)));
        }
    }
    Primka p[4];
    V zadny = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
#pragma GCC unroll 4
    for (int l = 0; l < 4; ++l) {
        const V dva = rovno(pocet[l], konst(2));
        zalozni = nebo(zalozni, nebo(rovno(pocet[l], konst(1)), mensi(konst(2), pocet[l])));
        zalozni = nebo(zalozni, a(dva, rovno(lo[l], hi[l])));
        zadny = bezNe(zadny, dva);
        p[l] = {lo[l], hi[l], dva};
    }

    V soucet[3] = {nula, nula, nula};
    V S = nula;
    // In barva's order: column by column, row by row within a column.
    pricti<-1, -1>(p, r, okoli, soucet, S);
    pricti<-1, 0>(p, r, okoli, soucet, S);
    pricti<-1, 1>(p, r, okoli, soucet, S);
    pricti<0, -1>(p, r, okoli, soucet, S);
    pricti<0, 1>(p, r, okoli, soucet, S);
    pricti<1, -1>(p, r, okoli, soucet, S);
    pricti<1, 0>(p, r, okoli, soucet, S);
    pricti<1, 1>(p, r, okoli, soucet, S);
    const __m128i stred = _mm_load_si128(reinterpret_cast<const __m128i*>(okoli.p[4].data()));
    const V zbytek = _mm256_sub_pd(konst(1), S);
    __m128i barvy = _mm_setzero_si128();
#pragma GCC unroll 3
    for (int ch = 0; ch < 3; ++ch) {
        const V v = _mm256_add_pd(_mm256_mul_pd(zbytek, kanal(stred, ch)), soucet[ch]);
        barvy = _mm_or_si128(barvy, _mm_slli_epi32(kanalZaokrouhleny(v), 8 * ch));
    }
    // A square that crosses no border keeps its centre pixel, as barva does.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ven), barvy);
    if (const int nic = _mm256_movemask_pd(zadny))
        for (size_t k = 0; k < 4; ++k)
            if (nic & (1 << k))
                ven[k] = okoli.p[4][k] & 0xFFFFFFu;
    return _mm256_movemask_pd(zalozni);
}

#endif

} // namespace

void OtocenyPixel::ctyriBarvy(const OkoliCtyr& p, const double* fx, const double* fy, TColor* ven) const
{
    int znovu = 0xF;
#ifdef FRAVO_AVX2_OTOCENI
    if (vektorove_)
        znovu = ctyriBarvyAvx2(rohX_.data(), rohY_.data(), p, fx, fy, ven);
#endif
    for (int k = 0; k < 4; ++k)
        if (znovu & (1 << k))
            ven[k] = barva(okoliPixelu(p, k), fx[k], fy[k]);
}

} // namespace fravo
