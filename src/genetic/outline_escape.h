// Whether a point can see the picture's border past a drawn outline along one of the
// four axis directions: the test the boundary fitness uses for "outside the outline".
#pragma once

#include "core/bitmap.h"
#include "core/geometry.h"
#include "core/lists.h"
#include "core/types.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace fravo {

// Four straight scans over bmp from the point, in this order: leftwards from x = aX − 1,
// upwards from y = aY − 1, rightwards from x = aX + 1, downwards from y = aY + 1. A pixel
// of colour 0 or druhaIntenzita blocks a scan; the first scan that leaves the picture
// unblocked makes the result true. The start pixel is not examined and positions outside
// the picture never block.
bool existujeCestaVen(int32_t aX, int32_t aY, const Bitmap& bmp, TColor druhaIntenzita);

// The raster pixels of the closed polygon body[poradi[0]] → body[poradi[1]] → … →
// body[poradi[0]], segment by segment (vratBodyUsecky), starting with the closing
// segment from the last entry to the first. Pixels where segments meet come twice.
template <class F>
void projdiObrys(const TSeznamBodu& body, const TSeznamInt& poradi, F&& pixel);

// A white picture of the given size with the closed polygon drawn in black (0).
Bitmap nakresliObrys(int32_t sirka, int32_t vyska, const TSeznamBodu& body, const TSeznamInt& poradi);

// What the four scans of existujeCestaVen need from a black outline on a white picture:
// the outermost outline pixel of every row and column. Gives exactly the answer of
// existujeCestaVen(…, 0) on the drawn picture, from O(width + height) memory instead
// of a whole picture.
class OutlineExtents {
public:
    OutlineExtents(int32_t sirka, int32_t vyska);

    // An outline pixel; pixels outside the picture are not drawn and are ignored.
    void pridejPixel(int32_t x, int32_t y);

    // Every pixel of the closed polygon of projdiObrys.
    void pridejObrys(const TSeznamBodu& body, const TSeznamInt& poradi);

    bool existujeCestaVen(int32_t aX, int32_t aY) const;

private:
    void pridejVnitrniPixel(int32_t x, int32_t y)
    {
        radekMin_[size_t(y)] = std::min(radekMin_[size_t(y)], x);
        radekMax_[size_t(y)] = std::max(radekMax_[size_t(y)], x);
        sloupecMin_[size_t(x)] = std::min(sloupecMin_[size_t(x)], y);
        sloupecMax_[size_t(x)] = std::max(sloupecMax_[size_t(x)], y);
    }

    int32_t sirka_;
    int32_t vyska_;
    std::vector<int32_t> radekMin_, radekMax_;     // per row y: outline x range
    std::vector<int32_t> sloupecMin_, sloupecMax_; // per column x: outline y range
};

template <class F>
void projdiObrys(const TSeznamBodu& body, const TSeznamInt& poradi, F&& pixel)
{
    if (poradi.empty())
        return;
    TSeznamBodu usecka;
    TBod z = body[size_t(poradi.back())];
    for (const int32_t i : poradi) {
        const TBod k = body[size_t(i)];
        vratBodyUsecky(usecka, z.X, z.Y, k.X, k.Y);
        for (const TBod& p : usecka)
            pixel(p.X, p.Y);
        z = k;
    }
}

} // namespace fravo
