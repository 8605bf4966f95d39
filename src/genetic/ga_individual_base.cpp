/*
 * Stores a copy of the chromosome, then has the subclass compute its fitness.
 */
#include "genetic/ga_individual_base.h"

#include "genetic/chromosome.h"

namespace fravo {

void TGAJedinecBase::initialize(const TSeznamBool& aChromozom)
{
    zkopirujChromozom(aChromozom, chromozom);
    setFitnessValue();
}

} // namespace fravo
