/*
 * Binds a boundary individual to the shared run data: fitnessHranice gives its fitness, and the
 * second ordering uses a mark raster sized to the run's picture.
 */
#include "genetic/boundary_individual.h"

#include "genetic/boundary_fitness.h"

#include <cassert>
#include <utility>

namespace fravo {

TGAJedinecHranice::TGAJedinecHranice(std::shared_ptr<const TGlobalData> aGD)
    : GD_(std::move(aGD))
{
    assert(GD_ != nullptr);
}

void TGAJedinecHranice::setFitnessValue()
{
    fitnessValue = fitnessHranice(*GD_, chromozom);
}

void TGAJedinecHranice::seradHranici(TSeznamInt& serazenySeznamIndexu)
{
    // The raster is created on the first call and reused afterwards.
    if (!matice_)
        matice_ = std::make_unique<ZnackyUsecek>(GD_->sirka(), GD_->vyska());
    fravo::seradHranici(GD_->body(), chromozom, serazenySeznamIndexu, *matice_, GD_->pravidla());
}

} // namespace fravo
