// Writing a picture as PNG the way image pipelines write many of them: 8-bit RGB,
// every row filtered by its left neighbour (Sub) and deflated at zlib's fastest
// level (1) through Qt's qCompress. The file is larger than with the best
// compression but takes a fraction of the time, and decodes to the same pixels.
#pragma once

#include "core/bitmap.h"

#include <QByteArray>

namespace fravo {

// The PNG file of bitmap (not empty): the signature, IHDR, the pixels in IDAT
// chunks and IEND. Throws ChybaVelikosti when memory for compressing runs out.
QByteArray zakodujPng(const Bitmap& bitmap);

} // namespace fravo
