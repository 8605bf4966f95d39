// Geometric transforms of a document's active region: resize, shift, flip and
// rotation by any angle, each in a new history state.
//
// Unlike the pixel operations, a transform records not the active region but its
// transformed copy (newOblastRoztazena, newOblastPosunuta, newOblastPreklopena,
// newOblastOtocenaLib of the active region): that copy is the target. The worker
// visits the target's points and fetches each one's colour from the previous state
// at the back-transformed position, which reads as black outside the previous
// picture. With the whole-image family active the picture takes exactly the
// target's bounding box (it grows or shrinks); with any other family it only grows
// to hold the target, and pixels outside the target keep their colours.
//
// Each ...UV function does nothing when the active family has no region in the
// current state. It throws before anything is recorded when the transform is
// impossible: ChybaVelikosti when the target region or the picture it needs would
// exceed GmaxPixelu pixels (or when a whole-image target would leave no pixel), and
// Chyba for a resize factor that is not a positive finite number. Once recorded, a
// worker shows a progress window of one step per target point ("Změna velikosti",
// "Posunutí", "Překlápění", "Otáčení"); a cancel leaves the points not reached with
// the previous colours and the state recorded. Errors of a worker propagate after
// the operation is finished.
//
// The slots are fixed, because the history reads them to carry other families'
// regions through whole-image transforms (see TFravoImage::prenesOblasti).
//
// The prehraj... functions replay a recorded operation of the same type on another
// document: they run the worker in oblast (the document's own target region, made
// by the replay) with the values read back from the record's slots.
#pragma once

#include <cstdint>
#include <memory>

namespace fravo {

class TFravoImage;
class TFravoOperace;
class TOblast;

// iRoztahnout, slots 0 koefX, 1 koefY (real), 2 zahladit (Boolean). The target is
// the active region stretched about its bounding box's top-left corner (P, Q), and
// the target point (x, y) looks back to (P + (x − P)/koefX, Q + (y − Q)/koefY):
// sharp takes the pixel there (truncated), smoothed averages the source box of
// max(1/koefX, 1) × max(1/koefY, 1) pixels starting there, weighted by overlap.
void roztahnoutUV(TFravoImage& doc, double koefX, double koefY, bool zahladit);
void prehrajRoztahnout(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iPosunout, slots 0 posunX, 1 posunY (integer): the target point (x, y) takes the
// pixel (x − posunX, y − posunY).
void PosunoutUV(TFravoImage& doc, int32_t posunX, int32_t posunY);
void prehrajPosunout(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iPreklopit, slot 0 vodorovnaOsa (Boolean): mirrored within the target's bounding
// box, top to bottom about a horizontal axis, else left to right. The whole image
// flips about its middle. The left-to-right mirror always completes: it shows "..."
// at its steps and does not stop on a cancel.
void preklopitUV(TFravoImage& doc, bool vodorovnaOsa);
void prehrajPreklopit(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iOtocitLib, slots 0 uhel (real, radians), 1 stredOX, 2 stredOY (real: the centre
// the region chose for itself), 3 zahladit (Boolean). The target point looks back
// through the rotation by −uhel about the centre: sharp takes the nearest pixel,
// smoothed weights the 3 × 3 pixels around it with barvaOtocenehoPixelu.
void otocitLibUV(TFravoImage& doc, double uhel, bool zahladit);
void prehrajOtocitLib(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

} // namespace fravo
