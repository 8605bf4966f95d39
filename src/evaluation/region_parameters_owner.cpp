// The region's own stream parameters. They live beside the parameters rather than in
// regions/, which knows the parameter type only by name.
#include "evaluation/region_parameters.h"
#include "regions/region.h"

namespace fravo {

std::shared_ptr<const TParametryOblasti> TOblast::getParametry() const
{
    std::lock_guard zamek(parametryZamek_);
    return parametry_;
}

void TOblast::setParametry(const TParametryOblasti* novy) const
{
    if (novy == nullptr)
        return;
    // A fresh copy rather than a change in place: a caller still reading the old
    // parameters keeps them whole.
    std::shared_ptr<const TParametryOblasti> kopie;
    if (!novy->jsouVychoziParametry())
        kopie = std::make_shared<const TParametryOblasti>(*novy);
    std::lock_guard zamek(parametryZamek_);
    parametry_ = std::move(kopie);
}

void TOblast::clearParametry() const
{
    std::lock_guard zamek(parametryZamek_);
    parametry_.reset();
}

} // namespace fravo
