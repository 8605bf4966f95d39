// Helium bubble detection: finds the dark blobs of the current picture inside the
// active region and turns them into a new free-form region family of the document
// (the bubble pixels, one point per bubble, or an outline around them). Recorded
// as iDetekceHEBublin without a new history state; replay recreates the family under
// the same obtained index.
#pragma once

#include "core/enums.h"
#include "genetic/bubbles/bubble_steps.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace fravo {

class TFravoImage;
class TFravoOperace;
class TOblast;

// The family names the detection creates.
QString nazevRodinyBublin(TTypBublinoveOblasti typ);

// Records the detection with a fresh obtained index and runs it on the active
// region. A cancel leaves the record in the log and no new family. Throws Chyba for
// a kind outside TTypBublinoveOblasti or an unusable GA setting.
void detekceHEBublinUV(TFravoImage& doc, int32_t prah, TTypBublinoveOblasti TypOblasti,
                       int32_t minimalniVelikostBubliny, int32_t velikostPopulace, int32_t pocDetiVGeneraci,
                       TTypVyberuRodicu typVyberuRodicu, TTypKrizeni typKrizeni, const TTypMutace& TypMutace,
                       TTypZmenyPopulace typZmenyPopulace, int32_t pocetGeneraci);

// The mutation table as the record stores it: every entry with realNaText and ";".
QString mutaceNaText(const TTypMutace& TypMutace);
// Back from that text (empty last piece ignored); throws ChybaKonverze.
TTypMutace mutaceZTextu(const QString& text);

// The threshold dialog's check of its edit: the integer, or nothing together with
// the message to show ("<text>" není celé číslo.).
struct KontrolaPrahu {
    std::optional<int32_t> prah;
    QString zprava;
};
KontrolaPrahu overPrahBublin(const QString& text);

// Replays a recorded detection in doc inside oblast.
void prehrajDetekceHEBublin(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

namespace detail {

// The worker: true when it created the family; false on a cancel or when there was
// nothing to outline (no bubble, or an outline of a single point).
bool detekceHEBublin(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int32_t obtainedIndex, int32_t prah,
                     TTypBublinoveOblasti TypOblasti, int32_t minimalniVelikostBubliny, const NastaveniGA& ga);

} // namespace detail
} // namespace fravo
