/*
 * Formats reals through realNaText. Only the mantissa before an 'E' is trimmed, and the exponent
 * is added back unchanged.
 */
#include "evaluation/number_text.h"

#include "core/text.h"

#include <cmath>

namespace fravo {
namespace {

template <typename Uprava>
QString sExponentem(double x, Uprava uprava)
{
    if (!std::isfinite(x))
        return {};
    const QString text = realNaText(x);
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    if (e < 0)
        return uprava(text);
    // Example: "6.1234E-17" trimmed to 2 digits becomes "6.12" followed by "E-17".
    return uprava(text.left(e)) + text.mid(e);
}

} // namespace

QString textOriznuty(double x, int n)
{
    return sExponentem(x, [n](const QString& s) { return orizniDesetiny(s, n); });
}

QString textNaDesetiny(double x, int n)
{
    return sExponentem(x, [n](const QString& s) { return naPocetDesetin(s, n); });
}

} // namespace fravo
