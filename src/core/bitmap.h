// The picture every document, operation and file routine works on: 32-bit pixels
// as TColor (0x00BBGGRR, R the low byte, top byte always 0), rows stored top to
// bottom, each row contiguous and exactly sirka() pixels long.
//
// A plain value: copying copies the pixels, moving leaves the source empty (0 × 0).
// Hot loops fetch a row pointer once per row with radek() and index it directly;
// pixel() and nastavPixel() are for the occasional single pixel.
#pragma once

#include "core/pixel_allocator.h"
#include "core/types.h"

#include <QImage>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fravo {

class Bitmap {
public:
    // An empty picture, 0 × 0.
    Bitmap() = default;

    // A picture filled with barva. Throws ChybaVelikosti for a negative size or more
    // than GmaxPixelu pixels, before any memory is taken.
    Bitmap(int sirka, int vyska, TColor barva = 0);

    Bitmap(const Bitmap&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    int sirka() const { return sirka_; }
    int vyska() const { return vyska_; }
    bool prazdna() const { return sirka_ == 0 || vyska_ == 0; }
    int64_t pocetPixelu() const { return int64_t(sirka_) * vyska_; }

    // Row y, 0 ≤ y < vyska(): sirka() pixels, left to right. Inline: workers fetch a
    // row per row and older paths a pixel per pixel, and a call each time showed up in
    // profiles.
    TColor* radek(int y)
    {
        assert(y >= 0 && y < vyska_);
        return pixely_.data() + size_t(y) * size_t(sirka_);
    }
    const TColor* radek(int y) const
    {
        assert(y >= 0 && y < vyska_);
        return pixely_.data() + size_t(y) * size_t(sirka_);
    }

    // The pixel at column x, row y; both must lie inside the picture.
    TColor pixel(int x, int y) const
    {
        assert(x >= 0 && x < sirka_);
        return radek(y)[x];
    }
    void nastavPixel(int x, int y, TColor barva)
    {
        assert(x >= 0 && x < sirka_);
        radek(y)[x] = barva;
    }

    void vypln(TColor barva);

    // A Format_RGB32 copy for display and for the image writers.
    QImage naQImage() const;

    // A copy of any QImage, converted to 32 bits; alpha is dropped (colours are
    // taken unpremultiplied). A null image gives an empty Bitmap. Throws
    // ChybaVelikosti when the image has more than GmaxPixelu pixels.
    static Bitmap zQImage(const QImage& obraz);

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int sirka_ = 0;
    int vyska_ = 0;
    std::vector<TColor, AlokatorPixelu<TColor>> pixely_;
};

} // namespace fravo
