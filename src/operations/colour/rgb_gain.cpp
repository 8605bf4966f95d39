#include "operations/colour/rgb_gain.h"

#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "operations/colour/colour_ops.h"
#include "operations/point_operation.h"

#include <algorithm>

namespace fravo {

ZmenaRGB::ZmenaRGB(const ParametryZmenyRGB& p)
    : kontrastem_(p.zK)
{
    const bool zmenen[3] = {p.zR, p.zG, p.zB};
    const double k[3] = {p.kR, p.kG, p.kB};
    int dole = 1;
    int nahore = 3;
    for (int c = 0; c < 3; ++c) {
        const int slot = zmenen[c] ? dole++ : nahore--;
        kanalSlotu_[size_t(slot - 1)] = c;
        for (int v = 0; v < 256; ++v)
            hodnota_[size_t(c)][size_t(v)] = std::min(zaokrouhli(v * k[c]), 255);
    }
    pocetZmenenych_ = dole - 1;
    if (p.zI)
        rezim_ = pocetZmenenych_ == 2 ? Rezim::dopocetTretiho : Rezim::vyrovnaniDvou;
}

namespace {

// Counts its steps like the others but runs to the last point even when the user
// closes the progress window.
void zmenaRGBIntenzit(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const ParametryZmenyRGB& p)
{
    spustBodovouOperaci(doc, oblast, QStringLiteral("Změna RGB"), ZmenaRGB(p), Zruseni::ignoruje);
}

} // namespace

void zmenaRGBIntenzitUV(TFravoImage& doc, double kR, double kG, double kB, bool zR, bool zG, bool zB, bool zI,
                        bool zK)
{
    TParametry par;
    par[0] = kR;
    par[1] = kG;
    par[2] = kB;
    par[3] = zR;
    par[4] = zG;
    par[5] = zB;
    par[6] = zI;
    par[7] = zK;
    TFravoOperace* op = doc.zaznamenejOperaci(
        std::make_unique<TFravoOperace>(doc.getAktivniOblast(), nullptr, iZmenaRGBIntenzit, par));
    std::shared_ptr<TOblast> oblast = op->oblast;
    zmenaRGBIntenzit(doc, oblast, {kR, kG, kB, zR, zG, zB, zI, zK});
    doc.dokonciOperaci();
}

void prehrajZmenaRGBIntenzit(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    const TParametry& par = op.par;
    zmenaRGBIntenzit(doc, oblast,
                     {par[0].naRealne(), par[1].naRealne(), par[2].naRealne(), par[3].naBool(), par[4].naBool(),
                      par[5].naBool(), par[6].naBool(), par[7].naBool()});
}

} // namespace fravo
