// The message after an import that had to leave lines out of a file.
#pragma once

#include "core/lists.h"

#include <QString>

namespace fravo {

// How many lines were left out and which ones ("Vynecháno nečitelných řádků: 2
// (řádky 3, 7)."), with at most ten numbers listed; empty when none was.
QString zpravaOVynechanychRadcich(const TSeznamInt& radky);

} // namespace fravo
