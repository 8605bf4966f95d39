// Strokes of the analyses' result pictures, pixel-exact: no antialiasing, and every
// pixel clipped to the picture on its own, so a stroke may start or end outside it.
#pragma once

#include "core/bitmap.h"

namespace fravo {

// A one-pixel line from (x0, y0) to (x1, y1), both ends included.
void caraPixelu(Bitmap& bmp, int x0, int y0, int x1, int y1, TColor barva);
// The mark a three-pixel pen leaves at a single point: the 3 × 3 square around it.
void teckaPixelu(Bitmap& bmp, int x, int y, TColor barva);

} // namespace fravo
