// Synthetic fringes over the active region, and the recorded settings of a genetic
// fitting of fringes.
//
// VytvorInterferogramUV records the operation, runs the worker with a progress
// window of one step per region point ("Tvorba interferogramu") and finishes it. The
// worker reads the new state and writes it in place, so a pixel that the region's
// point iteration visits twice (an outline that runs back over itself) is turned
// into fringes twice. A cancel leaves the points not reached as they were.
//
// The prehraj... functions replay a record on another document in oblast.
#pragma once

#include "genetic/ga_enums.h"
#include "operations/interferogram/fringe_levels.h"

#include <memory>

namespace fravo {

class TFravoImage;
class TFravoOperace;
class TOblast;

// iVytvorInterferogram, slots 0 harmonicky, 1 vodorovne (Boolean), 2 pocedPeriod,
// 3 pomerPrechodOD, 4 pomerPrechodDO (real). The levels are HladinyInterferogramu's
// over the region's bounding box.
void VytvorInterferogramUV(TFravoImage& doc, bool harmonicky, bool vodorovne, double pocedPeriod,
                           double pomerPrechodOD, double pomerPrechodDO);
void prehrajVytvorInterferogram(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// The settings of a genetic fitting of fringes, as the dialog stores them.
struct NastaveniInterferogramuGA {
    ParametryInterferogramu prouzky;
    double MaxFitness = 0;
    TTypMutace TypMutace{1.0};
    TTypVyberuRodicu TypVyberuRodicu = tvTurnajovy;
    TTypKrizeni TypKrizeni = tkDiskretni;
    TTypZmenyPopulace TypZmenyPopulace = tzNejhorsi;
    int32_t velikostPopulace = 100;
    int32_t pocDetiVGeneraci = 4;
    int32_t MaxGenerace = 100;
};

// iInterferogramGA, slots 0 harmonicky, 1 vodorovne; 2 pocedPeriod, 3 pomerPrechodOD,
// 4 pomerPrechodDO, 5 MaxFitness (real); 6 TypMutace (each probability as "." text
// followed by ";"); 7 TypVyberuRodicu, 8 TypKrizeni, 9 TypZmenyPopulace (ordinals);
// 10 velikostPopulace, 11 pocDetiVGeneraci, 12 MaxGenerace. Only the record: the new
// state equals the previous one and no pixel changes, also on replay.
void InterferogramGAUV(TFravoImage& doc, const NastaveniInterferogramuGA& n);
void prehrajInterferogramGA(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

} // namespace fravo
