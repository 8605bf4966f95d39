/*
 * Draws the test bench's picture: obrazekBodu marks each region's first point on a white canvas,
 * and obrazekHranice orders the chromosome's points with seradHraniciBublin and joins them with
 * nakresliObrys. Each edge's pixels come from vratBodyUsecky and are clipped one by one, so an
 * edge reaching past the border still draws its part inside.
 */
#include "testbench/drawing.h"

#include "core/geometry.h"
#include "genetic/boundary_sort.h"

#include <algorithm>
#include <cassert>

namespace fravo {

namespace {

void nakresliUsecku(Bitmap& obrazek, TBod od, TBod k, TSeznamBodu& pixely)
{
    // pixely is a scratch list from the caller, cleared here so each edge paints only its own
    // pixels.
    pixely.clear();
    vratBodyUsecky(pixely, od.X, od.Y, k.X, k.Y);
    for (const TBod& p : pixely)
        if (p.X >= 0 && p.Y >= 0 && p.X < obrazek.sirka() && p.Y < obrazek.vyska())
            obrazek.nastavPixel(p.X, p.Y, GbarvaObrysu);
}

} // namespace

void oznacBod(Bitmap& obrazek, TBod bod)
{
    // The range is clamped rather than each pixel tested, so a point at X = 0 paints columns 0 and
    // 1 only.
    const int y0 = std::max(bod.Y - 1, 0);
    const int y1 = std::min(bod.Y + 1, obrazek.vyska() - 1);
    const int x0 = std::max(bod.X - 1, 0);
    const int x1 = std::min(bod.X + 1, obrazek.sirka() - 1);
    for (int y = y0; y <= y1; ++y) {
        TColor* radek = obrazek.radek(y);
        for (int x = x0; x <= x1; ++x)
            radek[x] = GbarvaBodu;
    }
}

void nakresliObrys(Bitmap& obrazek, const TSeznamBodu& body, const TSeznamInt& poradi)
{
    if (poradi.empty())
        return;
    TSeznamBodu pixely;
    // Starting from the last point closes the polygon: for poradi {2, 0, 1} the edges drawn are
    // 1→2, 2→0, 0→1.
    TBod predchozi = body[size_t(poradi.back())];
    for (const int32_t i : poradi) {
        assert(i >= 0 && size_t(i) < body.size());
        const TBod dalsi = body[size_t(i)];
        nakresliUsecku(obrazek, predchozi, dalsi, pixely);
        predchozi = dalsi;
    }
}

Bitmap obrazekBodu(const TSeznamOblasti& SeznamOblasti, int32_t sirka, int32_t vyska)
{
    Bitmap obrazek(sirka, vyska, GbarvaPozadi);
    for (const TSeznamBodu& oblast : SeznamOblasti)
        if (!oblast.empty())
            oznacBod(obrazek, oblast.front());
    return obrazek;
}

Bitmap obrazekHranice(const TGlobalData& GD, const TSeznamBool& chromozom, TSeznamInt& poradi)
{
    Bitmap obrazek = obrazekBodu(GD.SeznamOblasti(), GD.sirka(), GD.vyska());
    poradi.clear();
    // The result flag is not needed: a failed ordering leaves poradi empty.
    seradHraniciBublin(GD.body(), chromozom, poradi, GD.pravidla());
    nakresliObrys(obrazek, GD.body(), poradi);
    return obrazek;
}

} // namespace fravo
