// The row loops of the neighbourhood filters, without a document: they read zdroj
// and write the points of radky into cil, which must have zdroj's size. The workers
// run them on the document's states; benchmarks and previews run them directly.
//
// kroky(n, zruseno) is asked once per run with the run's length and answers how many
// of its points to do (BehOperace::kroky); points outside the picture take their
// steps and are skipped. Each returns false when the walk stopped on a cancel; the
// points not reached keep cil's colours. kroky is asked on the calling thread; the
// points are shared among vlakna threads in row bands, with the same result for any
// number of them.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"
#include "core/parallel_bands.h"
#include "regions/row_spans.h"

#include <cstdint>
#include <functional>

namespace fravo {

using KrokyBehu = std::function<int64_t(int64_t n, bool& zruseno)>;

// Grey m = Round(√(Gx² + Gy²)) of the isotropic (√2) gradient of v = (R + G + B)/3,
// clamped to 0..255; black on the picture's border.
bool gradientKonvoluce(const RadkyOblasti& radky, const Bitmap& zdroj, Bitmap& cil, const KrokyBehu& kroky,
                       int vlakna = vlaknaProPixely());

// Per channel Σ element(dx, dy) · channel over the neighbours inside the picture,
// summed dy outer and dx inner; scaled by 25 / n when only n < 25 exist; clamped to
// 0..255, then rounded. Zero weights cost nothing.
bool linearniFiltr(const RadkyOblasti& radky, const Bitmap& zdroj, Bitmap& cil, const TMatice& matice,
                   const KrokyBehu& kroky, int vlakna = vlaknaProPixely());

// Per channel minimum (typ 0), maximum (1) or Round((min + max)/2) (any other) over
// the (2r + 1)² square clipped to the picture. The cost per point grows with
// log2(r), not with r².
bool nelinearniFiltr(const RadkyOblasti& radky, const Bitmap& zdroj, Bitmap& cil, int typ, int32_t r,
                     const KrokyBehu& kroky, int vlakna = vlaknaProPixely());

} // namespace fravo
