// Outlining the active region with the pen: the pen shape stamped at every pixel of
// the region's outline.
#include "operations/painting/painting_ops.h"

#include "core/bitmap.h"
#include "document/operation_run.h"
#include "operations/painting/point_text.h"
#include "operations/painting/pixel_colour.h"
#include "regions/region.h"

namespace fravo {
namespace {

void Ohraniceni(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, TColor barva, const TSeznamBodu& tvar)
{
    // Built even when there is no region, then with zero steps, before the early return.
    BehOperace beh(doc, oblast, oblast ? oblast->pocetBoduHranice() : 0, QStringLiteral("Ohraničení oblasti"));
    if (!oblast)
        return;
    Bitmap& bmp = doc.aktivBitmap().bmp;
    const TColor c = detail::barvaPixelu(barva);
    // All three at GzacatekIterace start the outline walk; each call moves X, Y to the next
    // outline pixel and sets J to GkonecIterace when none is left.
    int32_t X = GzacatekIterace;
    int32_t Y = GzacatekIterace;
    int32_t J = GzacatekIterace;
    for (;;) {
        oblast->vratNasledujiciBodHranice(X, Y, J);
        if (J == GkonecIterace)
            return;
        for (const TBod& o : tvar) {
            // Summed in 64 bits, so an offset added to a coordinate near the int32 limit cannot
            // overflow before the bounds test.
            const int64_t x = int64_t(X) + o.X;
            const int64_t y = int64_t(Y) + o.Y;
            if (x >= 0 && y >= 0 && x < bmp.sirka() && y < bmp.vyska())
                bmp.radek(int32_t(y))[x] = c;
        }
        // A true result ends the walk; outline pixels already stamped keep their colour.
        if (beh.krok())
            return;
    }
}

} // namespace

void OhraniceniUV(TFravoImage& doc, TColor barva, const TSeznamBodu& tvarPera)
{
    TParametry par;
    par[0] = barvaDoSlotu(barva);
    // The cross shape, for one, is stored as "0;0;-1;0;0;-1;1;0;0;1;".
    par[1] = tvarPeraNaText(tvarPera);
    spustVAktivniOblasti(doc, iOhraniceni, par, [&](std::shared_ptr<TOblast>& oblast) {
        Ohraniceni(doc, oblast, barva, tvarPera);
    });
}

void prehrajOhraniceni(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    Ohraniceni(doc, oblast, barvaZeSlotu(op, 0), textNaTvarPera(op.par[1].naText()));
}

} // namespace fravo
