// Outlining the area of one colour inside the active region: every pixel of that
// colour that touches another colour (or the picture's edge) in any of its eight
// directions is painted. All pixels are judged before any is painted.
#include "operations/painting/painting_ops.h"

#include "core/bitmap.h"
#include "document/operation_run.h"
#include "operations/painting/pixel_colour.h"
#include "operations/region_walk.h"
#include "regions/region.h"

#include <algorithm>
#include <vector>

namespace fravo {
namespace {

// Whether a pixel of colour b at x of a row with rows above and below it has a
// neighbour of another colour; x has neighbours on both sides.
inline bool dotykaJineBarvy(const TColor* nahore, const TColor* radek, const TColor* dole, int32_t x, TColor b)
{
    return nahore[x - 1] != b || nahore[x] != b || nahore[x + 1] != b || radek[x - 1] != b || radek[x + 1] != b
           || dole[x - 1] != b || dole[x] != b || dole[x + 1] != b;
}

void OhranicBarvu(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, TColor barvaOhraniceni, TColor barvaOblasti)
{
    BehOperace beh(doc, oblast, QStringLiteral("Výplň oblasti"));
    if (!oblast)
        return;
    Bitmap& bmp = doc.aktivBitmap().bmp;
    const int32_t sirka = bmp.sirka();
    const int32_t vyska = bmp.vyska();

    // Marks over the region's bounding box.
    const int32_t pocX = oblast->PocX();
    const int32_t pocY = oblast->PocY();
    const size_t sirkaBoxu = size_t(oblast->sirka());
    std::vector<uint8_t> oznaceno(sirkaBoxu * size_t(oblast->vyska()), 0);
    const auto znacka = [&](int32_t x, int32_t y) -> uint8_t& {
        return oznaceno[size_t(y - pocY) * sirkaBoxu + size_t(x - pocX)];
    };

    const TColor b = barvaOblasti;
    const KrokyOkna kroky{beh.progress()};
    const bool dokonceno = projdiOblast(oblast->radky(), sirka, vyska, kroky, [&](int32_t y, int32_t x0, int32_t x1) {
        const TColor* radek = bmp.radek(y);
        const bool uOkraje = y == 0 || y == vyska - 1;
        // Pixels on the picture's edge have a neighbour outside it.
        const auto naOkraji = [&](int32_t x) {
            if (radek[x] == b)
                znacka(x, y) = 1;
        };
        if (uOkraje) {
            for (int32_t x = x0; x <= x1; ++x)
                naOkraji(x);
            return;
        }
        const TColor* nahore = bmp.radek(y - 1);
        const TColor* dole = bmp.radek(y + 1);
        int32_t od = x0;
        int32_t po = x1;
        if (od == 0)
            naOkraji(od++);
        if (po == sirka - 1 && po >= od)
            naOkraji(po--);
        if (od > po)
            return;
        uint8_t* znackyRadku = &znacka(od, y);
        for (int32_t x = od; x <= po; ++x)
            if (radek[x] == b && dotykaJineBarvy(nahore, radek, dole, x, b))
                znackyRadku[x - od] = 1;
    });
    if (!dokonceno)
        return;

    const TColor nova = detail::barvaPixelu(barvaOhraniceni);
    const int32_t yOd = std::max(pocY, 0);
    const int32_t yPo = std::min(oblast->KoncY(), vyska - 1);
    const int32_t xOd = std::max(pocX, 0);
    const int32_t xPo = std::min(oblast->KoncX(), sirka - 1);
    if (xOd > xPo)
        return;
    for (int32_t y = yOd; y <= yPo; ++y) {
        TColor* radek = bmp.radek(y);
        const uint8_t* m = &znacka(xOd, y);
        for (int32_t x = xOd; x <= xPo; ++x)
            if (m[x - xOd])
                radek[x] = nova;
    }
}

} // namespace

void OhranicBarvuUV(TFravoImage& doc, TColor barvaOhraniceni, TColor barvaOblasti)
{
    TParametry par;
    par[0] = barvaDoSlotu(barvaOhraniceni);
    par[1] = barvaDoSlotu(barvaOblasti);
    spustVAktivniOblasti(doc, iOhranicBarvu, par, [&](std::shared_ptr<TOblast>& oblast) {
        OhranicBarvu(doc, oblast, barvaOhraniceni, barvaOblasti);
    });
}

void prehrajOhranicBarvu(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    OhranicBarvu(doc, oblast, barvaZeSlotu(op, 0), barvaZeSlotu(op, 1));
}

} // namespace fravo
