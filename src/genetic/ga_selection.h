// Parent selection over the fitness values of the candidates (the population from the
// position being filled to its end, in population order). Each returns the position
// of the chosen candidate within fitness, which must not be empty. Random numbers come
// from the calling thread's generator, drawn in the order the rules describe.
#pragma once

#include "genetic/ga_enums.h"

#include <cstddef>
#include <span>

namespace fravo {

// A tournament of S = Random(N − 1) + 2 participants (at most N) drawn without
// repetition; the fittest wins, an earlier participant winning ties.
size_t vitezTurnaje(std::span<const double> fitness);

// A roulette wheel on the weights: one real draw, the first candidate whose share
// covers it, the last candidate if rounding leaves the draw uncovered. Weights whose
// sum is not positive (or not finite) give every candidate the same share.
size_t vyberRuletou(std::span<const double> vahy);

// The wheel of vyberRuletou for a given draw rand in [0, 1).
size_t vyberNaKole(std::span<const double> vahy, double rand);

// The roulette on the weights 1 + (f − low) / (high − low), which lie in 1..2. When all
// candidates have the same fitness every candidate has the same share.
size_t vyberUsporadane(std::span<const double> fitness);

size_t vyberKandidata(TTypVyberuRodicu typ, std::span<const double> fitness);

} // namespace fravo
