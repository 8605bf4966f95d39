/*
 * Reads the "--name value" and "--name=value" forms of an option out of an argument list, removing
 * what it consumes.
 */
#include "sequence/batch_options.h"

#include "core/errors.h"

namespace fravo {

bool jeVolba(const QString& arg, const QString& nazev)
{
    // "--out" and "--out=x" match, but "--output" does not.
    return arg == nazev || arg.startsWith(nazev + QLatin1Char('='));
}

QString vyjmiHodnotu(QStringList& a, qsizetype i, const QString& nazev)
{
    // Given jeVolba, a longer argument means the "=value" form. "--out=" therefore yields an empty
    // value.
    if (a[i].size() > nazev.size()) {
        const QString h = a[i].mid(nazev.size() + 1);
        a.removeAt(i);
        return h;
    }
    if (i + 1 >= a.size())
        throw Chyba(QStringLiteral("%1 potřebuje hodnotu").arg(nazev));
    const QString h = a[i + 1];
    a.remove(i, 2);
    return h;
}

} // namespace fravo
