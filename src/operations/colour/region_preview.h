// The picture and mask a parameter dialog previews its operation on: the active
// region cut out of the current state.
#pragma once

#include "core/bitmap.h"

namespace fravo {

class TFravoImage;

struct NahledOblasti {
    // The region's bounding box of the current state: the region's pixels at their
    // place relative to (PocX, PocY), black elsewhere and where the region reaches
    // beyond the picture.
    Bitmap bmp;
    // Of bmp's size: black (0) at exactly the region's points, white elsewhere.
    Bitmap maska;
};

// Empty pictures when the document has no active region.
NahledOblasti nahledAktivniOblasti(const TFravoImage& doc);

} // namespace fravo
