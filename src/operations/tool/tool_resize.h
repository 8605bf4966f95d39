// The pixel worker of the tool-guided resize, apart from the document so that tests
// and benchmarks can run it with a chosen number of threads.
#pragma once

#include "core/bitmap.h"
#include "core/progress.h"

namespace fravo {

class TFravoPerceptronova;
class TOblast;

namespace detail {

// Writes the points of the target region cilOblast (stretched by koefX, koefY about
// its top-left corner (P, Q)) into cil: with the sharp source pixel (P + Trunc((x −
// P)/koefX), Q + Trunc((y − Q)/koefY)) and the smoothed colour of roztahnoutUV, each
// channel Round(y · sharp + (1 − y) · smoothed), y the tool's output at the sharp
// source pixel. One step per target point; false when cancelled.
bool roztahnoutNastrojemPixely(const Bitmap& zdroj, Bitmap& cil, const TOblast& cilOblast,
                               const TFravoPerceptronova& nastroj, double koefX, double koefY,
                               TFormMessageProgress* progress, int vlakna = 0);

} // namespace detail
} // namespace fravo
