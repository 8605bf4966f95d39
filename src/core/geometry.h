// Plane geometry in image coordinates: x to the right, y downwards, so a positive
// angle turns from the x axis towards the y axis. Angles are radians.
#pragma once

#include "core/lists.h"
#include "core/types.h"

namespace fravo {

// (x, y) rotated by uhel about (stredX, stredY).
TPresnyBod otocPresnyBod(double x, double y, double uhel, double stredX, double stredY);

// otocPresnyBod of the integer point with both coordinates rounded by zaokrouhli.
TBod otocBod(int32_t X, int32_t Y, double uhel, double stredX, double stredY);

// Centre of the rotation taking p0 to p0c and p1 to p1c: the intersection of the
// two perpendicular bisectors, or the midpoint of p1p1c when they are parallel.
TPresnyBod stredOtoceni(TBod p0, TBod p0c, TBod p1, TBod p1c);

// Direction angle in [0, 2π) of the vector (x1 − x2, y1 − y2); −1 for equal points.
double sklonUsecky(double x1, double y1, double x2, double y2);

// uhelCil − uhelZdroj brought into [0, 2π).
double deltaUhel(double uhelZdroj, double uhelCil);

// The turn at (x2, y2) between the segments 1→2 and 2→3, in [0, π].
double uhelMeziUseckami(double x1, double y1, double x2, double y2, double x3, double y3);

// arctan(−a / b), or π/2 for a vertical line.
double sklonPrimky(double a, double b, double c);

// The raster pixels of the segment, both ends included, max(|dx|, |dy|) + 1 of them.
void vratBodyUsecky(TSeznamBodu& usecka, int32_t pX, int32_t pY, int32_t kX, int32_t kY);

// Parameters of the axis-aligned rectangle with corners (x1, y1) and (x2, y2), in the
// form the rectangle region takes them.
struct ParametryObdelniku {
    double stredX = 0;
    double stredY = 0;
    double pulUhloprickaA = 0;
    double pulUhloprickaB = 0;
    double sklonA = 0;
    double sklonB = 0;
};
ParametryObdelniku parametryObdelniku(double x1, double y1, double x2, double y2);

} // namespace fravo
