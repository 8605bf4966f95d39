/*
 * Checks, before exporting the region track, that doc is a TFravoSekvence, that it has an active
 * family and that the family's obtained index is non-zero. Only then does it call
 * ExportOblastiVSekvenci with that index.
 */
#include "sequence/region_track_update.h"

#include "core/interaction.h"
#include "regions/family.h"
#include "sequence/fravo_sekvence.h"

namespace fravo {

bool aktualizaceOblastiVSekvenci(TFravoImage& doc)
{
    auto* sekvence = dynamic_cast<TFravoSekvence*>(&doc);
    if (!sekvence) {
        doc.ui().zprava(QStringLiteral("Pro tuto operaci je nutno pracovat v sekvenci."));
        return false;
    }
    const TRodina* rodina = doc.aktivRodina();
    // A missing active family returns false without a message.
    if (!rodina)
        return false;
    if (rodina->GetObtainedIndex() == 0) {
        doc.ui().zprava(QStringLiteral("Oblast je v sekvenci neměnná. Rozklad nemá smysl."));
        return false;
    }
    return sekvence->ExportOblastiVSekvenci(rodina->GetObtainedIndex());
}

} // namespace fravo
