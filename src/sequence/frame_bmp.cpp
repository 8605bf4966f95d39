#include "sequence/frame_bmp.h"

#include "core/errors.h"

#include <QFile>

#include <cstring>
#include <vector>

namespace fravo {
namespace {

void zapis32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

} // namespace

void zapisSnimekBmp(const QString& cesta, const Bitmap& bmp, std::vector<uint8_t>& data)
{
    const int w = bmp.width();
    const int h = bmp.height();
    const size_t radek = (size_t(w) * 3 + 3) / 4 * 4;
    const size_t hlavicka = 14 + 40;
    // Only the header and the row padding need zeros; the pixels are all written.
    data.resize(hlavicka + radek * size_t(h));
    uint8_t* p = data.data();
    std::memset(p, 0, hlavicka);
    p[0] = 'B';
    p[1] = 'M';
    zapis32(p + 2, uint32_t(data.size()));
    zapis32(p + 10, uint32_t(hlavicka));
    zapis32(p + 14, 40);
    zapis32(p + 18, uint32_t(w));
    zapis32(p + 22, uint32_t(h));
    p[26] = 1;  // planes
    p[28] = 24; // bits per pixel
    zapis32(p + 34, uint32_t(radek * size_t(h)));
    zapis32(p + 38, 2835); // 72 dpi
    zapis32(p + 42, 2835);
    for (int y = 0; y < h; ++y) {
        const TColor* z = bmp.radek(h - 1 - y);
        uint8_t* c = p + hlavicka + radek * size_t(y);
        std::memset(c + 3 * size_t(w), 0, radek - 3 * size_t(w));
        for (int x = 0; x < w; ++x) {
            c[3 * x] = uint8_t(z[x] >> 16);
            c[3 * x + 1] = uint8_t(z[x] >> 8);
            c[3 * x + 2] = uint8_t(z[x]);
        }
    }
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(reinterpret_cast<const char*>(data.data()), qint64(data.size())) != qint64(data.size())
        || !f.flush())
        throw ChybaSouboru(cesta, QStringLiteral("snímek nelze zapsat (%1)").arg(f.errorString()));
}

} // namespace fravo
