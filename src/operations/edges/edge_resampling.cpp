/*
 * Provides the colour ramp in doubles and the forward map from a source point to its target. It
 * also fills the target points that edges left unmarked. The fill precomputes column coverage and
 * each column's sharp source index once. Before each row's pixels, pripravRadek prepares that
 * row's source rows and an OR of the marks of rows y − 1 … y + 1 per column. A pixel next to a
 * mark then copies its sharp source pixel, and any other pixel takes the smoothed average.
 */
#include "operations/edges/edge_resampling.h"

#include "core/colour.h"
#include "core/rounding.h"
#include "operations/geometry/pixel_rounding.h"
#include "operations/geometry/resize_coverage.h"
#include "operations/region_walk.h"
#include "regions/region.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fravo {

TColor detail::barvaNaPrechoduObecne(TColor c1, TColor c2, int64_t k, int64_t n)
{
    const auto kanal = [&](int posun) {
        const int64_t a = (c1 >> posun) & 0xFF;
        const int64_t b = (c2 >> posun) & 0xFF;
        // Example: a = 0, b = 255, k = 3, n = 2 gives 382.5, which the clamp brings to 255;
        // out-of-range k lands here.
        return std::clamp(zaokrouhli(double(a) + double((b - a) * k) / double(n)), 0, 255);
    };
    return slozBarvu(kanal(0), kanal(8), kanal(16));
}

TBod Mapovani::dopredu(int32_t x, int32_t y) const
{
    const auto osa = [](int32_t v, int32_t zacatek, double koef) {
        // Example: P = 10, x = 13, koef = 2.5 gives 10 + Trunc(7.5) = 17; the clamp keeps huge
        // factors within int32.
        const int64_t t = int64_t(zacatek) + orizni(koef * double(int64_t(v) - zacatek));
        return int32_t(std::clamp<int64_t>(t, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    };
    return {osa(x, P, koefX), osa(y, Q, koefY)};
}

namespace {

using detail::Pokryti;
using detail::RadkyPodCilovym;

// The source index position t looks back to sharply, −1 off the source.
int32_t ostryZdroj(int64_t t, int32_t P, double koef, int32_t n)
{
    // Example: t = 17, P = 10, koef = 2.5 gives 10 + Trunc(2.8) = 12, not 13, so back and forth
    // need not return the start.
    const int64_t i = int64_t(P) + orizni(double(t - P) / koef);
    return i >= 0 && i < n ? int32_t(i) : -1;
}

} // namespace

bool interpolujNehranove(const Bitmap& zdroj, Bitmap& cil, const TOblast& cilova, const ZnackyHran& E,
                         int32_t dosahX, int32_t dosahY, double koefX, double koefY,
                         TFormMessageDoubleProgress* progress)
{
    const RadkyOblasti& radky = cilova.radky();
    const int32_t W = cil.sirka();
    const int32_t H = cil.vyska();
    const int32_t P = cilova.PocX();
    const int32_t Q = cilova.PocY();
    // When enlarging, the box is one source pixel wide; at a factor of 0.5 it is two.
    const double dx = std::max(1 / koefX, 1.0);
    const double dy = std::max(1 / koefY, 1.0);
    const detail::HladkaBarva hladka(dx, dy);
    // Marks beyond dosahX or dosahY are ignored when looking for edge neighbours.
    const int32_t mezX = std::min(dosahX, W - 1); // the columns and rows whose marks count
    const int32_t mezY = std::min(dosahY, H - 1);

    const int32_t od = std::max(radky.empty() ? 0 : radky.minX(), 0);
    // An empty region gives od = 0 and po = −1, so there are no columns.
    const int32_t po = std::min(radky.empty() ? -1 : radky.maxX(), W - 1);
    Pokryti sloupce;
    std::vector<int32_t> ostreSloupce;
    for (int32_t x = od; x <= po; ++x) {
        sloupce.pridej(x, P, koefX, dx, zdroj.sirka());
        ostreSloupce.push_back(ostryZdroj(x, P, koefX, zdroj.sirka()));
    }
    // Whether a column (od − 1 … po + 1) holds a counted mark in the rows y − 1 … y + 1.
    std::vector<uint8_t> svisle(size_t(std::max(po - od + 3, 0)), 0);

    RadkyPodCilovym radek;
    const TColor* ostryVstup = nullptr;
    const auto pripravRadek = [&](int32_t y) {
        if (!radek.priprav(zdroj, y, Q, koefY, dy))
            return;
        const int32_t j = ostryZdroj(y, Q, koefY, zdroj.vyska());
        ostryVstup = j >= 0 ? zdroj.radek(j) : nullptr;
        std::fill(svisle.begin(), svisle.end(), uint8_t(0));
        // The OR of the three rows is built once, so each pixel only has to OR three columns.
        for (int32_t r = std::max(y - 1, 0); r <= std::min(y + 1, mezY); ++r) {
            const uint8_t* e = E.radek(r);
            for (int32_t x = std::max(od - 1, 0); x <= std::min(po + 1, mezX); ++x)
                svisle[size_t(x - od + 1)] |= e[x];
        }
    };

    return projdiOblast(radky, W, H, DolniKroky{progress}, [&](int32_t y, int32_t a, int32_t b) {
        pripravRadek(y);
        const uint8_t* znacky = E.radek(y);
        TColor* ven = cil.radek(y);
        // Column k of the box is column od + k of the picture.
        const uint8_t* soused = svisle.data() + 1;
        const int32_t* ostre = ostreSloupce.data();
        const TColor* const* vstup = radek.vstupy.data();
        const double* vahaY = radek.pokryti.vaha.data();
        const size_t pocetRadku = radek.vstupy.size();
        const TColor* ostry = ostryVstup;
        for (int32_t x = a; x <= b; ++x) {
            // Pixels written by edge drawing keep their colours.
            if (znacky[x])
                continue;
            const int32_t k = x - od;
            // soused has one extra entry on each side, so k − 1 and k + 1 stay in bounds at both
            // ends.
            if (soused[k - 1] | soused[k] | soused[k + 1]) {
                const int32_t i = ostre[k];
                // Black when the row or the column looks back off the source.
                ven[x] = ostry && i >= 0 ? ostry[i] : TColor(0);
                continue;
            }
            ven[x] = hladka(sloupce, size_t(k), vstup, vahaY, pocetRadku);
        }
    });
}

} // namespace fravo
