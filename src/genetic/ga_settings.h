// The corrections a run applies to its settings when it is created. The engine never
// rejects a setting: it replaces one it cannot honour by a safe one.
#pragma once

#include "genetic/ga_enums.h"

#include <cstddef>
#include <cstdint>

namespace fravo {

// Children per generation: at most the population size, at least 1.
int32_t opravenyPocetDeti(int32_t apocDetiVGeneraci, int32_t velikostPopulace);

// The table itself, or [1.0] (never mutate) when it has more entries than the
// chromosome has genes or its entries, added in order, do not give exactly 1.
TTypMutace platnaTabulkaMutaci(const TTypMutace& aTypMutace, size_t pocetGenu);

// The two generational rules need diagonal crossover breeding exactly the population
// (tzGeneracniVymena) or all but one (tzGenZachNej); otherwise tzNejhorsi is used.
// pocDetiVGeneraci is the corrected count.
TTypZmenyPopulace opravenaZmenaPopulace(TTypZmenyPopulace aTypZmenyPopulace, int32_t pocDetiVGeneraci,
                                        int32_t velikostPopulace, TTypKrizeni typKrizeni);

} // namespace fravo
