// Removal of children that would add nothing new to the population.
#pragma once

#include "core/lists.h"

#include <vector>

namespace fravo {

// Walks the children from the front: a child equal to a later child or to any of the
// population's chromosomes is overwritten by the last child and the list shortens (the
// moved child is checked next); otherwise the walk advances. May leave no child.
void kontrolaDuplicityPotomku(std::vector<TSeznamBool>& potomci,
                              const std::vector<const TSeznamBool*>& chromozomyPopulace);

} // namespace fravo
