// The program's preferences, held by the main window for its whole life and read
// by the operations that have a choice to make. The values are fixed: they are not
// stored in Konfig.ini and nothing changes them while the program runs.
#pragma once

namespace fravo {

struct TKonfigurace {
    // In the resize group's aspect-ratio rule, the width edit leads when the rule is
    // applied on "Změnit velikost" or on ticking "Zachovat poměr stran"; false would
    // make the height lead.
    bool preferovarSirku = true;

    // Kept for the preference set's completeness; no operation consults it.
    bool preferovatJasPredKontrastem = true;
};

} // namespace fravo
