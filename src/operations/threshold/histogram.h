// The counts the histogram window shows: intensities of the active region's points
// in the current state. Nothing is recorded and the picture does not change.
#pragma once

#include "core/lists.h"

namespace fravo {

class Bitmap;
class RadkyOblasti;
class TFravoImage;

struct HistogramOblasti {
    bool poSlozkach = false;
    // With poSlozkach the counts of R, G and B values; otherwise the counts of the
    // grey g = Round((R + G + B) / 3) in poleR and the other two all zero.
    TPocetIntenzit poleR{};
    TPocetIntenzit poleG{};
    TPocetIntenzit poleB{};
    // The largest count in any shown array; 0 for a region without points in the picture.
    int32_t max = 0;
};

// Over the points of radky that lie inside bmp.
HistogramOblasti spocitejHistogram(const Bitmap& bmp, const RadkyOblasti& radky, bool poSlozkach);

// Over the active region of doc's current state (empty counts when none is active).
HistogramOblasti histogram(const TFravoImage& doc, bool poSlozkach);

} // namespace fravo
