// The smoothed geometric workers against plain per-pixel copies of how they computed
// every pixel before their loops were restructured: the results must be the same to
// the bit on any picture, factor, angle and region.
#include "core/bitmap.h"
#include "core/colour.h"
#include "core/geometry.h"
#include "operations/geometry/geometry_kernels.h"
#include "operations/geometry/pixel_rounding.h"
#include "operations/geometry/rotated_pixel_colour.h"
#include "regions/family.h"
#include "regions/free_form.h"
#include "regions/rectangle.h"
#include "regions/region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <vector>

namespace fravo {
namespace {

// ---- The plain smoothed resize, one pixel at a time --------------------------------

struct Prispevky {
    std::vector<int32_t> index;
    std::vector<double> vaha;
};

// The source pixels the box of target position t covers along one axis, and by how much.
Prispevky pokryti(int64_t t, int32_t P, double koef, double d, int32_t n)
{
    Prispevky p;
    const double u = double(P) + double(t - P) / koef;
    const double konec = u + d;
    const int64_t od = std::max<int64_t>(orizni(u), 0);
    const int64_t po = std::min<int64_t>(orizni(konec), int64_t(n) - 1);
    for (int64_t i = od; i <= po; ++i) {
        const double w = std::min(double(i + 1), konec) - std::max(double(i), u);
        if (w != 0) {
            p.index.push_back(int32_t(i));
            p.vaha.push_back(w);
        }
    }
    return p;
}

TColor hladkyPixel(const Bitmap& zdroj, const Prispevky& sloupce, const Prispevky& radky, double A)
{
    int exponent = 0;
    const bool mocninaDvou = std::frexp(A, &exponent) == 0.5;
    double r = 0, g = 0, b = 0;
    for (size_t e = 0; e < sloupce.index.size(); ++e) {
        const double wx = sloupce.vaha[e];
        for (size_t m = 0; m < radky.index.size(); ++m) {
            const double w = wx * radky.vaha[m];
            const TColor c = zdroj.radek(radky.index[m])[sloupce.index[e]];
            r += w * double(c & 0xFFu);
            g += w * double((c >> 8) & 0xFFu);
            b += w * double(c >> 16);
        }
    }
    if (mocninaDvou) {
        r *= 1 / A;
        g *= 1 / A;
        b *= 1 / A;
    } else {
        r /= A;
        g /= A;
        b /= A;
    }
    return slozBarvu(detail::kanalZaokrouhleny(r), detail::kanalZaokrouhleny(g), detail::kanalZaokrouhleny(b));
}

void hladkaZmenaVelikosti(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, double koefX, double koefY)
{
    const double dx = std::max(1 / koefX, 1.0);
    const double dy = std::max(1 / koefY, 1.0);
    for (const RadekOblasti& usek : oblast.radky()) {
        if (usek.y < 0 || usek.y >= cil.vyska())
            continue;
        const Prispevky radky = pokryti(usek.y, oblast.PocY(), koefY, dy, zdroj.vyska());
        for (int32_t x = std::max(usek.x0, 0); x <= std::min(usek.x1, cil.sirka() - 1); ++x)
            cil.radek(usek.y)[x] =
                hladkyPixel(zdroj, pokryti(x, oblast.PocX(), koefX, dx, zdroj.sirka()), radky, dx * dy);
    }
}

// ---- The plain smoothed rotation, one pixel at a time ------------------------------

void hladkeOtoceni(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, double sx, double sy, double uhel)
{
    const auto pixel = [&](int64_t x, int64_t y) {
        return x >= 0 && y >= 0 && x < zdroj.sirka() && y < zdroj.vyska() ? zdroj.radek(int(y))[x] : TColor(0);
    };
    const double c = std::cos(-uhel);
    const double s = std::sin(-uhel);
    for (const RadekOblasti& usek : oblast.radky()) {
        if (usek.y < 0 || usek.y >= cil.vyska())
            continue;
        const double dy = double(usek.y) - sy;
        for (int32_t x = std::max(usek.x0, 0); x <= std::min(usek.x1, cil.sirka() - 1); ++x) {
            const double dx = double(x) - sx;
            const double X = sx + c * dx - s * dy;
            const double Y = sy + s * dx + c * dy;
            const int64_t X0 = detail::zaokrouhliSouradnici(X);
            const int64_t Y0 = detail::zaokrouhliSouradnici(Y);
            TColor& ven = cil.radek(usek.y)[x];
            if (X0 == detail::kMimoObraz || Y0 == detail::kMimoObraz) {
                ven = 0;
                continue;
            }
            Okoli3x3 p;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    p[size_t(i)][size_t(j)] = pixel(X0 - 1 + i, Y0 - 1 + j);
            ven = barvaOtocenehoPixelu(p, X - double(X0), Y - double(Y0), -uhel);
        }
    }
}

// ---- Random cases ---------------------------------------------------------------------

Bitmap nahodnyObraz(std::mt19937& rng, int sirka, int vyska)
{
    Bitmap b(sirka, vyska);
    std::uniform_int_distribution<uint32_t> barva;
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x)
            b.radek(y)[x] = barva(rng);
    return b;
}

// Colours without a top byte, so that the single-precision and polynomial paths, not
// their exact fallbacks, give the pixels: random ones in the upper half, a slow grey
// ramp in the lower, whose weighted sums land near halves all the time.
Bitmap obrazBezHornihoBajtu(std::mt19937& rng, int sirka, int vyska)
{
    Bitmap b(sirka, vyska);
    std::uniform_int_distribution<uint32_t> barva;
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x)
            b.radek(y)[x] = y < vyska / 2 ? barva(rng) & 0xFFFFFFu : 0x010101u * uint32_t((x + y) / 9 % 256);
    return b;
}

// A rectangle around a random part of the picture, often reaching past its edges,
// or a free-form outline of random points around the picture.
std::shared_ptr<TOblast> nahodnaOblast(std::mt19937& rng, TRodina& rodina, int sirka, int vyska, bool volna)
{
    std::uniform_int_distribution<int> x(-4, sirka + 3), y(-4, vyska + 3);
    if (!volna) {
        const int x0 = x(rng), y0 = y(rng);
        const int x1 = std::max(x0 + 1, x(rng)), y1 = std::max(y0 + 1, y(rng));
        const ParametryObdelniku r = parametryObdelniku(x0, y0, x1, y1);
        return TObdelnikova::create(&rodina, r.pulUhloprickaA, r.pulUhloprickaB, r.stredX, r.stredY, r.sklonA,
                                    r.sklonB);
    }
    // A star-shaped outline around a centre, each step to the next point filled in.
    const double cx = x(rng), cy = y(rng);
    std::uniform_real_distribution<double> polomer(2, std::max(sirka, vyska));
    TSeznamBodu body;
    const int vrcholu = 7;
    TBod predchozi{};
    for (int k = 0; k <= vrcholu; ++k) {
        const double a = 2 * M_PI * (k % vrcholu) / vrcholu;
        const double rho = k == vrcholu ? 0 : polomer(rng);
        TBod v{int32_t(std::lround(cx + rho * std::cos(a))), int32_t(std::lround(cy + rho * std::sin(a)))};
        if (k == vrcholu)
            v = body.front();
        if (k > 0) {
            const int kroku = std::max(std::abs(v.X - predchozi.X), std::abs(v.Y - predchozi.Y));
            for (int s = 1; s <= kroku; ++s)
                body.push_back({int32_t(std::lround(predchozi.X + double(v.X - predchozi.X) * s / kroku)),
                                int32_t(std::lround(predchozi.Y + double(v.Y - predchozi.Y) * s / kroku))});
            if (k == vrcholu && !body.empty())
                body.pop_back(); // the outline closes on its first point
        } else {
            body.push_back(v);
        }
        predchozi = v;
    }
    return TVolna::create(&rodina, body);
}

// Random sizes, regions and factors from the list: the resize worker against the plain
// per-pixel resize, onto targets that are sometimes narrower than the region.
template <class Obraz>
void porovnejSPlnouZmenouVelikosti(uint32_t semeno, std::span<const double> koeficienty, int pokusu, int maxStrana,
                                   Obraz&& obraz)
{
    std::mt19937 rng(semeno);
    std::uniform_int_distribution<int> strana(1, maxStrana);
    std::uniform_int_distribution<size_t> koef(0, koeficienty.size() - 1);
    for (int pokus = 0; pokus < pokusu; ++pokus) {
        SCOPED_TRACE(pokus);
        const int sirka = strana(rng), vyska = strana(rng);
        const Bitmap zdroj = obraz(rng, sirka, vyska);
        TRodina rodina(QString(), 0, false);
        const auto puvodni = nahodnaOblast(rng, rodina, sirka, vyska, pokus % 3 == 2);
        const double kx = koeficienty[koef(rng)], ky = koeficienty[koef(rng)];
        const auto oblast = puvodni->newOblastRoztazena(kx, ky, false);
        const int cilSirka = std::max(1, oblast->KoncX() + 1 - (pokus % 2) * 3);
        const int cilVyska = std::max(1, oblast->KoncY() + 1);
        Bitmap ocekavany(cilSirka, cilVyska, 0xABCDEF);
        Bitmap skutecny(cilSirka, cilVyska, 0xABCDEF);
        hladkaZmenaVelikosti(zdroj, ocekavany, *oblast, kx, ky);
        EXPECT_TRUE(detail::roztahnoutPixely(zdroj, skutecny, *oblast, true, kx, ky, nullptr));
        ASSERT_TRUE(skutecny == ocekavany) << sirka << " x " << vyska << ", factors " << kx << ", " << ky;
    }
}

TEST(HladkeTransformace, ResizeGivesThePlainPerPixelResultToTheBit)
{
    const double koeficienty[] = {0.5, 2, 1, 1.0 / 3, 0.37, 2.7, 0.61, 1.5, 4, 0.25, 0.999, 3.3, 1.0 / 128, 8};
    porovnejSPlnouZmenouVelikosti(20261215, koeficienty, 300, 37, nahodnyObraz);
}

// Halving has a path of its own for rows without top bytes; a few pixels with one send
// their rows back to the general sums after the path has written part of them.
TEST(HladkeTransformace, HalvingGivesThePlainPerPixelResultToTheBit)
{
    const double koeficienty[] = {0.5, 0.5, 0.25, 1};
    porovnejSPlnouZmenouVelikosti(20261220, koeficienty, 150, 90, [](std::mt19937& rng, int sirka, int vyska) {
        Bitmap b = obrazBezHornihoBajtu(rng, sirka, vyska);
        for (int y = 0; y < vyska; ++y)
            for (int x = 0; x < sirka; ++x)
                if (rng() % 400 == 0)
                    b.radek(y)[x] |= 0x3F000000u;
        return b;
    });
}

// Factors without whole-number weights on pictures the single-precision path weighs,
// wide enough for its eight columns.
TEST(HladkeTransformace, ResizeWithoutWholeWeightsGivesThePlainPerPixelResultToTheBit)
{
    const double koeficienty[] = {1.5, 2.7, 1.3, 0.999, 0.37, 1.01, 3.3, 0.61, 1.999};
    porovnejSPlnouZmenouVelikosti(20261219, koeficienty, 120, 140, obrazBezHornihoBajtu);
}

// Four rotated pixels at a time against barva pixel by pixel: random positions and
// angles, and positions that put a corner of the square on a cell border or a hair
// away from it, or are no number, where the four-wide path must hand the pixel back.
TEST(HladkeTransformace, FourRotatedPixelsGiveWhatOneByOneGives)
{
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<double> poloha(-0.5, 0.5), uhel(-7, 7);
    std::uniform_int_distribution<uint32_t> barva;
    std::uniform_int_distribution<int> volba(0, 9);
    const double presne[] = {0, M_PI / 2, M_PI, -M_PI / 2, M_PI / 4, 0.3, 1e-12, -3 * M_PI / 4};
    const double posuny[] = {0, 1e-9, -1e-9, 5e-7, -5e-7, 1e-15, 2e-6};
    int vektorove = 0;
    for (int pokus = 0; pokus < 3000; ++pokus) {
        SCOPED_TRACE(pokus);
        const double a = pokus % 5 == 0 ? presne[size_t(pokus / 5) % std::size(presne)] : uhel(rng);
        const OtocenyPixel otoceny(a);
        vektorove += otoceny.vektorove();
        // The offsets of the corners, to put one of them on a border on purpose.
        const double polomer = std::sqrt(0.5);
        OkoliCtyr p;
        double fx[4], fy[4];
        for (size_t k = 0; k < 4; ++k) {
            for (auto& radek : p.p)
                radek[k] = pokus % 2 ? barva(rng) : barva(rng) & 0xFFFFFFu;
            fx[k] = poloha(rng);
            fy[k] = poloha(rng);
            const int v = volba(rng);
            const double roh = (2 * (v % 4) + 1) * M_PI / 4 + a;
            const double posun = posuny[size_t(v) % std::size(posuny)];
            if (v < 3)
                fx[k] = std::clamp(std::copysign(0.5, std::cos(roh)) - polomer * std::cos(roh) + posun, -0.5, 0.5);
            else if (v < 6)
                fy[k] = std::clamp(std::copysign(0.5, std::sin(roh)) - polomer * std::sin(roh) + posun, -0.5, 0.5);
            else if (v == 6)
                fx[k] = pokus % 2 ? 0.5 : -0.5;
            else if (v == 9 && pokus % 7 == 0)
                fy[k] = std::nan("");
        }
        TColor ven[4];
        otoceny.ctyriBarvy(p, fx, fy, ven);
        for (size_t k = 0; k < 4; ++k) {
            Okoli3x3 o;
            for (size_t i = 0; i < 3; ++i)
                for (size_t j = 0; j < 3; ++j)
                    o[i][j] = p.p[i * 3 + j][k];
            ASSERT_EQ(ven[k], barvaOtocenehoPixelu(o, fx[k], fy[k], a))
                << "angle " << a << ", position " << fx[k] << ", " << fy[k];
        }
    }
    // Where the processor has no AVX2 both sides are the same code.
    if (vektorove == 0)
        GTEST_SKIP() << "no four-wide path on this processor";
}

TEST(HladkeTransformace, RotationGivesThePlainPerPixelResultToTheBit)
{
    std::mt19937 rng(20261216);
    std::uniform_int_distribution<int> strana(1, 29);
    std::uniform_real_distribution<double> uhel(-7, 7);
    const double presne[] = {0, M_PI / 2, M_PI, -M_PI / 2, 0.3, 2 * M_PI, 0.0101, -M_PI / 2 - 0.0101};
    for (int pokus = 0; pokus < 200; ++pokus) {
        SCOPED_TRACE(pokus);
        // Now and then a longer row.
        const int sirka = pokus % 100 == 7 ? 700 + strana(rng) : strana(rng), vyska = strana(rng);
        const Bitmap zdroj = nahodnyObraz(rng, sirka, vyska);
        TRodina rodina(QString(), 0, false);
        const auto puvodni = nahodnaOblast(rng, rodina, sirka, vyska, pokus % 3 == 2);
        const double a = pokus % 4 == 0 ? presne[size_t(pokus / 4) % std::size(presne)] : uhel(rng);
        double sx = -1, sy = -1;
        const auto oblast = puvodni->newOblastOtocenaLib(a, sx, sy, false);
        const int cilSirka = std::max(1, oblast->KoncX() + 1 - (pokus % 2) * 3);
        const int cilVyska = std::max(1, oblast->KoncY() + 1);
        Bitmap ocekavany(cilSirka, cilVyska, 0xABCDEF);
        Bitmap skutecny(cilSirka, cilVyska, 0xABCDEF);
        hladkeOtoceni(zdroj, ocekavany, *oblast, sx, sy, a);
        EXPECT_TRUE(detail::otocitLibPixely(zdroj, skutecny, *oblast, true, sx, sy, a, nullptr));
        ASSERT_TRUE(skutecny == ocekavany) << sirka << " x " << vyska << ", angle " << a;
    }
}

// Pictures large enough for the offset regions and their look-up tables, one with rows
// long enough that the pixels waiting to be weighed fill their queue more than once.
TEST(HladkeTransformace, LargeRotationGivesThePlainPerPixelResultToTheBit)
{
    std::mt19937 rng(20261218);
    struct Pripad {
        int sirka, vyska;
        double uhel;
    };
    const Pripad pripady[] = {{4111, 257, 0.3}, {4111, 257, 0.0102}, {301, 251, -2.2}, {301, 251, 0.3}};
    TRodina rodina(QString(), 0, false);
    for (const Pripad& p : pripady) {
        const Bitmap zdroj = obrazBezHornihoBajtu(rng, p.sirka, p.vyska);
        const ParametryObdelniku r = parametryObdelniku(-40, 3, p.sirka + 30, p.vyska - 2);
        const auto puvodni = TObdelnikova::create(&rodina, r.pulUhloprickaA, r.pulUhloprickaB, r.stredX, r.stredY,
                                                  r.sklonA, r.sklonB);
        double sx = -1, sy = -1;
        const auto oblast = puvodni->newOblastOtocenaLib(p.uhel, sx, sy, false);
        const int cilSirka = oblast->KoncX() + 1, cilVyska = oblast->KoncY() + 1;
        Bitmap ocekavany(cilSirka, cilVyska, 0xABCDEF);
        Bitmap skutecny(cilSirka, cilVyska, 0xABCDEF);
        hladkeOtoceni(zdroj, ocekavany, *oblast, sx, sy, p.uhel);
        EXPECT_TRUE(detail::otocitLibPixely(zdroj, skutecny, *oblast, true, sx, sy, p.uhel, nullptr));
        ASSERT_TRUE(skutecny == ocekavany) << p.sirka << " x " << p.vyska << ", angle " << p.uhel;
    }
}

} // namespace
} // namespace fravo
