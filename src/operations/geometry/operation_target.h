// The protocol steps every geometric transform shares: refusing an impossible
// target before anything is recorded, then recording the target.
#pragma once

#include "core/enums.h"
#include "core/parametry.h"

#include <memory>

namespace fravo {

class TFravoImage;
class TOblast;

namespace detail {

// Throws ChybaVelikosti when the document could not hold the picture the target
// needs: for a whole-image target its bounding box from (0, 0), which must hold at
// least one pixel; for another target the current picture grown to contain it.
// Nothing is allocated.
void overCilovouOblast(const TFravoImage& doc, const TOblast& cil);

// Checks cil as above, then records the operation of type typ with slots par in it,
// opening the next history state. Returns the region the worker is to run in.
std::shared_ptr<TOblast> zaznamenejTransformaci(TFravoImage& doc, std::shared_ptr<TOblast> cil, TTypOperace typ,
                                                const TParametry& par);

} // namespace detail
} // namespace fravo
