// The test case of the boundary-ordering search: random points in a wedge that widens
// to the right from the middle of the left edge, the shape of a bubble stream leaving
// a nozzle. Used by the Tornelo test bench, its benchmark and tests.
#pragma once

#include "core/lists.h"

#include <cstdint>

namespace fravo {

// pocet points, each in a list of its own, drawn from the calling thread's generator
// in a sirka × vyska picture: x = Random(sirka), r a real draw, y = vyska / 2 + x ·
// vyska / sirka · (r − 0.5) rounded with halves to even. So at each x the points spread
// uniformly over x · vyska / sirka rows centred on the middle row. Throws Chyba for a
// picture without pixels.
TSeznamOblasti nahodnyKlin(int32_t pocet, int32_t sirka, int32_t vyska);

} // namespace fravo
