// Edge detectors over the active region and the resizes they guide: the Canny
// detector, the nonlinear (morphological) detector, and resizes that redraw the edges
// either finds as sharp transitions at the new scale.
//
// Every ...UV function records its operation with its slots and runs the worker in a
// new history state, reading the previous state. Each worker shows a double progress
// window (upper steps per stage, one lower step per point); a cancelled worker leaves
// the pixels it has not written with the previous state's colours, and the state stays
// recorded. Errors of a worker propagate after the operation is finished.
// prehraj... replays a record of the same type in oblast (the
// document's own region: for the resizes the target region the replay made) with the
// slots read back.
//
// The resizes are geometric operations: like roztahnoutUV they record the active
// region stretched about its bounding box's top-left corner (P, Q) as the target, keep
// koefX and koefY in slots 0 and 1, do nothing when the active family has no region,
// and throw before recording anything when a factor is not a positive finite number
// (Chyba) or the target could not be held (ChybaVelikosti). The source is the previous
// state's region of the target's family; without one (a replayed region that came in a
// new family) the worker has nothing to read and writes nothing.
#pragma once

#include "core/enums.h"

#include <memory>

namespace fravo {

class TFravoImage;
class TFravoOperace;
class TOblast;

// iCanny, slots 0 dI, 1 hI, 2 sigma (real). Canny's four stages (canny_edges.h), then
// each region point becomes white when on an edge, black otherwise. Progress "Cannyho
// detekce", 5 upper steps, the last "Vykreslení".
void CannyUV(TFravoImage& doc, double dI, double hI, double sigma);
void prehrajCanny(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iRoztahnoutCanny, slots 0 koefX, 1 koefY, 2 dI, 3 hI, 4 sigma (real). Canny's four
// stages on the source region; then each edge chain is carried over point by point
// (P + Trunc(koefX·(x − P)), Q + Trunc(koefY·(y − Q))) with the source colours, the
// segments between consecutive carried points that are neighbours in the source
// interpolated (factors 1 and 1 copy the picture); target points beside a
// carried edge sample the source sharply, all others are averaged as roztahnoutUV's
// smoothed resize does. Progress "Změna velikosti", 6 upper steps.
void roztahnoutCannyUV(TFravoImage& doc, double koefX, double koefY, double dI, double hI, double sigma);
void prehrajRoztahnoutCanny(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iNelinHranDet, slots 0 koeficientZvyrazneniHran (real), 1 typDetekce (its ordinal).
// d = the largest channel difference between a point and the brightest (tnldMaximum)
// or darkest (tnldMinimum) pixel of its 3 × 3 neighbourhood, or its right and lower
// neighbours (tnldCombined); 0 for another type. Each point becomes grey
// Round(k · 255 / Dmax · d) within 0..255, Dmax the largest d of the region; when every
// d is 0 the region becomes black. Progress "Nelineární hranový detektor", 2 upper steps.
void NelinearniHranovyDetektorUV(TFravoImage& doc, double koeficientZvyrazneniHran,
                                 TTypNelinearniDetekce typDetekce);
void prehrajNelinHranDet(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iRoztahnoutNelinDetek, slots 0 koefX, 1 koefY, 2 koeficientZvyrazneniHran (real).
// The minimum response and then the maximum response, each scaled by k, seed short
// chains of pixels ≥ 125; each chain is ordered into its brightest thin path by the
// curve search and redrawn at the new scale as a sharp transition; the remaining
// target points are resampled as in roztahnoutCannyUV. Progress "Změna velikosti",
// 5 upper steps.
void roztahnoutNelinDetekUV(TFravoImage& doc, double koefX, double koefY, double koeficientZvyrazneniHran);
void prehrajRoztahnoutNelinDetek(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

} // namespace fravo
