// Transformations of the point lists that free-form and curve regions are made of:
// each gives the new list a region is rebuilt from. Every function checks the
// transformed points against the size limits before it draws any segment, so no
// input can make it allocate without bound.
#pragma once

#include "core/lists.h"

#include <cstdint>

namespace fravo {

// Inclusive bounding box of a point list.
struct OhraniceniBodu {
    int32_t minX = 0;
    int32_t minY = 0;
    int32_t maxX = -1;
    int32_t maxY = -1;
};

// The box of a non-empty list, checked against the size limits (ChybaVelikosti).
OhraniceniBodu overeneOhraniceni(const TSeznamBodu& body);

// Every point moved by (dx, dy).
TSeznamBodu posunuteBody(const TSeznamBodu& body, int32_t dx, int32_t dy);

// Every point mirrored: a horizontal axis (vodorovnaOsa) maps y to m − y, a vertical
// one maps x to m − x.
TSeznamBodu zrcadleneBody(const TSeznamBodu& body, bool vodorovnaOsa, int64_t m);

// Each point scaled — about (0, 0) with celySnimek, otherwise about the point one pixel
// above and left of (pocX, pocY) — and rounded; consecutive scaled points joined by
// segments, closed back to the first point when uzavrit. A pixel already in the chain
// is not added again.
TSeznamBodu roztazenyRetez(const TSeznamBodu& body, double koefX, double koefY, bool celySnimek, int32_t pocX,
                           int32_t pocY, bool uzavrit);

// Each point rotated by uhel about (stredOX, stredOY) and rounded; consecutive rotated
// points joined by segments without their last pixel (the start of the next one),
// closed back to the first point when uzavrit, otherwise ended by the last rotated
// point. When stredOUrcen is false the centre is the middle of box and, should the
// chain reach negative coordinates, the chain is shifted back to them and the centre
// of the equivalent single rotation is returned instead.
TSeznamBodu otocenyRetez(const TSeznamBodu& body, const OhraniceniBodu& box, double uhel, double& stredOX,
                         double& stredOY, bool stredOUrcen, bool uzavrit);

} // namespace fravo
