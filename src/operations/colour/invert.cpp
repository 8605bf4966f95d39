/*
 * Runs colour inversion over the active region as a recorded operation, or replays it on another
 * document's counterpart region; no parameters are stored.
 */
#include "operations/colour/colour_ops.h"

#include "core/colour.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/point_operation.h"

namespace fravo {
namespace {

void InvertujBarvy(TFravoImage& doc, std::shared_ptr<TOblast>& oblast)
{
    spustBodovouOperaci(doc, oblast, QStringLiteral("Negativ"), [](TColor c) { return inverzniBarva(c); });
}

} // namespace

void InvertujBarvyUV(TFravoImage& doc)
{
    spustVAktivniOblasti(doc, iInvertujBarvy, {}, [&](std::shared_ptr<TOblast>& oblast) {
        InvertujBarvy(doc, oblast);
    });
}

// The record has no slots to read, so replay ignores it.
void prehrajInvertujBarvy(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace&)
{
    InvertujBarvy(doc, oblast);
}

} // namespace fravo
