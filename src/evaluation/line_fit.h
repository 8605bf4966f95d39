// Straight lines through boundary points: the least-squares line of a point set and
// the axis that best represents several lines (through their common crossing, at
// their mean direction).
#pragma once

#include "core/lists.h"
#include "core/types.h"

namespace fravo {

// The least-squares line a·x + b·y + c = 0 of the points: y regressed on x (b = −1)
// when the points spread at least as far along x as along y, otherwise x on y
// (a = −1). False, with a = b = c = 0, when there are fewer than two distinct points:
// no line is defined by them.
bool prolozPrimku(const TSeznamBodu& body, double& a, double& b, double& c);

// Where two lines cross, rounded to a pixel. False for parallel lines and one line
// given twice, and also when the crossing lies outside the integer coordinate range
// (nearly parallel lines): such a point is no pixel any picture could hold.
bool prunikPrimekKoef(const TPrimka& p1, const TPrimka& p2, TBod& prunik);

// The resultant line of the given lines: through the median of their pairwise
// crossings at the mean direction measured from the line the others fan out from;
// for lines that are all parallel, the line of the same direction through the mean
// of their crossings with a common perpendicular. False for an empty list.
bool vyslednicePrimek(const TSeznamPrimek& primky, double& a, double& b, double& c);

} // namespace fravo
