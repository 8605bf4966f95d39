#include "genetic/ga_settings.h"

namespace fravo {

int32_t opravenyPocetDeti(int32_t apocDetiVGeneraci, int32_t velikostPopulace)
{
    int32_t pocet = apocDetiVGeneraci;
    if (pocet > velikostPopulace)
        pocet = velikostPopulace;
    if (pocet <= 0)
        pocet = 1;
    return pocet;
}

TTypMutace platnaTabulkaMutaci(const TTypMutace& aTypMutace, size_t pocetGenu)
{
    if (aTypMutace.size() > pocetGenu)
        return {1.0};
    // Added in order on purpose: the table is accepted exactly when its own walk in
    // the mutation step ends at 1, so every draw below 1 finds an entry.
    double soucet = 0;
    for (const double p : aTypMutace)
        soucet += p;
    if (soucet != 1.0)
        return {1.0};
    return aTypMutace;
}

TTypZmenyPopulace opravenaZmenaPopulace(TTypZmenyPopulace aTypZmenyPopulace, int32_t pocDetiVGeneraci,
                                        int32_t velikostPopulace, TTypKrizeni typKrizeni)
{
    TTypZmenyPopulace typ = aTypZmenyPopulace;
    if (typ == tzGeneracniVymena && !(pocDetiVGeneraci >= velikostPopulace && typKrizeni == tkDiagonalni))
        typ = tzNejhorsi;
    if (typ == tzGenZachNej && !(velikostPopulace == pocDetiVGeneraci + 1 && typKrizeni == tkDiagonalni))
        typ = tzNejhorsi;
    return typ;
}

} // namespace fravo
