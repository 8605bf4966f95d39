#include "core/bitmap.h"

#include "core/constants.h"
#include "core/errors.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace fravo {

namespace {

void overVelikost(int64_t width, int64_t height)
{
    if (width < 0 || height < 0)
        throw ChybaVelikosti(QStringLiteral("Obrázek nemůže mít zápornou velikost (%1 × %2 pixelů).")
                                 .arg(width)
                                 .arg(height));
    if (width * height > GmaxPixelu)
        throw ChybaVelikosti(QStringLiteral("Obrázek %1 × %2 pixelů je příliš velký (nejvýše %3 pixelů).")
                                 .arg(width)
                                 .arg(height)
                                 .arg(GmaxPixelu));
}

} // namespace

Bitmap::Bitmap(int width, int height, TColor barva)
{
    overVelikost(width, height);
    pixely_.assign(size_t(int64_t(width) * height), barva);
    width_ = width;
    height_ = height;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixely_(std::move(other.pixely_))
{
    other.pixely_.clear();
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept
{
    if (this == &other)
        return *this;
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixely_ = std::move(other.pixely_);
    other.pixely_.clear();
    return *this;
}

TColor* Bitmap::radek(int y)
{
    assert(y >= 0 && y < height_);
    return pixely_.data() + size_t(y) * size_t(width_);
}

const TColor* Bitmap::radek(int y) const
{
    assert(y >= 0 && y < height_);
    return pixely_.data() + size_t(y) * size_t(width_);
}

TColor Bitmap::pixel(int x, int y) const
{
    assert(x >= 0 && x < width_);
    return radek(y)[x];
}

void Bitmap::nastavPixel(int x, int y, TColor barva)
{
    assert(x >= 0 && x < width_);
    radek(y)[x] = barva;
}

void Bitmap::vypln(TColor barva)
{
    std::fill(pixely_.begin(), pixely_.end(), barva);
}

QImage Bitmap::naQImage() const
{
    if (prazdna())
        return QImage();
    QImage obraz(width_, height_, QImage::Format_RGB32);
    if (obraz.isNull())
        throw ChybaVelikosti(QStringLiteral("Na obrázek %1 × %2 pixelů nestačí paměť.").arg(width_).arg(height_));
    // QImage holds 0xAARRGGBB: R and B swap places and the top byte becomes opaque.
    for (int y = 0; y < height_; ++y) {
        const TColor* zdroj = radek(y);
        auto* cil = reinterpret_cast<QRgb*>(obraz.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            const TColor c = zdroj[x];
            cil[x] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
        }
    }
    return obraz;
}

Bitmap Bitmap::zQImage(const QImage& obraz)
{
    if (obraz.isNull())
        return Bitmap();
    overVelikost(obraz.width(), obraz.height());

    // Non-premultiplied ARGB keeps the colour of transparent pixels, which the
    // program has no use for as transparency but should not turn black.
    const QImage argb = obraz.format() == QImage::Format_RGB32 || obraz.format() == QImage::Format_ARGB32
                            ? obraz
                            : obraz.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        throw ChybaVelikosti(QStringLiteral("Na obrázek %1 × %2 pixelů nestačí paměť.")
                                 .arg(obraz.width())
                                 .arg(obraz.height()));

    Bitmap bitmap(argb.width(), argb.height());
    for (int y = 0; y < bitmap.height_; ++y) {
        const auto* zdroj = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        TColor* cil = bitmap.radek(y);
        for (int x = 0; x < bitmap.width_; ++x) {
            const QRgb c = zdroj[x];
            cil[x] = ((c >> 16) & 0xFFu) | (c & 0xFF00u) | ((c & 0xFFu) << 16);
        }
    }
    return bitmap;
}

} // namespace fravo
