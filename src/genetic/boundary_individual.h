// The individual of the boundary-ordering search: gene i selects point P_i of the run
// as a vertex of the outline around all the run's points. Its fitness is
// fitnessHranice (boundary_fitness.h).
#pragma once

#include "core/lists.h"
#include "genetic/boundary_global_data.h"
#include "genetic/boundary_second_order.h"
#include "genetic/ga_individual_base.h"

#include <memory>

namespace fravo {

class TGAJedinecHranice final : public TGAJedinecBase {
public:
    // Shares the run's data (never null) with the other individuals of the run.
    explicit TGAJedinecHranice(std::shared_ptr<const TGlobalData> aGD);

    const TGlobalData& GD() const { return *GD_; }

    // The second ordering (boundary_second_order.h) of this individual's chromosome. Its
    // segment marks, one per pixel of the run's picture, belong to the individual and
    // stay between calls; they are allocated on the first call, so a run that never
    // asks pays nothing for them.
    void seradHranici(TSeznamInt& serazenySeznamIndexu);

protected:
    void setFitnessValue() override;

private:
    std::shared_ptr<const TGlobalData> GD_;
    std::unique_ptr<ZnackyUsecek> matice_;
};

} // namespace fravo
