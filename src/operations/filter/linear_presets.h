// The linear filter dialog's preset filters ("Systémové filtry"), as data. Every
// preset is zero on the outer ring of the 5 × 5 grid; only the inner 3 × 3 and the
// denominator are given, as the texts the dialog writes into its edits.
#pragma once

#include "core/lists.h"

#include <QString>

#include <array>
#include <span>

namespace fravo {

struct PredvolbaFiltru {
    const char* nazev;                    // the button's text (UTF-8)
    std::array<const char*, 9> vnitrek;   // rows dy = −1, 0, 1 (top down), columns dx = −1, 0, 1
    const char* jmenovatel;

    QString nazevText() const { return QString::fromUtf8(nazev); }
    // The 25 grid texts, bunky[(dy + 2)·5 + (dx + 2)], "0" on the outer ring.
    std::array<QString, 25> bunky() const;
    // The matrix the dialog's "OK" makes of them: every cell divided by the denominator.
    TMatice matice() const;
};

// In the order of the buttons.
std::span<const PredvolbaFiltru> predvolbyFiltru();

} // namespace fravo
