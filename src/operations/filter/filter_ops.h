// Neighbourhood filters over the active region: the isotropic gradient magnitude,
// the 5 × 5 linear filter and the square minimum / maximum / mid-range filter.
//
// Each reads the neighbourhood from the previous state and writes the new one, so
// the result does not depend on the order of the region's points; neighbours are
// those inside the picture (the new state's size, where an area the region added is
// black). Each ...UV function records its operation with its slots and runs the
// worker with a single progress window of one step per region point; a cancelled
// worker leaves the pixels it has not reached as they were, the state stays
// recorded. prehraj... replays a record of the same type in oblast (the document's
// own counterpart region) with the slots read back.
#pragma once

#include "core/lists.h"

#include <cstdint>
#include <memory>

namespace fravo {

class TFravoImage;
class TFravoOperace;
class TOblast;

// iKonvoluce, no slots. Progress "Konvoluce".
void konvoluceUV(TFravoImage& doc);
void prehrajKonvoluce(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iLinearniFiltr, slot 0 = the matrix as text (matrix_text.h). A matrix with an
// element that is not finite could not be written into the record and read back, so
// it throws Chyba before anything is recorded. Progress "Lineární filtr".
void LinearniFiltrUV(TFravoImage& doc, const TMatice& matice);
// Throws Chyba when slot 0 is not a text of 25 reals.
void prehrajLinearniFiltr(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iNelinearniFiltr, slot 0 = typ (0 minimum, 1 maximum, other mid-range), slot 1 =
// polomerOkoli (a negative radius reads no neighbour: 255, 0 or 128 per channel).
// Progress "Nelineární filtr".
void NelinearniFiltrUV(TFravoImage& doc, uint8_t typ, int32_t polomerOkoli);
void prehrajNelinearniFiltr(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

} // namespace fravo
