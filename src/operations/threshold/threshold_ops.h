// Grey-level classification of the active region: multi-level thresholds, the
// two-threshold variant with hysteresis, and equalisation of the channel sum.
//
// Grey here is g = Round((R + G + B) / 3); a written grey level v becomes v·0x010101.
// Every ...UV function records its operation with its slots and runs the worker in
// a new history state; a cancelled worker leaves the pixels it has not reached as
// they were, the state stays recorded. prehraj... replays a record of the same type
// in oblast (the document's own counterpart region) with the slots read back.
#pragma once

#include <QString>

#include <memory>

namespace fravo {

class TFravoImage;
class TFravoOperace;
class TOblast;

// iPrahovat, slot 0 = par (text, see threshold_text.h). The text is read before
// anything is recorded: a text that cannot be read throws Chyba and changes nothing.
// Progress: single, "Prahování".
void PrahovatUV(TFravoImage& doc, const QString& par);
void prehrajPrahovat(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iPodmPrah, slots 0..3 = P1, P2, H1, H2 (integer), 4 = podminena1 (Boolean).
// g ≤ P1 gives H1, g > P2 gives H2; the undecided pixels between take the value of
// the seed class (H1 when podminena1, else H2) when 8-connected through undecided
// pixels to a pixel of that class, the other value otherwise. Levels are written by
// their low byte. Progress: double, "Podmíněné prahování", 2 upper steps.
void PodmPrahUV(TFravoImage& doc, int P1, int P2, int H1, int H2, bool podminena1);
void prehrajPodmPrah(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iEkvalizace, no slots: the channel sum S equalised over the region, each channel
// scaled with it so the pixel keeps its hue; black stays black. Progress: double,
// "Ekvalizace", 2 upper steps.
void EkvalizaceUV(TFravoImage& doc);
void prehrajEkvalizace(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

} // namespace fravo
