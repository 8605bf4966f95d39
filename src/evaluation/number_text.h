// Numbers as the evaluation tables and windows show them: the program's decimal text
// cut to a few digits after the point. A number in exponent form keeps its exponent,
// so 6.1E-17 stays a tiny number and never reads as 6.1.
#pragma once

#include <QString>

namespace fravo {

// realNaText(x) with at most n digits after the point, not rounded; empty for a value
// that is not finite (such a value is never written as a number).
QString textOriznuty(double x, int n);

// realNaText(x) with exactly n digits after the point, not rounded; empty for a value
// that is not finite.
QString textNaDesetiny(double x, int n);

} // namespace fravo
