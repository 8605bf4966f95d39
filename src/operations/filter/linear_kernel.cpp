#include "operations/filter/filter_kernels.h"
#include "operations/filter/linear_whole_numbers.h"
#include "operations/region_walk.h"

#include "core/rounding.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <optional>
#include <vector>

namespace fravo {
namespace {

struct Soucty {
    double R = 0, G = 0, B = 0;

    void pridej(double k, TColor c)
    {
        R += k * double(c & 0xFF);
        G += k * double((c >> 8) & 0xFF);
        B += k * double((c >> 16) & 0xFF);
    }

    static TColor kanal(double s)
    {
        if (s > 255)
            s = 255;
        if (s < 0)
            s = 0;
        return TColor(zaokrouhli(s));
    }

    TColor barva() const { return kanal(R) | (kanal(G) << 8) | (kanal(B) << 16); }
};

// The interior is computed a block of pixels at a time, each channel's sums kept in
// vector registers: every pixel still gets its own products added one by one in the
// order dy outer, dx inner, with no fused multiply-add, so the doubles are those of
// the per-pixel loop. Eight vectors of sums fill half the registers of either width.
using Dvojice = double __attribute__((vector_size(16)));
using Ctverice = double __attribute__((vector_size(32)));
constexpr int sum = 8;
constexpr int nejvetsiBlok = sum * 4;

// A weight of the matrix with the offset of the neighbour it multiplies. Zero weights
// are left out: their product is a zero, and adding a zero leaves any sum's value
// (a −0 sum only turns into +0, which clamps and rounds alike).
struct Clen {
    int dy, dx;
    double k;
};

// The blok = sum · lanes values of one channel from the rows radky[0..4] (each at the
// column two left of the first pixel) into ven. Vectors are never passed by value:
// the SSE and AVX2 copies then need no agreement on how to pass them.
template <class V>
[[gnu::always_inline]] inline void blokKanalu(const double* const (&radky)[5], const Clen* cleny, size_t pocet,
                                              uint8_t* __restrict ven)
{
    constexpr int lanes = int(sizeof(V) / sizeof(double));
    V s[sum] = {};
    for (size_t c = 0; c < pocet; ++c) {
        const double* r = radky[cleny[c].dy] + cleny[c].dx;
        const V k = V{} + cleny[c].k;
#pragma GCC unroll 8 // the sums must stay in registers across the terms
        for (int j = 0; j < sum; ++j) {
            V v;
            std::memcpy(&v, r + lanes * j, sizeof v);
            s[j] += k * v;
        }
    }
    // Clamped to 0..255 (NaN to 0) and rounded like zaokrouhli, halves up; exact for
    // the whole range, since every step stays far below 2^52.
    const V nula = V{} + 0.0;
    const V max = V{} + 255.0;
#pragma GCC unroll 8
    for (int j = 0; j < sum; ++j) {
        V v = s[j] >= 0.0 ? s[j] : nula;
        v = v <= 255.0 ? v : max;
        V dolu = (v + 0x1p52) - 0x1p52; // the nearest integer, ties to even
        dolu = dolu > v ? dolu - 1.0 : dolu;
        v = (v - dolu) >= 0.5 ? dolu + 1.0 : dolu;
        v += 0x1p52; // the integer in the low bits
        uint64_t bity[lanes];
        std::memcpy(bity, &v, sizeof bity);
        for (int i = 0; i < lanes; ++i)
            ven[lanes * j + i] = uint8_t(bity[i]);
    }
}

// The channel rows of one output row, each at the column two left of its first pixel.
struct VnitrekRadku {
    const double* kanal[3][5];
};

// Pixels 0..n − 1 of ven from the rows in v, a block at a time; the last block may
// read up to a block's width past the row's last needed column.
template <class V>
[[gnu::always_inline]] inline void vnitrek(const VnitrekRadku& v, int32_t n, const Clen* cleny, size_t pocet,
                                           TColor* ven)
{
    constexpr int blok = sum * int(sizeof(V) / sizeof(double));
    uint8_t k[3][blok];
    for (int32_t x = 0; x < n; x += blok) {
        for (int i = 0; i < 3; ++i) {
            const double* const radky[5] = {v.kanal[i][0] + x, v.kanal[i][1] + x, v.kanal[i][2] + x,
                                            v.kanal[i][3] + x, v.kanal[i][4] + x};
            blokKanalu<V>(radky, cleny, pocet, k[i]);
        }
        const int m = std::min(blok, n - x);
        for (int j = 0; j < m; ++j)
            ven[x + j] = TColor(k[0][j]) | (TColor(k[1][j]) << 8) | (TColor(k[2][j]) << 16);
    }
}

void vnitrekSse(const VnitrekRadku& v, int32_t n, const Clen* cleny, size_t pocet, TColor* ven)
{
    vnitrek<Dvojice>(v, n, cleny, pocet, ven);
}

#if defined(__GNUC__) && defined(__x86_64__)
#define FRAVO_AVX2_VNITREK 1
// The same arithmetic four lanes wide, where the processor has AVX2. Only "avx2" is
// enabled, not "fma", so no multiply and add can be fused.
__attribute__((target("avx2"))) void vnitrekAvx2(const VnitrekRadku& v, int32_t n, const Clen* cleny, size_t pocet,
                                                  TColor* ven)
{
    vnitrek<Ctverice>(v, n, cleny, pocet, ven);
}
#endif

using VnitrekFn = void (*)(const VnitrekRadku&, int32_t, const Clen*, size_t, TColor*);

VnitrekFn vyberVnitrek()
{
#ifdef FRAVO_AVX2_VNITREK
    if (__builtin_cpu_supports("avx2"))
        return vnitrekAvx2;
#endif
    return vnitrekSse;
}

// The channels of the source rows as numbers of type T (doubles, or whole numbers for
// the whole-number interior), columns od..po of the picture, each row converted once
// however many output rows read it. Five rows are kept, row y in slot y mod 5; a slot
// is followed by presah zeros that the last block of a run may read past the columns
// it stores.
template <class T, size_t presah>
class RadkyKanalu {
public:
    RadkyKanalu(const Bitmap& zdroj, int32_t od, int32_t po)
        : zdroj_(zdroj)
        , od_(od)
        , delka_(size_t(po - od + 1))
        , krok_(delka_ + presah + 4)
        , data_(5 * 3 * krok_, T(0))
    {
        radek_.fill(-1);
    }

    // Row y's channel kanal, indexed by column − od.
    const T* kanal(int32_t y, int kanal)
    {
        const size_t slot = size_t(y % 5);
        if (radek_[slot] != y)
            preved(y, slot);
        return data_.data() + (slot * 3 + size_t(kanal)) * krok_;
    }

    // The five rows around row y of every channel, from index sloupec on, for an
    // interior kernel (VnitrekRadku or VnitrekRadkuCely).
    template <class Vnitrek>
    Vnitrek okoli(int32_t y, size_t sloupec)
    {
        Vnitrek v;
        for (int k = 0; k < 3; ++k)
            for (int dy = 0; dy < 5; ++dy)
                v.kanal[k][dy] = kanal(y + dy - 2, k) + sloupec;
        return v;
    }

private:
    void preved(int32_t y, size_t slot)
    {
        const TColor* vstup = zdroj_.radek(y) + od_;
        T* __restrict r = data_.data() + slot * 3 * krok_;
        T* __restrict g = r + krok_;
        T* __restrict b = g + krok_;
        for (size_t i = 0; i < delka_; ++i) {
            const TColor c = vstup[i];
            r[i] = T(c & 0xFF);
            g[i] = T((c >> 8) & 0xFF);
            b[i] = T((c >> 16) & 0xFF);
        }
        radek_[slot] = y;
    }

    const Bitmap& zdroj_;
    int32_t od_;
    size_t delka_, krok_;
    std::vector<T> data_;
    std::array<int32_t, 5> radek_;
};

} // namespace

bool linearniFiltr(const RadkyOblasti& radky, const Bitmap& zdroj, Bitmap& cil, const TMatice& matice,
                   const KrokyBehu& kroky, int vlakna)
{
    assert(zdroj.sirka() == cil.sirka() && zdroj.vyska() == cil.vyska());
    const int32_t sirka = cil.sirka();
    const int32_t vyska = cil.vyska();
    // Weights in the order they are summed: dy outer, dx inner.
    double vaha[5][5];
    std::vector<Clen> cleny;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const double k = matice[size_t(indexMatice(dx, dy))];
            vaha[dy + 2][dx + 2] = k;
            if (k != 0.0)
                cleny.push_back({dy + 2, dx + 2, k});
        }

    // A point near the border: only the neighbours inside the picture, the sums
    // scaled up to 25 of them.
    const auto okrajovy = [&](int32_t x, int32_t y) {
        Soucty s;
        int n = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            const int32_t sy = y + dy;
            if (sy < 0 || sy >= vyska)
                continue;
            const TColor* r = zdroj.radek(sy);
            for (int dx = -2; dx <= 2; ++dx) {
                const int32_t sx = x + dx;
                if (sx < 0 || sx >= sirka)
                    continue;
                s.pridej(vaha[dy + 2][dx + 2], r[sx]);
                ++n;
            }
        }
        if (n != 25 && n != 0) {
            const double meritko = 25.0 / n;
            s.R *= meritko;
            s.G *= meritko;
            s.B *= meritko;
        }
        return s.barva();
    };

    // The interior reads the columns minX − 2 .. maxX + 2 of the region, as far as
    // the picture has them.
    const int32_t odSloupce = std::max(0, std::min(radky.minX(), sirka - 1) - 2);
    const int32_t poSloupec = std::min(sirka - 1, std::max(radky.maxX(), 0) + 2);
    // Each thread keeps its own five rows of channels, made here so that a failed
    // allocation reaches the caller and not a helper thread. spocitej(kanaly, y,
    // sloupec, n, ven) does the n interior pixels of row y whose leftmost neighbours
    // are at index sloupec of the channel rows.
    vlakna = std::max(vlakna, 1);
    const auto projdi = [&]<class Radky>(std::vector<Radky>& kanalyVlaken, auto&& spocitej) {
        kanalyVlaken.reserve(size_t(vlakna));
        for (int i = 0; i < vlakna; ++i)
            kanalyVlaken.emplace_back(zdroj, odSloupce, std::max(odSloupce, poSloupec));
        return projdiOblastVPasech(radky, sirka, vyska, kroky, vlakna, [&](int cast, std::span<const KusRadku> kusy) {
            Radky& kanaly = kanalyVlaken[size_t(cast)];
            for (const auto& [y, od, po] : kusy) {
                TColor* ven = cil.radek(y);
                int32_t x = od;
                if (y >= 2 && y + 2 < vyska) {
                    for (; x <= po && x < 2; ++x)
                        ven[x] = okrajovy(x, y);
                    const int32_t poVnitrku = std::min(po, sirka - 3);
                    if (x <= poVnitrku) {
                        spocitej(kanaly, y, size_t(x - 2 - odSloupce), poVnitrku - x + 1, ven + x);
                        x = poVnitrku + 1;
                    }
                }
                for (; x <= po; ++x)
                    ven[x] = okrajovy(x, y);
            }
        });
    };

    // The same bytes from whole numbers, where the weights allow it, in about half the
    // time of the doubles.
    if (const std::optional<CeleVahy> cele = celeVahy(vaha)) {
        const VnitrekCelyFn spocitejVnitrek = vyberVnitrekCely();
        std::vector<RadkyKanalu<int32_t, presahCelehoBloku>> kanalyVlaken;
        return projdi(kanalyVlaken, [&](auto& kanaly, int32_t y, size_t sloupec, int32_t n, TColor* ven) {
            spocitejVnitrek(kanaly.template okoli<VnitrekRadkuCely>(y, sloupec), n, *cele, ven);
        });
    }
    const VnitrekFn spocitejVnitrek = vyberVnitrek();
    std::vector<RadkyKanalu<double, nejvetsiBlok>> kanalyVlaken;
    return projdi(kanalyVlaken, [&](auto& kanaly, int32_t y, size_t sloupec, int32_t n, TColor* ven) {
        spocitejVnitrek(kanaly.template okoli<VnitrekRadku>(y, sloupec), n, cleny.data(), cleny.size(), ven);
    });
}

} // namespace fravo
