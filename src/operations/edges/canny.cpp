/*
 * Canny edge detection on the active region. CannyUV records dI, hI and sigma in slots 0 to 2 and
 * runs the worker in the active region, and prehrajCanny reads the same three slots back. The
 * worker opens a double progress with five upper steps: the four stages of cannyHrany and then the
 * drawing. cannyHrany works on the picture from oldBitmap and marks the region's points. Each
 * region pixel of the active bitmap is then painted white where it is marked as an edge and black
 * where it is not.
 */
#include "operations/edges/edges_ops.h"

#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/edges/canny_edges.h"
#include "operations/filter/old_picture.h"
#include "operations/region_walk.h"
#include "regions/region.h"

namespace fravo {
namespace {

void Canny(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const ParametryCanny& par)
{
    // Five upper steps: the four of cannyHrany and the drawing.
    BehOperace beh(doc, oblast, 5, QStringLiteral("Cannyho detekce"), BehOperace::Druh::dvojity);
    if (!oblast)
        return;
    TFormMessageDoubleProgress* progress = beh.dvojityProgress();
    Bitmap& cil = doc.aktivBitmap().bmp;
    const PredchoziObraz stary(doc.oldBitmap().bmp, cil.sirka(), cil.vyska());
    const RadkyOblasti& radky = oblast->radky();
    const int32_t pocet = oblast->pocetBodu();
    HranyCanny hrany;
    // False is a cancel, and nothing is drawn.
    if (!cannyHrany(stary.bmp(), radky, oblast->rodina()->celySnimek(), pocet, par, progress, hrany))
        return;

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Vykreslení"), pocet))
        return;
    const uint8_t* z = hrany.data();
    ptrdiff_t zacatek = 0;
    TColor* ven = nullptr;
    projdiOblast(radky, cil.sirka(), cil.vyska(), DolniKroky{progress},
                 poBodech(
                     [&](int32_t y) {
                         // The row start is taken once per row, so the mark of (x, y) is z[zacatek
                         // + x].
                         zacatek = hrany.zacatekRadku(y);
                         ven = cil.radek(y);
                     },
                     [&](int32_t x) { ven[x] = (z[zacatek + x] & HranyCanny::hrana) ? TColor(0xFFFFFF) : TColor(0); }));
}

} // namespace

void CannyUV(TFravoImage& doc, double dI, double hI, double sigma)
{
    TParametry par;
    par[0] = dI;
    par[1] = hI;
    par[2] = sigma;
    spustVAktivniOblasti(doc, iCanny, par, [&](std::shared_ptr<TOblast>& oblast) {
        Canny(doc, oblast, {dI, hI, sigma});
    });
}

void prehrajCanny(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    Canny(doc, oblast, {op.par[0].naRealne(), op.par[1].naRealne(), op.par[2].naRealne()});
}

} // namespace fravo
