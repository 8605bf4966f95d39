// The offset regions' polynomials against barva, pixel by pixel: whatever lanes they
// keep must round to barva's colour, and for angles clear of the quarter turns they
// must keep nearly all of them. Eight lanes at a time give what four do.
#include "core/colour.h"
#include "operations/geometry/rotated_offset_regions.h"
#include "operations/geometry/rotated_pixel_colour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace fravo {
namespace {

using detail::OblastiPosunu;

Okoli3x3 okoliPixelu(const OkoliCtyr& p, size_t k)
{
    Okoli3x3 o;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            o[i][j] = p.p[i * 3 + j][k];
    return o;
}

// Neighbourhoods of a few kinds: any colours; two neighbouring grey levels, whose
// sums cross a half wherever the weights of the brighter cells reach one half; one
// bright cell among dark ones; and, now and then, a set top byte.
TColor barvaDruhu(std::mt19937& rng, int druh, TColor zaklad)
{
    std::uniform_int_distribution<uint32_t> bity;
    switch (druh) {
    case 0:
        return bity(rng) & 0xFFFFFFu;
    case 1:
        return zaklad + (bity(rng) & 1u) * 0x010101u;
    case 2:
        return bity(rng) % 9 == 0 ? 0xFFFFFFu : 0;
    default:
        return bity(rng) % 5 == 0 ? bity(rng) : bity(rng) & 0xFFFFFFu;
    }
}

TEST(OblastiPosunu, KeptLanesRoundToBarvaAndFewGoBack)
{
    std::mt19937 rng(20261216);
    std::uniform_real_distribution<double> poloha(-0.5, 0.5), blizko(-2e-3, 2e-3), uhel(-7, 7);
    std::uniform_int_distribution<int> druhy(0, 3);
    const double ctvrt = M_PI / 2;
    // Generic angles, the margins of the regions' range around the quarter turns, and
    // turns too close to them for any region.
    const double pevne[] = {0.3, -0.3, M_PI / 4, 3.0, 0.0101, -0.0101, ctvrt - 0.0101, ctvrt + 0.0101, 2 * M_PI - 0.02};
    const double bezOblasti[] = {0, 1e-3, -0.009, ctvrt, ctvrt + 1e-12, M_PI};
    for (const double a : bezOblasti)
        EXPECT_FALSE(OblastiPosunu(OtocenyPixel(a)).platne()) << "angle " << a;

    for (int pokus = 0; pokus < 60; ++pokus) {
        const double a = pokus < int(std::size(pevne)) ? pevne[pokus] : uhel(rng);
        SCOPED_TRACE(a);
        const OtocenyPixel otoceny(a);
        // Every other angle looks the regions up in tables first, coarse ones or the
        // ones the rotation uses.
        const OblastiPosunu oblasti(otoceny, pokus % 2 ? (pokus % 4 == 1 ? 64 : 2048) : 0);
        const OblastiPosunu bezMrizky(otoceny);
        const double kOsam = std::min(std::fabs(std::sin(a)), std::fabs(std::cos(a)));
        if (!oblasti.platne()) {
            EXPECT_LT(kOsam, 0.0102);
            continue;
        }
        int vsech = 0, zpet = 0;
        for (int ctverice = 0; ctverice < 4000; ++ctverice) {
            // Four offsets close together, so that most fours share a region.
            double fx[4], fy[4];
            fx[0] = poloha(rng);
            fy[0] = poloha(rng);
            for (size_t k = 1; k < 4; ++k) {
                fx[k] = std::clamp(fx[0] + blizko(rng), -0.5, 0.5);
                fy[k] = std::clamp(fy[0] + blizko(rng), -0.5, 0.5);
            }
            int32_t kde[4], presne[4];
            oblasti.najdi(fx, fy, kde);
            bezMrizky.najdi(fx, fy, presne);
            for (size_t k = 0; k < 4; ++k) {
                if (presne[k] != OblastiPosunu::kZadna) {
                    ASSERT_EQ(kde[k], presne[k]) << "offset " << fx[k] << ", " << fy[k];
                }
            }
            if (kde[0] == OblastiPosunu::kZadna)
                continue;
            const int druh = druhy(rng);
            const TColor zaklad = slozBarvu(int(rng() % 255), int(rng() % 255), int(rng() % 255));
            OkoliCtyr p;
            for (auto& bunka : p.p)
                for (TColor& c : bunka)
                    c = barvaDruhu(rng, druh, zaklad);
            // A lane of another region repeats lane 0.
            for (size_t k = 1; k < 4; ++k) {
                if (kde[k] != kde[0]) {
                    fx[k] = fx[0];
                    fy[k] = fy[0];
                    for (auto& bunka : p.p)
                        bunka[k] = bunka[0];
                }
            }
            TColor ven[4];
            const int znovu = oblasti.ctyriBarvy(kde[0], p, fx, fy, ven);
            for (size_t k = 0; k < 4; ++k) {
                ++vsech;
                if (znovu & (1 << k)) {
                    ++zpet;
                    continue;
                }
                ASSERT_EQ(ven[k], otoceny.barva(okoliPixelu(p, k), fx[k], fy[k]))
                    << "offset " << fx[k] << ", " << fy[k] << ", kind " << druh;
            }

            // Eight at a time: these four as the second half, behind the same four
            // with their lanes reversed, must give the four-lane colours and lanes back.
            OkoliCtyr osm[2] = {p, p};
            double fx8[8], fy8[8];
            for (size_t k = 0; k < 4; ++k) {
                for (size_t b = 0; b < 9; ++b)
                    osm[0].p[b][k] = p.p[b][3 - k];
                fx8[k] = fx[3 - k];
                fy8[k] = fy[3 - k];
                fx8[4 + k] = fx[k];
                fy8[4 + k] = fy[k];
            }
            TColor ven8[8];
            const int znovu8 = oblasti.osmBarvy(kde[0], osm, fx8, fy8, ven8);
            for (size_t k = 0; k < 4; ++k) {
                for (const size_t lane : {3 - k, 4 + k}) {
                    ASSERT_EQ(bool(znovu8 & (1 << lane)), bool(znovu & (1 << k))) << "lane " << lane;
                    if (!(znovu & (1 << k)))
                        ASSERT_EQ(ven8[lane], ven[k]) << "lane " << lane << ", offset " << fx[k] << ", " << fy[k];
                }
            }
        }
        // A set top byte (a quarter of one kind's pixels) sends its lanes back; the
        // rest must stay.
        EXPECT_GT(vsech, 4 * 4000 * 8 / 10);
        EXPECT_LT(zpet, vsech / 4);
    }
}

} // namespace
} // namespace fravo
