/*
 * Size guards that region constructors and point-list transformations run before allocating
 * anything whose size follows from the region. Each one throws ChybaVelikosti at the first value
 * that fails.
 */
#include "regions/limits.h"

#include "core/errors.h"

#include <cmath>

namespace fravo {

void overKonecne(std::initializer_list<double> hodnoty)
{
    for (const double v : hodnoty)
        if (!std::isfinite(v))
            throw ChybaVelikosti(QStringLiteral("Oblast má neplatné rozměry (nekonečno nebo NaN)."));
}

void overRozsahSouradnic(double minX, double minY, double maxX, double maxY)
{
    // Finiteness is checked first, because a NaN would pass the magnitude comparison below.
    overKonecne({minX, minY, maxX, maxY});
    for (const double v : {minX, minY, maxX, maxY}) {
        if (std::fabs(v) > GmaxSouradnice)
            throw ChybaVelikosti(QStringLiteral("Oblast leží mimo povolený rozsah souřadnic ±%1 (souřadnice %2).")
                                     .arg(GmaxPixelu)
                                     .arg(v, 0, 'g', 15));
    }
}

void overPlochu(int64_t minX, int64_t minY, int64_t maxX, int64_t maxY)
{
    // Inverted bounds count as an empty box and pass.
    if (maxX < minX || maxY < minY)
        return;
    // The bounds are inclusive, so 0..0 is one pixel wide.
    const int64_t sirka = maxX - minX + 1;
    const int64_t vyska = maxY - minY + 1;
    // Both factors are below 2^30 once the coordinates passed overRozsahSouradnic,
    // so the product cannot overflow.
    if (sirka * vyska > GmaxPixelu)
        throw ChybaVelikosti(QStringLiteral("Oblast je příliš velká: %1 × %2 pixelů, nejvýše %3 pixelů.")
                                 .arg(sirka)
                                 .arg(vyska)
                                 .arg(GmaxPixelu));
}

double prichytni(double v)
{
    // For example, 2.9999999999 differs from 3 by 1e-10, which is within 1e-9 + 3e-14, so it snaps
    // to 3. A value of 2.9999 stays as it is.
    const double cele = std::nearbyint(v);
    // A few ulps at any magnitude, and never less than 1e-9.
    return std::fabs(v - cele) <= 1e-9 + std::fabs(v) * 1e-14 ? cele : v;
}

} // namespace fravo
