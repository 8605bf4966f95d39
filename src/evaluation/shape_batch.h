// The evaluation of a tracked region across a sequence without a window: the window's
// defaults throughout and its complete export into one folder.
#pragma once

#include "core/lists.h"

#include <QString>

namespace fravo {

class Bitmap;
class Interaction;

// Reads the track in slozkaStopy (frame numbers from snimky, the sequence's frame
// files in order), finds the origin automatically in every frame, walks the sides with
// the default limits and step, fits the lines and takes the resultant of every frame.
// Writes into vystup (created when missing): "shape.csv", "shape.xlsx", "shape.bmp"
// (the resultant drawn over pozadi, or over the first frame of snimky that can be
// read when pozadi is empty) and the plot "shape.svg", replacing earlier ones.
// Frames whose lines could not be fitted are named in a message. False, with a
// message through ui, when the track cannot be read or a file cannot be written.
bool vyhodnotTvarVSekvenci(const QString& slozkaStopy, const TSeznamString& snimky, const QString& vystup,
                           Interaction& ui, const Bitmap& pozadi);
bool vyhodnotTvarVSekvenci(const QString& slozkaStopy, const TSeznamString& snimky, const QString& vystup,
                           Interaction& ui);

} // namespace fravo
