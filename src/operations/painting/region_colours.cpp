// Colour tools inside the active region that decide each pixel by its own colour:
// fill, replace one colour, keep only one colour.
#include "operations/painting/painting_ops.h"

#include "document/operation_run.h"
#include "operations/painting/pixel_colour.h"
#include "operations/point_operation.h"

namespace fravo {
namespace {


// One description shared by all three tools, so each shows the progress title "Výplň oblasti".
const QString& popisVyplne()
{
    static const QString popis = QStringLiteral("Výplň oblasti");
    return popis;
}

// Each region point's colour is replaced by what the lambda returns for it; Vypln ignores the old
// colour.
void Vypln(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, TColor barva)
{
    // Masked once, so the lambda writes a colour whose top byte is 0.
    const TColor nova = detail::barvaPixelu(barva);
    spustBodovouOperaci(doc, oblast, popisVyplne(), [nova](TColor) { return nova; });
}

void NahradBarvu(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, TColor barvaOld, TColor barvaNew)
{
    const TColor nova = detail::barvaPixelu(barvaNew);
    // barvaOld is compared as given, unmasked, so a value whose top byte is not 0 matches no pixel
    // and nothing changes.
    spustBodovouOperaci(doc, oblast, popisVyplne(), [barvaOld, nova](TColor c) { return c == barvaOld ? nova : c; });
}

void VypichniBarvu(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, TColor barvaObarveni, TColor barvaPonechana)
{
    const TColor nova = detail::barvaPixelu(barvaObarveni);
    // barvaPonechana is compared unmasked as well; with its top byte set no pixel equals it, so
    // every region point is painted.
    spustBodovouOperaci(doc, oblast, popisVyplne(),
                        [barvaPonechana, nova](TColor c) { return c != barvaPonechana ? nova : c; });
}

} // namespace

void VyplnUV(TFravoImage& doc, TColor barva)
{
    TParametry par;
    // The slot keeps the argument as passed; the worker masks it again at replay, so the live run
    // and replay write the same colour.
    par[0] = barvaDoSlotu(barva);
    spustVAktivniOblasti(doc, iVypln, par, [&](std::shared_ptr<TOblast>& oblast) { Vypln(doc, oblast, barva); });
}

void NahradBarvuUV(TFravoImage& doc, TColor barvaOld, TColor barvaNew)
{
    TParametry par;
    par[0] = barvaDoSlotu(barvaOld);
    par[1] = barvaDoSlotu(barvaNew);
    spustVAktivniOblasti(doc, iNahradBarvu, par, [&](std::shared_ptr<TOblast>& oblast) {
        NahradBarvu(doc, oblast, barvaOld, barvaNew);
    });
}

void VypichniBarvuUV(TFravoImage& doc, TColor barvaObarveni, TColor barvaPonechana)
{
    TParametry par;
    par[0] = barvaDoSlotu(barvaObarveni);
    par[1] = barvaDoSlotu(barvaPonechana);
    spustVAktivniOblasti(doc, iVypichniBarvu, par, [&](std::shared_ptr<TOblast>& oblast) {
        VypichniBarvu(doc, oblast, barvaObarveni, barvaPonechana);
    });
}

// Replay reads the slots back and calls the same worker, in the region handed over by the caller.
void prehrajVypln(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    Vypln(doc, oblast, barvaZeSlotu(op, 0));
}

void prehrajNahradBarvu(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    NahradBarvu(doc, oblast, barvaZeSlotu(op, 0), barvaZeSlotu(op, 1));
}

void prehrajVypichniBarvu(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    VypichniBarvu(doc, oblast, barvaZeSlotu(op, 0), barvaZeSlotu(op, 1));
}

} // namespace fravo
