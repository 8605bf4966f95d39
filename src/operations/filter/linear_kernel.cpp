#include "operations/filter/clipped_runs.h"
#include "operations/filter/filter_kernels.h"

#include "core/rounding.h"

#include <algorithm>
#include <cassert>

namespace fravo {
namespace {

struct Soucty {
    double R = 0, G = 0, B = 0;

    void pridej(double k, TColor c)
    {
        R += k * double(c & 0xFF);
        G += k * double((c >> 8) & 0xFF);
        B += k * double((c >> 16) & 0xFF);
    }

    static TColor kanal(double s)
    {
        if (s > 255)
            s = 255;
        if (s < 0)
            s = 0;
        return TColor(zaokrouhli(s));
    }

    TColor barva() const { return kanal(R) | (kanal(G) << 8) | (kanal(B) << 16); }
};

} // namespace

bool linearniFiltr(const RadkyOblasti& radky, const Bitmap& zdroj, Bitmap& cil, const TMatice& matice,
                   const KrokyBehu& kroky)
{
    assert(zdroj.width() == cil.width() && zdroj.height() == cil.height());
    const int32_t sirka = cil.width();
    const int32_t vyska = cil.height();
    // Weights in the order they are summed: dy outer, dx inner.
    double vaha[5][5];
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            vaha[dy + 2][dx + 2] = matice[size_t(indexMatice(dx, dy))];

    // A point near the border: only the neighbours inside the picture, the sums
    // scaled up to 25 of them.
    const auto okrajovy = [&](int32_t x, int32_t y) {
        Soucty s;
        int n = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            const int32_t sy = y + dy;
            if (sy < 0 || sy >= vyska)
                continue;
            const TColor* r = zdroj.radek(sy);
            for (int dx = -2; dx <= 2; ++dx) {
                const int32_t sx = x + dx;
                if (sx < 0 || sx >= sirka)
                    continue;
                s.pridej(vaha[dy + 2][dx + 2], r[sx]);
                ++n;
            }
        }
        if (n != 25 && n != 0) {
            const double meritko = 25.0 / n;
            s.R *= meritko;
            s.G *= meritko;
            s.B *= meritko;
        }
        return s.barva();
    };

    return projdiOrezaneUseky(radky, sirka, vyska, kroky, [&](int32_t y, int32_t od, int32_t po) {
        TColor* ven = cil.radek(y);
        int32_t x = od;
        if (y >= 2 && y + 2 < vyska) {
            const TColor* r[5] = {zdroj.radek(y - 2), zdroj.radek(y - 1), zdroj.radek(y), zdroj.radek(y + 1),
                                  zdroj.radek(y + 2)};
            for (; x <= po && x < 2; ++x)
                ven[x] = okrajovy(x, y);
            const int32_t poVnitrku = std::min(po, sirka - 3);
            for (; x <= poVnitrku; ++x) {
                Soucty s;
                for (int dy = 0; dy < 5; ++dy)
                    for (int dx = 0; dx < 5; ++dx)
                        s.pridej(vaha[dy][dx], r[dy][x + dx - 2]);
                ven[x] = s.barva();
            }
        }
        for (; x <= po; ++x)
            ven[x] = okrajovy(x, y);
    });
}

} // namespace fravo
