// The pixel workers of the tool's two colourings, apart from the document so that
// benchmarks and tests can run them with a chosen number of threads. Each reads the
// tool's windows from zdroj and writes the region's pixels of cil (the same size),
// one progress step per region point; false when cancelled.
#pragma once

#include "core/bitmap.h"
#include "core/progress.h"
#include "core/types.h"

namespace fravo {

class TFravoPerceptronova;
class TOblast;

namespace detail {

// barvaTrue where the output is at least 0.5, else barvaFalse.
bool obarviNastrojem(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, const TFravoPerceptronova& nastroj,
                     TColor barvaTrue, TColor barvaFalse, TFormMessageProgress* progress, int vlakna = 0);

// The grey Round(y · 255) clamped to 0 … 255.
bool sedNastrojem(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, const TFravoPerceptronova& nastroj,
                  TFormMessageProgress* progress, int vlakna = 0);

// Whether an output counts as true.
constexpr bool jePravda(double y) { return y >= 0.5; }

} // namespace detail
} // namespace fravo
