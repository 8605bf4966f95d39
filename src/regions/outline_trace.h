// Following an outline trace to its end, whatever the shape.
#pragma once

#include "core/lists.h"
#include "core/types.h"

#include <cstdint>
#include <optional>
#include <unordered_set>

namespace fravo {

// The pixels of a trace from start: dalsi(p) gives the pixel after p, or nothing to stop
// there. The trace ends when it comes back to start, and also at the first pixel it has
// passed before: the next pixel depends on the current one alone, so from there it
// would circle for ever without coming back (an ordinary trace meets no pixel twice
// before its return, so this changes nothing for it). limit caps the steps all the
// same. Each pixel appears once, start first.
template <class Dalsi>
TSeznamBodu obtahniHranici(TBod start, int64_t limit, Dalsi&& dalsi)
{
    const auto klic = [](TBod p) { return (uint64_t(uint32_t(p.X)) << 32) | uint32_t(p.Y); };
    TSeznamBodu body{start};
    std::unordered_set<uint64_t> videne{klic(start)};
    TBod p = start;
    for (int64_t krok = 0; krok < limit; ++krok) {
        const std::optional<TBod> n = dalsi(p);
        if (!n || !videne.insert(klic(*n)).second)
            break;
        body.push_back(*n);
        p = *n;
    }
    return body;
}

} // namespace fravo
