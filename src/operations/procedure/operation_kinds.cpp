/*
 * Checks that a slot's value can be read as its kind. Scalar kinds use the slot's own conversions.
 * List kinds split the text at ';' and convert each piece, and a filter matrix must also have
 * exactly 25 pieces.
 */
#include "operations/procedure/operation_kinds.h"

#include "core/errors.h"
#include "core/lists.h"
#include "core/text.h"

namespace fravo {
namespace {

void overSeznam(const QString& text, DruhSlotu druh)
{
    TSeznamString kusy;
    rozdelText(kusy, text, QLatin1Char(';'));
    for (const QString& kus : kusy)
        if (druh == DruhSlotu::seznamCelych)
            textNaCele(kus);
        else
            textNaReal(kus);
    // The length is checked after the pieces are converted, so a matrix with a bad element reports
    // that element rather than its count.
    if (druh == DruhSlotu::maticeFiltru && kusy.size() != 25)
        throw Chyba(QStringLiteral("matice filtru má %1 prvků místo 25").arg(kusy.size()));
}

} // namespace

void overSlot(const Parametr& slot, DruhSlotu druh)
{
    switch (druh) {
    case DruhSlotu::nepouzity:
    case DruhSlotu::text:
        return;
    case DruhSlotu::cele:
        slot.naCele();
        return;
    case DruhSlotu::realne:
        slot.naRealne();
        return;
    case DruhSlotu::logicka:
        slot.naBool();
        return;
    case DruhSlotu::seznamCelych:
    case DruhSlotu::seznamRealnych:
    case DruhSlotu::maticeFiltru:
        overSeznam(slot.naText(), druh);
        return;
    }
}

} // namespace fravo
