/*
 * Implements the Bitmap members that allocate, move and convert pixels. Every path that takes
 * memory for pixels first passes overVelikost, so a negative or oversized picture throws before
 * anything is allocated. A move leaves the source 0 × 0 with empty storage. The QImage conversions
 * swap the R and B bytes between TColor's 0x00BBGGRR and QRgb's 0xAARRGGBB.
 */
#include "core/bitmap.h"

#include "core/constants.h"
#include "core/errors.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace fravo {

namespace {

void overVelikost(int64_t sirka, int64_t vyska)
{
    if (sirka < 0 || vyska < 0)
        throw ChybaVelikosti(QStringLiteral("Obrázek nemůže mít zápornou velikost (%1 × %2 pixelů).")
                                 .arg(sirka)
                                 .arg(vyska));
    // The sizes arrive as int64_t, so the product of two int dimensions is exact and cannot
    // overflow before the comparison.
    if (sirka * vyska > GmaxPixelu)
        throw ChybaVelikosti(QStringLiteral("Obrázek %1 × %2 pixelů je příliš velký (nejvýše %3 pixelů).")
                                 .arg(sirka)
                                 .arg(vyska)
                                 .arg(GmaxPixelu));
}

} // namespace

Bitmap::Bitmap(int sirka, int vyska, TColor barva)
{
    overVelikost(sirka, vyska);
    // The check above has ruled out negatives, so the cast to size_t is exact.
    pixely_.assign(size_t(int64_t(sirka) * vyska), barva);
    sirka_ = sirka;
    vyska_ = vyska;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : sirka_(std::exchange(other.sirka_, 0)),
      vyska_(std::exchange(other.vyska_, 0)),
      pixely_(std::move(other.pixely_))
{
    // The source is cleared explicitly so that its empty storage matches its zeroed sizes,
    // whatever state the moved-from vector is left in.
    other.pixely_.clear();
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept
{
    // Without this guard, a self-move would end with the clear below wiping this picture's own
    // pixels.
    if (this == &other)
        return *this;
    sirka_ = std::exchange(other.sirka_, 0);
    vyska_ = std::exchange(other.vyska_, 0);
    pixely_ = std::move(other.pixely_);
    other.pixely_.clear();
    return *this;
}

void Bitmap::vypln(TColor barva)
{
    std::fill(pixely_.begin(), pixely_.end(), barva);
}

QImage Bitmap::naQImage() const
{
    if (prazdna())
        return QImage();
    QImage obraz(sirka_, vyska_, QImage::Format_RGB32);
    if (obraz.isNull())
        throw ChybaVelikosti(QStringLiteral("Na obrázek %1 × %2 pixelů nestačí paměť.").arg(sirka_).arg(vyska_));
    // QImage holds 0xAARRGGBB: R and B swap places and the top byte becomes opaque.
    for (int y = 0; y < vyska_; ++y) {
        const TColor* zdroj = radek(y);
        auto* cil = reinterpret_cast<QRgb*>(obraz.scanLine(y));
        for (int x = 0; x < sirka_; ++x) {
            const TColor c = zdroj[x];
            // For example, c = 0x00332211 (R 0x11, G 0x22, B 0x33) becomes 0xFF112233.
            cil[x] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
        }
    }
    return obraz;
}

Bitmap Bitmap::zQImage(const QImage& obraz)
{
    if (obraz.isNull())
        return Bitmap();
    // The size is checked before any format conversion, so an oversized image is refused without a
    // converted copy being made.
    overVelikost(obraz.width(), obraz.height());

    // Non-premultiplied ARGB keeps the colour of transparent pixels, which the
    // program has no use for as transparency but should not turn black.
    const QImage argb = obraz.format() == QImage::Format_RGB32 || obraz.format() == QImage::Format_ARGB32
                            ? obraz
                            : obraz.convertToFormat(QImage::Format_ARGB32);
    // A null result from convertToFormat means the copy could not be allocated.
    if (argb.isNull())
        throw ChybaVelikosti(QStringLiteral("Na obrázek %1 × %2 pixelů nestačí paměť.")
                                 .arg(obraz.width())
                                 .arg(obraz.height()));

    Bitmap bitmap(argb.width(), argb.height());
    for (int y = 0; y < bitmap.vyska_; ++y) {
        const auto* zdroj = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        TColor* cil = bitmap.radek(y);
        for (int x = 0; x < bitmap.sirka_; ++x) {
            const QRgb c = zdroj[x];
            // The alpha byte is dropped, so 0x80112233 becomes 0x00332211.
            cil[x] = ((c >> 16) & 0xFFu) | (c & 0xFF00u) | ((c & 0xFFu) << 16);
        }
    }
    return bitmap;
}

} // namespace fravo
