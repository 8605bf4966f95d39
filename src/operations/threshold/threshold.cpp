/*
 * Multi-level thresholding: the parameter text is read into thresholds and levels, turned into a
 * per-sum table, and applied to each region point.
 */
#include "operations/threshold/threshold_ops.h"

#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/point_operation.h"
#include "operations/threshold/threshold_rule.h"
#include "operations/threshold/threshold_text.h"


namespace fravo {
namespace {

void Prahovat(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const ParametryPrahovani& par)
{
    spustBodovouOperaci(doc, oblast, QStringLiteral("Prahování"), TabulkaPrahu(par));
}

} // namespace

void PrahovatUV(TFravoImage& doc, const QString& par)
{
    // Reading first means a bad text throws before anything is recorded; the slot keeps the text
    // as given, not re-formatted.
    const ParametryPrahovani p = ctiParametryPrahovani(par);
    TParametry sloty;
    sloty[0] = par;
    spustVAktivniOblasti(doc, iPrahovat, sloty, [&](std::shared_ptr<TOblast>& oblast) {
        Prahovat(doc, oblast, p);
    });
}

void prehrajPrahovat(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    // The replay parses the stored text again.
    Prahovat(doc, oblast, ctiParametryPrahovani(op.par[0].naText()));
}

} // namespace fravo
