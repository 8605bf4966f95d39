/*
 * Derives a tool's window radius from its input count, and fills the input vector from a picture
 * window, writing each entry in place at its column-major position.
 */
#include "neural/neighbourhood_inputs.h"

#include "neural/fravo_perceptronova.h"

#include <cassert>
#include <cmath>

namespace fravo {

int32_t polomerOkoli(int32_t pocetVstupu, TTypVstupuPerceptronNeural typ)
{
    const int32_t pixelu = typ == TVPNRGB ? pocetVstupu / 3 : pocetVstupu;
    // 25 intensity inputs: √25 / 2 = 2.5, so r = 2 and the window is 5 × 5. 20 inputs also give r
    // = 2, but 25 ≠ 20, which maUplneOkoli reports.
    return int32_t(std::trunc(std::sqrt(double(pixelu)) / 2));
}

int32_t polomerOkoli(const TFravoPerceptronova& nastroj)
{
    return polomerOkoli(nastroj.getPocetVstupu(), nastroj.TypVstupu());
}

bool maUplneOkoli(const TFravoPerceptronova& nastroj)
{
    return delkaVstupuOkoli(polomerOkoli(nastroj), nastroj.TypVstupu()) == nastroj.getPocetVstupu();
}

void naplnVstupyOkoli(const Bitmap& bmp, int32_t X, int32_t Y, int32_t r, TTypVstupuPerceptronNeural typ,
                      std::span<double> vstupy)
{
    const int32_t strana = 2 * r + 1;
    const int32_t k = hodnotNaPixel(typ);
    assert(vstupy.size() >= size_t(delkaVstupuOkoli(r, typ)));
    double* out = vstupy.data();
    // The vector runs column by column; walking it row by row instead fetches each
    // row of the picture once. Pixel (X + dx, Y + dy) lands at ((dx + r)·strana + dy + r)·k.
    const int64_t krokX = int64_t(strana) * k;
    for (int32_t dy = -r; dy <= r; ++dy) {
        const int32_t y = Y + dy;
        // o starts at row dy + r of the first column, and each dx step jumps one column of krokX
        // entries.
        double* o = out + int64_t(dy + r) * k;
        // A row outside the picture zeroes its whole strip.
        if (y < 0 || y >= bmp.vyska()) {
            for (int32_t dx = -r; dx <= r; ++dx, o += krokX)
                for (int32_t c = 0; c < k; ++c)
                    o[c] = 0;
            continue;
        }
        const TColor* radek = bmp.radek(y);
        for (int32_t dx = -r; dx <= r; ++dx, o += krokX) {
            const int32_t x = X + dx;
            // Columns outside the picture read as 0, black. The low byte is red, then green, then
            // blue.
            const TColor p = (x >= 0 && x < bmp.sirka()) ? radek[x] : 0;
            const uint32_t R = p & 0xFF, G = (p >> 8) & 0xFF, B = (p >> 16) & 0xFF;
            if (k == 1) {
                o[0] = double(R + G + B) / 765;
            } else {
                o[0] = double(R) / 255;
                o[1] = double(G) / 255;
                o[2] = double(B) / 255;
            }
        }
    }
}

} // namespace fravo
