#include "operations/colour/old_photo.h"

#include "core/colour.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/colour/colour_ops.h"
#include "operations/point_operation.h"

#include <algorithm>

namespace fravo {

TonStareFotky::TonStareFotky()
{
    // 1.15·m = 23·S/60 and 0.6·m = S/5 exactly; in double, 1.15·(50 + 50 + 50)/3 is
    // 57.4999… and would round down, so the halves are taken in whole numbers.
    for (int S = 0; S < int(podleSouctu_.size()); ++S) {
        const int RG = std::min((23 * S + 30) / 60, 255);
        const int B = std::min((2 * S + 5) / 10, 255);
        podleSouctu_[size_t(S)] = slozBarvu(RG, RG, B);
    }
}

namespace {

void StaraFotka(TFravoImage& doc, std::shared_ptr<TOblast>& oblast)
{
    spustBodovouOperaci(doc, oblast, QStringLiteral("Stará fotka"), TonStareFotky());
}

} // namespace

void StaraFotkaUV(TFravoImage& doc)
{
    spustVAktivniOblasti(doc, iStaraFotka, {}, [&](std::shared_ptr<TOblast>& oblast) {
        StaraFotka(doc, oblast);
    });
}

void prehrajStaraFotka(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace&)
{
    StaraFotka(doc, oblast);
}

} // namespace fravo
