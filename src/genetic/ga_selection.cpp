/*
 * Three parent-selection rules over a fitness span (tournament, roulette and a linearly rescaled
 * roulette), each returning an index into the span, with vyberKandidata dispatching by rule. The
 * rescaled rule builds weights for the roulette, which passes its single draw on to the fixed-draw
 * wheel.
 */
#include "genetic/ga_selection.h"

#include "core/random.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace fravo {

size_t vitezTurnaje(std::span<const double> fitness)
{
    assert(!fitness.empty());
    const int32_t n = int32_t(fitness.size());
    std::vector<int32_t> ucastniciTurnaje(static_cast<size_t>(n));
    std::iota(ucastniciTurnaje.begin(), ucastniciTurnaje.end(), 0);
    // Random(n − 1) + 2 gives 2..n, and the min caps it at n when n = 1.
    const int32_t velikost = std::min(nahodneCeleCislo(n - 1) + 2, n);

    int32_t vitezTurnaje = -1;
    for (int32_t j = 0; j < velikost; ++j) {
        // Swapping a random not-yet-drawn index into slot j draws participants without repetition.
        std::swap(ucastniciTurnaje[size_t(j)], ucastniciTurnaje[size_t(j + nahodneCeleCislo(n - j))]);
        const int32_t ucastnik = ucastniciTurnaje[size_t(j)];
        if (vitezTurnaje < 0 || fitness[size_t(ucastnik)] > fitness[size_t(vitezTurnaje)])
            vitezTurnaje = ucastnik;
    }
    return size_t(vitezTurnaje);
}

size_t vyberRuletou(std::span<const double> vahy)
{
    return vyberNaKole(vahy, nahodneRealneCislo());
}

size_t vyberNaKole(std::span<const double> vahy, double rand)
{
    assert(!vahy.empty());
    double sumfitness = 0;
    for (const double v : vahy)
        sumfitness += v;
    // A sum that is NaN, infinite or not above zero gives every candidate the share 1/size.
    const bool stejnePodily = !(sumfitness > 0) || !std::isfinite(sumfitness);
    if (stejnePodily)
        sumfitness = double(vahy.size());

    double incfitness = 0;
    for (size_t j = 0; j < vahy.size(); ++j) {
        const double podil = (stejnePodily ? 1.0 : vahy[j]) / sumfitness;
        // Shares are half-open intervals; e.g. weights 1 and 3 give shares 0.25 and 0.75, and rand
        // = 0.25 falls into index 1.
        if (incfitness <= rand && rand < incfitness + podil)
            return j;
        incfitness += podil;
    }
    return vahy.size() - 1;
}

size_t vyberUsporadane(std::span<const double> fitness)
{
    assert(!fitness.empty());
    const auto [low, high] = std::minmax_element(fitness.begin(), fitness.end());
    const double rozsah = *high - *low;
    std::vector<double> vahy(fitness.size(), 1.0);
    if (rozsah > 0 && std::isfinite(rozsah)) {
        const double k = 1 / rozsah;
        // k and q map low to 1 and high to 2; e.g. fitness 2..6 gives k = 0.25 and q = 0.5, so f =
        // 2 weighs 1 and f = 6 weighs 2.
        const double q = 1 - *low / rozsah;
        for (size_t j = 0; j < fitness.size(); ++j)
            vahy[j] = fitness[j] * k + q;
    }
    return vyberRuletou(vahy);
}

size_t vyberKandidata(TTypVyberuRodicu typ, std::span<const double> fitness)
{
    switch (typ) {
    case tvTurnajovy:
        return vitezTurnaje(fitness);
    case tvRuletovy:
        return vyberRuletou(fitness);
    case tvUsporadany:
        return vyberUsporadane(fitness);
    }
    assert(!"unknown selection rule");
    return 0;
}

} // namespace fravo
