#include "core/colour.h"
#include "sequence/piv.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <algorithm>
#include <random>

namespace fravo {
namespace {

// The correlation exactly as the written-out definition: real means, x outer,
// y inner, a term only where each pixel lies inside its own picture.
double korelaceDoslovne(const Bitmap& b1, const Bitmap& b2, int n, int x1, int y1, int x2, int y2)
{
    double s = 0;
    for (int x = x1; x < x1 + n; ++x)
        for (int y = y1; y < y1 + n; ++y) {
            const int xx = x + x2 - x1;
            const int yy = y + y2 - y1;
            if (x < 0 || y < 0 || x >= b1.sirka() || y >= b1.vyska())
                continue;
            if (xx < 0 || yy < 0 || xx >= b2.sirka() || yy >= b2.vyska())
                continue;
            const double f = prumerRGB(b1.pixel(x, y));
            const double g = prumerRGB(b2.pixel(xx, yy));
            s += f * g + (255 - f) * (255 - g);
        }
    return s;
}

struct VektorDoslovne {
    int u = 0;
    int v = 0;
    double skore = 0;
};

std::vector<VektorDoslovne> vektoryDoslovne(const Bitmap& b1, const Bitmap& b2)
{
    std::vector<VektorDoslovne> vysledek;
    for (int y0 = 0; y0 < b1.vyska(); y0 += 20)
        for (int x0 = 0; x0 < b1.sirka(); x0 += 20) {
            VektorDoslovne v{0, 0, korelaceDoslovne(b1, b2, 20, x0, y0, x0, y0)};
            for (int u = -10; u <= 10; ++u)
                for (int w = -10; w <= 10; ++w) {
                    if (u == 0 && w == 0)
                        continue;
                    const double s = korelaceDoslovne(b1, b2, 20, x0, y0, x0 + u, y0 + w);
                    if (s > v.skore)
                        v = {u, w, s};
                }
            vysledek.push_back(v);
        }
    return vysledek;
}

// Random colours, or, with sede, four grey levels whose means are whole numbers:
// the real sums are then exact too and full of ties.
Bitmap nahodny(std::mt19937& gen, int w, int h, bool sede)
{
    Bitmap b(w, h);
    std::uniform_int_distribution<int> slozka(0, 255);
    std::uniform_int_distribution<int> uroven(0, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (sede) {
                const int g = 85 * uroven(gen);
                b.nastavPixel(x, y, slozBarvu(g, g, g));
            } else {
                b.nastavPixel(x, y, slozBarvu(slozka(gen), slozka(gen), slozka(gen)));
            }
        }
    return b;
}

TEST(PIV, VectorsMatchTheWrittenOutLoopsOnRandomFrames)
{
    std::mt19937 gen(14);
    struct Velikosti {
        int w1, h1, w2, h2;
    };
    // Equal sizes, a partial last window, a second frame smaller or larger, frames
    // large enough for windows whose whole search lies inside both, and a second
    // frame so small that far windows search nothing but empty space.
    const std::vector<Velikosti> velikosti{{40, 40, 40, 40}, {47, 33, 47, 33}, {45, 31, 29, 38},
                                           {23, 27, 50, 12}, {80, 70, 80, 70}, {95, 72, 88, 81},
                                           {110, 90, 20, 15}};
    for (const bool sede : {false, true})
        for (const Velikosti& v : velikosti) {
            const Bitmap b1 = nahodny(gen, v.w1, v.h1, sede);
            const Bitmap b2 = nahodny(gen, v.w2, v.h2, sede);
            Bitmap cil, cil1;
            const std::vector<VektorPIV> vektory = vektoryPIV(b1, b2, cil, 3);
            // One thread or several: the same vectors and picture.
            EXPECT_EQ(vektoryPIV(b1, b2, cil1, 1), vektory);
            EXPECT_EQ(cil1, cil);
            const std::vector<VektorDoslovne> ocekavane = vektoryDoslovne(b1, b2);
            ASSERT_EQ(vektory.size(), ocekavane.size());
            for (size_t i = 0; i < vektory.size(); ++i) {
                const auto popis = ::testing::Message() << (sede ? "grey " : "colour ") << v.w1 << "x" << v.h1
                                                        << " / " << v.w2 << "x" << v.h2 << ", window " << i;
                EXPECT_EQ(vektory[i].x0, int(i % size_t((v.w1 + 19) / 20)) * 20) << popis;
                EXPECT_EQ(vektory[i].u, ocekavane[i].u) << popis;
                EXPECT_EQ(vektory[i].v, ocekavane[i].v) << popis;
                EXPECT_NEAR(double(vektory[i].skore) / 9, ocekavane[i].skore, 1e-6 * ocekavane[i].skore) << popis;
            }
            // Single windows at the edges and beyond, in both directions.
            for (const auto& [x1, y1, x2, y2] : {std::array{0, 0, -10, -10}, std::array{40, 20, 30, 30},
                                                 std::array{-5, -5, 3, 4}, std::array{10, 5, 60, 5}}) {
                const double s = korelaceDoslovne(b1, b2, 20, x1, y1, x2, y2);
                EXPECT_NEAR(double(korelaceOken(b1, b2, 20, x1, y1, x2, y2)) / 9, s, 1e-9 * s)
                    << (sede ? "grey" : "colour");
            }
        }
}

TEST(PIV, ShiftedTextureGivesItsShiftInTheInterior)
{
    std::mt19937 gen(7);
    const Bitmap b1 = nahodny(gen, 100, 80, false);
    for (const auto& [u, v] : {std::pair{3, -7}, std::pair{-10, 10}, std::pair{10, 0}, std::pair{0, 0}}) {
        // The second frame is the first moved by (u, v), new texture where it uncovers.
        Bitmap b2 = nahodny(gen, 100, 80, false);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x)
                if (x - u >= 0 && x - u < 100 && y - v >= 0 && y - v < 80)
                    b2.nastavPixel(x, y, b1.pixel(x - u, y - v));
        Bitmap cil;
        const std::vector<VektorPIV> vektory = vektoryPIV(b1, b2, cil);
        ASSERT_EQ(vektory.size(), 5u * 4u);
        int vnitrnich = 0;
        for (const VektorPIV& w : vektory) {
            // Every searched window lies inside both frames.
            if (w.x0 < 10 || w.y0 < 10 || w.x0 + 30 > 100 || w.y0 + 30 > 80)
                continue;
            ++vnitrnich;
            EXPECT_EQ(std::pair(w.u, w.v), std::pair(u, v)) << "window " << w.x0 << ", " << w.y0;
        }
        EXPECT_EQ(vnitrnich, 6);
        EXPECT_EQ(cil.pixel(50 + u, 50 + v), 0x0000FFu);
    }
}

TEST(PIV, UniformPictureGetsADotAtEveryWindowCentre)
{
    const Bitmap b(45, 30, 0x336699);
    Bitmap cil;
    const std::vector<VektorPIV> vektory = vektoryPIV(b, b, cil);
    ASSERT_EQ(vektory.size(), 3u * 2u);
    Bitmap ocekavany = b;
    for (const VektorPIV& v : vektory) {
        EXPECT_EQ(std::pair(v.u, v.v), std::pair(0, 0));
        for (int y = v.y0 + 9; y <= v.y0 + 11; ++y)
            for (int x = v.x0 + 9; x <= v.x0 + 11; ++x)
                if (x < b.sirka() && y < b.vyska())
                    ocekavany.nastavPixel(x, y, 0x0000FF);
    }
    EXPECT_EQ(cil, ocekavany);
}

} // namespace
} // namespace fravo

namespace fravo {
namespace {

TEST(PIV, CsvListsEveryWindowWithItsRefinedShift)
{
    std::mt19937 gen(3);
    const Bitmap b1 = nahodny(gen, 60, 40, false);
    Bitmap b2 = b1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            b2.nastavPixel(x, y, b1.pixel(std::clamp(x - 2, 0, 59), std::clamp(y + 1, 0, 39)));
    Bitmap cil;
    const std::vector<VektorPIV> vektory = vektoryPIV(b1, b2, cil);
    const TSeznamString radky = textCsvPIV(vektory);
    ASSERT_EQ(radky.size(), 1 + vektory.size());
    EXPECT_EQ(radky[0], "x,y,u,v,score,u_subpixel,v_subpixel");
    const VektorPIV& stred = vektory[4]; // window (20, 20), inside both frames
    EXPECT_EQ(std::pair(stred.u, stred.v), std::pair(2, -1));
    EXPECT_NEAR(stred.uPresne, 2, 0.5);
    EXPECT_NEAR(stred.vPresne, -1, 0.5);
    const QStringList pole = radky[5].split(',');
    ASSERT_EQ(pole.size(), 7);
    EXPECT_EQ(pole.mid(0, 4), (QStringList{"30", "30", "2", "-1"}));
    EXPECT_EQ(pole[4].toDouble(), double(stred.skore) / 9);
    EXPECT_EQ(pole[5].toDouble(), stred.uPresne);
}

} // namespace
} // namespace fravo

namespace fravo {
namespace {

// A sum of plane waves of 6 to 12 pixels' wavelength in random directions around
// mid-grey, sampled at (x − u, y − v): one smooth texture moved by (u, v), to a
// fraction of a pixel. Around mid-grey the correlation term is a plain product of
// the deviations, and the waves spread the contrast evenly, so the peak is not
// pulled towards livelier parts of the picture.
struct HladkaTextura {
    explicit HladkaTextura(unsigned semeno)
    {
        std::mt19937 gen(semeno);
        std::uniform_real_distribution<double> uhel(0, 2 * M_PI);
        std::uniform_real_distribution<double> delka(6, 12);
        for (int i = 0; i < 40; ++i) {
            const double a = uhel(gen), k = 2 * M_PI / delka(gen);
            vlny.push_back({k * std::cos(a), k * std::sin(a), uhel(gen)});
        }
    }
    Bitmap obraz(int w, int h, double u, double v) const
    {
        Bitmap b(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double s = 0;
                for (const Vlna& k : vlny)
                    s += std::sin(k.kx * (x - u) + k.ky * (y - v) + k.faze);
                const int g = std::clamp(int(std::lround(127.5 + 110 * s / std::sqrt(double(vlny.size())))), 0, 255);
                b.nastavPixel(x, y, slozBarvu(g, g, g));
            }
        return b;
    }
    struct Vlna {
        double kx, ky, faze;
    };
    std::vector<Vlna> vlny;
};

TEST(PIV, SmoothTextureGivesFractionalShiftsWithinATenthOfAPixel)
{
    // A window of 20 × 20 pixels sees a few waves only, so single windows scatter;
    // their mean over the interior is what the fit has to get right.
    const HladkaTextura t(5);
    const Bitmap b1 = t.obraz(120, 120, 0, 0);
    for (const auto& [u, v] : {std::pair{2.3, -1.6}, std::pair{-0.4, 0.25}, std::pair{4.4, 3.8}, std::pair{0.5, -3.5}}) {
        Bitmap cil;
        const std::vector<VektorPIV> vektory = vektoryPIV(b1, t.obraz(120, 120, u, v), cil);
        int vnitrnich = 0;
        double su = 0, sv = 0;
        for (const VektorPIV& w : vektory) {
            if (w.x0 < 20 || w.y0 < 20 || w.x0 + 40 > 120 || w.y0 + 40 > 120)
                continue;
            ++vnitrnich;
            const auto popis = ::testing::Message() << "shift " << u << ", " << v << ", window " << w.x0 << ", " << w.y0;
            EXPECT_LE(std::abs(w.u - u), 1.0) << popis;
            EXPECT_LE(std::abs(w.v - v), 1.0) << popis;
            EXPECT_NEAR(w.uPresne, u, 0.35) << popis;
            EXPECT_NEAR(w.vPresne, v, 0.35) << popis;
            su += w.uPresne;
            sv += w.vPresne;
        }
        ASSERT_EQ(vnitrnich, 16);
        EXPECT_NEAR(su / vnitrnich, u, 0.1) << "shift " << u << ", " << v;
        EXPECT_NEAR(sv / vnitrnich, v, 0.1) << "shift " << u << ", " << v;
    }
}

} // namespace
} // namespace fravo

namespace fravo {
namespace {

TEST(PIV, EveryProductKernelGivesThePlainSums)
{
    std::mt19937 gen(11);
    const Bitmap b1 = nahodny(gen, 64, 57, false);
    const Bitmap b2 = nahodny(gen, 70, 61, false);
    const JasyPIV a(b1), b(b2);
    EXPECT_FALSE(soucinyOknaCitelne(a, b, 90, 0)); // far past the second picture
    struct Jadro {
        const char* nazev;
        SoucinyOkna jadro;
        bool bezi;
    };
    const std::vector<Jadro> jadra{{"sse2", soucinyOknaSSE2, maSSE2()}, {"avx2", soucinyOknaAVX2, maAVX2()}};
    // Windows inside, at the corners, and reaching past both pictures.
    for (const auto& [x0, y0] : {std::pair{10, 10}, std::pair{40, 31}, std::pair{0, 0}, std::pair{60, 40},
                                 std::pair{-20, 55}, std::pair{50, -15}}) {
        ASSERT_TRUE(soucinyOknaCitelne(a, b, x0, y0)) << x0 << ", " << y0;
        std::array<int32_t, 441> zaklad{};
        soucinyOknaZakladni(a, b, x0, y0, zaklad.data());
        // The plain kernel against the sum written out, for a few shifts.
        for (const auto& [u, v] : {std::pair{-10, -10}, std::pair{0, 0}, std::pair{10, 3}, std::pair{-4, 10}}) {
            int64_t s = 0;
            for (int y = y0; y < y0 + 20; ++y)
                for (int x = x0; x < x0 + 20; ++x)
                    if (x >= 0 && y >= 0 && x < b1.sirka() && y < b1.vyska() && x + u >= 0 && y + v >= 0
                        && x + u < b2.sirka() && y + v < b2.vyska())
                        s += int64_t(prumerRGB(b1.pixel(x, y)) * 3 + 0.5) * int64_t(prumerRGB(b2.pixel(x + u, y + v)) * 3 + 0.5);
            EXPECT_EQ(zaklad[size_t((u + 10) * 21 + v + 10)], s) << x0 << ", " << y0 << " shift " << u << ", " << v;
        }
        for (const Jadro& j : jadra) {
            if (!j.bezi)
                continue;
            std::array<int32_t, 441> fg{};
            j.jadro(a, b, x0, y0, fg.data());
            EXPECT_EQ(fg, zaklad) << j.nazev << " at " << x0 << ", " << y0;
        }
    }
}

} // namespace
} // namespace fravo
