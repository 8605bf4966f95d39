/*
 * Runs the nonlinear edge detector over a region in two walks. The first walk computes each row's
 * responses from the previous picture into a buffer covering the region's box, and finds their
 * largest value. A 256-entry grey table then maps every response to the pixel that the second walk
 * writes. BehOperace sets up the double progress before the region is checked, and each walk stops
 * when the lower progress is cancelled.
 */
#include "operations/edges/edges_ops.h"

#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/edges/neighbourhood_response.h"
#include "operations/filter/old_picture.h"
#include "operations/region_walk.h"
#include "regions/region.h"

#include <algorithm>
#include <array>
#include <vector>

namespace fravo {
namespace {

void NelinearniHranovyDetektor(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int32_t typ, double k)
{
    BehOperace beh(doc, oblast, 2, QStringLiteral("Nelineární hranový detektor"), BehOperace::Druh::dvojity);
    if (!oblast)
        return;
    TFormMessageDoubleProgress* progress = beh.dvojityProgress();
    Bitmap& cil = doc.aktivBitmap().bmp;
    const PredchoziObraz stary(doc.oldBitmap().bmp, cil.sirka(), cil.vyska());
    const RadkyOblasti& radky = oblast->radky();
    const int32_t pocet = oblast->pocetBodu();
    const int32_t W = cil.sirka();
    const int32_t H = cil.vyska();

    // The responses of the region's box, a row at a time as the walk reaches it.
    const int32_t x0 = radky.empty() ? 0 : std::max(radky.minX(), 0);
    const int32_t x1 = radky.empty() ? -1 : std::min(radky.maxX(), W - 1);
    const int32_t y0 = radky.empty() ? 0 : std::max(radky.minY(), 0);
    const int32_t y1 = radky.empty() ? -1 : std::min(radky.maxY(), H - 1);
    // An empty region, or one lying wholly off the picture, gives x1 < x0 or y1 < y0, so D is
    // empty.
    const size_t sirka = x1 >= x0 ? size_t(x1 - x0 + 1) : 0;
    std::vector<uint8_t> D(y1 >= y0 ? sirka * size_t(y1 - y0 + 1) : 0);
    OdezvaOkoli odezva(stary.bmp(), x0, x1, typ);
    int32_t hotovo = y0 - 1;
    const uint8_t* radekD = nullptr;
    // hotovo is the last row computed so far, and the loop fills every row from y0 up to y in
    // order. Box rows that the region skips are still computed, which keeps OdezvaOkoli's kept row
    // passes valid.
    const auto radekOdezvy = [&](int32_t y) {
        while (hotovo < y) {
            ++hotovo;
            odezva.radek(hotovo, D.data() + size_t(hotovo - y0) * sirka);
        }
        radekD = D.data() + size_t(y - y0) * sirka;
    };

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Detekce hran"), pocet))
        return;
    // Dmax stays 0 for a region whose responses are all zero, which leaves the table black.
    uint8_t Dmax = 0;
    if (!projdiOblast(radky, W, H, DolniKroky{progress},
                      poBodech(radekOdezvy, [&](int32_t x) { Dmax = std::max(Dmax, radekD[x - x0]); })))
        return;

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Vyvažování"), pocet))
        return;
    // Round(k·255/Dmax·d) for every d, evaluated as written. With every response 0 the
    // scale is undefined and the region turns black; a negative factor gives black too.
    std::array<TColor, 256> sedi{};
    if (Dmax > 0) {
        const double meritko = k * 255 / double(Dmax);
        for (int d = 0; d < 256; ++d) {
            // Example: k = 1 and Dmax = 51 give meritko 5, so d = 10 maps to grey 50 and d = 51 to
            // 255. Multiplying by 0x010101 copies v into all three channels.
            const int v = std::clamp(zaokrouhli(meritko * d), 0, 255);
            sedi[size_t(d)] = TColor(v) * 0x010101u;
        }
    }
    TColor* ven = nullptr;
    projdiOblast(radky, W, H, DolniKroky{progress},
                 poBodech(
                     [&](int32_t y) {
                         // D already holds every row the first walk reached, so no response is
                         // computed here.
                         radekD = D.data() + size_t(y - y0) * sirka;
                         ven = cil.radek(y);
                     },
                     [&](int32_t x) { ven[x] = sedi[radekD[x - x0]]; }));
}

} // namespace

void NelinearniHranovyDetektorUV(TFravoImage& doc, double koeficientZvyrazneniHran,
                                 TTypNelinearniDetekce typDetekce)
{
    TParametry par;
    par[0] = koeficientZvyrazneniHran;
    // The type is stored as its ordinal.
    par[1] = int32_t(typDetekce);
    spustVAktivniOblasti(doc, iNelinHranDet, par, [&](std::shared_ptr<TOblast>& oblast) {
        NelinearniHranovyDetektor(doc, oblast, int32_t(typDetekce), koeficientZvyrazneniHran);
    });
}

void prehrajNelinHranDet(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    // Slot 1 is the type and slot 0 the factor, the reverse of the argument order.
    NelinearniHranovyDetektor(doc, oblast, op.par[1].naCele(), op.par[0].naRealne());
}

} // namespace fravo
