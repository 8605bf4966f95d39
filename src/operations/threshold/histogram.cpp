/*
 * Counts the intensities of region points for the histogram window without changing the picture.
 * Points outside the bitmap are skipped. Grey counts are gathered by channel sum first and folded
 * into grey levels afterwards, which avoids a rounding per pixel.
 */
#include "operations/threshold/histogram.h"

#include "core/bitmap.h"
#include "core/rounding.h"
#include "document/fravo_image.h"
#include "regions/region.h"
#include "regions/row_spans.h"
#include "operations/channel_sum.h"

#include <algorithm>
#include <array>

namespace fravo {

HistogramOblasti spocitejHistogram(const Bitmap& bmp, const RadkyOblasti& radky, bool poSlozkach)
{
    HistogramOblasti h;
    h.poSlozkach = poSlozkach;
    std::array<int32_t, 766> souctu{};
    for (const RadekOblasti& usek : radky) {
        // Rows outside the bitmap are dropped, and each run is clipped to the columns inside it.
        if (usek.y < 0 || usek.y >= bmp.vyska())
            continue;
        const int32_t od = std::max(usek.x0, 0);
        const int32_t po = std::min(usek.x1, bmp.sirka() - 1);
        const TColor* r = bmp.radek(usek.y);
        for (int32_t x = od; x <= po; ++x) {
            const TColor c = r[x];
            if (poSlozkach) {
                ++h.poleR[c & 0xFF];
                ++h.poleG[(c >> 8) & 0xFF];
                ++h.poleB[(c >> 16) & 0xFF];
            } else {
                ++souctu[soucetSlozek(c)];
            }
        }
    }
    // S = 1 gives Round(0.33) = 0 and S = 2 gives Round(0.67) = 1; S = 765 gives 255, so every
    // index stays within 0..255.
    if (!poSlozkach)
        for (int S = 0; S < int(souctu.size()); ++S)
            h.poleR[size_t(zaokrouhli(S / 3.0))] += souctu[size_t(S)];
    // In grey mode poleG and poleB are all zero, so max is the largest grey count.
    for (const TPocetIntenzit* pole : {&h.poleR, &h.poleG, &h.poleB})
        h.max = std::max(h.max, *std::max_element(pole->begin(), pole->end()));
    return h;
}

HistogramOblasti histogram(const TFravoImage& doc, bool poSlozkach)
{
    const std::shared_ptr<TOblast> oblast = doc.getAktivniOblast();
    // Without an active region the flag is still set so the window draws the right layout, with
    // all counts and max at 0.
    if (!oblast) {
        HistogramOblasti h;
        h.poSlozkach = poSlozkach;
        return h;
    }
    return spocitejHistogram(doc.aktivBitmap().bmp, oblast->radky(), poSlozkach);
}

} // namespace fravo
