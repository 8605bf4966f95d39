// The tool's verdict painted into the active region in two colours.
#include "core/parametry.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/tool/tool_colouring.h"
#include "operations/tool/tool_ops.h"
#include "operations/tool/tool_record.h"

namespace fravo {
namespace {

void AplikovatNastroj(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoPerceptronova& nastroj,
                      TColor barvaTrue, TColor barvaFalse)
{
    // The run is created before the region test.
    BehOperace beh(doc, oblast, QStringLiteral("Aplikace nástroje"));
    if (!oblast)
        return;
    // Reads the previous picture and writes the verdict colours into the active bitmap within the
    // region.
    detail::obarviNastrojem(doc.oldBitmap().bmp, doc.aktivBitmap().bmp, *oblast, nastroj, barvaTrue, barvaFalse,
                            beh.progress());
}

} // namespace

void AplikovatNastrojUV(TFravoImage& doc, std::shared_ptr<const TFravoPerceptronova> nastroj, TColor barvaTrue,
                        TColor barvaFalse)
{
    TParametry par;
    par[0] = barvaDoSlotu(barvaTrue);
    par[1] = barvaDoSlotu(barvaFalse);
    // The raw pointer is taken before nastroj is moved into the run, so the worker can still reach
    // the tool.
    const TFravoPerceptronova* n = nastroj.get();
    detail::spustSNastrojem(doc, doc.getAktivniOblast(), std::move(nastroj), iAplikovatNastroj, par,
                            [&](std::shared_ptr<TOblast>& oblast) {
                                AplikovatNastroj(doc, oblast, *n, barvaTrue, barvaFalse);
                            });
}

void prehrajAplikovatNastroj(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    // The recorded tool is checked before it is dereferenced.
    detail::overNastroj(op.nastroj.get());
    // The colours come back from slots 0 and 1, where AplikovatNastrojUV stored them.
    AplikovatNastroj(doc, oblast, *op.nastroj, barvaZeSlotu(op, 0), barvaZeSlotu(op, 1));
}

} // namespace fravo
