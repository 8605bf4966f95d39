/*
 * Draws every point independently: x is uniform over the columns, and y is offset from the middle
 * row by a real fraction of a span that grows linearly with x.
 */
#include "genetic/wedge_cloud.h"

#include "core/errors.h"
#include "core/random.h"
#include "genetic/round_half_even.h"

#include <algorithm>

namespace fravo {

TSeznamOblasti nahodnyKlin(int32_t pocet, int32_t sirka, int32_t vyska)
{
    if (sirka <= 0 || vyska <= 0)
        throw Chyba(QStringLiteral("Obrázek %1 × %2 nemá žádný bod").arg(sirka).arg(vyska));
    TSeznamOblasti body;
    body.reserve(size_t(std::max(pocet, 0)));
    for (int32_t i = 0; i < pocet; ++i) {
        const int32_t x = nahodneCeleCislo(sirka);
        const double r = nahodneRealneCislo();
        // At x = 0 the span is zero, so y is vyska / 2 rounded.
        const double y = vyska * 0.5 + double(x) * vyska / sirka * (r - 0.5);
        body.push_back({TBod{x, zaokrouhliNaSude(y)}});
    }
    return body;
}

} // namespace fravo
