// The filters and the geometric transforms share a region's pixels among threads in
// row bands, each thread with scratch rows of its own. Whatever the number of threads,
// the picture must come out byte for byte as one thread makes it, also when the user
// cancels in the middle of a batch; and the window must count the same steps.
#include "operations/edges/canny_edges.h"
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
        // In the smoothing, in the gradient's second batch, in the suppression.
        for (const int64_t pri : {int64_t(5), bodu + (int64_t(1) << 20) + 7, 2 * bodu + bodu / 2}) {
            const Hrany zruseno = canny(obraz, *oblast, 1, pri);
            const Hrany zrusenoVeDvou = canny(obraz, *oblast, 2, pri);
            EXPECT_FALSE(zruseno.dokonceno) << "closed at step " << pri;
            EXPECT_FALSE(zrusenoVeDvou.dokonceno) << "closed at step " << pri;
            EXPECT_EQ(zrusenoVeDvou.kroku, zruseno.kroku) << "closed at step " << pri;
        }
    }
}

} // namespace
} // namespace fravo
