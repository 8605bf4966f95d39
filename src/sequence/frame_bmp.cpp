/*
 * Builds an uncompressed 24-bit BMP in one byte vector and writes it out in one call. pripravBmp
 * sizes the vector, fills the 14-byte file header and 40-byte info header, and zeroes the row
 * padding; the caller then fills the pixel rows and hands the vector to zapisSouborSnimku.
 */
#include "sequence/frame_bmp.h"

#include "core/errors.h"

#include <QFile>

#include <cstring>

namespace fravo {
namespace {

// BMP header fields are little-endian, so the low byte goes first.
void zapis32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

} // namespace

size_t pripravBmp(std::vector<uint8_t>& data, int w, int h)
{
    // Rows are padded to a multiple of 4 bytes: w = 5 gives 15 pixel bytes, rounded up to 16.
    const size_t radek = (size_t(w) * 3 + 3) / 4 * 4;
    data.resize(velikostHlavickyBmp + radek * size_t(h));
    uint8_t* p = data.data();
    std::memset(p, 0, velikostHlavickyBmp);
    p[0] = 'B';
    p[1] = 'M';
    zapis32(p + 2, uint32_t(data.size()));
    zapis32(p + 10, uint32_t(velikostHlavickyBmp));
    zapis32(p + 14, 40);
    zapis32(p + 18, uint32_t(w));
    zapis32(p + 22, uint32_t(h));
    p[26] = 1;  // planes
    p[28] = 24; // bits per pixel
    zapis32(p + 34, uint32_t(radek * size_t(h)));
    zapis32(p + 38, 2835); // 72 dpi
    zapis32(p + 42, 2835);
    // resize keeps whatever bytes a reused vector already held, so the padding is zeroed
    // explicitly, and only when rows have any.
    if (radek != size_t(w) * 3)
        for (int y = 0; y < h; ++y)
            std::memset(p + velikostHlavickyBmp + radek * size_t(y) + size_t(w) * 3, 0, radek - size_t(w) * 3);
    return radek;
}

void zapisSouborSnimku(const QString& cesta, const std::vector<uint8_t>& data)
{
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(reinterpret_cast<const char*>(data.data()), qint64(data.size())) != qint64(data.size())
        || !f.flush())
        throw ChybaSouboru(cesta, QStringLiteral("snímek nelze zapsat (%1)").arg(f.errorString()));
}

} // namespace fravo
