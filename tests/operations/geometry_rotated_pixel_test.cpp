#include "core/colour.h"
#include "core/constants.h"
#include "core/rounding.h"
#include "operations/geometry/rotated_pixel_colour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace fravo {
namespace {

// p[i + 1][j + 1] is the pixel i columns and j rows from the centre.
Okoli3x3 okoli(TColor stred, TColor okraj)
{
    Okoli3x3 p;
    for (auto& sloupec : p)
        sloupec.fill(okraj);
    p[1][1] = stred;
    return p;
}

TColor sedy(int v) { return slozBarvu(v, v, v); }

TEST(BarvaOtocenehoPixelu, HandComputedCases)
{
    struct Case {
        std::string popis;
        Okoli3x3 p;
        double fx, fy, a;
        TColor ocekavana;
    };
    Okoli3x3 ruzne;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            ruzne[size_t(i)][size_t(j)] = slozBarvu(20 * i + 1, 30 * j + 2, 10 * (i + j) + 3);
    // A square shifted by (0.2, −0.1): it reaches into the cells right (1, 0), above
    // (0, −1) and above right (1, −1). The corner cell gets its exact share 0.2 · 0.1;
    // the edge cells get the triangle the crossing points cut off at the corner plus
    // the corner term: 0.01 + 0.2 · 0.9 / 2 to the right and 0.01 + 0.1 · 0.8 / 2 above.
    Okoli3x3 posunuty = okoli(0, 0);
    posunuty[2][1] = slozBarvu(200, 0, 0);
    posunuty[1][0] = slozBarvu(0, 100, 0);
    posunuty[2][0] = slozBarvu(0, 0, 255);

    const std::vector<Case> cases = {
        {"no turn and no shift: the centre pixel", ruzne, 0, 0, 0, ruzne[1][1]},
        {"a half turn with a shift of rounding noise: the centre pixel", ruzne, 1e-16, -1e-16, GpiD, ruzne[1][1]},
        {"a quarter turn: the centre pixel", ruzne, 0, 0, -GpiD / 2, ruzne[1][1]},
        {"a uniform neighbourhood keeps its colour", okoli(sedy(77), sedy(77)), 0.2, -0.3, GpiD / 4, sedy(77)},
        // The diamond pokes 0.2071 beyond each side: four triangles of 0.0429, 0.1716
        // of white in all, 43.75 → 44.
        {"an eighth turn: four corners outside the centre", okoli(0, 0xFFFFFF), 0, 0, GpiD / 4, sedy(44)},
        {"the same seen from a white centre", okoli(0xFFFFFF, 0), 0, 0, GpiD / 4, sedy(211)},
        // R 0.10 · 200 = 20, G 0.05 · 100 = 5, B 0.02 · 255 = 5.1.
        {"a shifted square", posunuty, 0.2, -0.1, 0, slozBarvu(20, 5, 5)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.popis);
        EXPECT_EQ(barvaOtocenehoPixelu(k.p, k.fx, k.fy, k.a), k.ocekavana);
        EXPECT_EQ(OtocenyPixel(k.a).barva(k.p, k.fx, k.fy), k.ocekavana);
    }
}

// The area of the unit square centred at the origin and turned by a that lies
// outside the cell [−0.5, 0.5]²: four equal corner triangles (0 < a < π/2).
double plochaMimoStred(double a)
{
    // One corner of the turned square, at angle π/4 + a, beyond the side x = 0.5:
    // a right triangle whose legs meet there at its 90° corner.
    const double r = std::sqrt(0.5);
    const double cx = r * std::cos(GpiD / 4 + a - GpiD / 2); // the corner nearest +x
    const double cy = r * std::sin(GpiD / 4 + a - GpiD / 2);
    const double presah = cx - 0.5;
    if (presah <= 0)
        return 0;
    // Legs along the square's edges, at angles a and a + π/2, from the corner back to x = 0.5.
    const double noha1 = presah / std::cos(a);
    const double noha2 = presah / std::sin(a);
    (void)cy;
    return 4 * noha1 * noha2 / 2;
}

TEST(BarvaOtocenehoPixelu, ACentredSquareWeighsItsNeighboursByTheAreaOutsideTheCentre)
{
    for (const double a : {0.05, 0.2, 0.5, GpiD / 4, 1.0, 1.4}) {
        SCOPED_TRACE(a);
        const double S = plochaMimoStred(a);
        const TColor v = barvaOtocenehoPixelu(okoli(0, 0xFFFFFF), 0, 0, a);
        EXPECT_NEAR(double(v & 0xFF), 255 * S, 0.5 + 1e-9);
        EXPECT_EQ(v, sedy(int(v & 0xFF))) << "all channels alike";
    }
}

// The weighting written out plainly, one cell at a time over every crossing point, as
// a reference for the worker's version (corners snapped onto borders alike).
TColor barvaPrimo(const Okoli3x3& p, double fx, double fy, double a)
{
    struct B {
        double x, y;
    };
    const auto prichyt = [](double v) { return std::fabs(std::fabs(v) - 0.5) <= 1e-9 ? std::copysign(0.5, v) : v; };
    std::vector<B> c;
    for (int k = 0; k < 4; ++k) {
        const double u = (2 * k + 1) * GpiD / 4 + a;
        c.push_back({prichyt(fx + std::sqrt(0.5) * std::cos(u)), prichyt(fy + std::sqrt(0.5) * std::sin(u))});
    }
    const auto mezi = [](double t, double u, double v) { return (u <= t && t <= v) || (v <= t && t <= u); };
    std::vector<B> body;
    for (int k = 0; k < 4; ++k) {
        const B& u = c[size_t(k)];
        const B& v = c[size_t((k + 1) % 4)];
        const double A = v.y - u.y, Bb = u.x - v.x, C = -u.x * A - u.y * Bb;
        if (A != 0)
            for (const double t : {-0.5, 0.5})
                if (mezi(t, u.y, v.y))
                    body.push_back({-(t * Bb + C) / A, t});
        if (Bb != 0)
            for (const double t : {-0.5, 0.5})
                if (mezi(t, u.x, v.x))
                    body.push_back({t, -(t * A + C) / Bb});
    }
    double s[3] = {0, 0, 0}, S = 0;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            if (i == 0 && j == 0)
                continue;
            std::vector<B> L;
            for (const B& b : body) {
                const bool uvnitr = b.x >= i - 0.5 && b.x <= i + 0.5 && b.y >= j - 0.5 && b.y <= j + 0.5;
                bool uzJe = false;
                for (const B& l : L)
                    uzJe = uzJe || (l.x == b.x && l.y == b.y);
                if (uvnitr && !uzJe)
                    L.push_back(b);
            }
            if (L.size() < 2)
                continue;
            B P0 = L[0], P1 = L[1];
            if (L.size() > 2) {
                const auto nej = [&](bool naX, double h) {
                    double m = 0;
                    for (const B& b : L)
                        if ((naX ? b.x : b.y) == h && std::fabs(naX ? b.y : b.x) > std::fabs(m))
                            m = naX ? b.y : b.x;
                    return m;
                };
                if (i == 0) {
                    P0 = {0.5, nej(true, 0.5)};
                    P1 = {-0.5, nej(true, -0.5)};
                } else {
                    P0 = {nej(false, 0.5), 0.5};
                    P1 = {nej(false, -0.5), -0.5};
                }
            }
            const double x0 = P0.x, y0 = P0.y, x1 = P1.x, y1 = P1.y;
            double H = 0;
            if (std::fabs(x0 - x1) == 1)
                H = (std::fabs(y0 + y1) - 1) / 2;
            else if (std::fabs(y0 - y1) == 1)
                H = (std::fabs(x0 + x1) - 1) / 2;
            else if (std::fabs(x0) == 0.5 && std::fabs(y0) != 0.5 && std::fabs(y1) == 0.5 && std::fabs(x1) != 0.5)
                H = std::fabs(std::fabs(y0) - 0.5) * std::fabs(std::fabs(x1) - 0.5) / 2;
            else if (std::fabs(x1) == 0.5 && std::fabs(y1) != 0.5 && std::fabs(y0) == 0.5 && std::fabs(x0) != 0.5)
                H = std::fabs(std::fabs(y1) - 0.5) * std::fabs(std::fabs(x0) - 0.5) / 2;
            for (const B& k : c)
                if (k.x > i - 0.5 && k.x < i + 0.5 && k.y > j - 0.5 && k.y < j + 0.5) {
                    H += std::hypot(k.x - P0.x, k.y - P0.y) * std::hypot(k.x - P1.x, k.y - P1.y) / 2;
                    break;
                }
            const SlozkyBarvy b = rozlozBarvu(p[size_t(i + 1)][size_t(j + 1)]);
            s[0] += H * b.R;
            s[1] += H * b.G;
            s[2] += H * b.B;
            S += H;
        }
    const SlozkyBarvy st = rozlozBarvu(p[1][1]);
    const auto kanal = [](double v) { return std::clamp(zaokrouhli(v), 0, 255); };
    return slozBarvu(kanal((1 - S) * st.R + s[0]), kanal((1 - S) * st.G + s[1]), kanal((1 - S) * st.B + s[2]));
}

TEST(BarvaOtocenehoPixelu, AgreesWithThePlainlyWrittenWeighting)
{
    std::mt19937 nahoda(7);
    std::uniform_real_distribution<double> posun(-0.5, 0.5);
    std::uniform_real_distribution<double> uhel(-7, 7);
    std::uniform_int_distribution<uint32_t> barva(0, 0xFFFFFF);
    int rozdilnych = 0;
    for (int n = 0; n < 20000; ++n) {
        Okoli3x3 p;
        for (auto& sloupec : p)
            for (TColor& c : sloupec)
                c = barva(nahoda);
        // Every fourth case on a right angle or a border, where the geometry degenerates.
        const double a = n % 4 == 0 ? (n % 16) * GpiD / 8 : uhel(nahoda);
        const double fx = n % 8 == 1 ? 0.0 : posun(nahoda);
        const double fy = n % 8 == 5 ? -0.5 : posun(nahoda);
        if (OtocenyPixel(a).barva(p, fx, fy) != barvaPrimo(p, fx, fy, a) && ++rozdilnych <= 5)
            ADD_FAILURE() << "fx " << fx << " fy " << fy << " a " << a;
    }
    EXPECT_EQ(rozdilnych, 0);
}

} // namespace
} // namespace fravo
