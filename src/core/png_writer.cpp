#include "core/png_writer.h"

#include "core/errors.h"

#include <zlib.h>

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
void uzavriBlok(QByteArray& cil, qsizetype zacatek)
{
    const qsizetype delka = cil.size() - zacatek - 8;
    zapisBe32(cil.data() + zacatek, uint32_t(delka));
    const auto* p = reinterpret_cast<const Bytef*>(cil.constData() + zacatek + 4);
    pridejBe32(cil, uint32_t(crc32(crc32(0, nullptr, 0), p, uInt(4 + delka))));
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

// zlib deflating straight into the file's IDAT chunks: the compressed bytes are
// written once, where they stay.
class Deflace {
public:
    explicit Deflace(QByteArray& cil)
        : cil_(cil)
    {
        if (deflateInit2(&z_, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
            throw ChybaVelikosti(QStringLiteral("Na kompresi PNG nestačí paměť."));
    }
    ~Deflace() { deflateEnd(&z_); }
    Deflace(const Deflace&) = delete;
    Deflace& operator=(const Deflace&) = delete;

    // The most the stream of delka bytes can take, with its chunks.
    size_t nejvyse(size_t delka)
    {
        const size_t mez = deflateBound(&z_, uLong(delka));
        return mez + (mez / GvelikostBloku + 2) * GrezieBloku + GvelikostBloku;
    }

    // Compresses data; konec ends the stream and its last chunk.
    void pridej(const uint8_t* data, size_t delka, bool konec)
    {
        z_.next_in = const_cast<Bytef*>(data);
        z_.avail_in = uInt(delka);
        int vysledek = Z_OK;
        do {
            if (z_.avail_out == 0)
                novyBlok();
            vysledek = deflate(&z_, konec ? Z_FINISH : Z_NO_FLUSH);
        } while (z_.avail_in > 0 || z_.avail_out == 0 || (konec && vysledek != Z_STREAM_END));
        if (konec)
            uzavri();
    }

private:
    void novyBlok()
    {
        if (blok_ >= 0)
            uzavri();
        blok_ = cil_.size();
        cil_.append(4, '\0');
        cil_.append("IDAT", 4);
        cil_.resize(cil_.size() + qsizetype(GvelikostBloku));
        // Taken after the resize, which may have moved the buffer.
        z_.next_out = reinterpret_cast<Bytef*>(cil_.data() + blok_ + 8);
        z_.avail_out = uInt(GvelikostBloku);
    }

    void uzavri()
    {
        cil_.resize(cil_.size() - qsizetype(z_.avail_out));
        z_.avail_out = 0;
        if (cil_.size() == blok_ + 8)
            cil_.resize(blok_); // no data came: no chunk
        else
            uzavriBlok(cil_, blok_);
        blok_ = -1;
    }

    QByteArray& cil_;
    z_stream z_{};
    qsizetype blok_ = -1; // where the open chunk starts
};

} // namespace

QByteArray zakodujPng(const Bitmap& bitmap)
{
    QByteArray png;
    Deflace deflace(png);
    const size_t radek = 1 + size_t(bitmap.width()) * 3;
    // Room for the whole file, so that no chunk moves while it is written; pages not
    // written are never touched.
    png.reserve(qsizetype(8 + 25 + deflace.nejvyse(radek * size_t(bitmap.height())) + GrezieBloku));
    png.append("\x89PNG\r\n\x1A\n", 8);
    uint8_t hlavicka[13] = {};
    const auto be32 = [&](int i, uint32_t h) { zapisBe32(reinterpret_cast<char*>(hlavicka + i), h); };
    be32(0, uint32_t(bitmap.width()));
    be32(4, uint32_t(bitmap.height()));
    hlavicka[8] = 8; // bits per channel
    hlavicka[9] = 2; // truecolour (RGB); compression, filter method and interlace stay 0
    pridejBlok(png, "IHDR", hlavicka, sizeof hlavicka);

    std::vector<uint8_t> filtrovany(radek);
    for (int y = 0; y < bitmap.height(); ++y) {
        filtrujRadek(bitmap.radek(y), bitmap.width(), filtrovany.data());
        deflace.pridej(filtrovany.data(), filtrovany.size(), y + 1 == bitmap.height());
    }
    pridejBlok(png, "IEND", nullptr, 0);
    return png;
}

} // namespace fravo
