/*
 * Draws one-pixel lines and 3 × 3 dots into a Bitmap, clipping each pixel on its own through bod,
 * so endpoints may lie anywhere.
 */
#include "sequence/raster_stroke.h"

#include <cstdlib>

namespace fravo {
namespace {

void bod(Bitmap& bmp, int x, int y, TColor barva)
{
    if (x >= 0 && y >= 0 && x < bmp.sirka() && y < bmp.vyska())
        bmp.radek(y)[x] = barva;
}

} // namespace

void caraPixelu(Bitmap& bmp, int x0, int y0, int x1, int y1, TColor barva)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // The integer error term holds both axes because dy is negative. Tracing (0,0) to (3,1): dx 3,
    // dy −1, chyba 2; the line visits (0,0), (1,0), (2,1) and (3,1).
    int chyba = dx + dy;
    for (;;) {
        bod(bmp, x0, y0, barva);
        if (x0 == x1 && y0 == y1)
            return;
        const int e2 = 2 * chyba;
        // Both tests may pass in one step, which moves the line diagonally.
        if (e2 >= dy) {
            chyba += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            chyba += dx;
            y0 += sy;
        }
    }
}

void teckaPixelu(Bitmap& bmp, int x, int y, TColor barva)
{
    for (int j = y - 1; j <= y + 1; ++j)
        for (int i = x - 1; i <= x + 1; ++i)
            bod(bmp, i, j, barva);
}

} // namespace fravo
