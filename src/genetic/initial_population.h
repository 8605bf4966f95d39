// The first population of a boundary-ordering run: individuals with random, distinct
// chromosomes of one gene per point (a gene is true when Random(2) = 1), each chromosome
// redrawn for as long as it equals one already present.
//
// A population larger than the number of distinct chromosomes (2^genes: fewer than 8
// points cannot give the usual 200) would redraw forever; once every distinct
// chromosome is present, each further individual takes its first draw as it comes,
// repeats included. Until then the draws are exactly those of the redraw rule.
#pragma once

#include "genetic/boundary_global_data.h"
#include "genetic/boundary_individual.h"
#include "genetic/ga_handle.h"

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace fravo {

// Builds the population one individual at a time, so that a caller can report
// progress or stop between individuals.
class PocatecniPopulace {
public:
    explicit PocatecniPopulace(std::shared_ptr<const TGlobalData> GD);

    // Adds one initialised individual.
    void pridejJedince();

    int32_t pocet() const { return int32_t(populace_.size()); }

    // The individuals made so far; the builder is empty afterwards.
    TPopulace<TGAJedinecHranice> vezmi();

private:
    std::shared_ptr<const TGlobalData> GD_;
    TPopulace<TGAJedinecHranice> populace_;
    std::unordered_set<TSeznamBool> pritomne_;
    uint64_t pocetMoznych_; // distinct chromosomes of this length, saturated
};

// pocet individuals over GD at once.
TPopulace<TGAJedinecHranice> vytvorPocatecniPopulaci(std::shared_ptr<const TGlobalData> GD, int32_t pocet);

} // namespace fravo
