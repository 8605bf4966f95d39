/*
 * Computes each region point's edge strength as a grey level. Each neighbour's brightness is
 * looked up in a table by its channel sum, weighted by the 3 × 3 isotropic operator in both
 * directions, and the magnitude is written to all three channels. Points on the picture's outer
 * rows and columns get black because they lack a full neighbourhood. Rows are handed out in bands,
 * and each band reads only zdroj and writes its own rows of cil.
 */
#include "operations/filter/filter_kernels.h"
#include "operations/region_walk.h"

#include "core/rounding.h"
#include "operations/channel_sum.h"

#include <array>
#include <cassert>
#include <cmath>

namespace fravo {

bool gradientKonvoluce(const RadkyOblasti& radky, const Bitmap& zdroj, Bitmap& cil, const KrokyBehu& kroky, int vlakna)
{
    assert(zdroj.sirka() == cil.sirka() && zdroj.vyska() == cil.vyska());
    const int32_t sirka = cil.sirka();
    const int32_t vyska = cil.vyska();
    // v = S / 3 for every channel sum S, the very double the formula reads.
    std::array<double, 766> seda{};
    // The 766 entries cover sums 0 to 765, three channels of 255 each.
    for (size_t S = 0; S < seda.size(); ++S)
        seda[S] = double(S) / 3;
    const auto v = [&seda](TColor c) { return seda[soucetSlozek(c)]; };
    const double s = std::sqrt(2.0);

    const auto usek = [&](int32_t y, int32_t od, int32_t po) {
        TColor* ven = cil.radek(y);
        // The top and bottom rows lack a row above or below, so they are black.
        if (y == 0 || y == vyska - 1) {
            std::fill(ven + od, ven + po + 1, TColor(0));
            return;
        }
        const TColor* nad = zdroj.radek(y - 1);
        const TColor* pod = zdroj.radek(y + 1);
        const TColor* stred = zdroj.radek(y);
        int32_t x = od;
        // Column 0 has no left neighbour, so it is black.
        if (x == 0)
            ven[x++] = 0;
        // Columns past sirka − 2 lack a right neighbour and are left to the black loop below.
        const int32_t poVnitrku = std::min(po, sirka - 2);
        for (; x <= poVnitrku; ++x) {
            const double Gy = -v(nad[x - 1]) - s * v(nad[x]) - v(nad[x + 1]) + v(pod[x - 1]) + s * v(pod[x])
                              + v(pod[x + 1]);
            const double Gx = -v(nad[x - 1]) - s * v(stred[x - 1]) - v(pod[x - 1]) + v(nad[x + 1])
                              + s * v(stred[x + 1]) + v(pod[x + 1]);
            // Example: a black row above and a white row below give v = 0 and 255, so Gy = 255 ·
            // (2 + √2) ≈ 870.6 and Gx = 0, clamped to 255.
            const int32_t m = std::clamp(zaokrouhli(std::sqrt(Gx * Gx + Gy * Gy)), 0, 255);
            // Multiplying by 0x010101 copies m into each of the three low bytes, giving a grey
            // with equal channels.
            ven[x] = TColor(m) * 0x010101u;
        }
        for (; x <= po; ++x)
            ven[x] = 0;
    };
    return projdiOblastVPasech(radky, sirka, vyska, kroky, vlakna, [&](int, std::span<const KusRadku> kusy) {
        for (const KusRadku& k : kusy)
            usek(k.y, k.od, k.po);
    });
}

} // namespace fravo
