// The test bench's picture: white, the case's points as red 3 × 3 marks and, once a
// run has found one, its outline as a closed black polyline one pixel wide drawn over
// the marks. Plain functions over Bitmap, no widgets.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"
#include "genetic/boundary_global_data.h"

#include <cstdint>

namespace fravo {

// The size of the test bench's picture.
inline constexpr int32_t GsirkaObrazkuTornelo = 353;
inline constexpr int32_t GvyskaObrazkuTornelo = 313;

inline constexpr TColor GbarvaBodu = 255;     // red
inline constexpr TColor GbarvaObrysu = 0;     // black
inline constexpr TColor GbarvaPozadi = 0xFFFFFF;

// Paints the 3 × 3 pixels around bod; those outside the picture are skipped.
void oznacBod(Bitmap& obrazek, TBod bod);

// Draws the closed polygon body[poradi[last]] → body[poradi[0]] → … → body[poradi[last]].
// Does nothing for an empty poradi. Every index must address body.
void nakresliObrys(Bitmap& obrazek, const TSeznamBodu& body, const TSeznamInt& poradi);

// A white sirka × vyska picture with a mark at entry 0 of every list.
Bitmap obrazekBodu(const TSeznamOblasti& SeznamOblasti, int32_t sirka, int32_t vyska);

// The picture of a run's result: the marks of GD's points and, when the points the
// chromosome selects can be ordered into an outline, that outline. Returns the order
// drawn in poradi (empty when no outline was drawn).
Bitmap obrazekHranice(const TGlobalData& GD, const TSeznamBool& chromozom, TSeznamInt& poradi);

} // namespace fravo
