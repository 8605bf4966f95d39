/*
 * Finds where a picture differs from a reference picture. seLisi decides per pixel with a
 * threshold on each channel. skvrnaRozdilu grows one 8-connected blob of differing pixels by
 * depth-first search on the caller's stack vector.
 */
#include "operations/schema/difference_blob.h"

#include "core/colour.h"
#include "operations/schema/schema_ops.h"

#include <cstdlib>

namespace fravo {
namespace {

// The eight neighbours in turn, starting with the right one. The order affects only the order of
// body, not which pixels it holds.
constexpr int32_t sousedX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int32_t sousedY[8] = {0, 1, 1, 1, 0, -1, -1, -1};

} // namespace

bool seLisi(TColor a, TColor b)
{
    const SlozkyBarvy p = rozlozBarvu(a);
    const SlozkyBarvy q = rozlozBarvu(b);
    // Components are widened to int before subtracting, so the difference is signed. A channel
    // differing by exactly the threshold already counts as different.
    return std::abs(int(p.R) - int(q.R)) >= GprahRozdiluSchematu
        || std::abs(int(p.G) - int(q.G)) >= GprahRozdiluSchematu
        || std::abs(int(p.B) - int(q.B)) >= GprahRozdiluSchematu;
}

void skvrnaRozdilu(int32_t x, int32_t y, const Bitmap& refBmp, TSeznamBodu& body, NavstivenePixely& navstiveno,
                   const Bitmap& bmp, std::vector<TBod>& zasobnik)
{
    // A pixel is examined (and marked) when first reached, so the stack holds only
    // differing pixels, each once: it never outgrows the picture.
    const auto zkus = [&](int32_t px, int32_t py) {
        if (!navstiveno.uvnitr(px, py) || navstiveno(px, py))
            return;
        // The mark comes before the difference test, so a matching pixel is also never tested
        // again, by this blob or any later one.
        navstiveno(px, py) = 1;
        if (!seLisi(bmp.radek(py)[px], refBmp.radek(py)[px]))
            return;
        body.push_back(TBod{px, py});
        zasobnik.push_back(TBod{px, py});
    };
    zasobnik.clear();
    // If the start pixel matches or was visited, nothing is pushed and the loop does not run.
    zkus(x, y);
    while (!zasobnik.empty()) {
        const TBod b = zasobnik.back();
        zasobnik.pop_back();
        for (int i = 0; i < 8; ++i)
            zkus(b.X + sousedX[i], b.Y + sousedY[i]);
    }
}

} // namespace fravo
