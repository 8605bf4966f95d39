// Crossover: children bred from parents' chromosomes. Parents all have the same length,
// which is the children's length. Random numbers come from the calling thread's
// generator, drawn in the order the rules describe.
#pragma once

#include "core/lists.h"

#include <vector>

namespace fravo {

// Uniform: each gene from a or b, drawn afresh per gene (Random(2) = 0 picks a).
TSeznamBool krizeniDiskretni(const TSeznamBool& a, const TSeznamBool& b);

// One point: a cut c = Random(len − 1); genes 0..c from a, the rest from b. A one-gene
// child is a copy of a.
TSeznamBool krizeniBodove(const TSeznamBool& a, const TSeznamBool& b);

// Averaging: a gene is true exactly where both parents have it true.
TSeznamBool krizeniPrumerove(const TSeznamBool& a, const TSeznamBool& b);

// Diagonal, one child per parent (P of them, at least one): P − 1 sorted real cut points
// in [0, len − 1); child r takes its genes below the first cut from parent r, below the
// next cut from parent r + 1, and so on round the parents. One parent gives its copy.
std::vector<TSeznamBool> krizeniDiagonalni(const std::vector<const TSeznamBool*>& rodice);

} // namespace fravo
