// Semi-axes of an ellipse from points on it, and the exact image of an ellipse under
// a linear map; both used to rebuild an ellipse after it was transformed.
#pragma once

namespace fravo {

// The semi-axes of the ellipse with centre (stredX, stredY) and axis angle uhel (a
// along uhel, b across it) that passes through (x1, y1) and (x2, y2). Returns false,
// leaving a and b alone, when the two points do not determine such an ellipse (they
// lie symmetrically, on one axis, on the centre…): the caller then needs another way.
bool poloosyElipsy(double x1, double y1, double x2, double y2, double stredX, double stredY, double uhel, double& a,
                   double& b);

// An ellipse given by its semi-axes and axis angle.
struct TvarElipsy {
    double a = 0;
    double b = 0;
    double uhel = 0;
};

// The ellipse (a along alfa, b across) mapped by the linear map [m00 m01; m10 m11],
// its angle brought into [0, π/2) (the semi-axes exchanged for each quarter turn taken
// off, so the shape is the same).
TvarElipsy obrazElipsy(double a, double b, double alfa, double m00, double m01, double m10, double m11);

// uhel brought into [0, π/2); a and b exchanged when an odd number of quarter turns
// was taken off, so that (a, b, result) describes the same ellipse as (a, b, uhel).
double doPulPiSVymenou(double uhel, double& a, double& b);

} // namespace fravo
