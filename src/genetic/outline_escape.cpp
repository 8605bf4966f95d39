/*
 * Decides whether a point sees the picture's edge along its row or column without meeting the
 * outline, either by scanning a bitmap drawn with nakresliObrys or from OutlineExtents.
 * OutlineExtents keeps only the smallest and largest outline coordinate per row and column, and
 * those are filled through pridejPixel or pridejObrys before existujeCestaVen is called.
 */
#include "genetic/outline_escape.h"

#include <algorithm>
#include <limits>

namespace fravo {

bool existujeCestaVen(int32_t aX, int32_t aY, const Bitmap& bmp, TColor druhaIntenzita)
{
    const int32_t w = bmp.sirka();
    const int32_t h = bmp.vyska();
    const auto blokuje = [druhaIntenzita](TColor c) { return c == 0 || c == druhaIntenzita; };
    const bool radekUvnitr = aY >= 0 && aY < h;
    const bool sloupecUvnitr = aX >= 0 && aX < w;

    bool volno = true;
    if (radekUvnitr) {
        const TColor* radek = bmp.radek(aY);
        // Starting at min(aX − 1, w − 1) lets a point to the right of the picture scan its whole
        // row; a point to the left starts below 0, so the scan is free.
        for (int32_t x = std::min(aX - 1, w - 1); x >= 0 && volno; --x)
            volno = !blokuje(radek[x]);
    }
    if (volno)
        return true;

    volno = true;
    if (sloupecUvnitr)
        for (int32_t y = std::min(aY - 1, h - 1); y >= 0 && volno; --y)
            volno = !blokuje(bmp.radek(y)[aX]);
    if (volno)
        return true;

    volno = true;
    if (radekUvnitr) {
        const TColor* radek = bmp.radek(aY);
        for (int32_t x = std::max(aX + 1, 0); x < w && volno; ++x)
            volno = !blokuje(radek[x]);
    }
    if (volno)
        return true;

    volno = true;
    if (sloupecUvnitr)
        for (int32_t y = std::max(aY + 1, 0); y < h && volno; ++y)
            volno = !blokuje(bmp.radek(y)[aX]);
    return volno;
}

Bitmap nakresliObrys(int32_t sirka, int32_t vyska, const TSeznamBodu& body, const TSeznamInt& poradi)
{
    Bitmap obraz(sirka, vyska, 0xFFFFFF);
    projdiObrys(body, poradi, [&](int32_t x, int32_t y) {
        if (x >= 0 && x < sirka && y >= 0 && y < vyska)
            obraz.radek(y)[x] = 0;
    });
    return obraz;
}

// Empty rows and columns start with min above and max below every coordinate, so every test in
// existujeCestaVen succeeds for them.
OutlineExtents::OutlineExtents(int32_t sirka, int32_t vyska)
    : sirka_(sirka)
    , vyska_(vyska)
    , radekMin_(size_t(vyska), std::numeric_limits<int32_t>::max())
    , radekMax_(size_t(vyska), std::numeric_limits<int32_t>::min())
    , sloupecMin_(size_t(sirka), std::numeric_limits<int32_t>::max())
    , sloupecMax_(size_t(sirka), std::numeric_limits<int32_t>::min())
{
}

void OutlineExtents::pridejPixel(int32_t x, int32_t y)
{
    if (x < 0 || x >= sirka_ || y < 0 || y >= vyska_)
        return;
    pridejVnitrniPixel(x, y);
}

void OutlineExtents::pridejObrys(const TSeznamBodu& body, const TSeznamInt& poradi)
{
    if (poradi.empty())
        return;
    // A segment's raster lies in the box of its end points: one check per segment
    // decides whether its pixels need checking at all.
    TSeznamBodu usecka;
    // Starting from the last point makes the first segment the closing one, which keeps the pixel
    // order of projdiObrys.
    TBod z = body[size_t(poradi.back())];
    for (const int32_t i : poradi) {
        const TBod k = body[size_t(i)];
        vratBodyUsecky(usecka, z.X, z.Y, k.X, k.Y);
        const bool uvnitr = std::min(z.X, k.X) >= 0 && std::max(z.X, k.X) < sirka_ && std::min(z.Y, k.Y) >= 0
                            && std::max(z.Y, k.Y) < vyska_;
        if (uvnitr) {
            for (const TBod& p : usecka)
                pridejVnitrniPixel(p.X, p.Y);
        } else {
            for (const TBod& p : usecka)
                pridejPixel(p.X, p.Y);
        }
        z = k;
    }
}

bool OutlineExtents::existujeCestaVen(int32_t aX, int32_t aY) const
{
    // A scan along a row or column that misses the picture meets nothing.
    if (aY < 0 || aY >= vyska_ || aX < 0 || aX >= sirka_)
        return true;
    // A leftward scan is free exactly when no outline pixel lies left of aX, i.e. radekMin ≥ aX;
    // e.g. an outline spanning x = 3..9 in the row blocks both row scans for aX = 5 but not for aX
    // = 3, whose own pixel is not examined.
    return radekMin_[size_t(aY)] >= aX || sloupecMin_[size_t(aX)] >= aY || radekMax_[size_t(aY)] <= aX
           || sloupecMax_[size_t(aX)] <= aY;
}

} // namespace fravo
