// The arithmetic of the video range dialog: from the boundary frames, the step or
// the frame count, and which end is anchored, the range really extracted.
#pragma once

#include <QString>

namespace fravo {

struct VstupRozsahu {
    QString od;         // "Hraniční snímek (OD)"
    QString do_;        // "Hraniční snímek (DO)"
    QString diference;  // the frame step
    QString pocet;      // the frame count
    bool podleDiference = true; // "Diference" chosen (else "Počet snímků")
    bool ukotvitPocatek = true; // "Ukotvit počátek" (else "Ukotvit konec")
};

struct VysledekRozsahu {
    int pocFrame = 0;
    int koncFrame = 0;
    int diference = 0;
    int pocet = 0;
    // The four edits as the dialog shows them afterwards (cleaned of non-digits).
    QString od, do_;
    friend bool operator==(const VysledekRozsahu&, const VysledekRozsahu&) = default;
};

// prepocitej: every text is first reduced to a whole number (ocistiCeleCislo). With
// the step: count = trunc((DO − OD) / step) + 1 when step > 0, else 1. With the
// count: step = trunc((DO − OD) / (count − 1)) when count > 1, else 0. Then the
// anchored end stays and the other becomes OD + (count − 1) × step, or DO − ….
VysledekRozsahu prepocitej(const VstupRozsahu& vstup);

} // namespace fravo
