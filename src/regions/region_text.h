// Reading a region back from its one-line text form.
#pragma once

#include "regions/family.h"
#include "regions/region.h"

#include <QString>

#include <memory>

namespace fravo {

// A region read from text together with the new family it belongs to. The region
// points at the family without owning it: keep (or hand over) the family for as long
// as the region is used. Empty (false) when the text holds no region.
struct NactenaOblast {
    std::unique_ptr<TRodina> rodina;
    std::shared_ptr<TOblast> oblast;

    explicit operator bool() const { return oblast != nullptr; }
};

// Parses "o:<index>:<name>:<tag>:<fields>:" as written by TOblast::toStr.
//
// Gives an empty result for an empty text, a text whose first field does not start
// with "o", and an unknown shape tag: such lines are not regions and callers skip them.
// Throws ChybaTextuOblasti, naming the text and the field, when a field is missing or
// is not a number (the index, the reals of rectangles and ellipses, the coordinates
// of free forms and curves) or when a free form or curve lists no point; a free form
// or curve ignores a trailing unpaired field. Throws ChybaVelikosti for a region too
// large to hold, before anything is done per pixel.
NactenaOblast strToOblast(const QString& s);

// Checks the text as strToOblast does (the same errors are thrown) without building
// the region: a free form's pixels are not filled, so checking costs time and memory
// in proportion to the text only. True when the text holds a region.
bool overTextOblasti(const QString& s);

} // namespace fravo
