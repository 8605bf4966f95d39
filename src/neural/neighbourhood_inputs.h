// The input vector a tool sees for one pixel: the square window around it, read
// column by column (x outer, y inner), a pixel outside the picture counting as black.
// Training patterns and every tool-driven operation build it the same way, so a tool
// is applied exactly as it was trained.
#pragma once

#include "core/bitmap.h"
#include "neural/input_kind.h"

#include <cstdint>
#include <span>

namespace fravo {

class TFravoPerceptronova;

// The window radius r = trunc(√m / 2) with m the pixels the inputs stand for (the
// input count, a third of it for RGB); the window is (2r + 1) × (2r + 1).
int32_t polomerOkoli(int32_t pocetVstupu, TTypVstupuPerceptronNeural typ);
int32_t polomerOkoli(const TFravoPerceptronova& nastroj);

// Values per pixel: 1 for light intensity, 3 for RGB.
constexpr int32_t hodnotNaPixel(TTypVstupuPerceptronNeural typ) { return typ == TVPNRGB ? 3 : 1; }

// The length of the vector naplnVstupyOkoli fills for radius r.
constexpr int32_t delkaVstupuOkoli(int32_t r, TTypVstupuPerceptronNeural typ)
{
    return (2 * r + 1) * (2 * r + 1) * hodnotNaPixel(typ);
}

// Whether the tool's inputs are exactly one window. Tools made by the program always
// are; a hand-edited tool text may give a count that no window fills, and such a tool
// cannot be applied to a picture.
bool maUplneOkoli(const TFravoPerceptronova& nastroj);

// Fills vstupy ((2r + 1)² · hodnotNaPixel(typ) values) for the pixel (X, Y) of bmp:
// (R + G + B) / 765 per pixel, or R / 255, G / 255, B / 255. Allocates nothing.
void naplnVstupyOkoli(const Bitmap& bmp, int32_t X, int32_t Y, int32_t r, TTypVstupuPerceptronNeural typ,
                      std::span<double> vstupy);

} // namespace fravo
