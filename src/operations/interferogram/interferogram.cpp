#include "core/bitmap.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/interferogram/fringe_levels.h"
#include "operations/interferogram/interferogram_ops.h"
#include "operations/region_walk.h"
#include "regions/region.h"

#include <algorithm>

namespace fravo {
namespace {

// Points of an own-order list handled between two progress steps; the steps
// answer how many of them to do, so a cancel stops at the same point as one step
// per point would.
constexpr int64_t davkaBodu = 4096;

// The region's points in its own order, every visit counted: a list that holds a
// pixel twice turns it twice.
bool projdiSeznam(const TSeznamBodu& body, Bitmap& bmp, const HladinyInterferogramu& h, BehOperace& beh)
{
    const int64_t celkem = int64_t(body.size());
    for (int64_t od = 0; od < celkem; od += davkaBodu) {
        bool zruseno = false;
        const int64_t n = beh.kroky(std::min(davkaBodu, celkem - od), zruseno);
        for (int64_t i = od; i < od + n; ++i) {
            const TBod b = body[size_t(i)];
            if (b.X < 0 || b.Y < 0 || b.X >= bmp.sirka() || b.Y >= bmp.vyska())
                continue;
            TColor& px = bmp.radek(b.Y)[b.X];
            px = h(b.X, b.Y, px);
        }
        if (zruseno)
            return false;
    }
    return true;
}

bool projdiRadky(const RadkyOblasti& radky, Bitmap& bmp, const HladinyInterferogramu& h, BehOperace& beh)
{
    return projdiOblast(
        radky, bmp.sirka(), bmp.vyska(), [&beh](int64_t n, bool& zruseno) { return beh.kroky(n, zruseno); },
        [&](int32_t y, int32_t od, int32_t po) { h.radek(y, od, po, bmp.radek(y) + od); });
}

void VytvorInterferogram(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const ParametryInterferogramu& p)
{
    BehOperace beh(doc, oblast, QStringLiteral("Tvorba interferogramu"));
    if (!oblast)
        return;
    const HladinyInterferogramu h(p, oblast->PocX(), oblast->PocY(), oblast->sirka(), oblast->vyska());
    Bitmap& bmp = doc.aktivBitmap().bmp;
    // The row form holds each pixel once; it serves whenever the point iteration does
    // not visit any pixel more often.
    const TSeznamBodu* seznam = oblast->vlastniPoradiBodu();
    if (seznam && int64_t(seznam->size()) != oblast->radky().pocetPixelu())
        projdiSeznam(*seznam, bmp, h, beh);
    else
        projdiRadky(oblast->radky(), bmp, h, beh);
}

} // namespace

void VytvorInterferogramUV(TFravoImage& doc, bool harmonicky, bool vodorovne, double pocedPeriod,
                           double pomerPrechodOD, double pomerPrechodDO)
{
    TParametry par;
    par[0] = harmonicky;
    par[1] = vodorovne;
    par[2] = pocedPeriod;
    par[3] = pomerPrechodOD;
    par[4] = pomerPrechodDO;
    spustVAktivniOblasti(doc, iVytvorInterferogram, par, [&](std::shared_ptr<TOblast>& oblast) {
        VytvorInterferogram(doc, oblast, {harmonicky, vodorovne, pocedPeriod, pomerPrechodOD, pomerPrechodDO});
    });
}

void prehrajVytvorInterferogram(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    const TParametry& par = op.par;
    VytvorInterferogram(doc, oblast,
                        {par[0].naBool(), par[1].naBool(), par[2].naRealne(), par[3].naRealne(), par[4].naRealne()});
}

} // namespace fravo
