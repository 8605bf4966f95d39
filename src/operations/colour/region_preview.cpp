/*
 * Copies the active region's pixels into a bitmap the size of its bounding box, with a mask that
 * is black inside the region and white elsewhere. Without an active region the result stays
 * default-constructed.
 */
#include "operations/colour/region_preview.h"

#include "document/fravo_image.h"
#include "regions/region.h"

#include <algorithm>

namespace fravo {

NahledOblasti nahledAktivniOblasti(const TFravoImage& doc)
{
    NahledOblasti n;
    const auto oblast = doc.getAktivniOblast();
    if (!oblast)
        return n;
    const int32_t pocX = oblast->PocX();
    const int32_t pocY = oblast->PocY();
    n.bmp = Bitmap(oblast->sirka(), oblast->vyska());
    // Mask starts white; each region span below blackens its pixels, at coordinates relative to
    // the box origin.
    n.maska = Bitmap(oblast->sirka(), oblast->vyska(), 0xFFFFFF);

    const Bitmap& zdroj = doc.aktivBitmap().bmp;
    for (const RadekOblasti& usek : oblast->radky()) {
        const int32_t y = usek.y - pocY;
        TColor* maska = n.maska.radek(y);
        for (int32_t x = usek.x0; x <= usek.x1; ++x)
            maska[x - pocX] = 0;
        // Spans on rows outside the image still mark the mask but copy nothing, leaving those
        // preview pixels as the constructor set them.
        if (usek.y < 0 || usek.y >= zdroj.vyska())
            continue;
        const TColor* vstup = zdroj.radek(usek.y);
        TColor* ven = n.bmp.radek(y);
        // The span is clipped to the image columns, so only pixels that exist in the source are
        // copied.
        const int32_t po = std::min(usek.x1, zdroj.sirka() - 1);
        for (int32_t x = std::max(usek.x0, 0); x <= po; ++x)
            ven[x - pocX] = vstup[x];
    }
    return n;
}

} // namespace fravo
