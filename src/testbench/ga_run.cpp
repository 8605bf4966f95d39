#include "testbench/ga_run.h"

#include "genetic/initial_population.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>

namespace fravo {

std::unique_ptr<TorneloHandle> spustBehTornelo(std::shared_ptr<const TGlobalData> GD, int32_t maxGenerace)
{
    assert(GD != nullptr);
    // 0, 1, 2 or 3 genes mutated; the engine never mutates chromosomes shorter than
    // the table.
    const TTypMutace TypMutace{0.2, 0.2, 0.3, 0.3};
    auto populace = vytvorPocatecniPopulaci(std::move(GD), GvelikostPopulaceTornelo);
    auto handle = std::make_unique<TorneloHandle>(std::move(populace), GpocetDetiTornelo, tvUsporadany, tkDiskretni,
                                                  TypMutace, tzNejhorsi, tuMaxBezeZmeny, maxGenerace, 0.0,
                                                  ProgramRules::Tornelo);
    handle->runGA();
    return handle;
}

int32_t generaceKonvergence(const TorneloHandle& handle, int32_t maxGenerace)
{
    // A negative maxGenerace typed by the user must not overflow the difference.
    const int64_t rozdil = int64_t(handle.pocGeneraci()) - maxGenerace;
    return int32_t(std::clamp<int64_t>(rozdil, INT32_MIN, INT32_MAX));
}

} // namespace fravo
