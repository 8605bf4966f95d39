#include "core/png_writer.h"

#include "core/errors.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace fravo {
namespace {

// Compressed data goes out in IDAT chunks of this size, so the stream is never held
// twice.
constexpr size_t GvelikostBloku = size_t(256) << 10;

void pridejBe32(QByteArray& cil, uint32_t hodnota)
{
    const char b[4] = {char(hodnota >> 24), char(hodnota >> 16), char(hodnota >> 8), char(hodnota)};
    cil.append(b, 4);
}

void pridejBlok(QByteArray& cil, const char typ[4], const uint8_t* data, size_t delka)
{
    pridejBe32(cil, uint32_t(delka));
    const qsizetype zacatekTypu = cil.size();
    cil.append(typ, 4);
    cil.append(reinterpret_cast<const char*>(data), qsizetype(delka));
    // The CRC covers the type and the data.
    const auto* p = reinterpret_cast<const Bytef*>(cil.constData() + zacatekTypu);
    pridejBe32(cil, uint32_t(crc32(crc32(0, nullptr, 0), p, uInt(4 + delka))));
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

class Deflace {
public:
    Deflace()
    {
        if (deflateInit2(&z_, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
            throw ChybaVelikosti(QStringLiteral("Na kompresi PNG nestačí paměť."));
    }
    ~Deflace() { deflateEnd(&z_); }
    Deflace(const Deflace&) = delete;
    Deflace& operator=(const Deflace&) = delete;

    // Compresses data (the end of the stream when konec), sending every full block
    // as an IDAT chunk into cil.
    void pridej(QByteArray& cil, const uint8_t* data, size_t delka, bool konec)
    {
        z_.next_in = const_cast<Bytef*>(data);
        z_.avail_in = uInt(delka);
        int vysledek = Z_OK;
        do {
            z_.next_out = blok_.data() + plno_;
            z_.avail_out = uInt(blok_.size() - plno_);
            vysledek = deflate(&z_, konec ? Z_FINISH : Z_NO_FLUSH);
            plno_ = blok_.size() - z_.avail_out;
            if (plno_ == blok_.size() || (konec && vysledek == Z_STREAM_END && plno_ > 0)) {
                pridejBlok(cil, "IDAT", blok_.data(), plno_);
                plno_ = 0;
            }
        } while (z_.avail_in > 0 || (konec && vysledek != Z_STREAM_END));
    }

private:
    z_stream z_{};
    std::vector<uint8_t> blok_ = std::vector<uint8_t>(GvelikostBloku);
    size_t plno_ = 0;
};

} // namespace

QByteArray zakodujPng(const Bitmap& bitmap)
{
    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    uint8_t hlavicka[13] = {};
    const auto be32 = [&](int i, uint32_t h) {
        hlavicka[i] = uint8_t(h >> 24), hlavicka[i + 1] = uint8_t(h >> 16), hlavicka[i + 2] = uint8_t(h >> 8),
        hlavicka[i + 3] = uint8_t(h);
    };
    be32(0, uint32_t(bitmap.width()));
    be32(4, uint32_t(bitmap.height()));
    hlavicka[8] = 8; // bits per channel
    hlavicka[9] = 2; // truecolour (RGB); compression, filter method and interlace stay 0
    pridejBlok(png, "IHDR", hlavicka, sizeof hlavicka);

    Deflace deflace;
    std::vector<uint8_t> radek(1 + size_t(bitmap.width()) * 3);
    for (int y = 0; y < bitmap.height(); ++y) {
        filtrujRadek(bitmap.radek(y), bitmap.width(), radek.data());
        deflace.pridej(png, radek.data(), radek.size(), y + 1 == bitmap.height());
    }
    pridejBlok(png, "IEND", nullptr, 0);
    return png;
}

} // namespace fravo
