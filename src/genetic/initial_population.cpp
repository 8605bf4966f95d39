/*
 * Builds the first population from random boolean chromosomes, redrawing duplicates while unseen
 * chromosomes remain, and initialises one individual per chromosome. A set of the chromosomes
 * already present lives beside the population and is cleared when vezmi hands the population over.
 */
#include "genetic/initial_population.h"

#include "core/random.h"

#include <limits>
#include <utility>

namespace fravo {
namespace {

TSeznamBool nahodnyChromozom(int32_t delka)
{
    TSeznamBool chromozom(static_cast<size_t>(delka));
    for (int32_t i = 0; i < delka; ++i)
        chromozom[size_t(i)] = nahodneCeleCislo(2) == 1;
    return chromozom;
}

} // namespace

PocatecniPopulace::PocatecniPopulace(std::shared_ptr<const TGlobalData> GD)
    : GD_(std::move(GD))
{
    const int32_t geny = GD_->pocetBodu();
    // 2^geny, saturated at the uint64 maximum from 64 genes on; e.g. 3 genes give 8.
    pocetMoznych_ = geny < 64 ? uint64_t(1) << geny : std::numeric_limits<uint64_t>::max();
}

void PocatecniPopulace::pridejJedince()
{
    auto jedinec = std::make_unique<TGAJedinecHranice>(GD_);
    TSeznamBool chromozom = nahodnyChromozom(GD_->pocetBodu());
    // Once every distinct chromosome is present, the redraw loop could never end, so the first
    // draw is kept.
    if (pritomne_.size() < pocetMoznych_)
        while (pritomne_.contains(chromozom))
            chromozom = nahodnyChromozom(GD_->pocetBodu());
    jedinec->initialize(chromozom);
    pritomne_.insert(std::move(chromozom));
    populace_.push_back(std::move(jedinec));
}

TPopulace<TGAJedinecHranice> PocatecniPopulace::vezmi()
{
    pritomne_.clear();
    return std::exchange(populace_, {});
}

TPopulace<TGAJedinecHranice> vytvorPocatecniPopulaci(std::shared_ptr<const TGlobalData> GD, int32_t pocet)
{
    PocatecniPopulace tvurce(std::move(GD));
    for (int32_t i = 0; i < pocet; ++i)
        tvurce.pridejJedince();
    return tvurce.vezmi();
}

} // namespace fravo
