// One run of the boundary-ordering search as the test bench makes it: 200 individuals
// over the case's points, ordered parent choice, discrete crossover, 50 children per
// generation replacing the worst, until the best fitness has not improved for a given
// number of generations. Engine-only, so tests and benchmarks can run it headless.
#pragma once

#include "genetic/boundary_global_data.h"
#include "genetic/boundary_individual.h"
#include "genetic/ga_handle.h"

#include <cstdint>
#include <memory>

namespace fravo {

using TorneloHandle = TGAHandle<TGAJedinecHranice>;

inline constexpr int32_t GvelikostPopulaceTornelo = 200;
inline constexpr int32_t GpocetDetiTornelo = 50;

// Builds the population over GD (never null, made with ProgramRules::Tornelo) and runs
// the search to its end on the calling thread. maxGenerace is the number of
// generations without a new best fitness after which the run stops. The returned
// handle owns the individuals; they share GD and keep it alive.
std::unique_ptr<TorneloHandle> spustBehTornelo(std::shared_ptr<const TGlobalData> GD, int32_t maxGenerace);

// pocGeneraci − maxGenerace (saturated): one more than the generation of the last new
// best fitness.
int32_t generaceKonvergence(const TorneloHandle& handle, int32_t maxGenerace);

} // namespace fravo
