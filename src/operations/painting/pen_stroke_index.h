// Constant-time membership for the points a pen stroke collects. The document keeps
// the stroke as a plain ordered list (gHranice); the index sits beside it, owned by
// whoever draws the stroke, and catches up with the list on every query, so other
// code may empty or extend the list in between.
#pragma once

#include "core/lists.h"
#include "core/types.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>

namespace fravo {

class PenStrokeIndex {
public:
    // Appends bod to hranice unless it is already there; true when it was appended.
    bool pridej(TSeznamBodu& hranice, TBod bod);

    // Forgets everything (the next query indexes the list from scratch).
    void vyprazdni();

private:
    // Brings the index up to date with hranice: rebuilt when the list was emptied or
    // replaced since the last query, extended when points were appended to it.
    void dozen(const TSeznamBodu& hranice);

    static uint64_t klic(TBod b) { return (uint64_t(uint32_t(b.X)) << 32) | uint32_t(b.Y); }

    std::unordered_set<uint64_t> body_;
    size_t zaindexovano_ = 0;
    TBod prvni_;
    TBod posledni_;
};

} // namespace fravo
