// The blob of pixels in which a picture differs from a reference: grown from one
// pixel through the 8 neighbours, with an explicit stack, since a blob may hold every
// pixel of the picture and recursion that deep would overflow the thread's stack.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"

#include <cstdint>
#include <vector>

namespace fravo {

// Visited marks over a picture, one per pixel, row after row.
struct NavstivenePixely {
    NavstivenePixely(int sirka, int vyska)
        : sirka(sirka), vyska(vyska), znacky(size_t(sirka) * size_t(vyska), 0)
    {
    }
    bool uvnitr(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < sirka && y < vyska; }
    uint8_t& operator()(int32_t x, int32_t y) { return znacky[size_t(y) * size_t(sirka) + size_t(x)]; }

    int sirka;
    int vyska;
    std::vector<uint8_t> znacky;
};

// Whether two colours differ in some channel by at least GprahRozdiluSchematu.
bool seLisi(TColor a, TColor b);

// Adds to body the differing pixels 8-connected to (x, y), (x, y) included when it
// differs, and marks every pixel it examines visited, differing or not, so no later
// blob examines it again. Nothing when (x, y) lies outside or is visited. bmp and
// refBmp have the size of navstiveno; zasobnik is the caller's scratch.
void skvrnaRozdilu(int32_t x, int32_t y, const Bitmap& refBmp, TSeznamBodu& body, NavstivenePixely& navstiveno,
                   const Bitmap& bmp, std::vector<TBod>& zasobnik);

} // namespace fravo
