#include "operations/filter/filter_kernels.h"

#include "core/pixel_allocator.h"
#include "operations/region_walk.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <span>
#include <vector>

namespace fravo {
namespace {

// The extreme of a window clipped to the picture equals the extreme of the full
// window over the picture extended by repeating its edge pixels, since the repeated
// pixels are in the clipped window already. That holds for the minimum and the maximum
// alike, so one padded copy of a row or a column serves both.
//
// A window of length w is covered by two windows of the largest power of two K ≤ w,
// and the extremes of all windows of length 2k follow from those of length k in one
// pass. So a row of windows costs log2(w) + 1 passes, each a plain element-wise
// minimum or maximum of two byte rows that the compiler turns into vector code:
// the passes run over whole blocks of `blok` bytes, and every buffer has a block's
// slack after its data for the last block to run into.
constexpr size_t blok = 32;
constexpr size_t rezerva = 2 * blok;

size_t naBloky(size_t n)
{
    return (n + blok - 1) / blok * blok;
}

struct Minimum {
    static uint8_t op(uint8_t a, uint8_t b) { return a < b ? a : b; }
};
struct Maximum {
    static uint8_t op(uint8_t a, uint8_t b) { return a > b ? a : b; }
};

// d[i] = op(a[i], b[i]) for i < naBloky(n); d must not overlap a or b.
template <class Op>
void spoj(uint8_t* __restrict d, const uint8_t* __restrict a, const uint8_t* __restrict b, size_t n)
{
    for (size_t i = 0; i < n; i += blok)
        for (size_t j = 0; j < blok; ++j)
            d[i + j] = Op::op(a[i + j], b[i + j]);
}

// d[i] = op(d[i], b[i]) for i < naBloky(n); d and b must not overlap.
template <class Op>
void pridej(uint8_t* __restrict d, const uint8_t* __restrict b, size_t n)
{
    for (size_t i = 0; i < n; i += blok)
        for (size_t j = 0; j < blok; ++j)
            d[i + j] = Op::op(d[i + j], b[i + j]);
}

// d[i] = Round((d[i] + b[i]) / 2), halves up, for i < naBloky(n).
void prumer(uint8_t* __restrict d, const uint8_t* __restrict b, size_t n)
{
    for (size_t i = 0; i < n; i += blok)
        for (size_t j = 0; j < blok; ++j)
            d[i + j] = uint8_t((unsigned(d[i + j]) + b[i + j] + 1) >> 1);
}

// ven[i] = the byte at posun of v[i], for i < n.
void kanalRadku(const TColor* __restrict v, int posun, size_t n, uint8_t* __restrict ven)
{
    size_t i = 0;
    for (; i + blok <= n; i += blok)
        for (size_t j = 0; j < blok; ++j)
            ven[i + j] = uint8_t(v[i + j] >> posun);
    for (; i < n; ++i)
        ven[i] = uint8_t(v[i] >> posun);
}

// The windows of one row: ven[i] = the extreme of p[i .. i + w − 1] for i < n, with
// q a scratch row as long as p. p is overwritten.
template <class Op>
void oknaRadku(uint8_t* p, uint8_t* q, size_t delka, size_t w, size_t n, uint8_t* __restrict ven)
{
    size_t k = 1;
    for (; 2 * k <= w; k *= 2) {
        spoj<Op>(q, p, p + k, delka - 2 * k + 1);
        std::swap(p, q);
    }
    spoj<Op>(ven, p, p + (w - k), n);
}

// The geometry of one filter run: output columns xa..xb and rows ya..yb, radii
// clipped to the picture's size (a longer window reads the same pixels).
struct Ramec {
    int32_t sirka, vyska;
    int32_t xa, xb, ya, yb;
    int32_t rx, ry;
    size_t sirkaVysledku() const { return size_t(xb - xa + 1); }
    size_t krok() const { return naBloky(sirkaVysledku()) + rezerva; }
    size_t delkaRadku() const { return sirkaVysledku() + 2 * size_t(rx); }
};

// One channel of the source rows of a stripe, padded by repeating the edge pixels,
// with the window extremes computed first along rows and then along columns.
class Kanal {
public:
    explicit Kanal(const Ramec& f)
        : f_(f)
        , p_(naBloky(f.delkaRadku()) + rezerva)
        , q_(p_.size())
    {
    }

    // The extremes (Op) of channel posun for output rows ya..yb into rovina (rows
    // f.krok() apart). radky is the horizontal work buffer for ya − ry .. yb + ry, room
    // for as many rows of f.krok() bytes.
    template <class Op>
    void spocitej(const Bitmap& zdroj, int posun, int32_t ya, int32_t yb, uint8_t* radky, uint8_t* rovina)
    {
        const size_t krok = f_.krok();
        const size_t w = size_t(2 * f_.rx + 1);
        const size_t pocet = size_t(yb - ya + 1) + size_t(2 * f_.ry);
        for (size_t j = 0; j < pocet; ++j) {
            const int32_t sy = std::clamp(ya - f_.ry + int32_t(j), 0, f_.vyska - 1);
            vyber(zdroj.radek(sy), posun);
            oknaRadku<Op>(p_.data(), q_.data(), f_.delkaRadku(), w, f_.sirkaVysledku(), radky + j * krok);
        }
        // Along columns: rows j and j + k combined in place, the row j + k still
        // holding the windows of length k when row j reads it.
        const size_t wy = size_t(2 * f_.ry + 1);
        size_t k = 1;
        for (; 2 * k <= wy; k *= 2)
            for (size_t j = 0; j + 2 * k <= pocet; ++j)
                pridej<Op>(radky + j * krok, radky + (j + k) * krok, f_.sirkaVysledku());
        for (size_t t = 0; t + wy <= pocet; ++t)
            spoj<Op>(rovina + t * krok, radky + t * krok, radky + (t + wy - k) * krok,
                     f_.sirkaVysledku());
    }

private:
    // p_ = channel posun of columns xa − rx .. xb + rx of vstup, the edge pixels
    // repeated beyond the picture.
    void vyber(const TColor* vstup, int posun)
    {
        uint8_t* p = p_.data();
        const int64_t x0 = int64_t(f_.xa) - f_.rx;
        const size_t delka = f_.delkaRadku();
        const size_t od = size_t(std::clamp<int64_t>(-x0, 0, int64_t(delka)));
        const size_t po = size_t(std::clamp<int64_t>(int64_t(f_.sirka) - x0, int64_t(od), int64_t(delka)));
        std::fill(p, p + od, uint8_t(vstup[0] >> posun));
        kanalRadku(vstup + (x0 + int64_t(od)), posun, po - od, p + od);
        std::fill(p + po, p + delka, uint8_t(vstup[f_.sirka - 1] >> posun));
    }

    const Ramec& f_;
    std::vector<uint8_t> p_, q_;
};

// ven[i] = the pixel of channels k0, k1, k2 for i < n, top byte 0.
void slozRadek(const uint8_t* __restrict k0, const uint8_t* __restrict k1, const uint8_t* __restrict k2, size_t n,
               TColor* __restrict ven)
{
    size_t i = 0;
    for (; i + blok <= n; i += blok)
        for (size_t j = 0; j < blok; ++j)
            ven[i + j] = TColor(k0[i + j]) | (TColor(k1[i + j]) << 8) | (TColor(k2[i + j]) << 16);
    for (; i < n; ++i)
        ven[i] = TColor(k0[i]) | (TColor(k1[i]) << 8) | (TColor(k2[i]) << 16);
}

// The results of a stripe of output rows: per channel the minima (or the mid-ranges)
// and the maxima. One per thread.
class Pruh {
public:
    Pruh(const Ramec& f, int32_t vyskaPasu, bool minimum, bool maximum)
        : f_(f)
        , krok_(f.krok())
        , plocha_(size_t(vyskaPasu) * krok_)
        , minimum_(minimum)
        , maximum_(maximum)
        , pamet_(((minimum ? 3 : 0) + (maximum ? 3 : 0)) * plocha_ + size_t(vyskaPasu + 2 * f.ry) * krok_)
        , kanal_(f)
    {
        minima_ = pamet_.data();
        maxima_ = minima_ + (minimum ? 3 * plocha_ : 0);
        radky_ = maxima_ + (maximum ? 3 * plocha_ : 0);
    }

    // The rows the stripe holds (none before the first stripe).
    int32_t od() const { return od_; }
    int32_t po() const { return po_; }

    // Makes the stripe rows od … po (at most vyskaPasu of them, po ≤ yb).
    void spocitej(const Bitmap& zdroj, int32_t od, int32_t po)
    {
        od_ = od;
        po_ = std::min(f_.yb, po);
        for (size_t k = 0; k < 3; ++k) {
            const int posun = int(8 * k);
            if (minimum_)
                kanal_.spocitej<Minimum>(zdroj, posun, od_, po_, radky_, minima_ + k * plocha_);
            if (maximum_)
                kanal_.spocitej<Maximum>(zdroj, posun, od_, po_, radky_, maxima_ + k * plocha_);
            if (minimum_ && maximum_)
                prumer(minima_ + k * plocha_, maxima_ + k * plocha_,
                       plocha_ - krok_ + f_.sirkaVysledku());
        }
    }

    // The result pixels of kus (within the stripe) into ven.
    void sloz(const KusRadku& kus, TColor* ven) const
    {
        const uint8_t* vysledek = minimum_ ? minima_ : maxima_;
        const size_t zacatek = size_t(kus.y - od_) * krok_ + size_t(kus.od - f_.xa);
        slozRadek(vysledek + zacatek, vysledek + plocha_ + zacatek, vysledek + 2 * plocha_ + zacatek,
                  size_t(kus.po - kus.od + 1), ven);
    }

private:
    const Ramec& f_;
    size_t krok_, plocha_;
    bool minimum_, maximum_;
    // One block for the results and the work rows: a stripe of a large picture takes
    // megabytes, which come as huge pages, few faults for each call.
    std::vector<uint8_t, AlokatorPixelu<uint8_t>> pamet_;
    uint8_t* minima_ = nullptr;
    uint8_t* maxima_ = nullptr;
    uint8_t* radky_ = nullptr;
    Kanal kanal_;
    int32_t od_ = 0;
    int32_t po_ = INT32_MIN;
};

} // namespace

bool nelinearniFiltr(const RadkyOblasti& radky, const Bitmap& zdroj, Bitmap& cil, int typ, int32_t r,
                     const KrokyBehu& kroky, int vlakna)
{
    assert(zdroj.sirka() == cil.sirka() && zdroj.vyska() == cil.vyska());
    const int32_t sirka = cil.sirka();
    const int32_t vyska = cil.vyska();

    if (r < 0) {
        // No neighbour is read: min stays 255 and max 0.
        const TColor barva = typ == 0 ? 0xFFFFFFu : typ == 1 ? 0u : 0x808080u;
        return projdiOblast(radky, sirka, vyska, kroky, [&](int32_t y, int32_t od, int32_t po) {
            std::fill(cil.radek(y) + od, cil.radek(y) + po + 1, barva);
        });
    }

    Ramec f{};
    f.sirka = sirka;
    f.vyska = vyska;
    f.xa = std::max(radky.minX(), 0);
    f.xb = std::min(radky.maxX(), sirka - 1);
    f.ya = std::max(radky.minY(), 0);
    f.yb = std::min(radky.maxY(), vyska - 1);
    f.rx = std::min(r, sirka);
    f.ry = std::min(r, vyska);
    if (radky.empty() || f.xa > f.xb || f.ya > f.yb)
        return projdiOblast(radky, sirka, vyska, kroky, [](int32_t, int32_t, int32_t) {});

    // The results are made a stripe of rows at a time, just before the walk reaches
    // them: the buffers stay small and warm, and a cancel leaves the rest undone. A
    // stripe reads ry rows above and below it again, so it is at least 4·ry rows high.
    // Each thread keeps stripes of its own; a stripe ends with its thread's band.
    const int32_t vyskaPasu = std::min(std::max(128, 4 * f.ry), f.yb - f.ya + 1);
    const bool minimum = typ != 1;
    const bool maximum = typ != 0;
    // A stripe of a large radius is large: the threads' stripes together stay within
    // what one thread's took, or within 256 MiB.
    const int64_t pametPruhu = int64_t(vyskaPasu) * int64_t(f.krok()) * 3 * ((minimum ? 1 : 0) + (maximum ? 1 : 0));
    constexpr int64_t pametVlaken = int64_t(256) << 20;
    vlakna = int(std::clamp<int64_t>(pametVlaken / std::max<int64_t>(pametPruhu, 1), 1, std::max(vlakna, 1)));
    // Made here, so that a failed allocation reaches the caller and not a helper thread.
    std::vector<Pruh> pruhy;
    pruhy.reserve(size_t(vlakna));
    for (int i = 0; i < vlakna; ++i)
        pruhy.emplace_back(f, vyskaPasu, minimum, maximum);
    return projdiOblastVPasech(radky, sirka, vyska, kroky, vlakna, [&](int cast, std::span<const KusRadku> kusy) {
        Pruh* pruh = &pruhy[size_t(cast)];
        const int32_t konec = kusy.back().y;
        for (const KusRadku& k : kusy) {
            if (k.y < pruh->od() || k.y > pruh->po())
                pruh->spocitej(zdroj, k.y, std::min(konec, k.y + vyskaPasu - 1));
            pruh->sloz(k, cil.radek(k.y) + k.od);
        }
    });
}

} // namespace fravo
