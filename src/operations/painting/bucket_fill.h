// The paint bucket's flood on a bare picture, shared by the recorded operation and
// its benchmark.
#pragma once

#include "core/types.h"

#include <cstdint>

namespace fravo {

class Bitmap;

// Paints barva over the area of (aX, aY)'s colour that is 4-connected to it (exact
// colour match, diagonal contact does not join). Nothing happens when the pixel
// already has barva or lies outside the picture.
void vyplnPlechovkou(Bitmap& bmp, int32_t aX, int32_t aY, TColor barva);

} // namespace fravo
