#include "operations/edges/edges_ops.h"

#include "core/geometry.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/edges/canny_edges.h"
#include "operations/edges/edge_chain.h"
#include "operations/edges/edge_resampling.h"
#include "operations/edges/resize_target.h"
#include "operations/region_walk.h"
#include "regions/region.h"

#include <cstdlib>

namespace fravo {
namespace {

// Carries one ordered chain to the target: each point with its source colour, then
// the colours between consecutive carried points ramped along the segment that joins
// them. Every pixel written is marked. Pixels off the new picture are left out.
//
// Only neighbours in the source are joined. Where the ordering found no neighbour for
// the next position the chain jumps, often across a line two pixels wide to its other
// side; a ramp over such a jump would paint a streak of mixed colours over pixels
// that are no part of the chain, and at factors 1 and 1 the resize would no longer
// copy the picture.
class PrenosRetezu {
public:
    PrenosRetezu(const Bitmap& zdroj, Bitmap& cil, ZnackyHran& E, const Mapovani& mapa)
        : zdroj_(zdroj), cil_(cil), E_(E), mapa_(mapa)
    {
    }

    void prenes(const std::vector<TBod>& retez)
    {
        cile_.clear();
        for (const TBod& b : retez) {
            const TBod c = mapa_.dopredu(b.X, b.Y);
            cile_.push_back(c);
            if (E_.uvnitr(c.X, c.Y)) {
                cil_.radek(c.Y)[c.X] = zdroj_.radek(b.Y)[b.X];
                E_.oznac(c.X, c.Y);
            }
        }
        for (size_t k = 0; k + 1 < cile_.size(); ++k) {
            if (std::abs(retez[k].X - retez[k + 1].X) > 1 || std::abs(retez[k].Y - retez[k + 1].Y) > 1)
                continue;
            const TBod a = cile_[k];
            const TBod b = cile_[k + 1];
            vratBodyUsecky(usecka_, a.X, a.Y, b.X, b.Y);
            const int64_t n = int64_t(usecka_.size());
            if (n < 3)
                continue;
            const TColor c1 = barvaNeboCerna(cil_, a.X, a.Y);
            const TColor c2 = barvaNeboCerna(cil_, b.X, b.Y);
            for (int64_t i = 1; i + 1 < n; ++i) {
                const TBod p = usecka_[size_t(i)];
                if (!E_.uvnitr(p.X, p.Y))
                    continue;
                cil_.radek(p.Y)[p.X] = barvaNaPrechodu(c1, c2, i, n - 1);
                E_.oznac(p.X, p.Y);
            }
        }
    }

private:
    const Bitmap& zdroj_;
    Bitmap& cil_;
    ZnackyHran& E_;
    const Mapovani& mapa_;
    std::vector<TBod> cile_;
    TSeznamBodu usecka_;
};

void RoztahnoutCanny(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, double koefX, double koefY,
                     const ParametryCanny& par)
{
    BehOperace beh(doc, oblast, 6, QStringLiteral("Změna velikosti"), BehOperace::Druh::dvojity);
    if (!oblast)
        return;
    const std::shared_ptr<const TOblast> zdrojova = zdrojovaOblast(doc, *oblast);
    if (!zdrojova)
        return;
    TFormMessageDoubleProgress* progress = beh.dvojityProgress();
    const Bitmap& zdroj = doc.oldBitmap().bmp;
    Bitmap& cil = doc.aktivBitmap().bmp;
    const int32_t pocetZdroje = zdrojova->pocetBodu();

    HranyCanny hrany;
    if (!cannyHrany(zdroj, zdrojova->radky(), zdrojova->rodina()->celySnimek(), pocetZdroje, par, progress, hrany))
        return;

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Zpracování hran"), pocetZdroje))
        return;
    ZnackyHran E(cil.sirka(), cil.vyska());
    const Mapovani mapa{oblast->PocX(), oblast->PocY(), koefX, koefY};
    PrenosRetezu prenos(zdroj, cil, E, mapa);
    RetezceCanny retezce(hrany);
    std::vector<TBod> retez;
    const uint8_t* z = hrany.data();
    if (!projdiBodyVlastnimPoradim(*zdrojova, DolniKroky{progress}, [&](int32_t x, int32_t y) {
            if (!hrany.vBoxu(x, y) || (z[hrany.index(x, y)] & (HranyCanny::hrana | HranyCanny::vybrano))
                                          != HranyCanny::hrana)
                return;
            retezce.sber(x, y, retez);
            retezce.serad(retez);
            prenos.prenes(retez);
        }))
        return;

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Interpolace nehranových pixelů"),
                                              oblast->pocetBodu()))
        return;
    interpolujNehranove(zdroj, cil, *oblast, E, cil.sirka() - 1, cil.vyska() - 1, koefX, koefY, progress);
}

} // namespace

void roztahnoutCannyUV(TFravoImage& doc, double koefX, double koefY, double dI, double hI, double sigma)
{
    TParametry par;
    par[0] = koefX;
    par[1] = koefY;
    par[2] = dI;
    par[3] = hI;
    par[4] = sigma;
    std::shared_ptr<TOblast> oblast = zaznamenejZmenuVelikosti(doc, iRoztahnoutCanny, par);
    if (!oblast)
        return;
    const DokonceniOperace dokonceni(doc);
    RoztahnoutCanny(doc, oblast, koefX, koefY, {dI, hI, sigma});
}

void prehrajRoztahnoutCanny(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    RoztahnoutCanny(doc, oblast, op.par[0].naRealne(), op.par[1].naRealne(),
                    {op.par[2].naRealne(), op.par[3].naRealne(), op.par[4].naRealne()});
}

} // namespace fravo
