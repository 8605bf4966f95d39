/*
 * Checks that TKrivka keeps its points exactly as listed, repeats included, as both its interior
 * and its outline; that rotation joins consecutive points with segments and refuses lists whose
 * joins would grow too large; that stretch, shift, flip, half turn and copy each give a TKrivka
 * with the expected point order; and its text form and construction limits. Every test uses a
 * fixture family with index −5 and name K.
 */
#include "regions/curve.h"

#include "core/constants.h"
#include "core/errors.h"
#include "region_test_support.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

using testy::bodyHranice;
using testy::bodyOblasti;

// Fixture: the family that owns every curve in these tests.
class Krivka : public ::testing::Test {
protected:
    TRodina rodina{QStringLiteral("K"), -5, false};
};

TEST_F(Krivka, PixelsAreBothOutlineAndInteriorInTheirOrder)
{
    // The duplicate stays in both lists, so the count is 5, while the membership scan below lists
    // (4, 4) only once.
    const TSeznamBodu body{{3, 3}, {4, 4}, {5, 4}, {4, 4}, {4, 5}}; // passes (4, 4) twice
    const auto o = TKrivka::create(&rodina, body);
    EXPECT_EQ(bodyOblasti(*o), std::vector<TBod>(body.begin(), body.end()));
    EXPECT_EQ(bodyHranice(*o), std::vector<TBod>(body.begin(), body.end()));
    EXPECT_EQ(o->pocetBodu(), 5);
    EXPECT_EQ(o->pocetBoduHranice(), 5);
    // The box runs from the smallest x (3) to the largest y (5).
    EXPECT_EQ(o->PocX(), 3);
    EXPECT_EQ(o->KoncY(), 5);
    // Scanned by membership over the box, each distinct pixel appears once, in row order.
    EXPECT_EQ(testy::bodyPodleClenstvi(*o, 1), (std::vector<TBod>{{3, 3}, {4, 4}, {5, 4}, {4, 5}}));
}

TEST_F(Krivka, RotatingTwoPixelsDrawsTheSegmentBetweenThem)
{
    // A quarter turn about (0, 0) takes (10, 0) to (0, 10), and the gap between the two turned
    // points is filled with the pixels of the segment.
    const auto o = TKrivka::create(&rodina, {{0, 0}, {10, 0}});
    double sx = 0, sy = 0;
    const auto p = std::dynamic_pointer_cast<TKrivka>(o->newOblastOtocenaLib(GpiD / 2, sx, sy, true));
    ASSERT_TRUE(p);
    TSeznamBodu ocekavane;
    for (int32_t y = 0; y <= 10; ++y)
        ocekavane.push_back({0, y});
    EXPECT_EQ(p->seznamBodu(), ocekavane);
}

TEST_F(Krivka, RotatingPointsThatJumpAcrossTheBoxIsRefused)
{
    // Each jump would list a thousand pixels: four million for a text of 4 000 points.
    TSeznamBodu skoky;
    // Alternating (0, 0) and (999, 999), so every step spans 999 pixels.
    for (int i = 0; i < 4000; ++i)
        skoky.push_back(i % 2 ? TBod{999, 999} : TBod{0, 0});
    double sx = 0, sy = 0;
    EXPECT_THROW(TKrivka::create(&rodina, skoky)->newOblastOtocenaLib(0.1, sx, sy, false), ChybaVelikosti);

    // A chain of neighbours as long turns freely.
    TSeznamBodu retez;
    // The points are (i % 1000, i / 1000): four rows of neighbouring pixels, with only three jumps
    // of 999 where a row wraps.
    for (int i = 0; i < 4000; ++i)
        retez.push_back({i % 1000, i / 1000});
    EXPECT_NO_THROW(TKrivka::create(&rodina, retez)->newOblastOtocenaLib(0.1, sx, sy, false));
}

TEST_F(Krivka, TransformationsKeepTheCurveOpen)
{
    const auto o = TKrivka::create(&rodina, {{0, 0}, {2, 0}, {2, 2}});
    // A stretch by 1 in both directions returns the same object.
    EXPECT_EQ(o->newOblastRoztazena(1, 1, true), o);

    struct Case { const char* popis; std::shared_ptr<TOblast> vysledek; TSeznamBodu body; };
    double sx = 0, sy = 0;
    // Stretch by 2 in x about the origin: (2, 0) goes to (4, 0) and the gaps are filled, without
    // repeating (4, 0). The half turn in place is about the box centre (1, 1): (0, 0) goes to (2,
    // 2) and (2, 2) to (0, 0), with the segments between them filled in. Shift and flip only map
    // the listed points.
    const Case cases[] = {
        {"stretch", o->newOblastRoztazena(2, 1, true), {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}}},
        {"shift", o->newOblastPosunuta(1, -1), {{1, -1}, {3, -1}, {3, 1}}},
        {"flip", o->newOblastPreklopena(true, false, 0, 0), {{0, 2}, {2, 2}, {2, 0}}},
        {"half turn in place", o->newOblastOtocenaLib(GpiD, sx, sy, false),
         {{2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}},
        {"copy", o->newKopie(&rodina), {{0, 0}, {2, 0}, {2, 2}}},
    };
    for (const Case& c : cases) {
        const auto k = std::dynamic_pointer_cast<TKrivka>(c.vysledek);
        ASSERT_TRUE(k) << c.popis;
        EXPECT_EQ(k->seznamBodu(), c.body) << c.popis;
    }
}

TEST_F(Krivka, TextFormAndLimits)
{
    // Text form: o, the family index, the name, the letter k, then each x and y, each followed by
    // a colon.
    EXPECT_EQ(TKrivka::create(&rodina, {{1, -2}, {3, 4}})->toStr(), QStringLiteral("o:-5:K:k:1:-2:3:4:"));
    // An empty list throws Chyba; a span of 300 million pixels throws the size error.
    EXPECT_THROW(TKrivka::create(&rodina, {}), Chyba);
    EXPECT_THROW(TKrivka::create(&rodina, {{0, 0}, {0, 300'000'000}}), ChybaVelikosti);
}

} // namespace
} // namespace fravo
