/*
 * Plane-geometry helpers on doubles: rotating points, finding a rotation centre from two point
 * pairs, direction angles kept in [0, 2π), raster segments and rectangle parameters. Integer
 * rotation builds on the exact rotation, and the turn between segments combines sklonUsecky with
 * deltaUhel.
 */
#include "core/geometry.h"

#include "core/constants.h"
#include "core/rounding.h"
#include "core/variant_math.h"

#include <cmath>

namespace fravo {

TPresnyBod otocPresnyBod(double x, double y, double uhel, double stredX, double stredY)
{
    // With y downwards, uhel π/2 about (0, 0) takes (1, 0) to about (0, 1); x stays off by
    // cos(π/2) ≈ 6e-17.
    const double c = std::cos(uhel);
    const double s = std::sin(uhel);
    return {stredX + c * (x - stredX) - s * (y - stredY), stredY + s * (x - stredX) + c * (y - stredY)};
}

namespace {

// cos(π/2) is not 0 in double, so a pixel turned by a right angle about a half-pixel
// centre lands a hair off the half it belongs on and rounds the wrong way. Values
// that close to a multiple of 0.5 are put on it first.
double naPulce(double v)
{
    // Example: v = 2.4999999999999 gives pulky 5 and a difference under 1e-9, so 2.5 is returned;
    // v = 2.4 stays 2.4.
    const double pulky = std::round(v * 2);
    return std::fabs(v * 2 - pulky) < 1e-9 ? pulky / 2 : v;
}

} // namespace

TBod otocBod(int32_t X, int32_t Y, double uhel, double stredX, double stredY)
{
    const TPresnyBod p = otocPresnyBod(X, Y, uhel, stredX, stredY);
    return {zaokrouhli(naPulce(p.X)), zaokrouhli(naPulce(p.Y))};
}

TPresnyBod stredOtoceni(TBod p0, TBod p0c, TBod p1, TBod p1c)
{
    // (mx, my) is the midpoint of p1 and p1c, and (dx, dy) is p1c − p1 turned by a right angle, so
    // mx + t·dx, my + t·dy runs along the bisector of p1p1c.
    const double mx = (double(p1.X) + p1c.X) / 2;
    const double my = (double(p1.Y) + p1c.Y) / 2;
    const double dx = double(p1c.Y) - p1.Y;
    const double dy = double(p1.X) - p1c.X;
    const double m = (double(p1c.Y) - p1.Y) * (double(p0.X) - p0c.X) - (double(p1.X) - p1c.X) * (double(p0c.Y) - p0.Y);
    // m is zero when the bisectors are parallel or a pair did not move; t then stays 0.
    double t = 0;
    if (m != 0) {
        t = ((double(p0c.Y) - p0.Y) * (my - (double(p0.Y) + p0c.Y) / 2)
             - (double(p0.X) - p0c.X) * (mx - (double(p0.X) + p0c.X) / 2))
            / m;
    }
    return {mx + t * dx, my + t * dy};
}

double sklonUsecky(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    if (dx == 0 && dy == 0)
        return -1;
    if (dy == 0)
        return dx > 0 ? 0 : GpiD;
    if (dx == 0)
        return dy > 0 ? GpiD / 2 : 3 * GpiD / 2;
    // atan covers only (−π/2, π/2), so the sign of dy picks the half plane. Example: dx = −1, dy =
    // 1 gives −π/4, then 7π/4, and then 3π/4.
    double a = std::atan(dy / dx);
    while (a < 0)
        a += 2 * GpiD;
    while (a >= 2 * GpiD)
        a -= 2 * GpiD;
    if (dy > 0 && a > GpiD)
        a -= GpiD;
    if (dy < 0 && a < GpiD)
        a += GpiD;
    return a;
}

double deltaUhel(double uhelZdroj, double uhelCil)
{
    double d = uhelCil - uhelZdroj;
    if (!std::isfinite(d))
        return d;
    // Example: uhelZdroj π/2 and uhelCil 0 give d = −π/2; floor(−1/4) = −1, so d becomes 3π/2.
    if (d < 0 || d >= 2 * GpiD)
        d -= std::floor(d / (2 * GpiD)) * 2 * GpiD;
    // The subtraction above may land a hair outside the interval; the step loops
    // settle it exactly as repeated addition would.
    while (d < 0)
        d += 2 * GpiD;
    while (d >= 2 * GpiD)
        d -= 2 * GpiD;
    return d;
}

double uhelMeziUseckami(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double h = deltaUhel(sklonUsecky(x1, y1, x2, y2), sklonUsecky(x2, y2, x3, y3));
    return h <= GpiD ? h : 2 * GpiD - h;
}

double sklonPrimky(double a, double b, double)
{
    // For a·x + b·y + c = 0 the slope is −a/b; c only shifts the line.
    return b != 0 ? std::atan(-a / b) : GpiD / 2;
}

void vratBodyUsecky(TSeznamBodu& usecka, int32_t pX, int32_t pY, int32_t kX, int32_t kY)
{
    usecka.clear();
    const int64_t dx = int64_t(kX) - pX;
    const int64_t dy = int64_t(kY) - pY;
    if (fravo::abs(dx) > fravo::abs(dy)) {
        const int sx = sign(dx);
        // The step is (dy ± 1)/(|dx| + 1), e.g. 3/5 for dx = 4, dy = 2, and h times it goes
        // through truncper.
        const double gy = double(dy + sign(dy)) / double(fravo::abs(dx) + 1);
        usecka.reserve(size_t(fravo::abs(dx) + 1));
        for (int64_t h = 0; h <= fravo::abs(dx); ++h)
            usecka.push_back({int32_t(pX + h * sx), pY + truncper(double(h) * gy)});
    } else {
        // Also taken when |dx| = |dy|; equal end points give gx = 0 and one pixel.
        const double gx = double(dx + sign(dx)) / double(fravo::abs(dy) + 1);
        const int sy = sign(dy);
        usecka.reserve(size_t(fravo::abs(dy) + 1));
        for (int64_t h = 0; h <= fravo::abs(dy); ++h)
            usecka.push_back({pX + truncper(double(h) * gx), int32_t(pY + h * sy)});
    }
}

ParametryObdelniku parametryObdelniku(double x1, double y1, double x2, double y2)
{
    ParametryObdelniku p;
    p.stredX = (x1 + x2) / 2;
    p.stredY = (y1 + y2) / 2;
    p.pulUhloprickaA = std::hypot(x1 - p.stredX, y1 - p.stredY);
    // The half-diagonals of an axis-aligned rectangle are equal; sklonA points from (x1, y1) to
    // the centre, and sklonB from (x2, y1).
    p.pulUhloprickaB = p.pulUhloprickaA;
    p.sklonA = sklonUsecky(p.stredX, p.stredY, x1, y1);
    p.sklonB = sklonUsecky(p.stredX, p.stredY, x2, y1);
    return p;
}

} // namespace fravo
