// Growth and splitting of bubbles. The membership questions the detection asks per
// neighbour (in the region? dark? already taken?) are answered by one byte mask over
// the bitmap, padded by a frame of zeros so that neighbours never need bounds checks.
#include "genetic/bubbles/bubble_steps.h"

#include "core/colour.h"
#include "core/rounding.h"
#include "regions/row_spans.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace fravo {
namespace {

// Mask states of one pixel.
constexpr uint8_t mimo = 0;  // outside the region or the bitmap, or light
constexpr uint8_t tmavy = 1; // dark region pixel no blob has taken yet
constexpr uint8_t vzaty = 2; // in a blob already grown (kept or dropped)

int32_t souctovyPrah(int32_t prah)
{
    // R + G + B < 3 × prah; beyond 0..255 every pixel or none is dark.
    return int32_t(std::clamp<int64_t>(int64_t(prah) * 3, -1, 3 * 255 + 1));
}

} // namespace

TSeznamOblasti najdiBubliny(const RadkyOblasti& radky, const Bitmap& bmp, int32_t prah, int32_t minimalniVelikost,
                            const TSeznamBodu* poradiBodu)
{
    TSeznamOblasti bubliny;
    const int32_t W = bmp.sirka();
    const int32_t H = bmp.vyska();
    if (W == 0 || H == 0)
        return bubliny;
    const int32_t mezSouctu = souctovyPrah(prah);
    const int64_t sirkaMasky = int64_t(W) + 2;
    std::vector<uint8_t> maska(size_t(sirkaMasky * (int64_t(H) + 2)), mimo);
    auto index = [sirkaMasky](int32_t x, int32_t y) { return size_t((int64_t(y) + 1) * sirkaMasky + x + 1); };

    for (const RadekOblasti& usek : radky) {
        if (usek.y < 0 || usek.y >= H)
            continue;
        const int32_t od = std::max(usek.x0, 0);
        const int32_t po = std::min(usek.x1, W - 1);
        const TColor* __restrict radek = bmp.radek(usek.y);
        uint8_t* __restrict m = maska.data() + index(0, usek.y);
        for (int32_t x = od; x <= po; ++x) {
            const TColor c = radek[x];
            const int32_t soucet = int32_t(c & 0xFF) + int32_t((c >> 8) & 0xFF) + int32_t((c >> 16) & 0xFF);
            m[x] = soucet < mezSouctu ? tmavy : mimo;
        }
    }

    // A blob is a whole 4-connected component of dark region pixels, so growing it
    // again from any of its pixels gives the same blob: marking a dropped blob taken
    // skips those regrowths without changing the result.
    TSeznamBodu bublina;
    auto rust = [&](int32_t x, int32_t y) {
        bublina.clear();
        bublina.push_back(TBod{x, y});
        maska[index(x, y)] = vzaty;
        for (size_t i = 0; i < bublina.size(); ++i) {
            const TBod p = bublina[i];
            const TBod sousede[4] = {{p.X - 1, p.Y}, {p.X, p.Y + 1}, {p.X + 1, p.Y}, {p.X, p.Y - 1}};
            for (const TBod s : sousede) {
                uint8_t& stav = maska[index(s.X, s.Y)];
                if (stav != tmavy)
                    continue;
                stav = vzaty;
                bublina.push_back(s);
            }
        }
        if (int64_t(bublina.size()) <= minimalniVelikost)
            return;
        const size_t r = size_t(zaokrouhli(double(bublina.size() - 1) / 2));
        std::swap(bublina[0], bublina[r]);
        bubliny.push_back(bublina);
    };

    if (poradiBodu) {
        for (const TBod p : *poradiBodu)
            if (p.X >= 0 && p.Y >= 0 && p.X < W && p.Y < H && maska[index(p.X, p.Y)] == tmavy)
                rust(p.X, p.Y);
        return bubliny;
    }
    for (const RadekOblasti& usek : radky) {
        if (usek.y < 0 || usek.y >= H)
            continue;
        const int32_t od = std::max(usek.x0, 0);
        const int32_t po = std::min(usek.x1, W - 1);
        if (od > po)
            continue;
        const uint8_t* const radekMasky = maska.data() + index(0, usek.y);
        for (int32_t x = od; x <= po; ++x) {
            // Most pixels are light: jump to the next untaken dark one.
            x = int32_t(std::find(radekMasky + x, radekMasky + po + 1, tmavy) - radekMasky);
            if (x > po)
                break;
            rust(x, usek.y);
        }
    }
    return bubliny;
}

void rozdelNaJednotliveBubliny(TSeznamOblasti& bubliny, const Bitmap& bmp)
{
    // Comparing sums R + G + B orders pixels exactly as their means do.
    auto soucet = [&bmp](int32_t x, int32_t y) {
        const SlozkyBarvy s = rozlozBarvu(bmp.radek(y)[x]);
        return s.R + s.G + s.B;
    };
    struct Smer {
        int32_t dx, dy;
        bool rovnyVadi; // an equal neighbour this way disqualifies
    };
    static constexpr Smer smery[8] = {{1, 0, false},  {1, 1, false},   {0, 1, false},  {-1, 1, true},
                                      {-1, 0, true},  {-1, -1, true},  {0, -1, true},  {1, -1, false}};
    const int32_t W = bmp.sirka();
    const int32_t H = bmp.vyska();
    TSeznamOblasti nove;
    for (const TSeznamBodu& bublina : bubliny) {
        for (const TBod p : bublina) {
            if (p.X < 0 || p.Y < 0 || p.X >= W || p.Y >= H)
                continue;
            const int32_t I = soucet(p.X, p.Y);
            bool minimum = true;
            for (const Smer& d : smery) {
                const int32_t x = p.X + d.dx;
                const int32_t y = p.Y + d.dy;
                if (x < 0 || y < 0 || x >= W || y >= H)
                    continue;
                const int32_t In = soucet(x, y);
                if (In < I || (In == I && d.rovnyVadi)) {
                    minimum = false;
                    break;
                }
            }
            if (minimum)
                nove.push_back(TSeznamBodu{p});
        }
    }
    bubliny = std::move(nove);
}

} // namespace fravo
