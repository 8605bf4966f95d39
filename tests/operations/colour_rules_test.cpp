// The per-pixel rules of the colour operations, checked against the formulas as
// written (in floating point, without tables) and against hand-worked pixels.
#include "operations/colour/brightness_contrast.h"
#include "operations/colour/colour_reduction.h"
#include "operations/colour/grey.h"
#include "operations/colour/old_photo.h"
#include "operations/colour/rgb_gain.h"

#include "colour_test_support.h"
#include "core/colour.h"
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

namespace fravo {
namespace {

using test::rgb;

// The grey as specified: the weighted sum in extended precision, stored as a double,
// then rounded.
int seda(int R, int G, int B)
{
    // The weights sum to 1, so white gives exactly 255; pure green gives 0.7152 · 255 = 182.376,
    // which rounds to 182.
    const long double soucet = 0.2126L * R + 0.7152L * G + 0.0722L * B;
    return zaokrouhli(double(soucet));
}

// All 16,777,216 colours are checked against seda, with the grey repeated in each channel by
// multiplying by 0x010101.
TEST(SedaPodleJasu, EqualsTheFloatingPointFormulaForEveryColour)
{
    int64_t rozdilu = 0;
    for (int B = 0; B < 256; ++B)
        for (int G = 0; G < 256; ++G)
            for (int R = 0; R < 256; ++R) {
                const int g = seda(R, G, B);
                // Only the first five mismatches are reported in detail; the count still covers
                // every one.
                if (sedaPodleJasu(rgb(R, G, B)) != TColor(g) * 0x010101 && ++rozdilu <= 5)
                    ADD_FAILURE() << "R " << R << " G " << G << " B " << B << " expected grey " << g;
            }
    EXPECT_EQ(rozdilu, 0);
    EXPECT_EQ(sedaPodleJasu(0xFFFFFF), 0xFFFFFFu);
    EXPECT_EQ(sedaPodleJasu(rgb(0, 255, 0)), 0xB6B6B6u); // 182
}

// With m = (R + G + B) / 3, R and G become 1.15 · m rounded and capped at 255, and B in every
// listed case is 0.6 · m, so nothing but the channel sum matters.
TEST(TonStareFotky, TintsTheChannelMean)
{
    struct Pripad {
        const char* popis;
        TColor vstup;
        TColor vysledek;
    };
    const Pripad pripady[] = {
        {"black stays black", 0, 0},
        {"white: 1.15·255 capped, B = 153", 0xFFFFFF, rgb(255, 255, 153)},
        {"sum 30: m = 10, Round(11.5) = 12, B = 6", rgb(30, 0, 0), rgb(12, 12, 6)},
        {"only the sum counts", rgb(0, 10, 20), rgb(12, 12, 6)},
        {"sum 600: m = 200, 230 and 120", rgb(200, 200, 200), rgb(230, 230, 120)},
        {"sum 700: 268.3 capped, B = 140", rgb(255, 245, 200), rgb(255, 255, 140)},
    };
    const TonStareFotky ton;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(ton(p.vstup), p.vysledek);
    }
}

// The brightness and contrast rule exactly as written, per pixel, no tables.
TColor jasKontrastPodleVzorce(TColor c, int jas, double k)
{
    const SlozkyBarvy s = rozlozBarvu(c);
    const int S = s.R + s.G + s.B;
    // A black pixel has no shares, so each channel takes a third of the new sum.
    double r = 1.0 / 3, g = 1.0 / 3, b = 1.0 / 3;
    if (S != 0) {
        r = double(s.R) / S;
        g = double(s.G) / S;
        // b is the remainder, so the three shares add to exactly 1.
        b = 1 - r - g;
    }
    // c0 holds the sum 382 fixed: S · k + 382 - 382 · k is 382 when S = 382, and k stretches the
    // sum around it. With k = 2 and grey 100, S = 300 gives 218, a third of which rounds to 73.
    const double c0 = 382 - 382 * k;
    const double nove = S * k + c0;
    // Brightness is added after the share is rounded, then clamped to 0..255: with k = -1,
    // brightness 5 and grey 100, 464 / 3 = 154.67 rounds to 155, plus 5 gives 160.
    const auto kanal = [&](double podil) { return std::clamp(jas + zaokrouhli(podil * nove), 0, 255); };
    return slozBarvu(kanal(r), kanal(g), kanal(b));
}

TEST(JasKontrast, HandWorkedPixels)
{
    struct Pripad {
        const char* popis;
        int jas;
        double k;
        TColor vstup;
        TColor vysledek;
    };
    const Pripad pripady[] = {
        {"k = 1 adds the brightness, clamped", 10, 1, rgb(0, 100, 250), rgb(10, 110, 255)},
        {"k = 0 makes grey 127", 0, 0, rgb(50, 50, 50), rgb(127, 127, 127)},
        {"k = 0 makes black 127 (shares 1/3)", 0, 0, 0, rgb(127, 127, 127)},
        {"k = 0 keeps a pure red's share", 0, 0, rgb(255, 0, 0), rgb(255, 0, 0)},
        {"k = 2 stretches the sum around 382", 0, 2, rgb(100, 100, 100), rgb(73, 73, 73)},
        {"a negative factor with brightness inverts the sum", 5, -1, rgb(100, 100, 100), rgb(160, 160, 160)},
        {"a large darkening clamps at 0", -300, 1, rgb(255, 255, 255), 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(JasKontrast(p.jas, p.k)(p.vstup), p.vysledek);
    }
}

// The tabled rule is compared with the formula on 20,000 colours per parameter pair; the fixed
// seed 7 makes every run draw the same colours.
TEST(JasKontrast, EqualsTheFormulaOnRandomColours)
{
    const struct {
        int jas;
        double k;
    } parametry[] = {{0, 0.5}, {-20, 1.3}, {40, 0.01}, {3, -0.7}, {0, 1.15}, {-1, 7.5}};
    std::mt19937 nahoda(7);
    for (const auto& p : parametry) {
        SCOPED_TRACE(testing::Message() << "jas " << p.jas << ", k " << p.k);
        const JasKontrast pravidlo(p.jas, p.k);
        for (int i = 0; i < 20000; ++i) {
            // Only the low 24 bits are kept, one byte per channel.
            const TColor c = nahoda() & 0xFFFFFF;
            ASSERT_EQ(pravidlo(c), jasKontrastPodleVzorce(c, p.jas, p.k)) << std::hex << "colour 0x" << c;
        }
    }
}

// Among these pairs only brightness 0 with factor 1 or -0.5 leaves the picture alone; factor 0 or
// 2, or any brightness 3, changes it.
TEST(JasKontrast, ChangesThePictureUnlessNeitherBrightnessNorAUsableContrastIsGiven)
{
    const struct {
        int jas;
        double k;
        bool meni;
    } pripady[] = {{0, 1, false}, {0, -0.5, false}, {0, 0, true}, {0, 2, true}, {3, 1, true}, {3, -1, true}};
    for (const auto& p : pripady)
        EXPECT_EQ(JasKontrast(p.jas, p.k).meniObraz(), p.meni) << "jas " << p.jas << ", k " << p.k;
}

// Slots 1 upward go to the changed channels in R, G, B order, and slot 3 downward to the unchanged
// ones in the same order: with only G changed, G takes 1, R takes 3 and B takes 2.
TEST(ZmenaRGB, ChangedChannelsTakeSlotsFromTheBottomUnchangedOnesFromTheTop)
{
    struct Pripad {
        bool zR, zG, zB;
        int slot1, slot2, slot3; // channels 0 = R, 1 = G, 2 = B
        int zmenenych;
    };
    const Pripad pripady[] = {
        {false, true, false, 1, 2, 0, 1}, // only G: G→1, R→3, B→2
        {true, false, true, 0, 2, 1, 2},  // R and B: R→1, B→2, G→3
        {true, false, false, 0, 2, 1, 1},
        {false, false, true, 2, 1, 0, 1},
        {true, true, true, 0, 1, 2, 3},
        {false, false, false, 2, 1, 0, 0},
    };
    for (const Pripad& p : pripady) {
        ParametryZmenyRGB par;
        par.zR = p.zR;
        par.zG = p.zG;
        par.zB = p.zB;
        const ZmenaRGB z(par);
        SCOPED_TRACE(testing::Message() << "changed R " << p.zR << " G " << p.zG << " B " << p.zB);
        EXPECT_EQ(z.kanalSlotu(1), p.slot1);
        EXPECT_EQ(z.kanalSlotu(2), p.slot2);
        EXPECT_EQ(z.kanalSlotu(3), p.slot3);
        EXPECT_EQ(z.pocetZmenenych(), p.zmenenych);
    }
}

// R doubled by brightness: the sum is 120 and R becomes 200, so G and B must share -80; each of
// their 10s drops by 50 and clamps at 0. R halved by contrast: 100 → 50 leaves 130 for G and B,
// which sum to 80, so both scale by 130/80: 50 → 81, 30 → 49.
TEST(ZmenaRGB, HandWorkedPixels)
{
    struct Pripad {
        const char* popis;
        ParametryZmenyRGB par;
        TColor vstup;
        TColor vysledek;
    };
    // kR, kG, kB, zR, zG, zB, zI, zK
    const Pripad pripady[] = {
        {"R doubled, kept by brightness: d = -50 clamps G and B at 0",
         {2, 1, 1, true, false, false, true, false}, rgb(100, 10, 10), rgb(200, 0, 0)},
        {"R doubled, kept by contrast: the factor max(0, -80/20) is 0",
         {2, 1, 1, true, false, false, true, true}, rgb(100, 10, 10), rgb(200, 0, 0)},
        {"R doubled without keeping", {2, 1, 1, true, false, false, false, false}, rgb(100, 10, 10), rgb(200, 10, 10)},
        {"a gain caps at 255", {3, 1, 1, true, false, false, false, false}, rgb(100, 10, 10), rgb(255, 10, 10)},
        {"R and G doubled: B takes the rest of the sum", {2, 2, 1, true, true, false, true, false},
         rgb(10, 20, 100), rgb(20, 40, 70)},
        {"R and G doubled: the rest clamps at 0", {2, 2, 1, true, true, false, true, true}, rgb(50, 60, 100),
         rgb(100, 120, 0)},
        {"R halved, by contrast: G and B scaled by 130/80", {0.5, 1, 1, true, false, false, true, true},
         rgb(100, 50, 30), rgb(50, 81, 49)},
        {"R halved, by contrast, G and B black: they share the rest", {0.5, 1, 1, true, false, false, true, true},
         rgb(100, 0, 0), rgb(50, 25, 25)},
        {"by brightness, slot 2 over 255 hands the excess to slot 3", {0, 1, 1, true, false, false, true, false},
         rgb(255, 250, 200), rgb(0, 255, 255)},
        {"by contrast, slot 3 over 255 hands the excess to slot 2", {0, 1, 1, true, false, false, true, true},
         rgb(100, 200, 50), rgb(0, 255, 95)},
        {"nothing changed but kept: the sum is already right", {1, 1, 1, false, false, false, true, false},
         rgb(1, 2, 3), rgb(1, 2, 3)},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(ZmenaRGB(p.par)(p.vstup), p.vysledek) << std::hex << ZmenaRGB(p.par)(p.vstup);
    }
}

// uroven(n, v) maps v onto n evenly spaced levels from 0 to 255: with 2 levels, 0..127 give 0 and
// 128 up give 255; any count below 2 puts every value on 0.
TEST(RedukceBarev, QuantisesEachChannelToEvenlySpacedLevels)
{
    struct Pripad {
        const char* popis;
        int n;
        int (*uroven)(int v);
    };
    const Pripad pripady[] = {
        {"2 levels", 2, [](int v) { return v < 128 ? 0 : 255; }},
        {"3 levels: the middle one is Round(127.5)", 3, [](int v) { return v < 64 ? 0 : v < 192 ? 128 : 255; }},
        {"256 levels keep every value", 256, [](int v) { return v; }},
        {"1 level: everything falls to level 0", 1, [](int) { return 0; }},
        {"0 levels, which no dialog gives, count as 1", 0, [](int) { return 0; }},
        {"a negative count counts as 1", -7, [](int) { return 0; }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        for (int v = 0; v < 256; ++v)
            ASSERT_EQ(RedukceBarev::uroven(p.n, v), p.uroven(v)) << "value " << v;
    }
    // Each channel has its own count.
    EXPECT_EQ(RedukceBarev(2, 256, 1)(rgb(200, 77, 200)), rgb(255, 77, 0));
}

} // namespace
} // namespace fravo

namespace fravo {
namespace {

// With 50 in every channel m = 50, so R and G are 1.15 · 50 = 57.5, rounded to 58, and B is 30.
TEST(StaraFotkaRule, HalvesOfTheTintRoundUp)
{
    const TonStareFotky ton;
    EXPECT_EQ(ton(slozBarvu(50, 50, 50)), slozBarvu(58, 58, 30)); // 1.15 · 50 = 57.5
    EXPECT_EQ(ton(slozBarvu(255, 255, 255)), slozBarvu(255, 255, 153));
    EXPECT_EQ(ton(0), TColor(0));
}

} // namespace
} // namespace fravo
