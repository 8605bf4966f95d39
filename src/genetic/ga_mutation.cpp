/*
 * Picks how many genes to mutate by walking a cumulative probability table, then rewrites that
 * many distinct genes through a partial shuffle of the gene positions.
 */
#include "genetic/ga_mutation.h"

#include "core/random.h"

#include <cassert>
#include <numeric>
#include <vector>

namespace fravo {

int32_t pocetMutaci(const TTypMutace& tabulka)
{
    return pocetMutaci(tabulka, nahodneRealneCislo());
}

int32_t pocetMutaci(const TTypMutace& tabulka, double r)
{
    assert(!tabulka.empty());
    double soucet = 0;
    for (size_t m = 0; m < tabulka.size(); ++m) {
        soucet += tabulka[m];
        // Entry m is the chance of m mutations; e.g. table [0.5, 0.3, 0.2] with r = 0.6 stops at m
        // = 1, since 0.5 < 0.6 ≤ 0.8.
        if (soucet >= r)
            return int32_t(m);
    }
    return int32_t(tabulka.size()) - 1;
}

void mutujGeny(TSeznamBool& chromozom, int32_t m)
{
    const int32_t delka = int32_t(chromozom.size());
    assert(m >= 0 && m <= delka);
    if (m == 0)
        return;
    std::vector<int32_t> mutovaneGeny(static_cast<size_t>(delka));
    std::iota(mutovaneGeny.begin(), mutovaneGeny.end(), 0);
    for (int32_t k = 0; k < m; ++k) {
        // Draws from slots k..delka−1; the next line copies slot k's position into the used slot,
        // so no gene is picked twice.
        const int32_t pos = k + nahodneCeleCislo(delka - k);
        chromozom[size_t(mutovaneGeny[size_t(pos)])] = nahodneCeleCislo(2) == 1;
        mutovaneGeny[size_t(pos)] = mutovaneGeny[size_t(k)];
    }
}

void mutuj(TSeznamBool& chromozom, const TTypMutace& tabulka)
{
    mutujGeny(chromozom, pocetMutaci(tabulka));
}

} // namespace fravo
