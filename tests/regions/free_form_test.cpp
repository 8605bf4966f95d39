/*
 * Checks TVolna, a region given by its outline whose interior is what that outline cuts off from
 * the border. The tests cover the point order (outline first, then the inside column by column),
 * the membership matrix values, flips, stretching without repeated pixels, rotation with and
 * without a given centre, shift, copy and the text form. They also check that empty or oversized
 * outlines are refused, and that a very wide outline fits under an address-space limit unless its
 * full list is asked for.
 */
#include "regions/free_form.h"

#include "core/constants.h"
#include "core/errors.h"
#include "core/geometry.h"
#include "region_test_support.h"
#include "support/memory_limit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fravo {
namespace {

using testy::bodyHranice;
using testy::bodyOblasti;
using testy::serazene;

// The outline of the axis-aligned square (x0, y0)–(x1, y1), clockwise from its corner.
TSeznamBodu ctverec(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    // Top edge left to right, right edge down, bottom edge right to left, left edge up, each
    // stopping one short, so that each corner appears once: 4 + 4 + 4 + 4 = 16 for (0, 0)–(4, 4).
    TSeznamBodu body;
    for (int32_t x = x0; x < x1; ++x)
        body.push_back({x, y0});
    for (int32_t y = y0; y < y1; ++y)
        body.push_back({x1, y});
    for (int32_t x = x1; x > x0; --x)
        body.push_back({x, y1});
    for (int32_t y = y1; y > y0; --y)
        body.push_back({x0, y});
    return body;
}

// Every pixel of the box in row order, y outer and x inner, which is the order the sorted lists
// are compared in.
std::vector<TBod> vyplnenyCtverec(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    std::vector<TBod> body;
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x)
            body.push_back({x, y});
    return body;
}

class Volna : public ::testing::Test {
protected:
    TRodina rodina{QStringLiteral("V"), -3, false};
};

TEST_F(Volna, SquareOutlineEnclosesItsInsideInColumnOrder)
{
    const TSeznamBodu hranice = ctverec(0, 0, 4, 4);
    ASSERT_EQ(hranice.size(), 16u);
    const auto o = TVolna::create(&rodina, hranice);
    std::vector<TBod> ocekavane(hranice.begin(), hranice.end());
    // After the outline, the inside is listed column by column: x outer, y inner.
    for (int32_t x = 1; x <= 3; ++x)
        for (int32_t y = 1; y <= 3; ++y)
            ocekavane.push_back({x, y});
    EXPECT_EQ(bodyOblasti(*o), ocekavane);
    EXPECT_EQ(bodyHranice(*o), std::vector<TBod>(hranice.begin(), hranice.end()));
    EXPECT_EQ(o->pocetBodu(), 25);
    EXPECT_EQ(o->pocetBoduHranice(), 16);
    // The index of the last outline pixel within the list.
    EXPECT_EQ(o->posledniBodHranice(), 15);
    // The matrix holds 1 for the outline, 2 for the inside and 0 outside; x = 5 lies past the box.
    EXPECT_EQ(o->hodnotaMatice(0, 0), 1);
    EXPECT_EQ(o->hodnotaMatice(2, 2), 2);
    EXPECT_EQ(o->hodnotaMatice(5, 2), 0);
}

TEST_F(Volna, InteriorIsWhatTheOutlineCutsOffFromTheBorder)
{
    TSeznamBodu kosoctverec; // a diamond drawn with diagonal steps
    TSeznamBodu usek;
    const TBod rohy[] = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    // Each side is drawn with vratBodyUsecky, and its last point is dropped so that no corner
    // appears twice.
    for (size_t i = 0; i < 4; ++i) {
        vratBodyUsecky(usek, rohy[i].X, rohy[i].Y, rohy[(i + 1) % 4].X, rohy[(i + 1) % 4].Y);
        kosoctverec.insert(kosoctverec.end(), usek.begin(), usek.end() - 1);
    }
    std::vector<TBod> diamant;
    // The expected diamond is every pixel with |x − 5| + |y − 5| ≤ 5.
    for (int32_t y = 0; y <= 10; ++y)
        for (int32_t x = 0; x <= 10; ++x)
            if (std::abs(x - 5) + std::abs(y - 5) <= 5)
                diamant.push_back({x, y});

    struct Case { const char* popis; TSeznamBodu hranice; std::vector<TBod> body; };
    // The open outline lacks (0, 1), so (1, 1) touches the border and is not filled in.
    const Case cases[] = {
        {"ring round one pixel", {{4, 4}, {5, 4}, {6, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 6}, {4, 5}},
         vyplnenyCtverec(4, 4, 6, 6)},
        {"diagonal steps keep the fill inside", kosoctverec, diamant},
        {"open outline encloses nothing", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}},
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {"one pixel", {{7, 3}}, {{7, 3}}},
    };
    for (const Case& c : cases) {
        const auto o = TVolna::create(&rodina, c.hranice);
        EXPECT_EQ(serazene(bodyOblasti(*o)), c.body) << c.popis;
        EXPECT_EQ(testy::bodyPodleClenstvi(*o, 1), c.body) << c.popis;
    }
}

TEST_F(Volna, OneRowOutlineIsItsOwnPixelsAndAnswersForThem)
{
    // A single row has no inside; all its pixels are outline.
    const auto o = TVolna::create(&rodina, {{3, 2}, {4, 2}, {5, 2}});
    EXPECT_EQ(bodyOblasti(*o), (std::vector<TBod>{{3, 2}, {4, 2}, {5, 2}}));
    // Membership agrees with the iteration (see the report: the pixels are members).
    EXPECT_EQ(testy::bodyPodleClenstvi(*o, 2), (std::vector<TBod>{{3, 2}, {4, 2}, {5, 2}}));
}

TEST_F(Volna, FlipsMapEveryOutlinePixel)
{
    // With false first, x is mirrored and with true, y is. In a 100 × 80 picture x goes to 99 − x
    // and y to 79 − y; in place x goes to 0 + 3 − x within the box.
    const auto o = TVolna::create(&rodina, {{0, 7}, {3, 7}, {3, 9}, {0, 9}});
    const auto svisle = std::dynamic_pointer_cast<TVolna>(o->newOblastPreklopena(false, true, 100, 80));
    EXPECT_EQ(svisle->hranice(), (TSeznamBodu{{99, 7}, {96, 7}, {96, 9}, {99, 9}}));
    const auto vodorovne = std::dynamic_pointer_cast<TVolna>(o->newOblastPreklopena(true, true, 100, 80));
    EXPECT_EQ(vodorovne->hranice(), (TSeznamBodu{{0, 72}, {3, 72}, {3, 70}, {0, 70}}));
    const auto naMiste = std::dynamic_pointer_cast<TVolna>(o->newOblastPreklopena(false, false, 0, 0));
    EXPECT_EQ(naMiste->hranice(), (TSeznamBodu{{3, 7}, {0, 7}, {0, 9}, {3, 9}}));
}

TEST_F(Volna, StretchingJoinsTheScaledOutlineWithoutRepeats)
{
    const auto o = TVolna::create(&rodina, ctverec(0, 0, 4, 4));
    // Factor 1 returns the same object whether the stretch is about the origin or about the box.
    EXPECT_EQ(o->newOblastRoztazena(1, 1, true), o);
    EXPECT_EQ(o->newOblastRoztazena(1, 1, false), o);

    for (const bool cely : {true, false}) {
        const auto p = std::dynamic_pointer_cast<TVolna>(o->newOblastRoztazena(2, 2, cely));
        ASSERT_TRUE(p);
        // About (0, 0), or about (−1, −1), the point just outside the box.
        const int32_t od = cely ? 0 : 1;
        // Sorting without duplicates keeps the size, so the stretched outline repeats no pixel.
        EXPECT_EQ(serazene(p->hranice(), true).size(), p->hranice().size()) << cely;
        EXPECT_EQ(serazene(p->hranice()), serazene(ctverec(od, od, od + 8, od + 8))) << cely;
        EXPECT_EQ(serazene(bodyOblasti(*p)), vyplnenyCtverec(od, od, od + 8, od + 8)) << cely;
    }
}

TEST_F(Volna, RotationShiftAndCopy)
{
    const auto o = TVolna::create(&rodina, ctverec(2, 2, 6, 5));
    double sx = 0, sy = 0;
    // The box 2..6 × 2..5 turns about its middle (4, 3.5), which is returned, into 3..6 × 2..6.
    const auto otocena = o->newOblastOtocenaLib(GpiD / 2, sx, sy, false);
    EXPECT_EQ(sx, 4);
    EXPECT_EQ(sy, 3.5);
    EXPECT_EQ(serazene(bodyOblasti(*otocena)), vyplnenyCtverec(3, 2, 6, 6));

    // With the centre given, the square may land on negative x and stays there.
    double ox = 0, oy = 0;
    // About the given (0, 0), x becomes −y (−5..−2) and y becomes x (2..6).
    const auto vlevo = o->newOblastOtocenaLib(GpiD / 2, ox, oy, true);
    EXPECT_EQ(serazene(bodyOblasti(*vlevo)), vyplnenyCtverec(-5, 2, -2, 6));

    // Without it, a result reaching negative y is shifted back, and the centre
    // returned is that of the single rotation doing both: it takes the box's corner
    // (0, 0) to (6, 0).
    const auto uRohu = TVolna::create(&rodina, ctverec(0, 0, 9, 3));
    const auto posunutaZpet = uRohu->newOblastOtocenaLib(GpiD / 2, sx, sy, false);
    EXPECT_EQ(serazene(bodyOblasti(*posunutaZpet)), vyplnenyCtverec(3, 0, 6, 9));
    const TPresnyBod roh = otocPresnyBod(0, 0, GpiD / 2, sx, sy);
    EXPECT_NEAR(roh.X, 6, 1e-9);
    EXPECT_NEAR(roh.Y, 0, 1e-9);

    // The box 2..6 × 2..5 shifted by (−10, 1) lies on −8..−4 × 3..6.
    const auto posunuta = o->newOblastPosunuta(-10, 1);
    EXPECT_EQ(serazene(bodyOblasti(*posunuta)), vyplnenyCtverec(-8, 3, -4, 6));
    TRodina jina(QStringLiteral("J"), 1, false);
    const auto kopie = o->newKopie(&jina);
    EXPECT_EQ(kopie->rodina(), &jina);
    EXPECT_EQ(bodyOblasti(*kopie), bodyOblasti(*o));
}

TEST_F(Volna, TextForm)
{
    TRodina t(QStringLiteral("T"), 2, false);
    // Text form: o, index, name, v, then each outline x and y followed by a colon.
    EXPECT_EQ(TVolna::create(&t, {{10, 10}, {11, 11}, {10, 12}})->toStr(), QStringLiteral("o:2:T:v:10:10:11:11:10:12:"));
}

TEST_F(Volna, RefusesEmptyAndOversizedOutlinesBeforeAllocating)
{
    // An empty outline throws Chyba. A 100000 × 100000 span, a row 2²⁹ wide, a stretch by 1e6 and
    // a NaN factor all throw the size error.
    EXPECT_THROW(TVolna::create(&rodina, {}), Chyba);
    EXPECT_THROW(TVolna::create(&rodina, {{0, 0}, {100000, 100000}}), ChybaVelikosti);
    EXPECT_THROW(TVolna::create(&rodina, {{0, 0}, {1 << 29, 0}}), ChybaVelikosti);
    const auto o = TVolna::create(&rodina, ctverec(0, 0, 4, 4));
    EXPECT_THROW(o->newOblastRoztazena(1e6, 1e6, true), ChybaVelikosti);
    EXPECT_THROW(o->newOblastRoztazena(std::nan(""), 1, true), ChybaVelikosti);
}

TEST_F(Volna, AWideOutlineCostsItsMatrixAndTheListOnlyWhenAskedFor)
{
#ifdef FRAVO_ADRESNI_SANITIZER
    GTEST_SKIP() << "the sanitizer's shadow memory defeats an address-space limit";
#else
    // 8000 × 8000: a 64 MB matrix; the list of its pixels would take 512 MB more. Work
    // by rows must fit in 192 MB over what the process holds.
    const TSeznamBodu hranice = ctverec(0, 0, 7999, 7999);
    // The lambda runs under an address-space limit of 192 MB, and its exit code comes back as a
    // wait status.
    const int stav = test::spustSMeziPameti(int64_t(192) << 20, [&] {
        const auto o = TVolna::create(&rodina, hranice);
        const RadkyOblasti& radky = o->radky();
        // The pixel count, the row count, the rightmost x, and membership inside and just past the
        // right edge.
        const bool dobre = o->pocetBodu() == 8000 * 8000 && radky.size() == 8000 && radky.maxX() == 7999 &&
                           o->jeBodPrvkemOblasti(4000, 4000) && !o->jeBodPrvkemOblasti(8000, 4000);
        return dobre ? 0 : 1;
    });
    // A signal means the run did not exit on its own; its exit code tells a wrong region from lack
    // of memory.
    ASSERT_TRUE(WIFEXITED(stav)) << "killed by signal " << WTERMSIG(stav);
    EXPECT_EQ(WEXITSTATUS(stav), 0) << "1: wrong region, 2: out of memory";

    // Asked for, the list is what it always was: the outline, then the inside column by column.
    const auto maly = TVolna::create(&rodina, ctverec(2, 3, 5, 6));
    // ctverec(2, 3, 5, 6) has 12 outline pixels, followed by the 2 × 2 inside column by column.
    const TSeznamBodu& seznam = maly->seznamBodu();
    ASSERT_EQ(seznam.size(), 16u);
    EXPECT_EQ(TSeznamBodu(seznam.begin(), seznam.begin() + 12), ctverec(2, 3, 5, 6));
    EXPECT_EQ(TSeznamBodu(seznam.begin() + 12, seznam.end()), (TSeznamBodu{{3, 4}, {3, 5}, {4, 4}, {4, 5}}));
    // vlastniPoradiBodu points at that same list.
    EXPECT_EQ(maly->vlastniPoradiBodu(), &seznam);
#endif
}

} // namespace
} // namespace fravo
