// The filters and the geometric transforms share a region's pixels among threads in
// row bands, each thread with scratch rows of its own. Whatever the number of threads,
// the picture must come out byte for byte as one thread makes it, also when the user
// cancels in the middle of a batch; and the window must count the same steps.
#include "operations/edges/canny_edges.h"
#include "operations/edges/canny_trace.h"
#include "operations/filter/filter_kernels.h"
#include "operations/filter/linear_presets.h"
#include "operations/geometry/geometry_kernels.h"

#include "core/geometry.h"
#include "core/silent_interaction.h"
#include "regions/family.h"
#include "regions/free_form.h"
#include "regions/rectangle.h"
#include "support/box_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <deque>
#include <random>

namespace fravo {
namespace {

using test::obrys;

// Larger than one batch of the walk (2^20 pixels), odd both ways.
constexpr int sirka = 1031;
constexpr int vyska = 1037;

Bitmap nahodnyObraz(int w, int h, std::mt19937& g)
{
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.radek(y)[x] = TColor(g()) & 0xFFFFFFu;
    return b;
}

std::shared_ptr<TOblast> obdelnik(TRodina* r, int x0, int y0, int x1, int y1)
{
    const ParametryObdelniku p = parametryObdelniku(x0, y0, x1, y1);
    return std::shared_ptr<TOblast>(
        TObdelnikova::create(r, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA, p.sklonB));
}

struct Oblast {
    const char* popis;
    std::function<std::shared_ptr<TOblast>(TRodina*)> vytvor;
};

const Oblast oblasti[] = {
    {"whole picture", [](TRodina* r) { return obdelnik(r, 0, 0, sirka - 1, vyska - 1); }},
    {"rectangle over the bottom right corner",
     [](TRodina* r) { return obdelnik(r, sirka / 3, vyska / 2, sirka + 40, vyska + 30); }},
    // A notch from the top makes rows of two runs; the outline leaves the picture at
    // the top, the left and the right.
    {"free form with a notch, partly outside",
     [](TRodina* r) {
         return std::shared_ptr<TOblast>(TVolna::create(r,
                                                        obrys({{-40, -30},
                                                               {sirka / 2, vyska / 2},
                                                               {sirka + 50, -20},
                                                               {sirka + 20, vyska - 20},
                                                               {sirka / 3, vyska + 10},
                                                               {-30, vyska / 2}})));
     }},
};

KrokyBehu krokyOkna(SilentProgress& okno)
{
    return [&okno](int64_t n, bool& zruseno) { return TFormMessageProgress::steps(&okno, n, zruseno); };
}

// One pixel operation on the region: reads zdroj, writes the region's points of cil.
struct Prace {
    const char* popis;
    std::function<bool(const TOblast&, const Bitmap& zdroj, Bitmap& cil, SilentProgress& okno, int vlakna)> spust;
    // The geometric transforms also read a source of another size.
    bool jinyZdroj = false;
    bool zrusitelna = true;
};

const TMatice zaostreni = predvolbyFiltru()[8].matice();

const Prace prace[] = {
    {"gradient convolution",
     [](const TOblast& o, const Bitmap& z, Bitmap& c, SilentProgress& okno, int v) {
         return gradientKonvoluce(o.radky(), z, c, krokyOkna(okno), v);
     }},
    {"linear filter",
     [](const TOblast& o, const Bitmap& z, Bitmap& c, SilentProgress& okno, int v) {
         return linearniFiltr(o.radky(), z, c, zaostreni, krokyOkna(okno), v);
     }},
    {"minimum of radius 1",
     [](const TOblast& o, const Bitmap& z, Bitmap& c, SilentProgress& okno, int v) {
         return nelinearniFiltr(o.radky(), z, c, 0, 1, krokyOkna(okno), v);
     }},
    // Stripes of 160 rows, cut by the bands.
    {"mid-range of radius 40",
     [](const TOblast& o, const Bitmap& z, Bitmap& c, SilentProgress& okno, int v) {
         return nelinearniFiltr(o.radky(), z, c, 2, 40, krokyOkna(okno), v);
     }},
    {"sharp resize",
     [](const TOblast& o, const Bitmap& z, Bitmap& c, SilentProgress& okno, int v) {
         return detail::roztahnoutPixely(z, c, o, false, 1.7, 1.3, &okno, v);
     },
     true},
    {"smooth enlargement",
     [](const TOblast& o, const Bitmap& z, Bitmap& c, SilentProgress& okno, int v) {
         return detail::roztahnoutPixely(z, c, o, true, 1.7, 1.3, &okno, v);
     },
     true},
    {"smooth reduction",
     [](const TOblast& o, const Bitmap& z, Bitmap& c, SilentProgress& okno, int v) {
         return detail::roztahnoutPixely(z, c, o, true, 0.45, 0.6, &okno, v);
     },
     true},
    {"sharp rotation",
     [](const TOblast& o, const Bitmap& z, Bitmap& c, SilentProgress& okno, int v) {
         return detail::otocitLibPixely(z, c, o, false, 400.5, 300.0, 0.3, &okno, v);
     },
     true},
    {"smooth rotation",
     [](const TOblast& o, const Bitmap& z, Bitmap& c, SilentProgress& okno, int v) {
         return detail::otocitLibPixely(z, c, o, true, 400.5, 300.0, 0.3, &okno, v);
     },
     true},
    {"shift",
     [](const TOblast& o, const Bitmap& z, Bitmap& c, SilentProgress& okno, int v) {
         return detail::posunoutPixely(z, c, o, 13, -7, &okno, v);
     },
     true},
    {"flip about a horizontal axis",
     [](const TOblast& o, const Bitmap& z, Bitmap& c, SilentProgress& okno, int v) {
         return detail::preklopitPixely(z, c, o, true, &okno, v);
     },
     true},
    // Never stops on a cancel.
    {"left-right mirror",
     [](const TOblast& o, const Bitmap& z, Bitmap& c, SilentProgress& okno, int v) {
         return detail::preklopitPixely(z, c, o, false, &okno, v);
     },
     true, false},
};

struct Vysledek {
    Bitmap cil;
    bool dokonceno;
    int64_t kroku;
};

// The window closes at step zavritPri (0: never).
Vysledek spust(const Prace& p, const TOblast& o, const Bitmap& zdroj, const Bitmap& predtim, int vlakna,
               int64_t zavritPri)
{
    Bitmap cil = predtim;
    SilentProgress okno;
    okno.zavriPriKroku(zavritPri);
    const bool dokonceno = p.spust(o, zdroj, cil, okno, vlakna);
    return {std::move(cil), dokonceno, okno.pocetKroku()};
}

TEST(PixelWorkBands, EveryThreadCountAndEveryCancelGiveTheOneThreadPicture)
{
    std::mt19937 g(19);
    const Bitmap predtim = nahodnyObraz(sirka, vyska, g);
    const Bitmap stejnyZdroj = nahodnyObraz(sirka, vyska, g);
    const Bitmap jinyZdroj = nahodnyObraz(sirka * 2 / 3, vyska * 3 / 4, g);
    TRodina rodina(QStringLiteral("Test"), 0, false);
    for (const Oblast& o : oblasti) {
        const std::shared_ptr<TOblast> oblast = o.vytvor(&rodina);
        const int64_t bodu = oblast->radky().pocetPixelu();
        for (const Prace& p : prace) {
            SCOPED_TRACE(testing::Message() << p.popis << ", " << o.popis);
            const Bitmap& zdroj = p.jinyZdroj ? jinyZdroj : stejnyZdroj;
            const Vysledek jedno = spust(p, *oblast, zdroj, predtim, 1, 0);
            ASSERT_TRUE(jedno.dokonceno);
            EXPECT_EQ(jedno.kroku, bodu);
            EXPECT_FALSE(jedno.cil == predtim) << "the work changed nothing";
            for (const int vlakna : {2, 3, 8}) {
                const Vysledek vice = spust(p, *oblast, zdroj, predtim, vlakna, 0);
                EXPECT_TRUE(vice.dokonceno);
                EXPECT_EQ(vice.kroku, bodu);
                EXPECT_TRUE(vice.cil == jedno.cil) << vlakna << " threads";
            }
            // Early, in the second batch where the region fills one, one step before the end.
            for (const int64_t pri : {int64_t(5), (int64_t(1) << 20) + 12345, bodu - 1}) {
                if (pri >= bodu)
                    continue;
                const Vysledek zruseno = spust(p, *oblast, zdroj, predtim, 1, pri);
                const Vysledek zrusenoVeDvou = spust(p, *oblast, zdroj, predtim, 2, pri);
                EXPECT_EQ(zrusenoVeDvou.dokonceno, zruseno.dokonceno) << "closed at step " << pri;
                EXPECT_EQ(zrusenoVeDvou.kroku, zruseno.kroku) << "closed at step " << pri;
                EXPECT_TRUE(zrusenoVeDvou.cil == zruseno.cil) << "closed at step " << pri;
                EXPECT_EQ(zruseno.dokonceno, !p.zrusitelna);
                if (p.zrusitelna)
                    EXPECT_EQ(zruseno.kroku, pri);
                else
                    EXPECT_TRUE(zruseno.cil == jedno.cil);
            }
        }
    }
}

struct Hrany {
    std::vector<uint8_t> znacky;
    bool dokonceno;
    int64_t kroku;
};

Hrany canny(const Bitmap& obraz, const TOblast& o, int vlakna, int64_t zavritPri)
{
    SilentDoubleProgress okno;
    okno.zavriPriKroku(zavritPri);
    HranyCanny h;
    const bool dokonceno = cannyHrany(obraz, o.radky(), false, int32_t(o.pocetBodu()), {20, 50, 1.2}, &okno, h, vlakna);
    const uint8_t* z = h.data();
    const size_t n = h.prazdne() ? 0 : h.radkovyKrok() * size_t(h.y1() - h.y0() + 3);
    return {std::vector<uint8_t>(z, z + n), dokonceno, okno.pocetKroku()};
}

// The smoothing, the gradient and the suppression go in row bands; the trace after
// them reads their marks in order.
TEST(PixelWorkBands, CannyMarksAndStepsDoNotDependOnTheThreads)
{
    std::mt19937 g(23);
    const Bitmap obraz = nahodnyObraz(sirka, vyska, g);
    TRodina rodina(QStringLiteral("Test"), 0, false);
    for (const Oblast& o : oblasti) {
        SCOPED_TRACE(o.popis);
        const std::shared_ptr<TOblast> oblast = o.vytvor(&rodina);
        const int64_t bodu = oblast->radky().pocetPixelu();
        const Hrany jedno = canny(obraz, *oblast, 1, 0);
        ASSERT_TRUE(jedno.dokonceno);
        ASSERT_TRUE(std::any_of(jedno.znacky.begin(), jedno.znacky.end(),
                                [](uint8_t z) { return (z & HranyCanny::hrana) != 0; }));
        for (const int vlakna : {2, 3, 8}) {
            const Hrany vice = canny(obraz, *oblast, vlakna, 0);
            EXPECT_TRUE(vice.dokonceno);
            EXPECT_EQ(vice.kroku, jedno.kroku);
            EXPECT_TRUE(vice.znacky == jedno.znacky) << vlakna << " threads";
        }
        // In the smoothing, in the gradient's second batch, in the suppression, in the
        // hysteresis's fence round and in its trace round.
        for (const int64_t pri :
             {int64_t(5), bodu + (int64_t(1) << 20) + 7, 2 * bodu + bodu / 2, 3 * bodu + 11, 4 * bodu + bodu / 2}) {
            const Hrany zruseno = canny(obraz, *oblast, 1, pri);
            const Hrany zrusenoVeDvou = canny(obraz, *oblast, 2, pri);
            EXPECT_FALSE(zruseno.dokonceno) << "closed at step " << pri;
            EXPECT_FALSE(zrusenoVeDvou.dokonceno) << "closed at step " << pri;
            EXPECT_EQ(zrusenoVeDvou.kroku, zruseno.kroku) << "closed at step " << pri;
        }
    }
}

// The trace's marks from the definition: from every silny point in row order, a
// breadth-first walk over 8-neighbours with bod and slaby.
std::vector<uint8_t> stopaPoJednom(const HranyCanny& h)
{
    std::vector<uint8_t> z(h.data(), h.data() + h.radkovyKrok() * size_t(h.y1() - h.y0() + 3));
    std::deque<std::pair<int, int>> fronta;
    const auto znacka = [&](int x, int y) -> uint8_t& { return z[h.index(x, y)]; };
    for (int y = h.y0(); y <= h.y1(); ++y)
        for (int x = h.x0(); x <= h.x1(); ++x) {
            if ((znacka(x, y) & (HranyCanny::silny | HranyCanny::hrana)) != HranyCanny::silny)
                continue;
            znacka(x, y) |= HranyCanny::hrana;
            fronta.emplace_back(x, y);
            while (!fronta.empty()) {
                const auto [px, py] = fronta.front();
                fronta.pop_front();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        uint8_t& q = znacka(px + dx, py + dy);
                        if ((q & HranyCanny::bod) && (q & HranyCanny::slaby) && !(q & HranyCanny::hrana)) {
                            q |= HranyCanny::hrana;
                            fronta.emplace_back(px + dx, py + dy);
                        }
                    }
            }
        }
    return z;
}

// Every band traces from its own strong points; what an edge reaches across a band's
// border must still be found, however often the edge crosses back and forth.
TEST(PixelWorkBands, HysteresisFindsTheOneThreadEdgesAcrossEveryBandBorder)
{
    constexpr int32_t x0 = 7, y0 = 3, x1 = 7 + 60, y1 = 3 + 96;
    constexpr uint8_t slaby = HranyCanny::bod | HranyCanny::slaby;
    struct Pripad {
        const char* popis;
        std::function<void(HranyCanny&)> znac;
    };
    const Pripad pripady[] = {
        // Columns of weak points joined alternately at the bottom and the top, so the one
        // edge runs through every band border many times; its only strong point is at
        // its far end, in the last column. A twin serpentine beside it has no strong point.
        {"serpentine seeded at its far end",
         [&](HranyCanny& h) {
             for (int32_t x = x0 + 1; x <= x1 - 1; x += 2) {
                 const bool vlevo = x < x0 + 30;
                 for (int32_t y = y0; y <= y1; ++y)
                     h.data()[h.index(x, y)] = slaby;
                 const int32_t spoj = ((x - x0) / 2) % 2 == 0 ? y0 : y1;
                 if (x + 2 <= x1 - 1 && (x + 2 < x0 + 30) == vlevo)
                     h.data()[h.index(x + 1, spoj)] = slaby;
             }
             h.data()[h.index(x0 + 29, y1)] |= HranyCanny::silny;
         }},
        // Dense enough for weak clusters to span several bands; some strong points
        // are not weak, and some weak marks lie outside the region and block.
        {"random clusters",
         [&](HranyCanny& h) {
             std::mt19937 g(29);
             for (int32_t y = y0; y <= y1; ++y)
                 for (int32_t x = x0; x <= x1; ++x) {
                     const unsigned r = g() % 100;
                     uint8_t& z = h.data()[h.index(x, y)];
                     z = r < 50 ? slaby : r < 52 ? uint8_t(HranyCanny::slaby) : uint8_t(HranyCanny::bod);
                     if ((z & HranyCanny::bod) && g() % 300 == 0)
                         z |= HranyCanny::silny;
                 }
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        HranyCanny vzor;
        vzor.nastav(x0, y0, x1, y1);
        p.znac(vzor);
        const std::vector<uint8_t> ocekavane = stopaPoJednom(vzor);
        ASSERT_GT(std::count_if(ocekavane.begin(), ocekavane.end(),
                                [](uint8_t z) { return (z & HranyCanny::hrana) != 0; }),
                  200);
        for (const int vlakna : {1, 2, 3, 8}) {
            HranyCanny h = vzor;
            PasovaVlakna pasy(vlakna);
            sledujHrany(h, pasy);
            EXPECT_TRUE(std::equal(ocekavane.begin(), ocekavane.end(), h.data())) << vlakna << " threads";
        }
    }
}

} // namespace
} // namespace fravo
