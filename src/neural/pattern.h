// A pattern: a square patch cut out of a picture around a region, the example a
// schema is trained on (and the view of a difference blob a schema classifies).
// The patch is resampled to the schema's fixed grid when it becomes network inputs.
#pragma once

#include "core/bitmap.h"
#include "neural/input_kind.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fravo {

class TOblast;

class TPattern {
public:
    // Cuts the s × s patch, s the larger side of oblastZdroj's bounding box, centred on
    // that box. Parts of the square outside bmpSource are black, so a pattern cut at a
    // picture's edge is the same on every run.
    TPattern(const QString& name, const TOblast& oblastZdroj, const Bitmap& bmpSource);
    // The same around the box pocX..koncX × pocY..koncY (inclusive).
    TPattern(const QString& name, int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY,
             const Bitmap& bmpSource);

    const QString& getName() const { return name_; }
    const Bitmap& getBMP() const { return bmp_; }

    // The inputs of the patch sampled on an r × r grid spread evenly over it, column by
    // column: (R + G + B) / 765 per sample, or R / 255, G / 255, B / 255. vstupy gets
    // r² or 3r² entries.
    void naplnVstupy(TTypVstupuPerceptronNeural typVstupu, int32_t refPatternStrana,
                     std::vector<double>& vstupy) const;

private:
    Bitmap bmp_;
    QString name_;
};

} // namespace fravo
