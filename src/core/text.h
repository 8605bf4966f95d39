// Number and text helpers. Region, tool and schema texts always use "." as the
// decimal separator, whatever the user's locale.
#pragma once

#include "core/lists.h"

#include <QString>

namespace fravo {

class Interaction;

// General decimal form, up to 15 significant digits, exponent form for very large or
// very small magnitudes; the decimal separator is always ".".
QString realNaText(double x);

// Reads a real with "." (or the first ",") as separator; throws ChybaKonverze.
double textNaReal(const QString& s);

// Filters typed text into a valid real in dot form ('-.5' → '-0.5', 'abc' → '0').
QString ocistiRealneCislo(const QString& s);

// Filters typed text into a valid integer ('' → '0').
QString ocistiCeleCislo(const QString& s);

// Decimal text with exactly n digits after the separator ('3.1', 2 → '3.10').
QString naPocetDesetin(const QString& s, int n);

// Decimal text cut after n digits behind the first separator.
QString orizniDesetiny(const QString& s, int n);

enum class TypVstupu { celeCislo = 0, realneLokalni = 1, realneTeckou = 2 };

// Parses and range-checks a typed number; on failure tells the user why (through
// the interaction) and returns false, leaving hodnota alone.
bool overVstup(Interaction& ui, const QString& s, TypVstupu typ, double min, double max,
               bool kontrolaMin, bool kontrolaMax, double& hodnota);

// The pieces of s between separators; a trailing separator adds no empty piece.
void rozdelText(TSeznamString& seznam, const QString& s, QChar oddelovac);

QString retezecZnaku(QChar znak, int n);

// The last n characters of s, or s padded with spaces on the left to n.
QString zarovnejVpravo(const QString& s, int n);

// The fractional part of delenec / delitel, with the quotient's sign.
double zlomek(double delenec, double delitel);

// Reads a whole number (optionally signed, surrounding blanks allowed); throws
// ChybaKonverze. Used by every text form that stores integers.
int32_t textNaCele(const QString& s);

} // namespace fravo
