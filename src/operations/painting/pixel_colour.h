// The colour a painting tool writes: pictures keep their pixels' top byte 0, so only
// the low 24 bits of a colour argument, or of a colour read back from a record, reach
// them.
#pragma once

#include "core/types.h"

namespace fravo::detail {

constexpr TColor barvaPixelu(TColor barva) { return barva & 0xFFFFFF; }

} // namespace fravo::detail
