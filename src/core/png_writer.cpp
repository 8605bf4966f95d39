#include "core/png_writer.h"

#include "core/errors.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace fravo {
namespace {

// Compressed data goes out in IDAT chunks of at most this size.
constexpr size_t GvelikostBloku = size_t(256) << 10;
constexpr size_t GrezieBloku = 12; // length, type, CRC

void zapisBe32(char* p, uint32_t hodnota)
{
    p[0] = char(hodnota >> 24);
    p[1] = char(hodnota >> 16);
    p[2] = char(hodnota >> 8);
    p[3] = char(hodnota);
}

void pridejBe32(QByteArray& cil, uint32_t hodnota)
{
    char b[4];
    zapisBe32(b, hodnota);
    cil.append(b, 4);
}

// Ends the chunk whose length field starts at zacatek and whose data fill the rest
// of cil: its length, and the CRC over its type and data.
// The chunks' CRC-32 (the ISO 3309 polynomial, bits reflected), a table at a time.
uint32_t crcBloku(const uint8_t* p, size_t delka)
{
    static const std::array<uint32_t, 256> tabulka = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < delka; ++i)
        c = tabulka[(c ^ p[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void uzavriBlok(QByteArray& cil, qsizetype zacatek)
{
    const qsizetype delka = cil.size() - zacatek - 8;
    zapisBe32(cil.data() + zacatek, uint32_t(delka));
    const auto* p = reinterpret_cast<const uint8_t*>(cil.constData() + zacatek + 4);
    pridejBe32(cil, crcBloku(p, size_t(4 + delka)));
}

void pridejBlok(QByteArray& cil, const char typ[4], const uint8_t* data, size_t delka)
{
    const qsizetype zacatek = cil.size();
    cil.append(4, '\0');
    cil.append(typ, 4);
    cil.append(reinterpret_cast<const char*>(data), qsizetype(delka));
    uzavriBlok(cil, zacatek);
}

// Sub filter: each byte minus the byte of the same channel one pixel to the left,
// channels in R, G, B order (TColor holds R in its low byte).
void filtrujRadek(const TColor* radek, int sirka, uint8_t* cil)
{
    cil[0] = 1; // filter type Sub
    uint8_t* p = cil + 1;
    uint32_t levy = 0;
    for (int x = 0; x < sirka; ++x) {
        const uint32_t c = radek[x];
        p[0] = uint8_t(c - levy);
        p[1] = uint8_t((c >> 8) - (levy >> 8));
        p[2] = uint8_t((c >> 16) - (levy >> 16));
        p += 3;
        levy = c;
    }
}

} // namespace

QByteArray zakodujPng(const Bitmap& bitmap)
{
    const size_t radek = 1 + size_t(bitmap.sirka()) * 3;
    QByteArray filtrovane(qsizetype(radek * size_t(bitmap.vyska())), Qt::Uninitialized);
    auto* f = reinterpret_cast<uint8_t*>(filtrovane.data());
    for (int y = 0; y < bitmap.vyska(); ++y)
        filtrujRadek(bitmap.radek(y), bitmap.sirka(), f + size_t(y) * radek);
    // qCompress puts the length in four bytes before the zlib stream an IDAT holds.
    const QByteArray proud = qCompress(filtrovane, 1);
    if (proud.size() <= 4)
        throw ChybaVelikosti(QStringLiteral("Na kompresi PNG nestačí paměť."));
    filtrovane = QByteArray();

    const size_t data = size_t(proud.size() - 4);
    QByteArray png;
    png.reserve(qsizetype(8 + 25 + data + (data / GvelikostBloku + 2) * GrezieBloku));
    png.append("\x89PNG\r\n\x1A\n", 8);
    uint8_t hlavicka[13] = {};
    const auto be32 = [&](int i, uint32_t h) { zapisBe32(reinterpret_cast<char*>(hlavicka + i), h); };
    be32(0, uint32_t(bitmap.sirka()));
    be32(4, uint32_t(bitmap.vyska()));
    hlavicka[8] = 8; // bits per channel
    hlavicka[9] = 2; // truecolour (RGB); compression, filter method and interlace stay 0
    pridejBlok(png, "IHDR", hlavicka, sizeof hlavicka);
    const auto* z = reinterpret_cast<const uint8_t*>(proud.constData()) + 4;
    for (size_t od = 0; od < data; od += GvelikostBloku)
        pridejBlok(png, "IDAT", z + od, std::min(GvelikostBloku, data - od));
    pridejBlok(png, "IEND", nullptr, 0);
    return png;
}

} // namespace fravo
