// The picture of an evaluation across a sequence: the resultant lines drawn dashed
// over the sequence's picture, each labelled with its direction.
#pragma once

#include "core/bitmap.h"
#include "core/types.h"

#include <optional>
#include <utility>

namespace fravo {

class OblastVSekvenci;

// Where the line a·x + b·y + c = 0 crosses the border of a sirka × vyska picture:
// up to two crossings, tested left, top, right, bottom edge. naOkraji tells that the
// line lies along an edge.
struct PrusecikySOkrajem {
    std::optional<TBod> prvni;
    std::optional<TBod> druhy;
    bool naOkraji = false;
};
PrusecikySOkrajem prusecikySOkrajem(double a, double b, double c, int sirka, int vyska);

// Moves the three label rows (y) apart where labels less than a column width apart
// (x) would overlap, keeping them inside the picture height.
void rozmistiPopisky(TBod popisky[3], int sirka, int vyska);

// The copy of refBMP with resultant line 1 and line 2 (red) and the axis (blue)
// dashed 3 pixels wide and their directions written beside them. Text needs a GUI
// application object (fonts); without one the labels are left out.
Bitmap obrazekVysledku(const OblastVSekvenci& o, const Bitmap& refBMP);

} // namespace fravo
