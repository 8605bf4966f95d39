/*
 * Copies a square patch around a box out of a source picture, pixel for pixel. The patch is later
 * sampled nearest-neighbour on a fixed grid for the network.
 */
#include "neural/pattern.h"

#include "neural/neighbourhood_inputs.h"
#include "regions/region.h"

#include <algorithm>
#include <cmath>

namespace fravo {

TPattern::TPattern(const QString& name, const TOblast& oblastZdroj, const Bitmap& bmpSource)
    : TPattern(name, oblastZdroj.PocX(), oblastZdroj.PocY(), oblastZdroj.KoncX(), oblastZdroj.KoncY(), bmpSource)
{
}

TPattern::TPattern(const QString& name, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY,
                   const Bitmap& bmpSource)
    : name_(name)
{
    // In 64 bits so that far-apart bounds cannot overflow. Box x 10..13, y 20..21: s = 4, ox = 12
    // − 2 = 10, oy = 21 − 2 = 19, so rows 19..22 and columns 10..13.
    const int32_t s = int32_t(std::max(int64_t(koncX) - pocX + 1, int64_t(koncY) - pocY + 1));
    bmp_ = Bitmap(s, s);
    // The square's corner in the source, a real number: the box's centre minus half a side.
    const double ox = (double(koncX) + pocX + 1) / 2 - s / 2.0;
    const double oy = (double(koncY) + pocY + 1) / 2 - s / 2.0;
    for (int32_t y = 0; y < s; ++y) {
        TColor* radek = bmp_.radek(y);
        // When the sides differ by an odd amount, the offset ends in .5 and trunc drops it, e.g.
        // 3.5 → row 3.
        const double zy = std::trunc(y + oy);
        if (zy < 0 || zy >= bmpSource.vyska())
            continue;
        const TColor* zdroj = bmpSource.radek(int(zy));
        for (int32_t x = 0; x < s; ++x) {
            const double zx = std::trunc(x + ox);
            if (zx >= 0 && zx < bmpSource.sirka())
                radek[x] = zdroj[int(zx)];
        }
    }
}

void TPattern::naplnVstupy(TTypVstupuPerceptronNeural typVstupu, int32_t refPatternStrana,
                           std::vector<double>& vstupy) const
{
    // A negative side counts as 0 and yields an empty vector.
    const int64_t r = std::max(refPatternStrana, 0);
    const int64_t w = bmp_.sirka();
    vstupy.clear();
    vstupy.reserve(size_t(r * r * hodnotNaPixel(typVstupu)));
    if (w == 0)
        return;
    for (int64_t i = 0; i < r; ++i) {
        // i·w/r < w for i < r, so samples stay inside; w = 7, r = 3 picks columns 0, 2, 4. The
        // patch is square, so w indexes rows too.
        const int x = int(i * w / r);
        for (int64_t j = 0; j < r; ++j) {
            const TColor c = bmp_.radek(int(j * w / r))[x];
            const int R = int(c & 0xFF);
            const int G = int((c >> 8) & 0xFF);
            const int B = int((c >> 16) & 0xFF);
            if (typVstupu == TVPNRGB) {
                vstupy.push_back(R / 255.0);
                vstupy.push_back(G / 255.0);
                vstupy.push_back(B / 255.0);
            } else {
                vstupy.push_back((R + G + B) / 765.0);
            }
        }
    }
}

} // namespace fravo
