// The protocol steps both edge-guided resizes share with roztahnoutUV: refusing bad
// factors, recording the stretched active region as the target, and finding the
// region the worker reads from.
#pragma once

#include "core/enums.h"
#include "core/parametry.h"

#include <memory>

namespace fravo {

class TFravoImage;
class TOblast;

// Records an operation of type typ with slots par (koefX and koefY in slots 0 and 1)
// whose target is the active region stretched by koefX, koefY about its top-left
// corner; returns the region the worker is to run in, or null (nothing recorded)
// when the active family has no region. Throws before recording anything: Chyba for
// a factor that is not a positive finite number, ChybaVelikosti for a target the
// document could not hold.
std::shared_ptr<TOblast> zaznamenejZmenuVelikosti(TFravoImage& doc, TTypOperace typ, const TParametry& par);

// The previous state's region of cil's family: the region a resize reads. Null when
// that state has none (a replayed region brought in by a family of its own).
std::shared_ptr<const TOblast> zdrojovaOblast(const TFravoImage& doc, const TOblast& cil);

} // namespace fravo
