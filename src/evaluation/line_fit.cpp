/*
 * Fits and combines straight lines of the form a·x + b·y + c = 0. prolozPrimku regresses from
 * coordinate sums along the axis of wider spread. vyslednicePrimek intersects every pair of lines
 * and anchors the result at the median crossing. It takes a wrap-aware mean of the directions as
 * the slope. When no pair crosses within the integer range, it falls back to a common
 * perpendicular.
 */
#include "evaluation/line_fit.h"

#include "core/constants.h"
#include "core/geometry.h"
#include "core/rounding.h"
#include "genetic/segment_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fravo {
namespace {

bool maAsponDvaRuzneBody(const TSeznamBodu& body)
{
    return std::any_of(body.begin(), body.end(), [&](const TBod& b) { return !(b == body.front()); });
}

// Brings u into [0, π] by whole steps of π, since a line direction is only defined modulo π.
double doIntervaluPi(double u)
{
    while (u > GpiD)
        u -= GpiD;
    while (u < 0)
        u += GpiD;
    return u;
}

// TBod holds int32 coordinates, so crossings beyond that range are refused rather than stored.
bool vCelemRozsahu(double v)
{
    return std::isfinite(v) && v >= double(std::numeric_limits<int32_t>::min())
           && v <= double(std::numeric_limits<int32_t>::max());
}

double median(TSeznamDouble v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // An even count averages the two middle values: {1, 3, 4, 8} gives 3.5.
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

bool prolozPrimku(const TSeznamBodu& body, double& a, double& b, double& c)
{
    a = b = c = 0;
    if (body.empty() || !maAsponDvaRuzneBody(body))
        return false;
    const double n = double(body.size());
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    int32_t minX = body.front().X, maxX = minX, minY = body.front().Y, maxY = minY;
    for (const TBod& p : body) {
        const double x = p.X, y = p.Y;
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    const double jmenovatelX = n * sxx - sx * sx;
    // The spreads are compared in 64 bits so extreme int32 coordinates cannot overflow. Example:
    // (0,0), (4,1), (8,2) spread 8 along x and 2 along y. Then a = (60 − 36)/96 = 0.25 and c =
    // (240 − 240)/96 = 0, giving 0.25x − y = 0.
    if (jmenovatelX != 0 && int64_t(maxX) - minX >= int64_t(maxY) - minY) {
        a = (n * sxy - sx * sy) / jmenovatelX;
        b = -1;
        c = (sxx * sy - sx * sxy) / jmenovatelX;
    } else {
        // Two distinct points spread along y whenever they do not along x, so this
        // denominator is not zero.
        const double jmenovatelY = n * syy - sy * sy;
        a = -1;
        b = (n * sxy - sx * sy) / jmenovatelY;
        c = (syy * sx - sy * sxy) / jmenovatelY;
    }
    return true;
}

bool prunikPrimekKoef(const TPrimka& p1, const TPrimka& p2, TBod& prunik)
{
    TPresnyBod p;
    if (vztahPrimekKoef(p1, p2, p) != VztahPrimek::Prunik || !vCelemRozsahu(p.X) || !vCelemRozsahu(p.Y))
        return false;
    prunik = {zaokrouhli(p.X), zaokrouhli(p.Y)};
    return true;
}

bool vyslednicePrimek(const TSeznamPrimek& primky, double& a, double& b, double& c)
{
    if (primky.empty())
        return false;
    const size_t n = primky.size();
    TSeznamDouble xs, ys;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            TBod p;
            if (prunikPrimekKoef(primky[i], primky[j], p)) {
                xs.push_back(p.X);
                ys.push_back(p.Y);
            }
        }

    if (xs.empty()) {
        // All parallel: centre on a common perpendicular through the lines.
        const TPrimka& p0 = primky.front();
        // Its normal (b, −a) is orthogonal to p0's normal (a, b), so this line crosses every
        // parallel line at a right angle.
        const TPrimka pricna{p0.b, -p0.a, p0.c};
        double sumX = 0, sumY = 0;
        int pocet = 0;
        for (const TPrimka& p : primky) {
            TBod q;
            if (prunikPrimekKoef(p, pricna, q)) {
                sumX += q.X;
                sumY += q.Y;
                ++pocet;
            }
        }
        // With no crossing inside the integer range, the line is placed through (0, 0).
        const double xm = pocet > 0 ? sumX / pocet : 0;
        const double ym = pocet > 0 ? sumY / pocet : 0;
        a = p0.a;
        b = p0.b;
        c = -(a * xm + b * ym);
        return true;
    }

    const double xm = median(xs);
    const double ym = median(ys);
    TSeznamDouble theta(n);
    for (size_t i = 0; i < n; ++i)
        theta[i] = sklonPrimky(primky[i].a, primky[i].b, primky[i].c);
    // The reference is the line from which all others turn the least way round, so
    // that the directions are averaged on one side of it and not across the wrap.
    size_t r = 0;
    double nejmensi = 2 * GpiD;
    for (size_t i = 0; i < n; ++i) {
        double m = 0;
        for (size_t j = 0; j < n; ++j)
            if (j != i)
                m = std::max(m, doIntervaluPi(theta[j] - theta[i]));
        if (m < nejmensi) {
            nejmensi = m;
            r = i;
        }
    }
    const double A = doIntervaluPi(theta[r]);
    double soucet = 0;
    for (size_t i = 0; i < n; ++i)
        soucet += doIntervaluPi(theta[i] - A);
    // Example: directions 170° and 10°. From 170° the other lies 20° round; from 10° it lies 160°.
    // So A = 170° and w = 170° + 20°/2 = 180°, not the 90° a plain mean gives.
    double w = A + soucet / double(n);
    while (w >= 2 * GpiD)
        w -= 2 * GpiD;
    while (w < 0)
        w += 2 * GpiD;
    // (−sin w, cos w) is the normal of direction (cos w, sin w). c then puts the line through the
    // median crossing (xm, ym).
    a = -std::sin(w);
    b = std::cos(w);
    c = -(a * xm + b * ym);
    return true;
}

} // namespace fravo
