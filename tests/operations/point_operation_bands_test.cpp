// Point operations share a region's pixels among threads in batches of runs. Whatever
// the number of threads, the picture must come out byte for byte as one thread makes
// it, also when the user cancels in the middle of a batch.
#include "operations/point_operation.h"

#include <gtest/gtest.h>

#include <random>

namespace fravo {
namespace {

// Rows of 2 or 3 disjoint runs over a 1300 × 1100 picture, some reaching past its
// edges or lying on rows outside it: more pixels than one batch holds.
RadkyOblasti nahodneRadky(std::mt19937& rng)
{
    std::vector<RadekOblasti> useky;
    std::uniform_int_distribution<int> delka(1, 900);
    for (int y = -3; y < 1105; ++y) {
        int x = int(rng() % 40) - 20;
        const int pocet = 2 + int(rng() % 2);
        for (int u = 0; u < pocet; ++u) {
            const int d = delka(rng);
            useky.push_back({y, x, x + d - 1});
            x += d + 1 + int(rng() % 50);
        }
    }
    return RadkyOblasti(std::move(useky));
}

Bitmap nahodnyObrazek(std::mt19937& rng, int w, int h)
{
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.radek(y)[x] = TColor(rng()) & 0xFFFFFF;
    return b;
}

TColor pravidlo(TColor c) { return (c * 2654435761u + 7) & 0xFFFFFF; }

// What one pixel-by-pixel walk leaves when the window closes at step zavritPri (0:
// never): the region's first points new, the rest and everything else as before.
Bitmap ocekavany(const RadkyOblasti& radky, const Bitmap& zdroj, int64_t zavritPri)
{
    Bitmap cil(1300, 1100, 0x123456);
    int64_t krok = 0;
    for (const RadekOblasti& u : radky)
        for (int x = u.x0; x <= u.x1; ++x, ++krok) {
            if (zavritPri > 0 && krok >= zavritPri)
                return cil;
            if (u.y < 0 || u.y >= cil.vyska() || x < 0 || x >= cil.sirka())
                continue;
            const bool zeZdroje = u.y < zdroj.vyska() && x < zdroj.sirka();
            cil.radek(u.y)[x] = pravidlo(zeZdroje ? zdroj.pixel(x, u.y) : 0);
        }
    return cil;
}

struct Vysledek {
    Bitmap cil;
    bool dokonceno;
    int64_t kroku;
};

// Steps are counted as a progress window counts them; the window closes at step zavritPri.
Vysledek preved(const RadkyOblasti& radky, const Bitmap& zdroj, int vlakna, int64_t zavritPri, Zruseni zruseni)
{
    Bitmap cil(1300, 1100, 0x123456);
    int64_t kroku = 0;
    const auto kroky = [&](int64_t n, bool& zruseno) {
        zruseno = zavritPri > 0 && kroku + n >= zavritPri;
        const int64_t pocet = zruseno ? zavritPri - kroku : n;
        kroku += pocet;
        return pocet;
    };
    const bool dokonceno = prevedBody(radky, zdroj, cil, pravidlo, kroky, zruseni, vlakna);
    return {std::move(cil), dokonceno, kroku};
}

TEST(BodoveOperaceVeVlaknech, EveryThreadCountGivesTheOneThreadPicture)
{
    std::mt19937 rng(77);
    const RadkyOblasti radky = nahodneRadky(rng);
    // A smaller source too: positions it lacks read as black.
    for (const Bitmap& zdroj : {nahodnyObrazek(rng, 1300, 1100), nahodnyObrazek(rng, 900, 700)}) {
        const Vysledek jedno = preved(radky, zdroj, 1, 0, Zruseni::reaguje);
        ASSERT_TRUE(jedno.dokonceno);
        EXPECT_TRUE(jedno.cil == ocekavany(radky, zdroj, 0));
        for (const int vlakna : {2, 3, 8}) {
            const Vysledek vice = preved(radky, zdroj, vlakna, 0, Zruseni::reaguje);
            EXPECT_TRUE(vice.dokonceno);
            EXPECT_TRUE(vice.cil == jedno.cil) << vlakna << " threads";
        }
    }
}

TEST(BodoveOperaceVeVlaknech, ACancelStopsOnTheSamePixelAsOneThread)
{
    std::mt19937 rng(78);
    const RadkyOblasti radky = nahodneRadky(rng);
    const Bitmap zdroj = nahodnyObrazek(rng, 1300, 1100);
    // Early, in the middle of a later batch, and one step before the end.
    int64_t vsech = 0;
    for (const RadekOblasti& u : radky)
        vsech += int64_t(u.x1) - u.x0 + 1;
    ASSERT_GT(vsech, (int64_t(1) << 20) + 12345) << "the region must fill more than one batch";
    for (const int64_t pri : {int64_t(5), int64_t(1) << 20 | 12345, vsech - 1}) {
        const Vysledek jedno = preved(radky, zdroj, 1, pri, Zruseni::reaguje);
        const Vysledek dve = preved(radky, zdroj, 2, pri, Zruseni::reaguje);
        EXPECT_FALSE(jedno.dokonceno);
        EXPECT_FALSE(dve.dokonceno);
        EXPECT_EQ(dve.kroku, jedno.kroku);
        EXPECT_TRUE(jedno.cil == ocekavany(radky, zdroj, pri)) << "closed at step " << pri;
        EXPECT_TRUE(dve.cil == jedno.cil) << "closed at step " << pri;
        // A rule that ignores the window does every pixel either way.
        EXPECT_TRUE(preved(radky, zdroj, 2, pri, Zruseni::ignoruje).cil ==
                    preved(radky, zdroj, 1, 0, Zruseni::reaguje).cil);
    }
}

} // namespace
} // namespace fravo
