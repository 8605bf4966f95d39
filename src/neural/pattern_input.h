// The training-pattern input of the main window: each left click adds the pixel's
// neighbourhood as the next pattern of the tool being made (true ones first, then
// false ones), marking the window on the shown picture; any other click takes the
// last pattern back. The click that completes the patterns trains the tool and hands
// it to the tool list. The window only forwards clicks and shows what comes back.
#pragma once

#include "core/types.h"

#include <QString>

#include <optional>

namespace fravo {

class SeznamNastroju;
class TFravoImage;

// The instructions the window shows while patterns are clicked in.
QString instrukcePravdiveVzory();   // "Zadání pravdivých vzorů."
QString instrukceNepravdiveVzory(); // "Zadání nepravdivých vzorů."

struct VysledekZadaniVzoru {
    // The new text of the instruction label, when it changes.
    std::optional<QString> instrukce;
    // The last pattern went in: the tool is trained, in the list and active. The
    // window leaves the pattern mode and refreshes itself.
    bool nauceno = false;
};

// Adds the pattern at (X, Y) of the current state's picture to nastroje's tool being
// made, marking the window's pixels with barvaPeraL (true pattern) or barvaPeraP
// (false) on doc.upravitelnyObraz(). Does nothing without a tool being made.
VysledekZadaniVzoru pridejVzor(TFravoImage& doc, SeznamNastroju& nastroje, TColor barvaPeraL, TColor barvaPeraP,
                               int32_t X, int32_t Y);

// Takes the last pattern back and restores its window on the shown picture from the
// current state. Does nothing without a tool being made or without patterns.
VysledekZadaniVzoru odeberPosledniVzor(TFravoImage& doc, SeznamNastroju& nastroje);

} // namespace fravo
