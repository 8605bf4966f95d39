#include "regions/family.h"

#include <cstdlib>

namespace fravo {

TRodina::TRodina(const QString& aNazev, int32_t aObtainedIndex, bool aCelysnimek)
    : propertyCelysnimek(aCelysnimek), obtainedIndex(aObtainedIndex)
{
    prejmenuj(aNazev);
}

void TRodina::prejmenuj(const QString& aNovyNazev)
{
    nazev = aNovyNazev;
    nazev.replace(QLatin1Char(':'), QLatin1Char(' '));
}

QString TRodina::getCelyNazev() const
{
    // Widened first: the absolute value of the most negative index does not fit 32 bits.
    const QString cislo = QString::number(std::llabs(int64_t(obtainedIndex)));
    if (nazev.isEmpty())
        return cislo;
    return cislo + QLatin1Char('-') + nazev;
}

} // namespace fravo
