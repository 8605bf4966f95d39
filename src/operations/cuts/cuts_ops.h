// Cuts: lines of pixels laid across the picture. The edge detection in successive
// cuts is a recorded, region-producing operation; its pieces (the edge search in one
// cut, the assembly of the stream's outline) are public for the tests and the bench.
#pragma once

#include "core/enums.h"
#include "core/lists.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace fravo {

class Bitmap;
class TFravoImage;
class TFravoOperace;
class TOblast;

// iDetekceVRezech, a region-producing type (no new state): cuts perpendicular to the
// flow direction uhel (radians, image coordinates), krok pixels apart, across the
// active region; each cut's two stream edges (najdiHranyVRezu) are joined into the
// outline of a free-form region "Tvar proudu" in a new active family. Slots 0 the new
// family's random obtained index, 1 uhel, 2 krok, 3 typDetekce's ordinal, 4
// parametr. Progress "Detekce hran v postuných řezech", one step per region point; a
// cancel makes no region. An angle outside (−π/2, π/2] is turned by whole half
// turns into it (a direction and its opposite cut alike). A step that is not a
// positive number, or so small that the region would need more than GmaxRezu cuts,
// is refused with a message and nothing is recorded. When no cut finds its edges, or
// the edges outline nothing (one cut whose edges are one pixel), no region is made;
// the record stays either way.
void detekceHranVPostupnychRezechUV(TFravoImage& doc, double uhel, double krok, TTypDetekceVRezu typDetekce,
                                    double parametr);
// The worker with the slots of op; a refused step shows the same message and makes
// no region. A slot that cannot be read, or an ordinal outside the four kinds, throws
// ChybaKonverze.
void prehrajDetekceVRezech(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// The most cuts one detection lays: a step that needs more is refused.
inline constexpr double GmaxRezu = double(1 << 20);

// The message for a step the region cannot be cut with, or nothing when it can.
std::optional<QString> chybaKroku(double krok, const TOblast& oblast);

// The angle turned by whole half turns into (−π/2, π/2]; non-finite angles give 0.
double uhelRezu(double uhel);

// The start and end edge as indices into the intensities I of one cut, or nothing
// when the kind finds no edges there (see TTypDetekceVRezu).
std::optional<std::pair<size_t, size_t>> najdiHranyVIntenzitach(const std::vector<double>& I,
                                                                TTypDetekceVRezu typ, double parametr);

// The same on the pixels of cut in bitmap (every pixel must lie in the picture); the
// intensity of a pixel is prumerRGB.
bool najdiHranyVRezu(const Bitmap& bitmap, const TSeznamBodu& cut, TTypDetekceVRezu typ, double parametr,
                     TBod& zacatek, TBod& konec);
// The same with the caller's buffer for the intensities, reused from cut to cut.
bool najdiHranyVRezu(const Bitmap& bitmap, const TSeznamBodu& cut, TTypDetekceVRezu typ, double parametr,
                     TBod& zacatek, TBod& konec, std::vector<double>& I);

// The closed outline A[0] → … → A[last] → B[last] → … → B[0] → A[0] of raster
// segments, each without its final pixel, so the first pixel is not repeated.
TSeznamBodu sestavObrysProudu(const TSeznamBodu& A, const TSeznamBodu& B);

// The edges of every successful cut of oblast in bitmap: A the start edges, B the end
// edges, in cut order. False when the progress was cancelled while marking the
// region: kroky(n, zruseno), as BehOperace::kroky, is asked once per row run of the
// region with the run's length; null counts nothing.
using KrokyRezu = std::function<int64_t(int64_t n, bool& zruseno)>;
bool hranyVPostupnychRezech(const Bitmap& bitmap, const TOblast& oblast, double uhel, double krok,
                            TTypDetekceVRezu typ, double parametr, const KrokyRezu& kroky, TSeznamBodu& A,
                            TSeznamBodu& B);

} // namespace fravo
