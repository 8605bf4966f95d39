// Mutation of a child's chromosome. Random numbers come from the calling thread's
// generator, drawn in the order the rules describe.
#pragma once

#include "core/lists.h"
#include "genetic/ga_enums.h"

#include <cstdint>

namespace fravo {

// The number of mutations m: one real draw r, then the first entry at which the running
// sum of the table reaches r (so r = 0 gives 0). tabulka is a usable table
// (platnaTabulkaMutaci); should rounding leave r unreached, the last entry counts.
int32_t pocetMutaci(const TTypMutace& tabulka);

// The same walk for a given draw r.
int32_t pocetMutaci(const TTypMutace& tabulka, double r);

// Sets m distinct genes (m ≤ the chromosome's length) each to a fresh random value, so
// a mutation leaves its gene unchanged half of the time.
void mutujGeny(TSeznamBool& chromozom, int32_t m);

// pocetMutaci followed by mutujGeny.
void mutuj(TSeznamBool& chromozom, const TTypMutace& tabulka);

} // namespace fravo
