#include "operations/filter/clipped_runs.h"
#include "operations/filter/filter_kernels.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace fravo {
namespace {

// The minimum or maximum over a sliding window by van Herk / Gil-Werman: the
// sequence is cut into blocks of the window's length w; within each block a prefix
// G and a suffix H of the running extreme are kept, and any window of length w
// (which spans at most two blocks) is H at its start combined with G at its end. So
// every radius costs three comparisons per value and pass. Rows first, then columns.
struct Minimum {
    static constexpr uint8_t neutralni = 255;
    static uint8_t op(uint8_t a, uint8_t b) { return a < b ? a : b; }
};
struct Maximum {
    static constexpr uint8_t neutralni = 0;
    static uint8_t op(uint8_t a, uint8_t b) { return a > b ? a : b; }
};

struct Ramec {
    int32_t sirka, vyska; // the picture
    int32_t xa, xb;       // the columns of the result
    int32_t ya, yb;       // the rows of the result
    int32_t sa, sb;       // the source rows they read
    int32_t rx, ry;       // the radius, at most the picture's width and height
};

// Work buffers, sized once per filter run and reused by every channel and pass:
// fresh large buffers cost more in page faults than the filter itself.
struct Pracovni {
    std::vector<uint8_t> p, g, h;    // one padded row
    std::vector<uint8_t> radkove, G; // the row results of every source row, their prefixes
};

// The extreme of one channel (the byte at posun) over the square around every
// (x, y) of the frame, into rovina (rows ya..yb, columns xa..xb).
template <class Op>
void extremKanalu(const Bitmap& zdroj, const Ramec& f, int posun, Pracovni& prac, uint8_t* rovina)
{
    const int32_t w = 2 * f.rx + 1;
    const size_t sirkaVysledku = size_t(f.xb - f.xa + 1);
    const int32_t radku = f.sb - f.sa + 1;

    // Along rows, over a padded copy so that every window has the full length.
    const size_t delka = sirkaVysledku + size_t(2 * f.rx);
    prac.p.resize(delka);
    prac.g.resize(delka);
    prac.h.resize(delka);
    prac.radkove.resize(size_t(radku) * sirkaVysledku);
    prac.G.resize(prac.radkove.size());
    std::vector<uint8_t>& p = prac.p;
    std::vector<uint8_t>& g = prac.g;
    std::vector<uint8_t>& h = prac.h;
    std::vector<uint8_t>& radkove = prac.radkove;
    for (int32_t s = f.sa; s <= f.sb; ++s) {
        const TColor* vstup = zdroj.radek(s);
        // p[j] is column xa − r + j; columns outside the picture hold the neutral value.
        const int64_t x0 = int64_t(f.xa) - f.rx;
        const size_t odSloupce = size_t(std::max<int64_t>(0, -x0));
        const size_t poSloupec = size_t(std::min<int64_t>(int64_t(delka), int64_t(f.sirka) - x0));
        std::fill(p.begin(), p.begin() + ptrdiff_t(odSloupce), Op::neutralni);
        for (size_t j = odSloupce; j < poSloupec; ++j)
            p[j] = uint8_t(vstup[x0 + int64_t(j)] >> posun);
        std::fill(p.begin() + ptrdiff_t(std::max(poSloupec, odSloupce)), p.end(), Op::neutralni);
        for (size_t zacatek = 0; zacatek < delka; zacatek += size_t(w)) {
            const size_t konec = std::min(zacatek + size_t(w), delka);
            g[zacatek] = p[zacatek];
            for (size_t j = zacatek + 1; j < konec; ++j)
                g[j] = Op::op(g[j - 1], p[j]);
            h[konec - 1] = p[konec - 1];
            for (size_t j = konec - 1; j > zacatek; --j)
                h[j - 1] = Op::op(h[j], p[j - 1]);
        }
        uint8_t* ven = radkove.data() + size_t(s - f.sa) * sirkaVysledku;
        for (size_t i = 0; i < sirkaVysledku; ++i)
            ven[i] = Op::op(h[i], g[i + size_t(w) - 1]);
    }

    const int32_t wy = 2 * f.ry + 1;
    // Along columns, whole rows at a time, without padding: a window cut by the
    // picture's edge starts at the first row or ends at the last one, which is the
    // start or the end of a block.
    std::vector<uint8_t>& G = prac.G;
    for (int32_t j = 0; j < radku; ++j) {
        const uint8_t* v = radkove.data() + size_t(j) * sirkaVysledku;
        uint8_t* o = G.data() + size_t(j) * sirkaVysledku;
        if (j % wy == 0) {
            std::copy(v, v + sirkaVysledku, o);
            continue;
        }
        const uint8_t* predchozi = o - sirkaVysledku;
        for (size_t i = 0; i < sirkaVysledku; ++i)
            o[i] = Op::op(predchozi[i], v[i]);
    }
    // The suffixes replace the row results in place.
    for (int32_t j = radku - 2; j >= 0; --j) {
        if ((j + 1) % wy == 0)
            continue;
        uint8_t* o = radkove.data() + size_t(j) * sirkaVysledku;
        const uint8_t* dalsi = o + sirkaVysledku;
        for (size_t i = 0; i < sirkaVysledku; ++i)
            o[i] = Op::op(o[i], dalsi[i]);
    }
    const uint8_t* H = radkove.data();
    for (int32_t y = f.ya; y <= f.yb; ++y) {
        const int32_t od = std::max(0, y - f.ry) - f.sa;
        const int32_t po = std::min(f.vyska - 1, y + f.ry) - f.sa;
        const uint8_t* a = H + size_t(od) * sirkaVysledku;
        const uint8_t* b = G.data() + size_t(po) * sirkaVysledku;
        uint8_t* ven = rovina + size_t(y - f.ya) * sirkaVysledku;
        if (od / wy != po / wy)
            for (size_t i = 0; i < sirkaVysledku; ++i)
                ven[i] = Op::op(a[i], b[i]);
        else if (od % wy == 0)
            std::copy(b, b + sirkaVysledku, ven);
        else
            std::copy(a, a + sirkaVysledku, ven);
    }
}

} // namespace

bool nelinearniFiltr(const RadkyOblasti& radky, const Bitmap& zdroj, Bitmap& cil, int typ, int32_t r,
                     const KrokyBehu& kroky)
{
    assert(zdroj.width() == cil.width() && zdroj.height() == cil.height());
    const int32_t sirka = cil.width();
    const int32_t vyska = cil.height();

    if (r < 0) {
        // No neighbour is read: min stays 255 and max 0.
        const TColor barva = typ == 0 ? 0xFFFFFFu : typ == 1 ? 0u : 0x808080u;
        return projdiOrezaneUseky(radky, sirka, vyska, kroky, [&](int32_t y, int32_t od, int32_t po) {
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
    // A window reaching beyond the picture on one axis reads the same pixels as one
    // that just covers it there.
    f.rx = std::min(r, sirka);
    f.ry = std::min(r, vyska);
    f.sa = std::max(0, f.ya - f.ry);
    f.sb = std::min(vyska - 1, f.yb + f.ry);
    if (radky.empty() || f.xa > f.xb || f.ya > f.yb)
        return projdiOrezaneUseky(radky, sirka, vyska, kroky, [](int32_t, int32_t, int32_t) {});

    // The results are made a stripe of rows at a time, just before the walk reaches
    // them: the buffers stay small and warm, and a cancel leaves the rest undone. A
    // stripe reads ry rows above and below it again, so it is at least 4·ry rows high.
    const int32_t vyskaPasu = std::max(128, 4 * f.ry);
    const size_t sirkaVysledku = size_t(f.xb - f.xa + 1);
    const size_t bodu = size_t(std::min(vyskaPasu, f.yb - f.ya + 1)) * sirkaVysledku;
    std::vector<TColor> vysledek(bodu);
    std::vector<uint8_t> minima(typ != 1 ? bodu : 0);
    std::vector<uint8_t> maxima(typ != 0 ? bodu : 0);
    Pracovni prac;
    Ramec pas = f;
    pas.yb = -1; // no stripe yet
    const auto spocitejPas = [&](int32_t y) {
        pas.ya = y;
        pas.yb = std::min(f.yb, y + vyskaPasu - 1);
        pas.sa = std::max(0, pas.ya - f.ry);
        pas.sb = std::min(vyska - 1, pas.yb + f.ry);
        const size_t n = size_t(pas.yb - pas.ya + 1) * sirkaVysledku;
        std::fill(vysledek.begin(), vysledek.begin() + ptrdiff_t(n), TColor(0));
        for (const int posun : {0, 8, 16}) {
            if (typ != 1)
                extremKanalu<Minimum>(zdroj, pas, posun, prac, minima.data());
            if (typ != 0)
                extremKanalu<Maximum>(zdroj, pas, posun, prac, maxima.data());
            const uint8_t* kanal = typ == 0 ? minima.data() : maxima.data();
            if (typ == 0 || typ == 1)
                for (size_t i = 0; i < n; ++i)
                    vysledek[i] |= TColor(kanal[i]) << posun;
            else // Round((min + max)/2), halves up
                for (size_t i = 0; i < n; ++i)
                    vysledek[i] |= TColor((unsigned(minima[i]) + maxima[i] + 1) >> 1) << posun;
        }
    };

    return projdiOrezaneUseky(radky, sirka, vyska, kroky, [&](int32_t y, int32_t od, int32_t po) {
        if (y > pas.yb)
            spocitejPas(y);
        const TColor* radek = vysledek.data() + size_t(y - pas.ya) * sirkaVysledku;
        std::copy(radek + (od - f.xa), radek + (po - f.xa) + 1, cil.radek(y) + od);
    });
}

} // namespace fravo
