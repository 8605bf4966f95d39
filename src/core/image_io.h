// Picture files: BMP, JPEG and PNG in, BMP, JPEG and PNG out. A picture read is
// always 32 bits per pixel, whatever the file held.
#pragma once

#include "core/atomic_file.h"
#include "core/bitmap.h"
#include "core/constants.h"

#include <QString>

namespace fravo {

// Reads a picture file. The decoder follows the file's content (BMP, JPEG or PNG
// signature); a file with no known signature is tried by its extension (JPG/JPEG
// as JPEG, PNG as PNG, anything else as BMP), which then reports what is wrong.
// Throws ChybaSouboru naming the file for a missing, empty, truncated, corrupt or
// non-picture file, and ChybaVelikosti for a picture over GmaxPixelu pixels.
// No picture we agree to hold needs a larger file: 2^28 pixels of 64 bits, plus headers.
inline constexpr qint64 GmaxBajtuObrazku = GmaxPixelu * 8 + (qint64(1) << 20);

// A file over nejvetsiSoubor bytes is refused (ChybaVelikosti) before it is decoded;
// non-regular files (pipes, devices), whose size is not known in advance, are read
// up to the same cap.
Bitmap nactiObrazek(const QString& cesta, qint64 nejvetsiSoubor = GmaxBajtuObrazku);

// The same decoding for a picture held in memory; jmeno names it in errors and its
// extension stands in for a missing signature.
Bitmap obrazekZDat(const QByteArray& data, const QString& jmeno);

// Writes the bitmap and returns the path written. When prepisovat is false an
// existing file is kept and "_n" goes before the extension until the name is free
// (volnaCesta). JPG/JPEG are written as JPEG of quality 90, PNG as PNG
// (png_writer.h), anything else as a 24-bit BMP (bmp_writer.h). The file is replaced
// atomically: on failure (ChybaSouboru) an existing file stays as it was.
// trvanlivost: see zapisBajtyAtomicky.
QString ulozObrazek(const QString& cesta, const Bitmap& bitmap, bool prepisovat,
                    Trvanlivost trvanlivost = Trvanlivost::hned);

} // namespace fravo
