// The threshold parameter text and the numbers the threshold dialogs compute, kept
// out of the dialogs so that they only show what these return and the messages of
// the errors these throw.
//
// The text: k thresholds, then k + 1 levels, each a decimal integer followed by ";"
// ("127;0;255;" is one threshold 127 with levels 0 and 255). A final ";" is optional.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace fravo {

constexpr int maxPocetPrahu = 10;

struct ParametryPrahovani {
    std::vector<int32_t> prahy;   // k thresholds
    std::vector<int32_t> hodnoty; // k + 1 levels (written by their low byte)
};

// Reads a threshold text. The items are split as the worker always has (the first
// Round((N − 1)/2) are thresholds, the rest levels); a text whose item count N is not
// odd and at least 3 would leave a class without a level, so it throws Chyba, and an
// item that is not an integer throws ChybaKonverze. Unsorted thresholds are read as
// they are: the classification is defined for them too.
ParametryPrahovani ctiParametryPrahovani(const QString& par);

// The text of par, every item followed by ";".
QString textPrahovani(const ParametryPrahovani& par);

// The dialog's "OK": the thresholds and levels as typed. A non-integer throws Chyba
// "Parametry nejsou vyplněny správně.", a threshold below its predecessor Chyba
// "Prahy nejsou zadány postupně."; asserts hodnoty.size() == prahy.size() + 1.
ParametryPrahovani ctiPolePrahovani(const std::vector<QString>& prahy, const std::vector<QString>& hodnoty);

// The typed number of thresholds, 1..10; otherwise Chyba "Musíte zadat celé číslo v
// rozsahu <0,10>.".
int ctiPocetPrahu(const QString& text);

// "Rovnoměrně": threshold i (1..k) = i · Trunc(255 / (k + 1)).
std::vector<int32_t> rovnomernePrahy(int k);

// "Středy": level 0 is 0, level i (1..k − 1) the rounded middle of thresholds i and
// i + 1 (1-based), level k is 255.
std::vector<int32_t> stredyHodnot(const std::vector<int32_t>& prahy);

// The two-threshold dialog's "OK": four integers (else Chyba "Nesprávné hodnoty");
// when P2 < P1 the thresholds and the values swap together.
struct ParametryPodmPrahu {
    int32_t P1 = 85;
    int32_t P2 = 170;
    int32_t H1 = 0;
    int32_t H2 = 255;
};
ParametryPodmPrahu ctiParametryPodmPrahu(const QString& P1, const QString& P2, const QString& H1, const QString& H2);

} // namespace fravo
