// Extracted frames written straight as 24-bit bottom-up BMP files in one write each:
// the general picture writer goes through an image encoder and a temporary file,
// which costs more than decoding the frame. Only for files in a sequence's own new
// working folder, where nothing of the user's can be replaced.
#pragma once

#include "core/bitmap.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fravo {

// Throws ChybaSouboru naming the file when it cannot be written. buffer is scratch
// space kept between calls, so a run of frames takes its memory once.
void zapisSnimekBmp(const QString& cesta, const Bitmap& bmp, std::vector<uint8_t>& buffer);

} // namespace fravo
