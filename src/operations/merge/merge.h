// Merging two pictures: a region of one document laid over a region of another
// (or the same) with an offset and a weight for each. The result is a new picture,
// not an operation of either document: nothing is recorded and neither changes.
#pragma once

#include "core/bitmap.h"

#include <cstdint>

namespace fravo {

class TOblast;

// A region cut out of a picture to its bounding box: the region's pixels at their
// place relative to (PocX, PocY), white elsewhere; points outside the picture black.
struct VyrezOblasti {
    Bitmap bmp;
    Bitmap maska; // black (0) at exactly the region's points, white elsewhere
};
VyrezOblasti vyrezOblasti(const Bitmap& zdroj, const TOblast& oblast);

struct ParametrySlouceni {
    int32_t vzajemX = 0; // source 2's top-left pixel in source 1's coordinates
    int32_t vzajemY = 0;
    int32_t Zastoupeni1 = 50; // weights in percent
    int32_t Zastoupeni2 = 50;
};

// The size of the merge: the bounding box of both sources, W = max(W1 − dx, W2) when
// dx < 1, else max(W1, dx + W2) (the height alike). Throws ChybaVelikosti when it
// would hold more than GmaxPixelu pixels; no sum can overflow on the way.
struct VelikostSlouceni {
    int32_t sirka = 0;
    int32_t vyska = 0;
};
VelikostSlouceni velikostSlouceni(const ParametrySlouceni& p, const Bitmap& bmp1, const Bitmap& bmp2);

// Sizes and fills vysledek. Result pixel (i, j) takes source 1 at (min(i, i + dx),
// min(j, j + dy)) and source 2 at (min(i, i − dx), min(j, j − dy)) where these lie in
// the source and its mask is black there, else black; each channel is
// zaokrouhli(C1 · Z1 / 100 + C2 · Z2 / 100) limited to 0 … 255 (the lower limit
// only matters for negative weights). Throws ChybaVelikosti like velikostSlouceni.
void sloucitBitmapy(const ParametrySlouceni& p, const Bitmap& bmp1, const Bitmap& maska1, const Bitmap& bmp2,
                    const Bitmap& maska2, Bitmap& vysledek);

// The strana × strana preview of the merge, anchored at the top-left corner and
// scaled by k = min(strana / W, strana / H): pixel (d, i) takes the merge at
// (zaokrouhli(d / k), zaokrouhli(i / k)), each channel sum rounded half to even
// before the limits; black beyond the scaled result and for an empty result.
Bitmap nahledSlouceni(const ParametrySlouceni& p, const Bitmap& bmp1, const Bitmap& maska1, const Bitmap& bmp2,
                      const Bitmap& maska2, int strana = 100);

} // namespace fravo
