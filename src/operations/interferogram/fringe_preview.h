// The fringes a dialog previews: the same levels as the operation, over a cut-out
// region picture instead of the document.
#pragma once

#include "core/bitmap.h"
#include "operations/interferogram/fringe_levels.h"

namespace fravo {

// bmp with every pixel whose maska pixel is black turned into fringes, the wedge
// spanning bmp's own width and height (the region's bounding box when bmp is the
// region cut out to it). Each pixel once, whatever the region's point order.
Bitmap nahledInterferogramu(const Bitmap& bmp, const Bitmap& maska, const ParametryInterferogramu& p);

} // namespace fravo
