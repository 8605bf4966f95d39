// The text slots of the painting records: lists of integers, each followed by ";".
// A stroke keeps its X and Y coordinates in two such texts ("10;11;12;" and
// "5;5;6;"); a pen shape keeps its offsets in one, dx then dy for each offset.
#pragma once

#include "core/lists.h"

#include <QString>

namespace fravo {

struct TextyBodu {
    QString X;
    QString Y;
};

TextyBodu bodyNaTexty(const TSeznamBodu& body);

// Point i is (X value i, Y value i); there are as many points as X values. Throws
// ChybaKonverze for a piece that is not an integer and Chyba when the Y text holds
// fewer values than the X text.
TSeznamBodu textyNaBody(const QString& X, const QString& Y);

QString tvarPeraNaText(const TSeznamBodu& tvar);

// The values taken in pairs (dx, dy); an odd last value is ignored. Throws
// ChybaKonverze for a piece that is not an integer.
TSeznamBodu textNaTvarPera(const QString& text);

} // namespace fravo
