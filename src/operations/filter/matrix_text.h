// The 5 × 5 filter matrix as text and as the linear filter dialog types it.
#pragma once

#include "core/lists.h"

#include <QString>

#include <array>

namespace fravo {

// The 25 elements in element order, each in the "." real form followed by ";".
QString maticeNaText(const TMatice& matice);

// Reads that text (a final ";" optional). Anything but exactly 25 items throws Chyba
// naming the count; an item that is not a real throws ChybaKonverze.
TMatice textNaMatici(const QString& text);

// The dialog's grid: bunky[(dy + 2)·5 + (dx + 2)] is the cell of row dy, column dx,
// as the user sees them. A cell that is not a real throws Chyba "Nesprávně vyplněné
// pole.", a zero denominator Chyba "Jmenovatel nesmí být roven 0." (the cells are read
// first); otherwise each element is its cell / denominator.
TMatice maticeZPoli(const std::array<QString, 25>& bunky, const QString& jmenovatel);

} // namespace fravo
