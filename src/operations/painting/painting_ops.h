// Painting and colour tools: pen strokes, rectangles and circles, bucket fills, the
// flood that makes a region, and colour tools inside the active region. The ...UV
// operations run the document's operation protocol and are recorded; the drawing
// functions below them only touch the shown picture (gesture previews) and record
// nothing.
//
// Colours are compared exactly; a colour written into a picture keeps only its low
// 24 bits. Pixels that would fall off a picture are skipped everywhere.
#pragma once

#include "core/lists.h"
#include "core/types.h"
#include "operations/painting/pen_stroke_index.h"

#include <memory>

namespace fravo {

class Bitmap;
class TFravoImage;
class TFravoOperace;
class TOblast;

// --- recorded operations on the whole picture, without a progress window
// iNamalovat: every point of doc.gHranice (collected by ObarviAZaradPeroDoHranice)
// painted barvaInt in a new state, then gHranice emptied. Slots: 0 and 1 the X and Y
// coordinates as texts ("10;11;12;"), 2 the colour.
void NamalovatUV(TFravoImage& doc, TColor barvaInt);
// iNamalovatObdelnik: the rectangle with corners (pocX, pocY) and (koncX, koncY), an
// outline of tloustkaPera pixels inside it (0: none) and, with vybarviVnitrek, the rest
// filled. An outline thicker than half the side covers the whole rectangle and never
// reaches past it. Slots 0..6 the integers in this order, 7 vybarviVnitrek.
void NamalovatObdelnikUV(TFravoImage& doc, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY,
                         int32_t tloustkaPera, TColor barvaOkraj, TColor barvaVnitrek, bool vybarviVnitrek);
// iNamalovatKruh: the circle about (pocX, pocY) through (koncX, koncY) of real radius
// r; pixels at a distance in (r − tloustkaPera, r] form the outline, with
// vybarviVnitrek those nearer are filled. Equal points paint the centre alone in
// barvaOkraj. Slots as for the rectangle.
void NamalovatKruhUV(TFravoImage& doc, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY,
                     int32_t tloustkaPera, TColor barvaOkraj, TColor barvaVnitrek, bool vybarviVnitrek);
// iPlechovka: the 4-connected area of the colour under (aX, aY) painted barva. A start
// already of that colour or off the picture changes nothing; the state is recorded in
// any case. Slots 0 aX, 1 aY, 2 barva.
void PlechovkaUV(TFravoImage& doc, int32_t aX, int32_t aY, TColor barva);
// iPlechovkovaOblast, a region-producing type (no new state): the 4-connected area of
// the colour under (X, Y), the start moved onto the picture, becomes the free-form
// region of a new active family "Oblast-úroveň", its outline traced from the area's
// leftmost pixel (an area's holes end up inside the region). Slots 0 the new family's
// random obtained index, 1 X, 2 Y. Double progress "Plechovková oblast" of three upper
// steps; a cancel at any of them creates no region.
void plechovkovaOblastUV(TFravoImage& doc, int32_t X, int32_t Y);

// --- recorded operations in the active region
// Progress "Výplň oblasti", one step per region point; a cancel leaves the points
// not reached as they were.
// iVypln, slot 0: every point painted barva.
void VyplnUV(TFravoImage& doc, TColor barva);
// iNahradBarvu, slots 0, 1: points of barvaOld become barvaNew.
void NahradBarvuUV(TFravoImage& doc, TColor barvaOld, TColor barvaNew);
// iVypichniBarvu, slots 0, 1: points of any colour but barvaPonechana become
// barvaObarveni.
void VypichniBarvuUV(TFravoImage& doc, TColor barvaObarveni, TColor barvaPonechana);
// iOhranicBarvu, slots 0, 1: points of barvaOblasti with a neighbour (of eight) of
// another colour or off the picture become barvaOhraniceni; all points are judged
// before any is painted, and a cancel while judging changes nothing.
void OhranicBarvuUV(TFravoImage& doc, TColor barvaOhraniceni, TColor barvaOblasti);
// iOhraniceni: the pen shape stamped in barva at every outline pixel of the region.
// Slots 0 barva, 1 the shape as text (dx;dy; per offset). Progress "Ohraničení
// oblasti", one step per outline pixel.
void OhraniceniUV(TFravoImage& doc, TColor barva, const TSeznamBodu& tvarPera);
// iBarevnyOrez, slot 0: every pixel outside the region painted barva, the region's
// pixels keep the previous state's. Double progress "Barevý ořez": "Inicializace oblasti"
// (a step per region point), then "Editace obrazu" (a step per pixel, column by
// column); a cancel leaves the pixels not reached as they were.
void BarevnyOrezUV(TFravoImage& doc, TColor barva);

// --- drawing on the shown picture (doc.upravitelnyObraz()), not recorded
// Pen stamp during a stroke: new points of the shape around (X, Y) join gHranice and
// are painted on the shown picture. Points off the picture join the list unpainted.
// This form searches gHranice for every point, so a stroke costs time quadratic in
// its length; a caller that stamps whole strokes keeps a PenStrokeIndex instead.
void ObarviAZaradPeroDoHranice(TFravoImage& doc, int32_t X, int32_t Y, TColor barva, const TSeznamBodu& aTvarPera);
// The same result, with gHranice's membership answered by the stroke's index in
// constant time (the index follows gHranice being emptied or extended elsewhere).
void ObarviAZaradPeroDoHranice(TFravoImage& doc, PenStrokeIndex& index, int32_t X, int32_t Y, TColor barva,
                               const TSeznamBodu& aTvarPera);
// The shapes of NamalovatObdelnikUV and NamalovatKruhUV drawn into bmp.
void ObarviObdelnik(Bitmap& bmp, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY, int32_t tloustkaPera,
                    TColor barvaOkraj, TColor barvaVnitrek, bool vybarviVnitrek);
void ObarviKruh(Bitmap& bmp, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY, int32_t tloustkaPera,
                TColor barvaOkraj, TColor barvaVnitrek, bool vybarviVnitrek);
// Put back on the shown picture, from the state, exactly the pixels the matching
// Obarvi... call with the same arguments drew.
void RefreshniObdelnik(TFravoImage& doc, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY,
                       int32_t tloustkaPera, bool vybarviVnitrek);
void RefreshniKruh(TFravoImage& doc, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY,
                   int32_t tloustkaPera, bool vybarviVnitrek);
// Invert an outline on the shown picture; doing it twice restores it. A rectangle one
// row high (or one column wide) inverts that row (column) twice, so nothing shows.
void invertujObdelnik(TFravoImage& doc, int32_t Xmin, int32_t Ymin, int32_t Xmax, int32_t Ymax);
void invertujKruh(TFravoImage& doc, int32_t stredX, int32_t stredY, int32_t bodX, int32_t bodY);
// The closed chain of pixels of the circle around (stredX, stredY) through (bodX,
// bodY): a polygon of about r vertices joined by raster segments, starting at
// (stredX + r, stredY). Equal points give that one point.
void vratKruh(int32_t stredX, int32_t stredY, int32_t bodX, int32_t bodY, TSeznamBodu& lhranice);

// --- pen shapes
// The ten shapes of the pen-shape picker, in its order; (0, 0) is first in each.
const std::vector<TSeznamBodu>& preddefinovaneTvaryPera();

// --- replay: the worker of each type in oblast (the document's own counterpart
// region) with the values read back from op's slots. A slot that cannot be read
// throws ChybaKonverze (Chyba for a stroke with fewer Y than X coordinates).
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
