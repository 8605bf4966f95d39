// Free-hand pen strokes: stamped on the shown picture while the mouse moves,
// collected in gHranice, and recorded as one operation when the button is released.
#include "operations/painting/painting_ops.h"

#include "core/bitmap.h"
#include "core/parametry.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/painting/point_text.h"
#include "operations/painting/pixel_colour.h"
#include "operations/painting/quiet_run.h"
#include "regions/region.h"

#include <algorithm>

namespace fravo {
namespace {

// Stamps the pen at (X, Y): each point of the shape that pridej accepts as new is
// painted on the shown picture.
template <class Pridej>
void orazitko(TFravoImage& doc, int32_t X, int32_t Y, TColor barva, const TSeznamBodu& tvar, Pridej&& pridej)
{
    // The shown picture, not the state's: stamps are a preview, and only NamalovatUV records the
    // stroke.
    Bitmap& obraz = doc.upravitelnyObraz();
    const TColor c = detail::barvaPixelu(barva);
    for (const TBod& o : tvar) {
        const TBod p{X + o.X, Y + o.Y};
        // Membership is decided before the bounds test, so points off the picture still join
        // gHranice, and a point already in the stroke is not painted again.
        if (!pridej(p))
            continue;
        if (p.X >= 0 && p.Y >= 0 && p.X < obraz.sirka() && p.Y < obraz.vyska())
            obraz.radek(p.Y)[p.X] = c;
    }
}

// Paints the listed points into the state's picture; NamalovatUV and replay both end here, so a
// replayed stroke gives the same pixels.
void Namalovat(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TSeznamBodu& body, TColor barva)
{
    // Must come before aktivBitmap() is read, because preparing the region sizes the state's
    // picture; the frame also marks the document changed when painting throws.
    detail::QuietRun beh(doc, oblast);
    Bitmap& bmp = doc.aktivBitmap().bmp;
    const TColor c = detail::barvaPixelu(barva);
    for (const TBod& p : body)
        if (p.X >= 0 && p.Y >= 0 && p.X < bmp.sirka() && p.Y < bmp.vyska())
            bmp.radek(p.Y)[p.X] = c;
}

} // namespace

void ObarviAZaradPeroDoHranice(TFravoImage& doc, int32_t X, int32_t Y, TColor barva, const TSeznamBodu& aTvarPera)
{
    TSeznamBodu& hranice = doc.gHranice();
    orazitko(doc, X, Y, barva, aTvarPera, [&hranice](TBod p) {
        if (std::find(hranice.begin(), hranice.end(), p) != hranice.end())
            return false;
        hranice.push_back(p);
        return true;
    });
}

void ObarviAZaradPeroDoHranice(TFravoImage& doc, PenStrokeIndex& index, int32_t X, int32_t Y, TColor barva,
                               const TSeznamBodu& aTvarPera)
{
    TSeznamBodu& hranice = doc.gHranice();
    orazitko(doc, X, Y, barva, aTvarPera, [&](TBod p) { return index.pridej(hranice, p); });
}

void NamalovatUV(TFravoImage& doc, TColor barvaInt)
{
    // Encoded before the run from gHranice as collected; the points (10, 5), (11, 5) give "10;11;"
    // and "5;5;".
    const TextyBodu texty = bodyNaTexty(doc.gHranice());
    TParametry par;
    par[0] = texty.X;
    par[1] = texty.Y;
    par[2] = int32_t(barvaInt);
    // Runs over the whole-image region of the active bitmap, not the active region, so each
    // collected point on the picture is painted.
    spustOperaci(doc, TFravoImage::getOblastCelehoSnimku(doc.aktivBitmap()), iNamalovat, par, [&](std::shared_ptr<TOblast>& oblast) {
        Namalovat(doc, oblast, doc.gHranice(), barvaInt);
    });
    // Emptied only after the run, which reads the list; the next stroke starts from nothing.
    doc.gHranice().clear();
}

void prehrajNamalovat(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    // An unreadable slot throws here, before Namalovat is entered.
    const TSeznamBodu body = textyNaBody(op.par[0].naText(), op.par[1].naText());
    Namalovat(doc, oblast, body, TColor(op.par[2].naCele()));
}

} // namespace fravo
