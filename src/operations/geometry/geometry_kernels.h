// The pixel work of the geometric transforms on plain pictures, without a document:
// the loops the workers run, exposed for benchmarks and for tests on small pictures.
//
// Each writes, for every point of the target region that lies in cil, the colour the
// transform fetches from zdroj, black where the back-mapped position falls outside
// zdroj. zdroj and cil must be different pictures. Points of the region off cil are
// skipped but still count as progress steps, one per point, in row order; the walk
// stops after the point whose step reports a cancel (progress may be null: no
// window, no cancel). Each returns false when it stopped on a cancel. The pixels are
// shared among vlakna threads in row bands; the result is the same for any number.
#pragma once

#include "core/bitmap.h"
#include "core/parallel_bands.h"

#include <cstdint>

namespace fravo {

class TFormMessageProgress;
class TOblast;

namespace detail {

// (x, y) ← (P + Trunc((x − P)/koefX), Q + Trunc((y − Q)/koefY)) with (P, Q) the
// target's PocX, PocY; smoothed: the overlap-weighted mean of the source box.
bool roztahnoutPixely(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, bool zahladit, double koefX,
                      double koefY, TFormMessageProgress* progress, int vlakna = vlaknaProPixely());

// (x, y) ← (x − posunX, y − posunY).
bool posunoutPixely(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, int32_t posunX, int32_t posunY,
                    TFormMessageProgress* progress, int vlakna = vlaknaProPixely());

// (x, y) ← (x, PocY + KoncY − y) about a horizontal axis, else (PocX + KoncX − x, y),
// with the target's bounding box. The left-to-right mirror shows "..." at its steps
// and never stops on a cancel.
bool preklopitPixely(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, bool vodorovnaOsa,
                     TFormMessageProgress* progress, int vlakna = vlaknaProPixely());

// (x, y) ← the point rotated by −uhel about (sx, sy), rounded (sharp), or the 3 × 3
// pixels around it weighted by barvaOtocenehoPixelu (smoothed).
bool otocitLibPixely(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, bool zahladit, double sx, double sy,
                     double uhel, TFormMessageProgress* progress, int vlakna = vlaknaProPixely());

} // namespace detail
} // namespace fravo
