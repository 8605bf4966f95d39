// The hysteresis trace of the Canny stages: which weak points join an edge.
#pragma once

#include "core/parallel_bands.h"
#include "operations/edges/canny_edges.h"

namespace fravo {

// Marks hrana every point that is silny, and every point with bod and slaby that is
// 8-connected through such points to a silny one.
//
// That set does not depend on the order the points are visited in, so the box's rows
// are shared among the threads in bands: each band traces from its own silny points
// without leaving its rows and hands the steps that would leave them to the end,
// where this thread follows them on. The marks are the same for any number of threads.
void sledujHrany(HranyCanny& hrany, PasovaVlakna& vlakna);

} // namespace fravo
