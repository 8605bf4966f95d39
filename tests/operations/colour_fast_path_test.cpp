// The colour rules' row form (four pixels at a time without tables, where the
// processor allows) against their per-pixel call operator, which stays the reference:
// every pixel must come out the same to the bit, for any settings and run length.
#include "operations/colour/brightness_contrast.h"
#include "operations/colour/rgb_gain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace fravo {
namespace {

// Random pixels (with random top bytes, which the rules ignore) plus black, white,
// greys and single channels, where the shares and sums take their special paths.
std::vector<TColor> zkusebniPixely(std::mt19937& rng)
{
    std::vector<TColor> p = {0x000000, 0xFF000000, 0xFFFFFF, 0x010000, 0x000100, 0x000001, 0x808080, 0x7F7F7F,
                             0xFF0000, 0x00FF00, 0x0000FF, 0x000101, 0xFEFFFF, 0x030201};
    std::uniform_int_distribution<uint32_t> barva;
    while (p.size() < 20000)
        p.push_back(barva(rng));
    return p;
}

// Runs of every length 0 … 13 from every start 0 … 4, then one long run.
template <class Pravidlo>
void porovnejRadky(const Pravidlo& pravidlo, const std::vector<TColor>& pixely)
{
    std::vector<TColor> ven(pixely.size());
    for (size_t od = 0; od < 5; ++od)
        for (size_t n = 0; n <= 13; ++n) {
            std::fill(ven.begin(), ven.end(), 0xABCDEF);
            pravidlo.radek(pixely.data() + od, ven.data() + od, n);
            for (size_t i = 0; i < n; ++i)
                ASSERT_EQ(ven[od + i], pravidlo(pixely[od + i])) << "run from " << od << " of " << n;
            ASSERT_EQ(ven[od + n], 0xABCDEFu) << "written past the run";
        }
    pravidlo.radek(pixely.data(), ven.data(), pixely.size());
    for (size_t i = 0; i < pixely.size(); ++i)
        ASSERT_EQ(ven[i], pravidlo(pixely[i])) << std::hex << "pixel " << pixely[i];
}

TEST(BarevnePravidlaPoRadcich, BrightnessAndContrastGiveTheTabledResultToTheBit)
{
    std::mt19937 rng(1512);
    const std::vector<TColor> pixely = zkusebniPixely(rng);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Nastaveni {
        int jas;
        double k;
    };
    std::vector<Nastaveni> nastaveni = {{12, 1.3}, {0, 0.5},  {-40, 2.5}, {0, 0},     {7, -1.7},
                                        {300, 1}, {-300, 1}, {5, 1e300},  {-5, -inf}, {3, nan}};
    std::uniform_real_distribution<double> k(-3, 5);
    std::uniform_int_distribution<int> jas(-255, 255);
    for (int i = 0; i < 20; ++i)
        nastaveni.push_back({jas(rng), k(rng)});
    for (const Nastaveni& n : nastaveni) {
        SCOPED_TRACE(testing::Message() << "jas " << n.jas << ", k " << n.k);
        porovnejRadky(JasKontrast(n.jas, n.k), pixely);
    }
}

// Every colour once: the row form reads blue from the table except where the share's
// last bits could move the rounding, and a contrast of 0.5, 1.5 or 3 puts many
// products exactly on a half, so any entry wrongly trusted shows.
TEST(BarevnePravidlaPoRadcich, BrightnessAndContrastGiveTheTabledResultForEveryColour)
{
    std::vector<TColor> pixely(size_t(1) << 24);
    for (size_t c = 0; c < pixely.size(); ++c)
        pixely[c] = TColor(c);
    std::vector<TColor> ven(pixely.size());
    const struct {
        int jas;
        double k;
    } nastaveni[] = {{0, 0.5}, {-3, 1.5}, {9, 3}, {12, 1.3}};
    for (const auto& n : nastaveni) {
        SCOPED_TRACE(testing::Message() << "jas " << n.jas << ", k " << n.k);
        const JasKontrast pravidlo(n.jas, n.k);
        pravidlo.radek(pixely.data(), ven.data(), pixely.size());
        size_t chyb = 0;
        for (size_t c = 0; c < pixely.size() && chyb < 5; ++c)
            if (ven[c] != pravidlo(pixely[c])) {
                ++chyb;
                ADD_FAILURE() << std::hex << "pixel " << pixely[c] << ": " << ven[c] << " instead of "
                              << pravidlo(pixely[c]);
            }
        // In place, as point operations run on a picture's own rows.
        std::vector<TColor> naMiste = pixely;
        pravidlo.radek(naMiste.data(), naMiste.data(), naMiste.size());
        EXPECT_TRUE(naMiste == ven) << "in place";
    }
}

TEST(BarevnePravidlaPoRadcich, RgbGainsGiveTheTabledResultToTheBit)
{
    std::mt19937 rng(1513);
    const std::vector<TColor> pixely = zkusebniPixely(rng);
    std::uniform_real_distribution<double> k(-0.5, 3);
    const double ktere[] = {0, 0.5, 1, 1.37, 2, -1, 1e10};
    for (int pokus = 0; pokus < 160; ++pokus) {
        // Every combination of the four switches, with factors from the list or random.
        ParametryZmenyRGB p;
        const auto faktor = [&] { return pokus % 2 ? k(rng) : ktere[rng() % std::size(ktere)]; };
        p.kR = faktor();
        p.kG = faktor();
        p.kB = faktor();
        const int prepinace = pokus % 32;
        p.zR = prepinace & 1;
        p.zG = prepinace & 2;
        p.zB = prepinace & 4;
        p.zI = prepinace & 8;
        p.zK = prepinace & 16;
        SCOPED_TRACE(testing::Message() << "factors " << p.kR << ", " << p.kG << ", " << p.kB << ", switches "
                                        << prepinace);
        const ZmenaRGB pravidlo(p);
        porovnejRadky(pravidlo, pixely);
        std::vector<TColor> naMiste = pixely;
        pravidlo.radek(naMiste.data(), naMiste.data(), naMiste.size());
        for (size_t i = 0; i < pixely.size(); ++i)
            ASSERT_EQ(naMiste[i], pravidlo(pixely[i])) << std::hex << "in place, pixel " << pixely[i];
    }
}

// Every colour once with the intensity kept: a share w · r / (w₂ + w₃) lands exactly on
// a half for many colours, and there the row form must defer to the per-pixel rule.
TEST(BarevnePravidlaPoRadcich, RgbGainKeepingTheSumGivesTheTabledResultForEveryColour)
{
    std::vector<TColor> pixely(size_t(1) << 24);
    for (size_t c = 0; c < pixely.size(); ++c)
        pixely[c] = TColor(c);
    std::vector<TColor> ven(pixely.size());
    const ParametryZmenyRGB nastaveni[] = {
        {1.4, 1, 1, true, false, false, true, true},
        {1, 0.5, 1.5, false, true, false, true, true},
        {2, 1, 0.7, true, false, false, true, false},
        {1.3, 0.6, 1, true, true, false, true, false},
        // A gain a hair below one half: Round(v · k) is 0 for v = 1, which no 16-bit
        // fixed-point factor gives, so that channel is looked up.
        {0.4999999, 1, 1.2, true, false, false, true, true},
    };
    for (const ParametryZmenyRGB& p : nastaveni) {
        SCOPED_TRACE(testing::Message() << "factors " << p.kR << ", " << p.kG << ", " << p.kB << ", by contrast "
                                        << p.zK);
        const ZmenaRGB pravidlo(p);
        pravidlo.radek(pixely.data(), ven.data(), pixely.size());
        size_t chyb = 0;
        for (size_t c = 0; c < pixely.size() && chyb < 5; ++c)
            if (ven[c] != pravidlo(pixely[c])) {
                ++chyb;
                ADD_FAILURE() << std::hex << "pixel " << pixely[c] << ": " << ven[c] << " instead of "
                              << pravidlo(pixely[c]);
            }
        // In place, the pixels of a group weighed again later are already overwritten.
        std::vector<TColor> naMiste = pixely;
        pravidlo.radek(naMiste.data(), naMiste.data(), naMiste.size());
        EXPECT_TRUE(naMiste == ven) << "in place";
    }
}

} // namespace
} // namespace fravo
