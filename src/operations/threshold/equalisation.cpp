/*
 * Equalises the channel sum R + G + B over the active region. The first walk counts the sums of
 * the previous picture, and the counts are then made cumulative. From the cumulative counts one
 * table gives the new value of every channel value under every sum. The second walk replaces each
 * pixel's three channels from its sum's row of that table. The division is therefore done once per
 * (sum, value) pair instead of once per pixel.
 */
#include "operations/threshold/threshold_ops.h"

#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/channel_sum.h"
#include "operations/filter/old_picture.h"
#include "operations/region_walk.h"
#include "regions/region.h"

#include <algorithm>
#include <array>
#include <vector>

namespace fravo {
namespace {

constexpr int pocetSouctu = 766; // R + G + B = 0..765

void Ekvalizace(TFravoImage& doc, std::shared_ptr<TOblast>& oblast)
{
    BehOperace beh(doc, oblast, 2, QStringLiteral("Ekvalizace"), BehOperace::Druh::dvojity);
    if (!oblast)
        return;
    TFormMessageDoubleProgress* progress = beh.dvojityProgress();
    Bitmap& cil = doc.aktivBitmap().bmp;
    const PredchoziObraz stary(doc.oldBitmap().bmp, cil.sirka(), cil.vyska());
    const Bitmap& zdroj = stary.bmp();
    const int32_t pocet = oblast->pocetBodu();
    const auto soucet = [](TColor c) { return size_t(soucetSlozek(c)); };

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Absolutní kumulativní četnost"), pocet))
        return;
    // 64 bits: C[S]·765 leaves 32 bits behind on any picture above 2.8 million pixels.
    std::array<int64_t, pocetSouctu> kumulativni{};
    const TColor* vstup = nullptr;
    if (!projdiOblast(
            oblast->radky(), cil.sirka(), cil.vyska(), DolniKroky{progress},
            poBodech([&](int32_t y) { vstup = zdroj.radek(y); }, [&](int32_t x) { ++kumulativni[soucet(vstup[x])]; })))
        return;
    // After this, kumulativni[S] counts the points with sum ≤ S, and back() counts every point
    // counted.
    for (size_t S = 1; S < kumulativni.size(); ++S)
        kumulativni[S] += kumulativni[S - 1];
    const int64_t vsech = kumulativni.back();

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Jasové vyrovnávání"), pocet))
        return;
    // The new channel for every (S, channel) pair, computed exactly as per pixel:
    // c = C[S]·765 / C[765], channel' = min(Round(c·channel / S), 255).
    std::vector<uint8_t> kanaly(size_t(pocetSouctu) * 256, 0);
    // The S = 0 row stays zero, and a region with no points (vsech = 0) leaves the whole table
    // zero.
    for (size_t S = 1; vsech > 0 && S < size_t(pocetSouctu); ++S) {
        // Sums absent from the region keep zero rows, which the second walk never reads.
        if (kumulativni[S] == kumulativni[S - 1])
            continue; // no pixel of the region has this sum
        // With 100 points, 40 of them with sum ≤ 300: c = 40·765/100 = 306. Channel 100 at S = 300
        // becomes Round(306·100/300) = 102.
        const double c = double(kumulativni[S] * 765) / double(vsech);
        for (int v = 0; v < 256; ++v)
            kanaly[S * 256 + size_t(v)] = uint8_t(std::min(zaokrouhli(c * v / double(S)), 255));
    }
    TColor* ven = nullptr;
    projdiOblast(oblast->radky(), cil.sirka(), cil.vyska(), DolniKroky{progress},
                 poBodech(
                     [&](int32_t y) {
                         vstup = zdroj.radek(y);
                         ven = cil.radek(y);
                     },
                     [&](int32_t x) {
                         const TColor c = vstup[x];
                         const uint8_t* radek = kanaly.data() + soucet(c) * 256; // S = 0 rows are all black
                         // Bytes 0, 1 and 2 are looked up separately; the top byte of the result
                         // is 0.
                         ven[x] = TColor(radek[c & 0xFF]) | (TColor(radek[(c >> 8) & 0xFF]) << 8)
                             | (TColor(radek[(c >> 16) & 0xFF]) << 16);
                     }));
}

} // namespace

void EkvalizaceUV(TFravoImage& doc)
{
    spustVAktivniOblasti(doc, iEkvalizace, {}, [&](std::shared_ptr<TOblast>& oblast) {
        Ekvalizace(doc, oblast);
    });
}

void prehrajEkvalizace(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace&)
{
    Ekvalizace(doc, oblast);
}

} // namespace fravo
