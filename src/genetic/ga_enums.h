// The settings of a genetic-algorithm run. The ordinals are what recorded operations
// store (one byte each), so the order is binding: append, never insert.
#pragma once

#include <cstdint>
#include <vector>

namespace fravo {

// Entry m is the probability that a child receives exactly m gene mutations (entry 0:
// none). A usable table adds up, in order and in double precision, to exactly 1.
using TTypMutace = std::vector<double>;

// How each parent is chosen.
enum TTypVyberuRodicu : uint8_t {
    tvTurnajovy, // tournament of a random size
    tvRuletovy,  // roulette wheel on raw fitness
    tvUsporadany // roulette wheel on fitness rescaled to 1..2
};

enum TTypKrizeni : uint8_t {
    tkDiskretni, // uniform: each gene from either parent
    tkBodove,    // one cut point
    tkDiagonalni, // many parents, many cut points, one child per parent
    tkPrumerove  // averaging: true only where both parents are true
};

// Which individuals the children replace.
enum TTypZmenyPopulace : uint8_t {
    tzGeneracniVymena, // the whole generation
    tzGenZachNej,      // the whole generation except the best
    tzNahoda,          // random individuals
    tzNejhorsi,        // the worst individuals
    tzPodprumNahoda    // random individuals below the mean fitness
};

enum TTypUkonceni : uint8_t {
    tuMaxFitness,  // the best fitness exceeds a bound
    tuMaxGenerace, // a number of generations has run
    tuMaxBezeZmeny // a number of generations has passed without improvement
};

} // namespace fravo
