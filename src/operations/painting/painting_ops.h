// Painting and colour tools: pen strokes, rectangles and circles, bucket fills, the
// flood that makes a region, and colour tools inside the active region. The ...UV
// operations run the document's operation protocol and are recorded; the drawing
// functions below them only touch the shown picture (gesture previews) and record
// nothing.
#pragma once

#include "core/lists.h"
#include "core/types.h"

#include <memory>

namespace fravo {

class Bitmap;
class TFravoImage;
class TFravoOperace;
class TOblast;

// --- recorded operations
// Paints every point of doc.gHranice (collected by ObarviAZaradPeroDoHranice) in
// barvaInt into the state, then empties gHranice.
void NamalovatUV(TFravoImage& doc, TColor barvaInt);
void NamalovatObdelnikUV(TFravoImage& doc, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY,
                         int32_t tloustkaPera, TColor barvaOkraj, TColor barvaVnitrek, bool vybarviVnitrek);
void NamalovatKruhUV(TFravoImage& doc, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY,
                     int32_t tloustkaPera, TColor barvaOkraj, TColor barvaVnitrek, bool vybarviVnitrek);
// 4-connected flood of the colour under (aX, aY) over the whole picture.
void PlechovkaUV(TFravoImage& doc, int32_t aX, int32_t aY, TColor barva);
// The same-coloured area around (X, Y) becomes a new free-form family; no new state.
void plechovkovaOblastUV(TFravoImage& doc, int32_t X, int32_t Y);
void VyplnUV(TFravoImage& doc, TColor barva);
void NahradBarvuUV(TFravoImage& doc, TColor barvaOld, TColor barvaNew);
void VypichniBarvuUV(TFravoImage& doc, TColor barvaObarveni, TColor barvaPonechana);
void OhranicBarvuUV(TFravoImage& doc, TColor barvaOhraniceni, TColor barvaOblasti);
void OhraniceniUV(TFravoImage& doc, TColor barva, const TSeznamBodu& tvarPera);
void BarevnyOrezUV(TFravoImage& doc, TColor barva);

// --- drawing on the shown picture (doc.upravitelnyObraz()), not recorded
// Pen stamp during a stroke: new points of the shape around (X, Y) join gHranice and
// are painted on the shown picture.
void ObarviAZaradPeroDoHranice(TFravoImage& doc, int32_t X, int32_t Y, TColor barva, const TSeznamBodu& aTvarPera);
// Draw into bmp; pixels outside it are skipped.
void ObarviObdelnik(Bitmap& bmp, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY, int32_t tloustkaPera,
                    TColor barvaOkraj, TColor barvaVnitrek, bool vybarviVnitrek);
void ObarviKruh(Bitmap& bmp, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY, int32_t tloustkaPera,
                TColor barvaOkraj, TColor barvaVnitrek, bool vybarviVnitrek);
// Put back from the state exactly the pixels the matching Obarvi... call drew.
void RefreshniObdelnik(TFravoImage& doc, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY,
                       int32_t tloustkaPera, bool vybarviVnitrek);
void RefreshniKruh(TFravoImage& doc, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY,
                   int32_t tloustkaPera, bool vybarviVnitrek);
// Invert an outline on the shown picture; doing it twice restores it.
void invertujObdelnik(TFravoImage& doc, int32_t Xmin, int32_t Ymin, int32_t Xmax, int32_t Ymax);
void invertujKruh(TFravoImage& doc, int32_t stredX, int32_t stredY, int32_t bodX, int32_t bodY);
// The closed chain of pixels of the circle around (stredX, stredY) through (bodX, bodY).
void vratKruh(int32_t stredX, int32_t stredY, int32_t bodX, int32_t bodY, TSeznamBodu& lhranice);

// --- pen shapes
// The ten shapes of the pen-shape picker, in its order.
const std::vector<TSeznamBodu>& preddefinovaneTvaryPera();

// --- replay
void prehrajNamalovat(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);
void prehrajNamalovatObdelnik(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);
void prehrajNamalovatKruh(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);
void prehrajPlechovka(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);
void prehrajPlechovkovaOblast(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);
void prehrajVypln(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);
void prehrajNahradBarvu(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);
void prehrajVypichniBarvu(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);
void prehrajOhranicBarvu(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);
void prehrajOhraniceni(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);
void prehrajBarevnyOrez(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

} // namespace fravo
