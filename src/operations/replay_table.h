// From a recorded operation type to the worker that replays it. Replaying a record
// runs the type's worker with the record's region and slots on another document;
// every operation family contributes one row per type to the table.
#pragma once

#include "core/enums.h"

#include <memory>

namespace fravo {

class TFravoImage;
class TFravoOperace;
class TOblast;

// Runs the worker of op's type in doc, inside oblast (already the document's own
// region), with the parameters read back from op's slots.
using Prehravac = void (*)(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// The replay of a type, or null when the type has none (yet, or never: iNeni, iZpet
// and iVpred move through the document's history instead).
Prehravac prehravacOperace(TTypOperace typ);

} // namespace fravo
