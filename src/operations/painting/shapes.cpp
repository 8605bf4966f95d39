// Rectangles and circles: drawn as previews on the shown picture, undone from the
// state, and recorded as operations on the whole picture.
#include "operations/painting/painting_ops.h"

#include "core/bitmap.h"
#include "core/parametry.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/painting/pixel_colour.h"
#include "operations/painting/quiet_run.h"
#include "operations/painting/shape_spans.h"
#include "regions/region.h"

#include <algorithm>

namespace fravo {
namespace {

using detail::CastTvaru;

// The parameters of one shape as the callers pass them: two points (corners of a rectangle, or a
// circle's centre and a point on it), the outline thickness and whether the interior is painted.
struct Tvar {
    int32_t pocX;
    int32_t pocY;
    int32_t koncX;
    int32_t koncY;
    int32_t tloustkaPera;
    bool vybarviVnitrek;
};

enum class DruhTvaru { obdelnik, kruh };

// Every path here (drawing, undoing a preview, recording) gets its runs through this one switch,
// so they all cover the same pixels for the same Tvar and kind.
template <class Usek>
void rozloz(DruhTvaru druh, const Tvar& t, int32_t sirka, int32_t vyska, Usek&& usek)
{
    if (druh == DruhTvaru::obdelnik)
        detail::rozlozObdelnik(t.pocX, t.pocY, t.koncX, t.koncY, t.tloustkaPera, t.vybarviVnitrek, sirka, vyska, usek);
    else
        detail::rozlozKruh(t.pocX, t.pocY, t.koncX, t.koncY, t.tloustkaPera, t.vybarviVnitrek, sirka, vyska, usek);
}

// The colours are converted once before the walk; each run gets one std::fill. The runs are
// clipped to the bitmap's own size, so radek + x1 stays inside the row.
void obarvi(DruhTvaru druh, Bitmap& bmp, const Tvar& t, TColor barvaOkraj, TColor barvaVnitrek)
{
    const TColor okraj = detail::barvaPixelu(barvaOkraj);
    const TColor vnitrek = detail::barvaPixelu(barvaVnitrek);
    rozloz(druh, t, bmp.sirka(), bmp.vyska(), [&](int32_t y, int32_t x0, int32_t x1, CastTvaru cast) {
        TColor* radek = bmp.radek(y);
        std::fill(radek + x0, radek + x1 + 1, cast == CastTvaru::okraj ? okraj : vnitrek);
    });
}

// Undoes a preview by copying the same runs from the state's picture back into the shown one. The
// runs are clipped to the smaller of the two sizes, so both rows can be indexed. The part is
// ignored because outline and interior are both restored. Only a call with the same kind and Tvar
// as the preview restores exactly the pixels it painted.
void refreshni(DruhTvaru druh, TFravoImage& doc, const Tvar& t)
{
    const Bitmap& stav = doc.aktivBitmap().bmp;
    Bitmap& obraz = doc.upravitelnyObraz();
    const int32_t sirka = std::min(stav.sirka(), obraz.sirka());
    const int32_t vyska = std::min(stav.vyska(), obraz.vyska());
    rozloz(druh, t, sirka, vyska, [&](int32_t y, int32_t x0, int32_t x1, CastTvaru) {
        const TColor* zdroj = stav.radek(y);
        std::copy(zdroj + x0, zdroj + x1 + 1, obraz.radek(y) + x0);
    });
}

// The worker of both recorded shapes: the whole-image region oblast sizes the
// state's picture, then the shape is drawn into it.
void namaluj(DruhTvaru druh, TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const Tvar& t, TColor barvaOkraj,
             TColor barvaVnitrek)
{
    detail::QuietRun beh(doc, oblast);
    obarvi(druh, doc.aktivBitmap().bmp, t, barvaOkraj, barvaVnitrek);
}

void namalujUV(DruhTvaru druh, TTypOperace typ, TFravoImage& doc, const Tvar& t, TColor barvaOkraj,
               TColor barvaVnitrek)
{
    // The slot layout here must match what prehrajTvar reads back: 0–3 the points, 4 the
    // thickness, 5 and 6 the colours stored as int32_t, 7 the interior flag.
    TParametry par;
    par[0] = t.pocX;
    par[1] = t.pocY;
    par[2] = t.koncX;
    par[3] = t.koncY;
    par[4] = t.tloustkaPera;
    par[5] = int32_t(barvaOkraj);
    par[6] = int32_t(barvaVnitrek);
    par[7] = t.vybarviVnitrek;
    // The operation gets the region of the whole picture. Its worker draws through namaluj, which
    // replay also uses, so a recorded shape and its replay go through the same code.
    spustOperaci(doc, TFravoImage::getOblastCelehoSnimku(doc.aktivBitmap()), typ, par,
                 [&](std::shared_ptr<TOblast>& oblast) { namaluj(druh, doc, oblast, t, barvaOkraj, barvaVnitrek); });
}

void prehrajTvar(DruhTvaru druh, TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    const TParametry& par = op.par;
    // The braces fill Tvar in its declared field order. par[7] therefore lands in vybarviVnitrek,
    // and slots 5 and 6 stay outside Tvar as the two colours.
    const Tvar t{par[0].naCele(), par[1].naCele(), par[2].naCele(), par[3].naCele(), par[4].naCele(), par[7].naBool()};
    namaluj(druh, doc, oblast, t, TColor(par[5].naCele()), TColor(par[6].naCele()));
}

} // namespace

void ObarviObdelnik(Bitmap& bmp, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY, int32_t tloustkaPera,
                    TColor barvaOkraj, TColor barvaVnitrek, bool vybarviVnitrek)
{
    obarvi(DruhTvaru::obdelnik, bmp, {pocX, pocY, koncX, koncY, tloustkaPera, vybarviVnitrek}, barvaOkraj,
           barvaVnitrek);
}

void ObarviKruh(Bitmap& bmp, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY, int32_t tloustkaPera,
                TColor barvaOkraj, TColor barvaVnitrek, bool vybarviVnitrek)
{
    obarvi(DruhTvaru::kruh, bmp, {pocX, pocY, koncX, koncY, tloustkaPera, vybarviVnitrek}, barvaOkraj, barvaVnitrek);
}

void RefreshniObdelnik(TFravoImage& doc, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY,
                       int32_t tloustkaPera, bool vybarviVnitrek)
{
    refreshni(DruhTvaru::obdelnik, doc, {pocX, pocY, koncX, koncY, tloustkaPera, vybarviVnitrek});
}

void RefreshniKruh(TFravoImage& doc, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY, int32_t tloustkaPera,
                   bool vybarviVnitrek)
{
    refreshni(DruhTvaru::kruh, doc, {pocX, pocY, koncX, koncY, tloustkaPera, vybarviVnitrek});
}

void NamalovatObdelnikUV(TFravoImage& doc, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY,
                         int32_t tloustkaPera, TColor barvaOkraj, TColor barvaVnitrek, bool vybarviVnitrek)
{
    // The operation type recorded here and the kind passed in prehrajNamalovatObdelnik must stay
    // paired, or a replay would draw the other shape.
    namalujUV(DruhTvaru::obdelnik, iNamalovatObdelnik, doc, {pocX, pocY, koncX, koncY, tloustkaPera, vybarviVnitrek},
              barvaOkraj, barvaVnitrek);
}

void NamalovatKruhUV(TFravoImage& doc, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY,
                     int32_t tloustkaPera, TColor barvaOkraj, TColor barvaVnitrek, bool vybarviVnitrek)
{
    namalujUV(DruhTvaru::kruh, iNamalovatKruh, doc, {pocX, pocY, koncX, koncY, tloustkaPera, vybarviVnitrek},
              barvaOkraj, barvaVnitrek);
}

void prehrajNamalovatObdelnik(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    prehrajTvar(DruhTvaru::obdelnik, doc, oblast, op);
}

void prehrajNamalovatKruh(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    prehrajTvar(DruhTvaru::kruh, doc, oblast, op);
}

} // namespace fravo
