// Which files of a folder are frames, and in which order. One order everywhere (the
// folder dialog, the sequence's file list, the reference index), because the order
// in which a file system lists a folder is not defined.
#pragma once

#include "core/lists.h"

#include <QString>

namespace fravo {

// Whether a file name has a frame's extension: BMP, JPG or PNG in any case.
bool jeSnimek(const QString& jmeno);

// The frame order: by file name ignoring case, then exactly (so "A.bmp" and
// "a.bmp" keep one order too).
bool predchaziSnimek(const QString& a, const QString& b);

// The full paths of the frame files directly in slozka (no folders, even when
// named like a frame), in frame order. Empty for an empty path or a missing folder.
TSeznamString seznamSnimkuSlozky(const QString& slozka);

} // namespace fravo
