// Extracted frames are written straight as 24-bit bottom-up BMP files in one write
// each: the general picture writer goes through an image encoder and a temporary
// file, which costs more than decoding the frame. Only for files in a sequence's own
// new working folder, where nothing of the user's can be replaced.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fravo {

inline constexpr size_t velikostHlavickyBmp = 14 + 40;

// Sizes data for a w × h file, writes its headers and zeroes the padding at the end
// of every row; returns the bytes per row. The rows follow the headers bottom-up.
size_t pripravBmp(std::vector<uint8_t>& data, int w, int h);

// Writes data as the file cesta. Throws ChybaSouboru naming the file.
void zapisSouborSnimku(const QString& cesta, const std::vector<uint8_t>& data);

} // namespace fravo
