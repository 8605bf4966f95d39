/*
 * The shared base of every region: the constructor insists on a family, toStr writes the common
 * prefix, and shapes set the bounding box once while constructing. The row form is built lazily,
 * exactly once, from the shape's spocitejRadky. The row-order point iterator walks that form with
 * J as the run index: it starts at J < 0 and finishes through konecIterace.
 */
#include "regions/region.h"

#include "core/errors.h"

#include <cassert>

namespace fravo {

TOblast::TOblast(TRodina* aRodina) : rodina_(aRodina)
{
    pozadavek(aRodina != nullptr, "TOblast: a region needs its family");
}

TOblast::~TOblast() = default;

QString TOblast::toStr() const
{
    return QStringLiteral("o:%1:%2:").arg(QString::number(rodina_->GetObtainedIndex()), rodina_->GetNazev());
}

void TOblast::nastavOhraniceni(int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY)
{
    pocX_ = pocX;
    pocY_ = pocY;
    koncX_ = koncX;
    koncY_ = koncY;
}

const RadkyOblasti& TOblast::radky() const
{
    // call_once lets one thread compute while concurrent first callers wait; every later call
    // returns the cached runs.
    std::call_once(radkyHotove_, [this] { radky_ = spocitejRadky(); });
    return radky_;
}

void TOblast::dalsiBodPoRadcich(int32_t& X, int32_t& Y, int32_t& J) const
{
    const std::vector<RadekOblasti>& seznam = radky().seznam();
    // Once finished, further calls leave X, Y and J all at GkonecIterace.
    if (J == GkonecIterace)
        return;
    if (J < 0) {
        if (seznam.empty())
            return konecIterace(X, Y, J);
        J = 0;
        X = seznam[0].x0;
        Y = seznam[0].y;
        return;
    }
    assert(size_t(J) < seznam.size());
    // Runs are walked pixel by pixel: run (y 3, x 5..7) yields (5,3), (6,3), (7,3), then moves to
    // run J+1.
    if (X < seznam[size_t(J)].x1) {
        ++X;
        return;
    }
    ++J;
    if (size_t(J) >= seznam.size())
        return konecIterace(X, Y, J);
    X = seznam[size_t(J)].x0;
    Y = seznam[size_t(J)].y;
}

std::shared_ptr<TOblast> TOblast::sdilenaKopie() const
{
    // Regions have no mutating operation, so handing out a non-const owner of this
    // const object cannot change it.
    return std::const_pointer_cast<TOblast>(shared_from_this());
}

} // namespace fravo
