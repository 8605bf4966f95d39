// The nonlinear edge detector's resize with a choice of how its chains are ordered,
// for the tests that hold the fast form to the literal one.
#pragma once

#include "document/fravo_image.h"

namespace fravo::detail {

enum class RazeniRetezu {
    // Short chains by bit masks; a chain none of whose pixels can be redrawn is not
    // ordered at all, as its order changes nothing.
    rychle,
    // Every chain ordered by the graph of curve nodes, as the search is written.
    doslovne,
};

// roztahnoutNelinDetekUV with its chains ordered the given way; both ways give the
// same picture.
void roztahnoutNelinDetekUV(TFravoImage& doc, double koefX, double koefY, double koeficientZvyrazneniHran,
                            RazeniRetezu razeni);

} // namespace fravo::detail
