// The tool's output painted into the active region as a grey level.
#include "core/parametry.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "operations/tool/tool_colouring.h"
#include "operations/tool/tool_ops.h"
#include "operations/tool/tool_record.h"

namespace fravo {
namespace {

// Shared by the live call and the replay: each region pixel gets the grey from sedNastrojem, with
// windows read from the previous state's picture and written into the active one.
void SpojitaDetekce(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoPerceptronova& nastroj)
{
    BehOperace beh(doc, oblast, QStringLiteral("Spojitá detekce"));
    // BehOperace is built before this check, so it also exists on the path where there is no
    // region and nothing is painted.
    if (!oblast)
        return;
    detail::sedNastrojem(doc.oldBitmap().bmp, doc.aktivBitmap().bmp, *oblast, nastroj, beh.progress());
}

} // namespace

void SpojitaDetekceUV(TFravoImage& doc, std::shared_ptr<const TFravoPerceptronova> nastroj)
{
    // The raw pointer is taken before nastroj is moved into the record, because the lambda runs
    // after that move, when the shared_ptr is empty.
    const TFravoPerceptronova* n = nastroj.get();
    detail::spustSNastrojem(doc, doc.getAktivniOblast(), std::move(nastroj), iSpojitaDetekce, TParametry{},
                            [&](std::shared_ptr<TOblast>& oblast) { SpojitaDetekce(doc, oblast, *n); });
}

void prehrajSpojitaDetekce(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    detail::overNastroj(op.nastroj.get());
    // The record's own tool is used, so a replay paints with the tool that was recorded.
    SpojitaDetekce(doc, oblast, *op.nastroj);
}

} // namespace fravo
