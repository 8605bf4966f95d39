// Chromosome helpers shared by the engine and its individuals. A chromosome is a list
// of genes (TSeznamBool); individuals and children own theirs by value.
#pragma once

#include "core/lists.h"

namespace fravo {

// Same length and equal gene by gene; two empty chromosomes are equal.
inline bool stejneChromozomy(const TSeznamBool& aChromozom, const TSeznamBool& bChromozom)
{
    return aChromozom == bChromozom;
}

// cil becomes an independent copy of zdroj.
inline void zkopirujChromozom(const TSeznamBool& zdroj, TSeznamBool& cil)
{
    cil = zdroj;
}

} // namespace fravo
