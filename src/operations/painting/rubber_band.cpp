// Outlines inverted on the shown picture while a region is being dragged out; a
// second call with the same arguments removes them.
#include "operations/painting/painting_ops.h"

#include "core/bitmap.h"
#include "core/colour.h"
#include "core/constants.h"
#include "core/geometry.h"
#include "core/rounding.h"
#include "document/fravo_image.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fravo {
namespace {

void invertujBod(Bitmap& obraz, int64_t x, int64_t y)
{
    if (x >= 0 && y >= 0 && x < obraz.sirka() && y < obraz.vyska())
        obraz.radek(int32_t(y))[x] = inverzniBarva(obraz.radek(int32_t(y))[x]);
}

void invertujRadek(Bitmap& obraz, int64_t y, int64_t x0, int64_t x1)
{
    if (y < 0 || y >= obraz.vyska())
        return;
    TColor* radek = obraz.radek(int32_t(y));
    for (int64_t x = std::max<int64_t>(x0, 0); x <= std::min<int64_t>(x1, obraz.sirka() - 1); ++x)
        radek[x] = inverzniBarva(radek[x]);
}

void invertujSloupec(Bitmap& obraz, int64_t x, int64_t y0, int64_t y1)
{
    if (x < 0 || x >= obraz.sirka())
        return;
    for (int64_t y = std::max<int64_t>(y0, 0); y <= std::min<int64_t>(y1, obraz.vyska() - 1); ++y)
        obraz.radek(int32_t(y))[x] = inverzniBarva(obraz.radek(int32_t(y))[x]);
}

} // namespace

// A one-pixel-high (or -wide) rectangle inverts its single row (column) twice, which
// leaves it as it was; the main window relies on the pairing, not on what shows.
void invertujObdelnik(TFravoImage& doc, int32_t Xmin, int32_t Ymin, int32_t Xmax, int32_t Ymax)
{
    if (Xmin > Xmax)
        std::swap(Xmin, Xmax);
    if (Ymin > Ymax)
        std::swap(Ymin, Ymax);
    Bitmap& obraz = doc.upravitelnyObraz();
    invertujRadek(obraz, Ymin, Xmin, Xmax);
    invertujRadek(obraz, Ymax, Xmin, Xmax);
    invertujSloupec(obraz, Xmin, int64_t(Ymin) + 1, int64_t(Ymax) - 1);
    invertujSloupec(obraz, Xmax, int64_t(Ymin) + 1, int64_t(Ymax) - 1);
}

void invertujKruh(TFravoImage& doc, int32_t stredX, int32_t stredY, int32_t bodX, int32_t bodY)
{
    TSeznamBodu kruh;
    vratKruh(stredX, stredY, bodX, bodY, kruh);
    Bitmap& obraz = doc.upravitelnyObraz();
    for (const TBod& b : kruh)
        invertujBod(obraz, b.X, b.Y);
}

void vratKruh(int32_t stredX, int32_t stredY, int32_t bodX, int32_t bodY, TSeznamBodu& lhranice)
{
    lhranice.clear();
    if (stredX == bodX && stredY == bodY) {
        lhranice.push_back({stredX, stredY});
        return;
    }
    const double dx = double(bodX) - double(stredX);
    const double dy = double(bodY) - double(stredY);
    const double r = std::sqrt(dx * dx + dy * dy);
    const TBod P0{stredX + zaokrouhli(r), stredY};
    lhranice.push_back(P0);

    // As many vertices as the radius has pixels, joined by straight segments: a
    // polygon close enough to the circle for dragging it out.
    const double c = 2 * GpiD / r;
    TSeznamBodu usecka;
    TBod predchozi = P0;
    for (int64_t i = 1; double(i) * c < 2 * GpiD; ++i) {
        const double fi = double(i) * c;
        const TBod vrchol{stredX + zaokrouhli(r * std::cos(fi)), stredY + zaokrouhli(r * std::sin(fi))};
        vratBodyUsecky(usecka, predchozi.X, predchozi.Y, vrchol.X, vrchol.Y);
        for (const TBod& b : usecka)
            if (b != predchozi && b != P0)
                lhranice.push_back(b);
        predchozi = vrchol;
    }
    // The closing segment is rasterised from P0, and walked back towards it, so the
    // chain leads from the last vertex home without a jump.
    vratBodyUsecky(usecka, P0.X, P0.Y, predchozi.X, predchozi.Y);
    for (auto it = usecka.rbegin(); it != usecka.rend(); ++it)
        if (*it != P0 && *it != predchozi)
            lhranice.push_back(*it);
}

} // namespace fravo
