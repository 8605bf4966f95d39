#include "operations/painting/bucket_fill.h"
#include "operations/painting/painting_ops.h"

#include "core/bitmap.h"
#include "core/parametry.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/painting/pixel_colour.h"
#include "operations/painting/quiet_run.h"
#include "regions/region.h"

#include <vector>

namespace fravo {
namespace {

// A pixel of a run of the flood's colour still to be walked.
struct Semeno {
    int32_t x;
    int32_t y;
};

// Pushes one seed for each run of colour s within [x0, x1] of row y.
void zasejRadek(std::vector<Semeno>& zasobnik, const TColor* radek, int32_t y, int32_t x0, int32_t x1, TColor s)
{
    int32_t x = x0;
    while (x <= x1) {
        while (x <= x1 && radek[x] != s)
            ++x;
        if (x > x1)
            return;
        zasobnik.push_back({x, y});
        while (x <= x1 && radek[x] == s)
            ++x;
    }
}

void Plechovka(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int32_t aX, int32_t aY, TColor barva)
{
    detail::QuietRun beh(doc, oblast);
    vyplnPlechovkou(doc.aktivBitmap().bmp, aX, aY, barva);
}

} // namespace

// A pixel of the flood's colour is one not yet reached: the fill colour differs from
// it, so the painted pixels mark the visited ones and no matrix is needed. The area
// is the 4-connected component of the start, whatever the order it is walked in; runs
// of a row are painted whole and seed the runs above and below them.
void vyplnPlechovkou(Bitmap& bmp, int32_t aX, int32_t aY, TColor barva)
{
    const int32_t sirka = bmp.sirka();
    const int32_t vyska = bmp.vyska();
    if (aX < 0 || aY < 0 || aX >= sirka || aY >= vyska)
        return;
    const TColor nova = detail::barvaPixelu(barva);
    const TColor s = bmp.radek(aY)[aX];
    if (s == nova)
        return;

    std::vector<Semeno> zasobnik{{aX, aY}};
    while (!zasobnik.empty()) {
        const Semeno z = zasobnik.back();
        zasobnik.pop_back();
        TColor* radek = bmp.radek(z.y);
        if (radek[z.x] != s)
            continue; // reached through another run meanwhile
        int32_t x0 = z.x;
        while (x0 > 0 && radek[x0 - 1] == s)
            --x0;
        int32_t x1 = z.x;
        while (x1 + 1 < sirka && radek[x1 + 1] == s)
            ++x1;
        for (int32_t x = x0; x <= x1; ++x)
            radek[x] = nova;
        if (z.y > 0)
            zasejRadek(zasobnik, bmp.radek(z.y - 1), z.y - 1, x0, x1, s);
        if (z.y + 1 < vyska)
            zasejRadek(zasobnik, bmp.radek(z.y + 1), z.y + 1, x0, x1, s);
    }
}

void PlechovkaUV(TFravoImage& doc, int32_t aX, int32_t aY, TColor barva)
{
    TParametry par;
    par[0] = aX;
    par[1] = aY;
    par[2] = int32_t(barva);
    spustOperaci(doc, TFravoImage::getOblastCelehoSnimku(doc.aktivBitmap()), iPlechovka, par, [&](std::shared_ptr<TOblast>& oblast) {
        Plechovka(doc, oblast, aX, aY, barva);
    });
}

void prehrajPlechovka(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    Plechovka(doc, oblast, op.par[0].naCele(), op.par[1].naCele(), TColor(op.par[2].naCele()));
}

} // namespace fravo
