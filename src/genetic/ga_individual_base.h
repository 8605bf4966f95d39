// The base of every individual the genetic algorithm evolves: a chromosome and the
// fitness the individual computes from it. The engine owns its individuals and never
// copies them; a chromosome enters an individual only through initialize(), so the
// stored fitness always belongs to the stored chromosome.
#pragma once

#include "core/lists.h"

namespace fravo {

class TGAJedinecBase {
public:
    virtual ~TGAJedinecBase() = default;
    TGAJedinecBase(const TGAJedinecBase&) = delete;
    TGAJedinecBase& operator=(const TGAJedinecBase&) = delete;

    // For reading only; empty until the first initialize().
    const TSeznamBool& getChromozom() const { return chromozom; }

    // Fitness of the current chromosome; larger is better.
    double getFitnessValue() const { return fitnessValue; }

    // Stores a copy of aChromozom and computes its fitness, once.
    void initialize(const TSeznamBool& aChromozom);

protected:
    TGAJedinecBase() = default;

    // Computes fitnessValue from chromozom.
    virtual void setFitnessValue() = 0;

    TSeznamBool chromozom;
    double fitnessValue = 0;
};

} // namespace fravo
