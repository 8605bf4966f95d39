// Picture files: BMP, JPEG and PNG in, BMP, JPEG and PNG out. A picture read is
// always 32 bits per pixel, whatever the file held.
#pragma once

#include "core/bitmap.h"

#include <QString>

namespace fravo {

// Reads a picture file. The decoder follows the file's content (BMP, JPEG or PNG
// signature); a file with no known signature is tried by its extension (JPG/JPEG
// as JPEG, PNG as PNG, anything else as BMP), which then reports what is wrong.
// Throws ChybaSouboru naming the file for a missing, empty, truncated, corrupt or
// non-picture file, and ChybaVelikosti for a picture over GmaxPixelu pixels.
Bitmap nactiObrazek(const QString& cesta);

// Writes the bitmap and returns the path written. When prepisovat is false an
// existing file is kept and "_n" goes before the extension until the name is free
// (volnaCesta). JPG/JPEG are written as JPEG of quality 90, PNG as PNG, anything
// else as a 24-bit BMP. The file is replaced atomically: on failure (ChybaSouboru)
// an existing file stays as it was.
QString ulozObrazek(const QString& cesta, const Bitmap& bitmap, bool prepisovat);

} // namespace fravo
