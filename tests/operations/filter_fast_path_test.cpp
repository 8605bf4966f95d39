// The row kernels of the linear and the minimum / maximum filters against a literal
// per-pixel reading of their definitions, on random pictures and regions: widths
// that leave every remainder of a vector block, pictures tall enough for several
// stripes, regions cut by every edge of the picture and rows of several runs.
#include "operations/filter/filter_kernels.h"
#include "operations/filter/linear_presets.h"
#include "operations/filter/linear_whole_numbers.h"

#include "core/geometry.h"
#include "core/rounding.h"
#include "regions/ellipse.h"
#include "regions/family.h"
#include "regions/free_form.h"
#include "regions/rectangle.h"

#include "filter_reference.h"
#include "support/box_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <memory>
#include <random>
#include <vector>

namespace fravo {
namespace {

using test::obrys;
using test::linearniReference;
using test::nelinearniReference;

Bitmap nahodnyObraz(int w, int h, std::mt19937& g)
{
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.nastavPixel(x, y, TColor(g()) & 0xFFFFFFu);
    return b;
}

struct Oblast {
    const char* popis;
    std::function<std::shared_ptr<TOblast>(TRodina*, int w, int h)> vytvor;
};

const Oblast oblasti[] = {
    {"whole picture",
     [](TRodina* r, int w, int h) {
         const ParametryObdelniku p = parametryObdelniku(0, 0, w - 1, h - 1);
         return std::shared_ptr<TOblast>(
             TObdelnikova::create(r, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA, p.sklonB));
     }},
    {"rectangle over the bottom right corner",
     [](TRodina* r, int w, int h) {
         const ParametryObdelniku p = parametryObdelniku(w / 3, h / 2, w + 4, h + 3);
         return std::shared_ptr<TOblast>(
             TObdelnikova::create(r, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA, p.sklonB));
     }},
    {"tilted ellipse over the left edge",
     [](TRodina* r, int w, int h) {
         return std::shared_ptr<TOblast>(TElypticka::create(r, 1.5, h / 2.0, w * 0.6 + 2, h * 0.35 + 1, 0.4));
     }},
    // A notch from the top makes rows of two runs; the outline leaves the picture at
    // the top, the left and the right.
    {"free form with a notch, partly outside",
     [](TRodina* r, int w, int h) {
         return std::shared_ptr<TOblast>(TVolna::create(
             r, obrys({{-4, -3}, {w / 2, h / 2}, {w + 5, -2}, {w + 2, h - 2}, {w / 3, h + 1}, {-3, h / 2}})));
     }},
};

struct Velikost {
    int w, h;
};

// 1 and 2 pixel pictures have no interior at all; 37 and 70 leave partial blocks of
// either vector width; 300 rows span three stripes of the extreme filter.
const Velikost velikosti[] = {{1, 1}, {2, 5}, {6, 3}, {37, 9}, {70, 23}, {41, 300}};

const KrokyBehu vsechnyKroky = [](int64_t n, bool& zruseno) {
    zruseno = false;
    return n;
};

using Reference = std::function<TColor(const Bitmap&, int x, int y)>;
using Jadro = std::function<bool(const RadkyOblasti&, const Bitmap&, Bitmap&, const KrokyBehu&)>;

// Runs jadro on every region and size; each point of the region inside the picture
// must hold the reference and every other pixel its old colour.
void porovnej(const Jadro& jadro, const Reference& reference, uint32_t seminko)
{
    std::mt19937 g(seminko);
    TRodina rodina(QStringLiteral("Test"), 0, false);
    for (const Velikost& v : velikosti)
        for (const Oblast& o : oblasti) {
            SCOPED_TRACE(testing::Message() << o.popis << ", " << v.w << " x " << v.h);
            const Bitmap zdroj = nahodnyObraz(v.w, v.h, g);
            const Bitmap predtim = nahodnyObraz(v.w, v.h, g);
            const auto oblast = o.vytvor(&rodina, v.w, v.h);
            Bitmap cil = predtim;
            EXPECT_TRUE(jadro(oblast->radky(), zdroj, cil, vsechnyKroky));
            Bitmap cekam = predtim;
            for (int y = 0; y < v.h; ++y)
                for (int x = 0; x < v.w; ++x)
                    if (oblast->radky().obsahuje(x, y))
                        cekam.nastavPixel(x, y, reference(zdroj, x, y));
            int chyb = 0;
            for (int y = 0; y < v.h; ++y)
                for (int x = 0; x < v.w; ++x)
                    if (cil.pixel(x, y) != cekam.pixel(x, y) && ++chyb <= 3)
                        ADD_FAILURE() << "at (" << x << ", " << y << "): " << std::hex << cil.pixel(x, y)
                                      << " instead of " << cekam.pixel(x, y);
            EXPECT_EQ(chyb, 0);
        }
}

TMatice nahodnaMatice(std::mt19937& g, double rozsah, double podilNul)
{
    std::uniform_real_distribution<double> d(-rozsah, rozsah);
    std::uniform_real_distribution<double> u(0, 1);
    TMatice m{};
    for (double& v : m)
        v = u(g) < podilNul ? 0.0 : d(g);
    return m;
}

TEST(FilterFastPath, LinearFilterEqualsItsDefinition)
{
    std::mt19937 g(7);
    struct Pripad {
        const char* popis;
        TMatice matice;
    };
    std::vector<Pripad> pripady = {
        {"small weights, results near the middle", nahodnaMatice(g, 0.08, 0.0)},
        {"weights that clip both ways", nahodnaMatice(g, 1.5, 0.0)},
        {"mostly zero weights", nahodnaMatice(g, 1.0, 0.7)},
        // Sums reach ±infinity and then NaN (∞ − ∞), which must come out as 0.
        {"overflowing weights", [] {
             TMatice m{};
             for (size_t i = 0; i < m.size(); ++i)
                 m[i] = i % 2 ? 1e308 : -1e308;
             return m;
         }()},
    };
    for (const PredvolbaFiltru& p : predvolbyFiltru())
        pripady.push_back({p.nazev, p.matice()});
    // Whole numbers over a power of two take the whole-number interior: random ones
    // near the middle, ones that clip both ways, and the largest it takes.
    const auto dyadicka = [&](int e, int32_t rozsah, double podilNul) {
        std::uniform_int_distribution<int32_t> q(-rozsah, rozsah);
        std::uniform_real_distribution<double> u(0, 1);
        TMatice m{};
        for (double& v : m)
            v = u(g) < podilNul ? 0.0 : std::ldexp(double(q(g)), -e);
        return m;
    };
    pripady.push_back({"eighths, results near the middle", dyadicka(3, 2, 0.3)});
    pripady.push_back({"whole numbers that clip both ways", dyadicka(0, 3, 0.5)});
    pripady.push_back({"2^-30 steps", dyadicka(30, 1 << 15, 0.0)});
    pripady.push_back({"the largest whole numbers, both signs", [] {
                           TMatice m{};
                           for (size_t i = 0; i < m.size(); ++i)
                               m[i] = i % 3 == 0 ? 32768.0 : i % 3 == 1 ? -32768.0 : 0.0;
                           return m;
                       }()});
    uint32_t seminko = 1;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        const TMatice m = p.matice;
        porovnej([&](const RadkyOblasti& r, const Bitmap& z, Bitmap& c,
                     const KrokyBehu& k) { return linearniFiltr(r, z, c, m, k); },
                 [&](const Bitmap& b, int x, int y) { return linearniReference(b, x, y, m); }, seminko++);
    }
}

// Which matrices the whole-number interior takes: every weight a whole number over
// one power of two up to 2^30, none beyond 2^15 in size, none infinite.
TEST(FilterFastPath, WholeNumberWeightsAreFoundExactly)
{
    struct Pripad {
        const char* popis;
        double vaha; // at the centre; the rest are zero but for a 1/8 in the corner
        std::optional<int> e;
        int32_t q;
    };
    const Pripad pripady[] = {
        {"a whole number", 3.0, 0, 24},
        {"a half", -0.5, 1, -4},
        {"a sixteenth of 4", 0.25, 2, 2},
        {"2^-15", std::ldexp(1.0, -15), 15, 1},
        {"2^-19, the corner's weight then beyond 2^15", std::ldexp(1.0, -19), std::nullopt, 0},
        {"a ninth", 1.0 / 9, std::nullopt, 0},
        {"2^12 in eighths", 4096.0, 0, 32768},
        {"just beyond 2^15 in eighths", 4096.125, std::nullopt, 0},
        {"infinity", std::numeric_limits<double>::infinity(), std::nullopt, 0},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), std::nullopt, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        double vaha[5][5] = {};
        vaha[0][0] = 0.125;
        vaha[2][2] = p.vaha;
        const std::optional<CeleVahy> w = celeVahy(vaha);
        ASSERT_EQ(w.has_value(), p.e.has_value());
        if (!w)
            continue;
        EXPECT_EQ(w->e, std::max(*p.e, 3));
        ASSERT_EQ(w->cleny.size(), 2u);
        EXPECT_EQ(w->cleny[0].q, int32_t(1) << (w->e - 3));
        EXPECT_EQ(w->cleny[1].dy, 2);
        EXPECT_EQ(w->cleny[1].dx, 2);
        EXPECT_EQ(w->cleny[1].q, p.q);
    }
    // Every preset but the plain low-pass (ninths) takes it.
    for (const PredvolbaFiltru& p : predvolbyFiltru()) {
        const TMatice m = p.matice();
        double vaha[5][5];
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                vaha[dy + 2][dx + 2] = m[size_t(indexMatice(dx, dy))];
        EXPECT_EQ(celeVahy(vaha).has_value(), p.nazev != std::string("Dolní propust")) << p.nazev;
    }
}

TEST(FilterFastPath, ExtremeFilterEqualsItsDefinition)
{
    uint32_t seminko = 100;
    for (const int typ : {0, 1, 2})
        for (const int r : {0, 1, 2, 10}) {
            SCOPED_TRACE(testing::Message() << "typ " << typ << ", radius " << r);
            porovnej([&](const RadkyOblasti& radky, const Bitmap& z, Bitmap& c,
                         const KrokyBehu& k) { return nelinearniFiltr(radky, z, c, typ, r, k); },
                     [&](const Bitmap& b, int x, int y) { return nelinearniReference(b, x, y, typ, r); }, seminko++);
        }
}

// A cancel after n steps: the first n points of the walk are done, the rest keep
// their colours, and the kernel reports the cancel. n falls inside a run, at a run's
// end and in the third stripe of the extreme filter.
TEST(FilterFastPath, ACancelStopsAfterTheGrantedSteps)
{
    std::mt19937 g(3);
    const int w = 45, h = 290;
    const Bitmap zdroj = nahodnyObraz(w, h, g);
    const Bitmap predtim = nahodnyObraz(w, h, g);
    TRodina rodina(QStringLiteral("Test"), 0, false);
    const auto oblast = oblasti[3].vytvor(&rodina, w, h);
    const RadkyOblasti& radky = oblast->radky();
    const TMatice m = predvolbyFiltru()[8].matice();
    struct Filtr {
        const char* popis;
        Jadro jadro;
        Reference reference;
    };
    const Filtr filtry[] = {
        {"linear", [&](const RadkyOblasti& r, const Bitmap& z, Bitmap& c,
                       const KrokyBehu& k) { return linearniFiltr(r, z, c, m, k); },
         [&](const Bitmap& b, int x, int y) { return linearniReference(b, x, y, m); }},
        {"maximum", [](const RadkyOblasti& r, const Bitmap& z, Bitmap& c,
                       const KrokyBehu& k) { return nelinearniFiltr(r, z, c, 1, 3, k); },
         [](const Bitmap& b, int x, int y) { return nelinearniReference(b, x, y, 1, 3); }},
    };
    const int64_t vRadku = radky.seznam()[0].x1 - radky.seznam()[0].x0 + 1;
    for (const Filtr& f : filtry)
        for (const int64_t n : {int64_t(1), vRadku, vRadku + 2, radky.pocetPixelu() * 4 / 5}) {
            SCOPED_TRACE(testing::Message() << f.popis << ", " << n << " steps");
            int64_t zbyva = n;
            const KrokyBehu kroky = [&](int64_t pocet, bool& zruseno) {
                const int64_t dano = std::min(pocet, zbyva);
                zbyva -= dano;
                zruseno = zbyva == 0;
                return dano;
            };
            Bitmap cil = predtim;
            EXPECT_FALSE(f.jadro(radky, zdroj, cil, kroky));
            Bitmap cekam = predtim;
            int64_t hotovo = 0;
            for (const RadekOblasti& r : radky)
                for (int x = r.x0; x <= r.x1 && hotovo < n; ++x, ++hotovo)
                    if (x >= 0 && x < w && r.y >= 0 && r.y < h)
                        cekam.nastavPixel(x, r.y, f.reference(zdroj, x, r.y));
            EXPECT_TRUE(cil == cekam);
        }
}

} // namespace
} // namespace fravo
