// Writing a picture as PNG the way image pipelines write many of them: 8-bit RGB,
// every row filtered by its left neighbour (Sub) and deflated at zlib's fastest
// setting for runs (level 1, Z_RLE), as OpenCV's writer does by default. The file
// is larger than with the best compression but takes a fraction of the time, and
// decodes to the same pixels.
#pragma once

#include "core/bitmap.h"

#include <QByteArray>

namespace fravo {

// The PNG file of bitmap (not empty): the signature, IHDR, the pixels in IDAT
// chunks and IEND. Rows are filtered one at a time and deflated straight into the
// result, whose buffer is reserved at zlib's bound for them (pages never written are
// never touched), so no byte is copied after it is compressed.
QByteArray zakodujPng(const Bitmap& bitmap);

} // namespace fravo
