/*
 * Builds the shared run data. It checks the picture size and takes the first point of every point
 * list as the candidate points, so body() and pocetBodu() index the same way as the lists.
 */
#include "genetic/boundary_global_data.h"

#include "core/errors.h"

#include <utility>

namespace fravo {

// Delegates to the size constructor and keeps only the bitmap's width and height.
TGlobalData::TGlobalData(TSeznamOblasti aSeznamOblasti, const Bitmap& aBMP, ProgramRules pravidla)
    : TGlobalData(std::move(aSeznamOblasti), aBMP.sirka(), aBMP.vyska(), pravidla)
{
}

TGlobalData::TGlobalData(TSeznamOblasti aSeznamOblasti, int32_t sirka, int32_t vyska, ProgramRules pravidla)
    : SeznamOblasti_(std::move(aSeznamOblasti))
    , sirka_(sirka)
    , vyska_(vyska)
    , pravidla_(pravidla)
{
    if (sirka < 0 || vyska < 0)
        throw Chyba(QStringLiteral("Záporná velikost obrázku %1 × %2").arg(sirka).arg(vyska));
    body_.reserve(SeznamOblasti_.size());
    for (size_t i = 0; i < SeznamOblasti_.size(); ++i) {
        if (SeznamOblasti_[i].empty())
            throw Chyba(QStringLiteral("Seznam bodů %1 je prázdný").arg(i));
        body_.push_back(SeznamOblasti_[i][0]);
    }
}

} // namespace fravo
