// The colour crop: everything outside the active region is painted one colour, the
// region keeps the previous state's pixels.
#include "operations/painting/painting_ops.h"

#include "core/bitmap.h"
#include "core/progress.h"
#include "document/operation_run.h"
#include "operations/painting/pixel_colour.h"
#include "operations/region_walk.h"
#include "regions/region.h"

#include <algorithm>
#include <vector>

namespace fravo {
namespace {

// Columns handed to the progress at once in the painting pass. The pass counts its
// steps column by column, left to right; a block whose steps all run is painted row
// by row, which reads the pictures in memory order.
constexpr int32_t sloupcuNaBlok = 64;

void BarevnyOrez(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, TColor barva)
{
    BehOperace beh(doc, oblast, 2, QStringLiteral("Barevý ořez"), BehOperace::Druh::dvojity);
    if (!oblast)
        return;
    TFormMessageDoubleProgress* progress = beh.dvojityProgress();
    const Bitmap& stary = doc.oldBitmap().bmp;
    Bitmap& bmp = doc.aktivBitmap().bmp;
    const int32_t sirka = bmp.sirka();
    const int32_t vyska = bmp.vyska();

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Inicializace oblasti"), oblast->pocetBodu()))
        return;
    std::vector<uint8_t> vOblasti(size_t(sirka) * size_t(vyska), 0);
    uint8_t* radekZnacek = nullptr;
    if (!projdiOblast(oblast->radky(), sirka, vyska, DolniKroky{progress},
                      poBodech([&](int32_t y) { radekZnacek = vOblasti.data() + size_t(y) * size_t(sirka); },
                               [&](int32_t x) { radekZnacek[x] = 1; })))
        return;

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Editace obrazu"), sirka * vyska))
        return;
    const TColor nova = detail::barvaPixelu(barva);
    // Where the region grew the picture the previous state has no pixel: black.
    const auto pixel = [&](int32_t x, int32_t y, const TColor* stareRadky) -> TColor {
        if (!vOblasti[size_t(y) * size_t(sirka) + size_t(x)])
            return nova;
        return stareRadky ? stareRadky[x] : TColor(0);
    };
    const auto radekStareho = [&](int32_t y) -> const TColor* {
        return y < stary.vyska() ? stary.radek(y) : nullptr;
    };
    const int32_t sirkaStareho = stary.sirka();
    for (int32_t x0 = 0; x0 < sirka; x0 += sloupcuNaBlok) {
        const int32_t x1 = std::min(x0 + sloupcuNaBlok, sirka); // exclusive
        const int64_t kroku = int64_t(x1 - x0) * vyska;
        bool zruseno = false;
        const int64_t hotovo = TFormMessageDoubleProgress::LowerSteps(progress, kroku, zruseno);
        if (hotovo == kroku) {
            for (int32_t y = 0; y < vyska; ++y) {
                TColor* ven = bmp.radek(y);
                const uint8_t* znacky = vOblasti.data() + size_t(y) * size_t(sirka);
                const TColor* vstup = radekStareho(y);
                const int32_t xStare = vstup ? std::min(x1, sirkaStareho) : x0;
                int32_t x = x0;
                for (; x < xStare; ++x)
                    ven[x] = znacky[x] ? vstup[x] : nova;
                for (; x < x1; ++x)
                    ven[x] = znacky[x] ? TColor(0) : nova;
            }
        } else {
            for (int64_t i = 0; i < hotovo; ++i) {
                const int32_t x = x0 + int32_t(i / vyska);
                const int32_t y = int32_t(i % vyska);
                const TColor* vstup = radekStareho(y);
                bmp.radek(y)[x] = pixel(x, y, vstup && x < sirkaStareho ? vstup : nullptr);
            }
        }
        if (zruseno)
            return;
    }
}

} // namespace

void BarevnyOrezUV(TFravoImage& doc, TColor barva)
{
    TParametry par;
    par[0] = barvaDoSlotu(barva);
    spustVAktivniOblasti(doc, iBarevnyOrez, par,
                                 [&](std::shared_ptr<TOblast>& oblast) { BarevnyOrez(doc, oblast, barva); });
}

void prehrajBarevnyOrez(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    BarevnyOrez(doc, oblast, barvaZeSlotu(op, 0));
}

} // namespace fravo
