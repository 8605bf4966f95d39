// Ordering the points a chromosome selects into a closed outline without crossings:
// a greedy chain grown from the leftmost points, then untangled by reversing the chain
// between crossing edges. Pure functions, safe on any thread.
//
// Points are given either as the run's point lists (entry 0 of list i is point i) or
// directly as the points; the chromosome has one gene per point.
#pragma once

#include "core/lists.h"
#include "genetic/program_rules.h"

#include <cstdint>

namespace fravo {

// Reversals the untangling may make; reaching this many is a failure.
inline constexpr int GmaxPrehozeni = 10;

// On success (at least 3 genes true, and the chain untangled with fewer than
// GmaxPrehozeni reversals) serazenySeznamTrue holds the indexes of the selected points
// in outline order; on failure it is left as it was. Throws Chyba when the chromosome
// and the points differ in length or a selected point list is empty.
bool seradHraniciBublin(const TSeznamOblasti& SeznamOblasti, const TSeznamBool& chromozom,
                        TSeznamInt& serazenySeznamTrue, ProgramRules pravidla = ProgramRules::Fravo);
bool seradHraniciBublin(const TSeznamBodu& body, const TSeznamBool& chromozom, TSeznamInt& serazenySeznamTrue,
                        ProgramRules pravidla = ProgramRules::Fravo);

// The position after prvniBod in a closed polygon of pocet vertices.
inline int32_t druhyBodUsecky(int32_t prvniBod, int32_t pocet)
{
    return prvniBod + 1 == pocet ? 0 : prvniBod + 1;
}

// Searches the closed polygon body[listIndexu[0]], body[listIndexu[1]], … for two
// non-adjacent edges that meet (edge k runs from entry k to the next entry). Pairs
// (k1, k2) are tried with k1 outer and k2 inner, both from 0; the pair passed in
// indexU1, indexU2 is skipped (−1, −1 skips none). On success the pair found is
// returned in them.
bool prunikUsecekListu(const TSeznamBodu& body, const TSeznamInt& listIndexu, int32_t& indexU1,
                       int32_t& indexU2, ProgramRules pravidla = ProgramRules::Fravo);

// Removes the crossing of edges indexU1 and indexU2 by reversing the entries between
// them (positions min + 1 .. max): the edges become (u1, u2) and (u1 + 1, u2 + 1).
void prohodKonceUsecek(TSeznamInt& listIndexu, int32_t indexU1, int32_t indexU2);

} // namespace fravo
