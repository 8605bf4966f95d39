#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "genetic/bubbles/bubble_detection.h"
#include "operations/interferogram/interferogram_ops.h"

namespace fravo {

void InterferogramGAUV(TFravoImage& doc, const NastaveniInterferogramuGA& n)
{
    TParametry par;
    par[0] = n.prouzky.harmonicky;
    par[1] = n.prouzky.vodorovne;
    par[2] = n.prouzky.pocedPeriod;
    par[3] = n.prouzky.pomerPrechodOD;
    par[4] = n.prouzky.pomerPrechodDO;
    par[5] = n.MaxFitness;
    par[6] = mutaceNaText(n.TypMutace);
    par[7] = int32_t(n.TypVyberuRodicu);
    par[8] = int32_t(n.TypKrizeni);
    par[9] = int32_t(n.TypZmenyPopulace);
    par[10] = n.velikostPopulace;
    par[11] = n.pocDetiVGeneraci;
    par[12] = n.MaxGenerace;
    // What a fitting of fringes would compute is not settled; the record keeps the
    // settings so that procedures holding it stay readable and replayable.
    spustVAktivniOblasti(doc, iInterferogramGA, par, [](std::shared_ptr<TOblast>&) {});
}

void prehrajInterferogramGA(TFravoImage&, std::shared_ptr<TOblast>&, const TFravoOperace&) {}

} // namespace fravo
