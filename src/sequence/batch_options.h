// The option syntax both fravo-batch front ends take off the command line before the
// picture batch reads the rest: "--name value" or "--name=value".
#pragma once

#include <QString>
#include <QStringList>

namespace fravo {

// Whether arg is the option nazev, alone or with "=value".
bool jeVolba(const QString& arg, const QString& nazev);

// Removes option nazev at a[i] with its value from a and returns the value. Throws
// Chyba when the value is missing.
QString vyjmiHodnotu(QStringList& a, qsizetype i, const QString& nazev);

} // namespace fravo
