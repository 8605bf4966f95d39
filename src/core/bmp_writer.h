// Writing a picture as a 24-bit Windows bitmap straight from its rows, with the
// bytes Qt's BMP writer gives for the same picture (BITMAPINFOHEADER, rows bottom
// up, B G R, each row padded to four bytes, the resolution of a fresh QImage), but
// without the QImage copy and the buffer growing as Qt writes.
#pragma once

#include "core/bitmap.h"

#include <QByteArray>

namespace fravo {

// The BMP file of bitmap (not empty), made in one pass into a buffer of its size.
QByteArray zakodujBmp(const Bitmap& bitmap);

} // namespace fravo
