// Reading slots as the kinds the operation types' rows (document/operation_type.h)
// name: the procedure reader checks a file's slots with them.
#pragma once

#include "document/operation_type.h"
#include "core/parametry.h"

#include <QString>

namespace fravo {

// Whether slots of this kind are numbers written in the user's locale.
constexpr bool jeCiselny(DruhSlotu d)
{
    return d == DruhSlotu::cele || d == DruhSlotu::realne || d == DruhSlotu::logicka;
}

// Throws ChybaKonverze (or Chyba for a list of the wrong length) when the slot's
// value cannot be read as its kind needs.
void overSlot(const Parametr& slot, DruhSlotu druh);

} // namespace fravo
