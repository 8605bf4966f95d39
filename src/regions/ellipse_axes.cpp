#include "regions/ellipse_axes.h"

#include "core/constants.h"
#include "regions/angles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fravo {

namespace {

// Relative size below which a difference of squared coordinates is rounding noise.
constexpr double kSum = 1e-9;

} // namespace

bool poloosyElipsy(double x1, double y1, double x2, double y2, double stredX, double stredY, double uhel, double& a,
                   double& b)
{
    const double c = std::cos(uhel);
    const double s = std::sin(uhel);
    const double u1 = c * (x1 - stredX) + s * (y1 - stredY);
    const double v1 = s * (stredX - x1) + c * (y1 - stredY);
    const double u2 = c * (x2 - stredX) + s * (y2 - stredY);
    const double v2 = s * (stredX - x2) + c * (y2 - stredY);
    const double U1 = u1 * u1, V1 = v1 * v1, U2 = u2 * u2, V2 = v2 * v2;

    // U_i/a² + V_i/b² = 1 for both points, solved for 1/a² and 1/b² by Cramer's rule.
    // This is the closed form D = (U1·V2 − V1·U2)/(U1 − U2) = b², a² = U1·D/(D − V1)
    // rearranged so that a point on an axis (U1 = 0) does not divide zero by zero.
    const double det = U1 * V2 - V1 * U2;
    const double du = U1 - U2;
    const double dv = V2 - V1;
    if (!(std::fabs(det) > kSum * (std::fabs(U1 * V2) + std::fabs(V1 * U2))) ||
        !(std::fabs(du) > kSum * (U1 + U2)) || !(std::fabs(dv) > kSum * (V1 + V2)))
        return false;
    const double aa = std::sqrt(std::fabs(det / dv));
    const double bb = std::sqrt(std::fabs(det / du));
    if (!std::isfinite(aa) || !std::isfinite(bb))
        return false;
    a = aa;
    b = bb;
    return true;
}

double doPulPiSVymenou(double uhel, double& a, double& b)
{
    const double vysledek = doPulPi(uhel);
    const double ctvrtOtacek = std::nearbyint((double(uhel) - vysledek) / (GpiD / 2));
    if (std::isfinite(ctvrtOtacek) && std::fmod(std::fabs(ctvrtOtacek), 2.0) == 1.0)
        std::swap(a, b);
    return vysledek;
}

TvarElipsy obrazElipsy(double a, double b, double alfa, double m00, double m01, double m10, double m11)
{
    // Columns of M = map · rotation(alfa) · diag(a, b) are the images of the two
    // semi-axis vectors; the image ellipse's axes are the eigenvectors of M·Mᵀ.
    const double c = std::cos(alfa), s = std::sin(alfa);
    const double k00 = m00 * a * c + m01 * a * s;
    const double k10 = m10 * a * c + m11 * a * s;
    const double k01 = -m00 * b * s + m01 * b * c;
    const double k11 = -m10 * b * s + m11 * b * c;
    const double s00 = k00 * k00 + k01 * k01;
    const double s11 = k10 * k10 + k11 * k11;
    const double s01 = k00 * k10 + k01 * k11;
    const double polovina = (s00 + s11) / 2;
    const double rozdil = std::hypot((s00 - s11) / 2, s01);
    TvarElipsy vysledek;
    vysledek.a = std::sqrt(polovina + rozdil);
    vysledek.b = std::sqrt(std::max(polovina - rozdil, 0.0));
    vysledek.uhel = doPulPiSVymenou(std::atan2(2 * s01, s00 - s11) / 2, vysledek.a, vysledek.b);
    return vysledek;
}

} // namespace fravo
