/*
 * Encodes a Bitmap as a 24-bit BMP in one buffer of exactly the file's size. It derives the padded
 * row length and total size, writes the 54-byte header little-endian, and then fills the rows from
 * the bottom of the picture upward in B, G, R order. Each row's padding is zeroed.
 */
#include "core/bmp_writer.h"

#include "core/errors.h"

#include <QImage>

#include <cstdint>

namespace fravo {
namespace {

void le16(uint8_t* p, uint32_t h)
{
    p[0] = uint8_t(h);
    p[1] = uint8_t(h >> 8);
}

void le32(uint8_t* p, uint32_t h)
{
    le16(p, h & 0xFFFF);
    le16(p + 2, h >> 16);
}

constexpr int GdelkaHlavicky = 14 + 40;

} // namespace

QByteArray zakodujBmp(const Bitmap& bitmap)
{
    const int sirka = bitmap.sirka();
    const int vyska = bitmap.vyska();
    // This rounds three bytes per pixel up to a multiple of four; for sirka 5, 15 bytes become (15
    // + 3) / 4 * 4 = 16.
    const int64_t radek = (int64_t(sirka) * 3 + 3) / 4 * 4;
    const int64_t velikost = GdelkaHlavicky + radek * vyska;
    // The format counts its size in 32 bits; Qt refuses such pictures too.
    if (velikost > INT32_MAX)
        throw ChybaVelikosti(QStringLiteral("Obrázek %1 × %2 pixelů se do souboru BMP nevejde.").arg(sirka).arg(vyska));
    // The resolution Qt's writer would store: that of a picture made now.
    const QImage vzor(1, 1, QImage::Format_RGB32);

    // The buffer is left uninitialised because every byte is written below: header bytes 0 to 53,
    // then each row including its padding.
    QByteArray bmp(qsizetype(velikost), Qt::Uninitialized);
    auto* d = reinterpret_cast<uint8_t*>(bmp.data());
    d[0] = 'B';
    d[1] = 'M';
    le32(d + 2, uint32_t(velikost));
    le32(d + 6, 0);
    le32(d + 10, GdelkaHlavicky);
    le32(d + 14, 40);
    le32(d + 18, uint32_t(sirka));
    le32(d + 22, uint32_t(vyska));
    le16(d + 26, 1);  // planes
    le16(d + 28, 24); // bits per pixel
    le32(d + 30, 0);  // BI_RGB
    le32(d + 34, uint32_t(radek * vyska));
    le32(d + 38, uint32_t(vzor.dotsPerMeterX()));
    le32(d + 42, uint32_t(vzor.dotsPerMeterY()));
    le32(d + 46, 0); // colours used
    le32(d + 50, 0); // important colours

    for (int y = 0; y < vyska; ++y) {
        // File row 0 is the bottom of the picture, so file row y takes picture row vyska − 1 − y.
        const TColor* zdroj = bitmap.radek(vyska - 1 - y);
        uint8_t* cil = d + GdelkaHlavicky + radek * y;
        for (int x = 0; x < sirka; ++x) {
            const TColor c = zdroj[x];
            // For c = 0x00332211 the three bytes written are 0x33, 0x22, 0x11.
            cil[0] = uint8_t(c >> 16);
            cil[1] = uint8_t(c >> 8);
            cil[2] = uint8_t(c);
            cil += 3;
        }
        // For sirka 5, k runs from 15 to 15, giving one zero byte.
        for (int64_t k = int64_t(sirka) * 3; k < radek; ++k)
            *cil++ = 0;
    }
    return bmp;
}

} // namespace fravo
