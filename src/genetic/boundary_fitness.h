// How well a chromosome outlines the run's points. The selected points are ordered
// into a closed outline (seradHraniciBublin); the error grows with the outline's
// bending per vertex, with the share of points left out of it and, most, with every
// unselected point that can see the picture's border past the drawn outline.
#pragma once

#include "core/lists.h"
#include "genetic/boundary_global_data.h"

namespace fravo {

// 0.1 when the points cannot be ordered; otherwise 1 / chyba + 0.1, or 1000 for an error
// of 0. So every fitness is positive, at least 0.1, and 1000 marks a perfect outline.
double fitnessHranice(const TGlobalData& GD, const TSeznamBool& chromozom);

// The summed bending of the closed outline body[poradi[0]], body[poradi[1]], …: every
// vertex adds |π − the angle between its two edges|, so a straight pass adds 0 and a
// hairpin π. A run of equal consecutive points bends once, at its first point, between
// the nearest different points on either side; an outline of one repeated point does
// not bend.
double ohybObrysu(const TSeznamBodu& body, const TSeznamInt& poradi);

} // namespace fravo
