/*
 * Breeds children from parent chromosomes of equal length, gene by gene, drawing random numbers as
 * each rule needs them.
 */
#include "genetic/ga_crossover.h"

#include "core/random.h"

#include <algorithm>
#include <cassert>

namespace fravo {

TSeznamBool krizeniDiskretni(const TSeznamBool& a, const TSeznamBool& b)
{
    assert(a.size() == b.size());
    TSeznamBool potomek(a.size());
    for (size_t j = 0; j < a.size(); ++j)
        potomek[j] = nahodneCeleCislo(2) == 0 ? a[j] : b[j];
    return potomek;
}

TSeznamBool krizeniBodove(const TSeznamBool& a, const TSeznamBool& b)
{
    assert(a.size() == b.size());
    const size_t delka = a.size();
    // With delka 5 and a cut of 2, genes 0..2 come from a and 3..4 from b.
    const size_t predel = size_t(nahodneCeleCislo(int32_t(delka) - 1));
    TSeznamBool potomek(delka);
    for (size_t j = 0; j < delka; ++j)
        potomek[j] = j <= predel ? a[j] : b[j];
    return potomek;
}

TSeznamBool krizeniPrumerove(const TSeznamBool& a, const TSeznamBool& b)
{
    assert(a.size() == b.size());
    TSeznamBool potomek(a.size());
    for (size_t j = 0; j < a.size(); ++j)
        potomek[j] = a[j] && b[j];
    return potomek;
}

std::vector<TSeznamBool> krizeniDiagonalni(const std::vector<const TSeznamBool*>& rodice)
{
    assert(!rodice.empty());
    const size_t p = rodice.size();
    const size_t delka = rodice[0]->size();
    const double high = double(delka) - 1;

    std::vector<double> predel(p - 1);
    for (double& c : predel)
        c = nahodneRealneCislo() * high;
    std::sort(predel.begin(), predel.end());

    std::vector<TSeznamBool> potomci(p, TSeznamBool(delka));
    for (size_t r = 0; r < p; ++r) {
        size_t usek = 0; // cut points already passed
        for (size_t j = 0; j < delka; ++j) {
            // usek counts the cuts at or below j, so child r copies parent (r + usek) mod p. With
            // p 3, delka 6 and cuts 1.4 and 3.7, genes 0–1 use usek 0, genes 2–3 use usek 1 and
            // genes 4–5 use usek 2, so child 1 takes parents 1, 2, 0.
            while (usek < predel.size() && double(j) >= predel[usek])
                ++usek;
            const TSeznamBool& rodic = *rodice[(r + usek) % p];
            assert(rodic.size() == delka);
            potomci[r][j] = rodic[j];
        }
    }
    return potomci;
}

} // namespace fravo
