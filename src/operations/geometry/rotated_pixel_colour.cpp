#include "operations/geometry/rotated_pixel_colour.h"

#include "core/colour.h"
#include "core/constants.h"
#include "operations/geometry/pixel_rounding.h"

#include <cmath>

namespace fravo {
namespace {

// Each of the four edges crosses the lines ±0.5 at most twice in each direction.
constexpr int kNejvicPruseciku = 16;

// Left uninitialised on purpose: the arrays of them below are filled before use, and
// clearing them cost more than all the geometry.
struct Bod {
    double x;
    double y;
};

// Bit (i + 1)·3 + (j + 1) stands for the cell (i, j).
constexpr unsigned bitBunky(int i, int j) { return 1u << unsigned((i + 1) * 3 + (j + 1)); }

// Bits −1, 0, 1 → 0, 1, 2: the closed intervals [k − 0.5, k + 0.5] that hold v.
unsigned intervalyHodnoty(double v)
{
    return unsigned(v >= -1.5 && v <= -0.5) | unsigned(v >= -0.5 && v <= 0.5) << 1
           | unsigned(v >= 0.5 && v <= 1.5) << 2;
}

// The cells whose closed square [i − 0.5, i + 0.5] × [j − 0.5, j + 0.5] holds b.
unsigned bunkyBodu(const Bod& b)
{
    const unsigned sloupce = intervalyHodnoty(b.x);
    const unsigned radky = intervalyHodnoty(b.y);
    unsigned maska = 0;
    for (unsigned i = 0; i < 3; ++i)
        if (sloupce & (1u << i))
            maska |= radky << (3 * i);
    return maska;
}

// A corner this close to a cell border is taken to lie on it. Without this, an edge
// that should run along a border (every quarter turn, and no turn at all) comes out
// a hair oblique from the rounding of cos and sin: it then "crosses" the border far
// away, and the crossing points give whole neighbours weights they do not have.
constexpr double kPrichyceniKHranici = 1e-9;

double prichytKHranici(double v)
{
    return std::fabs(std::fabs(v) - 0.5) <= kPrichyceniKHranici ? std::copysign(0.5, v) : v;
}

bool mezi(double t, double a, double b)
{
    return a <= b ? a <= t && t <= b : b <= t && t <= a;
}

double vzdalenost(const Bod& a, const Bod& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Of the points on the line x = hodnota (naOseX) or y = hodnota, the other coordinate
// of largest absolute value (the first of equals), or 0 when there is none.
double nejdalsi(const Bod* body, int pocet, bool naOseX, double hodnota)
{
    double nejvic = 0;
    for (int i = 0; i < pocet; ++i) {
        const double podel = naOseX ? body[i].x : body[i].y;
        const double napric = naOseX ? body[i].y : body[i].x;
        if (podel == hodnota && std::fabs(napric) > std::fabs(nejvic))
            nejvic = napric;
    }
    return nejvic;
}

// The part of the square in the cell whose crossing points are P0 and P1, before the
// corner term: the strip across the cell, or the triangle cut off at a cell corner.
double vahaZPruseciku(const Bod& P0, const Bod& P1)
{
    const double x0 = P0.x, y0 = P0.y, x1 = P1.x, y1 = P1.y;
    if (std::fabs(x0 - x1) == 1)
        return (std::fabs(y0 + y1) - 1) / 2;
    if (std::fabs(y0 - y1) == 1)
        return (std::fabs(x0 + x1) - 1) / 2;
    if (std::fabs(x0) == 0.5 && std::fabs(y0) != 0.5 && std::fabs(y1) == 0.5 && std::fabs(x1) != 0.5)
        return std::fabs(std::fabs(y0) - 0.5) * std::fabs(std::fabs(x1) - 0.5) / 2;
    if (std::fabs(x1) == 0.5 && std::fabs(y1) != 0.5 && std::fabs(y0) == 0.5 && std::fabs(x0) != 0.5)
        return std::fabs(std::fabs(y1) - 0.5) * std::fabs(std::fabs(x0) - 0.5) / 2;
    return 0;
}

} // namespace

OtocenyPixel::OtocenyPixel(double a)
{
    const double polomer = std::sqrt(0.5);
    for (int k = 0; k < 4; ++k) {
        const double uhel = (2 * k + 1) * GpiD / 4 + a;
        rohX_[size_t(k)] = polomer * std::cos(uhel);
        rohY_[size_t(k)] = polomer * std::sin(uhel);
    }
#if defined(__GNUC__) && defined(__x86_64__)
    vektorove_ = __builtin_cpu_supports("avx2");
#endif
}

TColor OtocenyPixel::barva(const Okoli3x3& p, double fx, double fy) const
{
    Bod rohy[4];
    for (int k = 0; k < 4; ++k)
        rohy[k] = {prichytKHranici(fx + rohX_[size_t(k)]), prichytKHranici(fy + rohY_[size_t(k)])};

    // Where the square's edges cross the cell borders x = ±0.5 and y = ±0.5, in the
    // order the weights below depend on.
    Bod pruseciky[kNejvicPruseciku];
    unsigned bunky[kNejvicPruseciku];
    unsigned vsechnyBunky = 0;
    int pocet = 0;
    const auto pridej = [&](double x, double y) {
        pruseciky[pocet] = {x, y};
        bunky[pocet] = bunkyBodu(pruseciky[pocet]);
        vsechnyBunky |= bunky[pocet];
        ++pocet;
    };
    for (int k = 0; k < 4; ++k) {
        const Bod& c = rohy[k];
        const Bod& d = rohy[(k + 1) & 3];
        const double A = d.y - c.y;
        const double B = c.x - d.x;
        const double C = -c.x * A - c.y * B;
        if (A != 0)
            for (const double t : {-0.5, 0.5})
                if (mezi(t, c.y, d.y))
                    pridej(-(t * B + C) / A, t);
        if (B != 0)
            for (const double t : {-0.5, 0.5})
                if (mezi(t, c.x, d.x))
                    pridej(t, -(t * A + C) / B);
    }
    // A square inside the centre cell crosses no border: every outer weight is 0 and
    // the centre pixel comes out unchanged.
    if (pocet == 0)
        return p[1][1] & 0xFFFFFFu;

    double soucetR = 0, soucetG = 0, soucetB = 0, S = 0;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            const unsigned bit = bitBunky(i, j);
            // Fewer than two points in the cell give it no weight; none is the common case.
            if ((i == 0 && j == 0) || !(vsechnyBunky & bit))
                continue;
            const double xOd = i - 0.5, xDo = i + 0.5, yOd = j - 0.5, yDo = j + 0.5;

            Bod L[kNejvicPruseciku];
            int n = 0;
            for (int q = 0; q < pocet; ++q) {
                if (!(bunky[q] & bit))
                    continue;
                const Bod& b = pruseciky[q];
                bool uzJe = false;
                for (int r = 0; r < n && !uzJe; ++r)
                    uzJe = L[r].x == b.x && L[r].y == b.y;
                if (!uzJe)
                    L[n++] = b;
            }
            if (n < 2)
                continue;

            Bod P0 = L[0], P1 = L[1];
            if (n > 2) {
                if (i == 0) {
                    P0 = {0.5, nejdalsi(L, n, true, 0.5)};
                    P1 = {-0.5, nejdalsi(L, n, true, -0.5)};
                } else {
                    P0 = {nejdalsi(L, n, false, 0.5), 0.5};
                    P1 = {nejdalsi(L, n, false, -0.5), -0.5};
                }
            }
            double H = vahaZPruseciku(P0, P1);
            for (const Bod& c : rohy) {
                if (c.x > xOd && c.x < xDo && c.y > yOd && c.y < yDo) {
                    H += vzdalenost(c, P0) * vzdalenost(c, P1) / 2;
                    break;
                }
            }

            const SlozkyBarvy barva = rozlozBarvu(p[size_t(i + 1)][size_t(j + 1)]);
            soucetR += H * barva.R;
            soucetG += H * barva.G;
            soucetB += H * barva.B;
            S += H;
        }
    }

    const SlozkyBarvy stred = rozlozBarvu(p[1][1]);
    return slozBarvu(detail::kanalZaokrouhleny((1 - S) * stred.R + soucetR),
                     detail::kanalZaokrouhleny((1 - S) * stred.G + soucetG),
                     detail::kanalZaokrouhleny((1 - S) * stred.B + soucetB));
}

TColor barvaOtocenehoPixelu(const Okoli3x3& p, double fx, double fy, double a)
{
    return OtocenyPixel(a).barva(p, fx, fy);
}

} // namespace fravo
