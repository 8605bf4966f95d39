// Point operations: every pixel of a region replaced by a function of that pixel
// alone. The walk over the region's runs (region_walk.h) does the clipping, the
// progress steps and the sharing among threads; an operation supplies only the
// per-pixel rule, which is inlined into the row loop.
#pragma once

#include "core/bitmap.h"
#include "core/parallel_bands.h"
#include "core/types.h"
#include "document/fravo_image.h"
#include "operations/region_walk.h"
#include "regions/region.h"
#include "regions/row_spans.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

namespace fravo {

// Whether a worker stops when the user closes its progress window.
enum class Zruseni { reaguje, ignoruje };

// Replaces every pixel of radky by nova(old colour), reading zdroj and writing cil.
//
// kroky(n, zruseno) is asked once per run, with the run's length, and answers how
// many of its pixels to do before the cancel it reports (see BehOperace::kroky).
// Steps are counted for every point of the region, also for those outside cil,
// which are skipped; positions inside cil but outside a smaller zdroj read as black.
// With Zruseni::ignoruje every pixel is done whatever kroky says.
//
// Returns false when the walk stopped on a cancel. nova must be a pure function of
// the colour: it is evaluated once for black outside the loop. A rule that offers
// radek(vstup, ven, n), giving each pixel exactly what its call operator gives,
// does whole runs through it. The pixels are shared among vlakna threads, so nova
// is called from several threads at once.
template <class Nova, class Kroky>
bool prevedBody(const RadkyOblasti& radky, const Bitmap& zdroj, Bitmap& cil, const Nova& nova, Kroky&& kroky,
                Zruseni zruseni = Zruseni::reaguje, int vlakna = vlaknaProPixely())
{
    const int32_t sirka = cil.sirka();
    const int32_t vyska = cil.vyska();
    const int32_t sirkaZdroje = zdroj.sirka();
    const int32_t vyskaZdroje = zdroj.vyska();
    const TColor novaCerna = nova(TColor(0));

    // Pixels od … po of row y, all inside cil.
    const auto prevedUsek = [&](int32_t y, int32_t od, int32_t po) {
        // Source and target are different pictures; saying so lets the compiler
        // vectorise the rule without run-time overlap checks.
        TColor* __restrict ven = cil.radek(y);
        int32_t x = od;
        if (y < vyskaZdroje) {
            const TColor* __restrict vstup = zdroj.radek(y);
            const int32_t poZdroje = std::min(po, sirkaZdroje - 1);
            if constexpr (requires { nova.radek(vstup, ven, size_t(1)); }) {
                if (x <= poZdroje) {
                    nova.radek(vstup + x, ven + x, size_t(poZdroje - x + 1));
                    x = poZdroje + 1;
                }
            }
            for (; x <= poZdroje; ++x)
                ven[x] = nova(vstup[x]);
        }
        for (; x <= po; ++x)
            ven[x] = novaCerna;
    };
    const auto krokyUseku = [&](int64_t delka, bool& zruseno) {
        const int64_t pocet = kroky(delka, zruseno);
        if (zruseni == Zruseni::ignoruje) {
            zruseno = false;
            return delka;
        }
        return pocet;
    };

    return projdiOblastVPasech(radky, sirka, vyska, krokyUseku, vlakna, [&](int, std::span<const KusRadku> kusy) {
        for (const KusRadku& k : kusy)
            prevedUsek(k.y, k.od, k.po);
    });
}

// The frame of a point operation's worker: prepares the region and opens the
// progress window of one step per region point (BehOperace), then replaces the
// region's pixels of the new state by nova of the old state's. oblast may be
// replaced by the current state's region of the same obtained index. Returns false
// when the user cancelled; the pixels not reached keep the old state's colours.
template <class Nova>
bool spustBodovouOperaci(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const QString& caption,
                         const Nova& nova, Zruseni zruseni = Zruseni::reaguje)
{
    BehOperace beh(doc, oblast, caption);
    if (!oblast)
        return true;
    return prevedBody(oblast->radky(), doc.oldBitmap().bmp, doc.aktivBitmap().bmp, nova,
                      [&beh](int64_t n, bool& zruseno) { return beh.kroky(n, zruseno); }, zruseni);
}

} // namespace fravo
