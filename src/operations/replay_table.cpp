#include "operations/replay_table.h"

#include <array>
#include <utility>

namespace fravo {
namespace {

// One row per replayable type; a family adds its rows here and nothing else.
constexpr std::pair<TTypOperace, Prehravac> radky[] = {
    {iNeni, nullptr},
};

constexpr std::array<Prehravac, pocetTypuOperaci> tabulka()
{
    std::array<Prehravac, pocetTypuOperaci> t{};
    for (const auto& [typ, prehravac] : radky)
        t[size_t(typ)] = prehravac;
    return t;
}

constexpr auto prehravace = tabulka();

} // namespace

Prehravac prehravacOperace(TTypOperace typ)
{
    return jePlatnyTypOperace(typ) ? prehravace[size_t(typ)] : nullptr;
}

} // namespace fravo
