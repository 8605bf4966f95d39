// The nonlinear edge detector's resize with a choice of how its chains are ordered,
// for the tests that hold the fast form to the literal one.
#pragma once

#include "document/fravo_image.h"

namespace fravo::detail {

enum class RazeniRetezu {
    // As the operation runs: short chains by bit masks, a chain none of whose pixels
    // can be redrawn not ordered at all (its order changes nothing), seeds beyond the
    // chains' reach of the target passed over, chains gathered by index steps in the
    // box and steps drawn through tables of target columns and rows.
    rychle,
    // Every chain gathered, ordered by the graph of curve nodes and drawn as the steps
    // are written.
    doslovne,
};

// roztahnoutNelinDetekUV with its chains ordered the given way; both ways give the
// same picture.
void roztahnoutNelinDetekUV(TFravoImage& doc, double koefX, double koefY, double koeficientZvyrazneniHran,
                            RazeniRetezu razeni);

} // namespace fravo::detail
