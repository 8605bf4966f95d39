// The numbers the nonlinear filter and the Canny dialogs read from their edits, kept
// out of the dialogs so that they only show the messages of the errors these throw.
#pragma once

#include <QString>

#include <cstdint>

namespace fravo {

// The neighbourhood radius of the nonlinear filter: a whole number 0 or more.
// Anything else throws Chyba with the two-line message "Nesprávný formát poloměru
// okolí" / "Povolený formát: kladné celé číslo". (A negative radius would read no
// neighbour at all and paint the region flat; replay still accepts one.)
int32_t ctiPolomerOkoli(const QString& text);

constexpr double minSigmaCanny = 1;
constexpr double maxSigmaCanny = 1.4;
constexpr double minPrahCanny = 0;
constexpr double maxPrahCanny = 255;

// A real in [min, max] ("." or "," as separator). A text that is no real throws
// Chyba "\"text\" není reálné číslo.", a value outside throws Chyba "Hodnota musí být
// v intervalu <min;max>" with the bounds in the "." real form.
double ctiHodnotuCanny(const QString& text, double min, double max);

} // namespace fravo
