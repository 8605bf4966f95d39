/*
 * Runs the luma grey conversion over the active region as a recorded operation, or replays it on
 * another document's region; the operation has no parameters.
 */
#include "operations/colour/colour_ops.h"

#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/colour/grey.h"
#include "operations/point_operation.h"

namespace fravo {
namespace {

void Cernobile(TFravoImage& doc, std::shared_ptr<TOblast>& oblast)
{
    spustBodovouOperaci(doc, oblast, QStringLiteral("Černobílý snímek"), [](TColor c) { return sedaPodleJasu(c); });
}

} // namespace

void CernobileUV(TFravoImage& doc)
{
    spustVAktivniOblasti(doc, iCernobile, {}, [&](std::shared_ptr<TOblast>& oblast) {
        Cernobile(doc, oblast);
    });
}

// The record carries no slots, so replay needs nothing from it.
void prehrajCernobile(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace&)
{
    Cernobile(doc, oblast);
}

} // namespace fravo
