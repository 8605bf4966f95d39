/*
 * Checks TObdelnikova, a parallelogram given by two half-diagonals, a centre and two diagonal
 * angles, mostly built from two opposite corners through parametryObdelniku. The tests cover how
 * angles are reduced and ordered with their half-lengths, and whole-picture regions of every size,
 * flipped and rotated. They also cover the outline trace and its end on thin shapes, degenerate
 * shapes, the transformations, the text form, the counts and estimates, and the refusal of absurd
 * values.
 */
#include "regions/rectangle.h"

#include "core/constants.h"
#include "core/errors.h"
#include "core/geometry.h"
#include "region_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace fravo {
namespace {

using testy::bodyHranice;
using testy::bodyOblasti;

// Turns two opposite corners, through parametryObdelniku, into create's arguments: the two
// half-diagonals, the centre and the two diagonal angles.
std::shared_ptr<TObdelnikova> obdelnik(TRodina* r, double x1, double y1, double x2, double y2)
{
    const ParametryObdelniku p = parametryObdelniku(x1, y1, x2, y2);
    return TObdelnikova::create(r, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA, p.sklonB);
}

// Every row of the box is one full run: the region is exactly the W × H picture.
::testing::AssertionResult jeCelySnimek(const TOblast& o, int32_t w, int32_t h)
{
    // Returns an AssertionResult, so a failure names the size and the first check that broke: the
    // box, the row count, each row, the corners, then their outside neighbours.
    if (o.PocX() != 0 || o.PocY() != 0 || o.KoncX() != w - 1 || o.KoncY() != h - 1)
        return ::testing::AssertionFailure() << w << "x" << h << ": box (" << o.PocX() << ", " << o.PocY()
                                             << ")-(" << o.KoncX() << ", " << o.KoncY() << ")";
    const std::vector<RadekOblasti>& radky = o.radky().seznam();
    if (radky.size() != size_t(h))
        return ::testing::AssertionFailure() << w << "x" << h << ": " << radky.size() << " rows";
    for (int32_t y = 0; y < h; ++y)
        if (!(radky[size_t(y)] == RadekOblasti{y, 0, w - 1}))
            return ::testing::AssertionFailure() << w << "x" << h << ": row " << radky[size_t(y)];
    for (const TBod roh : {TBod{0, 0}, TBod{w - 1, 0}, TBod{0, h - 1}, TBod{w - 1, h - 1}})
        if (!o.jeBodPrvkemOblasti(roh.X, roh.Y))
            return ::testing::AssertionFailure() << w << "x" << h << ": corner " << roh << " missing";
    for (const TBod venku : {TBod{-1, 0}, TBod{w, 0}, TBod{0, -1}, TBod{0, h}})
        if (o.jeBodPrvkemOblasti(venku.X, venku.Y))
            return ::testing::AssertionFailure() << w << "x" << h << ": " << venku << " inside";
    return ::testing::AssertionSuccess();
}

TEST(Obdelnikova, CreateBringsAnglesIntoRangeAndOrdersThemWithTheirHalfLengths)
{
    TRodina r(QStringLiteral("R"), -1, false);
    // Half-lengths 3 and 7 at angles 3π/2 and π/4: 3π/2 is reduced to π/2, then the pair is
    // ordered so that alfa = π/4 carries 7 and beta = π/2 carries 3.
    const auto o = TObdelnikova::create(&r, 3, 7, 10, 10, 3 * GpiD / 2, GpiD / 4);
    EXPECT_NEAR(o->alfa(), GpiD / 4, 1e-12);
    EXPECT_NEAR(o->beta(), GpiD / 2, 1e-12);
    EXPECT_EQ(o->a(), 7);
    EXPECT_EQ(o->b(), 3);

    // Huge angles are reduced without looping for ever.
    const auto velky = TObdelnikova::create(&r, 3, 3, 10, 10, 1e300, -1e300);
    EXPECT_GE(velky->alfa(), 0);
    EXPECT_LT(velky->beta(), GpiD);
}

TEST(Obdelnikova, WholeImageRegionHoldsEveryPixelOfEverySize)
{
    TRodina r(QString(), 0, true);
    // Every size up to 300 × 300 first, then larger widths and heights up to 16384, then one row
    // 2²⁸ wide.
    for (int32_t w = 1; w <= 300; ++w)
        for (int32_t h = 1; h <= 300; ++h)
            ASSERT_TRUE(jeCelySnimek(*obdelnik(&r, 0, 0, w - 1, h - 1), w, h));
    for (const int32_t w : {1, 2, 3, 299, 4096, 10000, 16384})
        for (const int32_t h : {1, 7, 4096, 10000, 16384})
            ASSERT_TRUE(jeCelySnimek(*obdelnik(&r, 0, 0, w - 1, h - 1), w, h));
    ASSERT_TRUE(jeCelySnimek(*obdelnik(&r, 0, 0, (1 << 28) - 1, 0), 1 << 28, 1));
}

TEST(Obdelnikova, WholeImageFlipsGiveTheSameRegion)
{
    TRodina r(QString(), 0, true);
    for (const auto& [w, h] : {std::pair{100, 50}, {1, 1}, {1, 9}, {640, 480}, {3, 2}})
        for (const bool vodorovne : {true, false}) {
            const auto o = obdelnik(&r, 0, 0, w - 1, h - 1);
            // Each flip uses the picture's own size, so the mirrored region must be the whole
            // picture again.
            const auto p = o->newOblastPreklopena(vodorovne, true, w, h);
            EXPECT_TRUE(jeCelySnimek(*p, w, h)) << "vodorovne " << vodorovne;
        }
}

TEST(Obdelnikova, WholeImageRotationCoversTheRotatedPictureFromTheOrigin)
{
    TRodina r(QString(), 0, true);
    // A 100 × 50 picture turned a quarter without a centre must be the whole 50 × 100 picture from
    // the origin.
    const auto o = obdelnik(&r, 0, 0, 99, 49);
    double sx = 0, sy = 0;
    const auto p = o->newOblastOtocenaLib(GpiD / 2, sx, sy, false);
    EXPECT_TRUE(jeCelySnimek(*p, 50, 100));
    EXPECT_EQ(p->rodina(), &r);
    // The returned centre is that of the one rotation that puts the picture there:
    // (0, 0) goes to (49, 0) and (0, 49) to (0, 0).
    const TPresnyBod a = otocPresnyBod(0, 0, GpiD / 2, sx, sy);
    const TPresnyBod b = otocPresnyBod(0, 49, GpiD / 2, sx, sy);
    EXPECT_NEAR(a.X, 49, 1e-9);
    EXPECT_NEAR(a.Y, 0, 1e-9);
    EXPECT_NEAR(b.X, 0, 1e-9);
    EXPECT_NEAR(b.Y, 0, 1e-9);
}

TEST(Obdelnikova, OutlineStartsRightOfTheCentreAndWalksTheBorderOnce)
{
    TRodina r(QStringLiteral("R"), -1, false);
    // The corners (2, 3) and (8, 7) give the centre (5, 5), so the trace starts at (8, 5); sorted,
    // the outline is exactly the border pixels.
    const auto o = obdelnik(&r, 2, 3, 8, 7);
    const std::vector<TBod> hranice = bodyHranice(*o);
    ASSERT_FALSE(hranice.empty());
    EXPECT_EQ(hranice.front(), (TBod{8, 5}));
    std::vector<TBod> okraj;
    for (int32_t y = 3; y <= 7; ++y)
        for (int32_t x = 2; x <= 8; ++x)
            if (x == 2 || x == 8 || y == 3 || y == 7)
                okraj.push_back({x, y});
    EXPECT_EQ(testy::serazene(hranice), okraj);

    TRodina cely(QString(), 0, true);
    // A whole-picture region has no outline.
    EXPECT_TRUE(bodyHranice(*obdelnik(&cely, 0, 0, 9, 9)).empty());
}

TEST(Obdelnikova, OutlineOfAThinShapeEndsWhereItWouldStartCircling)
{
    // A one-pixel-wide rectangle makes the trace run down and then shuttle between its
    // last two pixels for ever; it ends at the first pixel met again.
    TRodina r(QStringLiteral("R"), -1, false);
    // The column x = 5, y 0..40, has its centre at (5, 20); the trace runs from there down to 40
    // and stops there.
    const auto o = obdelnik(&r, 5, 0, 5, 40);
    std::vector<TBod> ocekavane;
    for (int32_t y = 20; y <= 40; ++y)
        ocekavane.push_back({5, y});
    EXPECT_EQ(bodyHranice(*o), ocekavane);
}

TEST(Obdelnikova, DegenerateShapesAreTheSegmentOrPointTheyCollapseTo)
{
    TRodina r(QStringLiteral("R"), -1, false);
    // Zero width: the column of pixels from (3, 5) to (3, 9).
    EXPECT_EQ(bodyOblasti(*obdelnik(&r, 3, 5, 3, 9)),
              (std::vector<TBod>{{3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9}}));
    // One diagonal of length zero: the other diagonal.
    EXPECT_EQ(bodyOblasti(*TObdelnikova::create(&r, 0, 2, 5, 5, 0, GpiD / 4)).size(), 3u);
    // Nothing left but a point, on a pixel or between pixels.
    EXPECT_EQ(bodyOblasti(*TObdelnikova::create(&r, 0, 0, 4, 6, 1, 1)), (std::vector<TBod>{{4, 6}}));
    const auto prazdny = TObdelnikova::create(&r, 0, 0, 4.5, 6, 1, 1);
    EXPECT_TRUE(bodyOblasti(*prazdny).empty());
    EXPECT_EQ(bodyHranice(*prazdny).size(), 1u); // only its start pixel
}

TEST(Obdelnikova, TransformationsMoveTheParallelogram)
{
    TRodina r(QStringLiteral("R"), -1, false);
    // The box from (1, 1) to (3, 2), three pixels by two.
    const auto o = obdelnik(&r, 1, 1, 3, 2);
    struct Case { const char* popis; std::shared_ptr<TOblast> vysledek; TBod od, po; };
    double sx = 2, sy = 1.5;
    // Stretch (2, 3) about the origin maps (1, 1) to (2, 3) and (3, 2) to (6, 6); about the box
    // corner (1, 1) by 2 it maps (3, 2) to (5, 3). A flip in a 10-wide picture maps x to 9 − x.
    // The flip in place and the half turn about (2, 1.5) leave the same pixels.
    const Case cases[] = {
        {"stretch about origin", o->newOblastRoztazena(2, 3, true), {2, 3}, {6, 6}},
        {"stretch about box corner", o->newOblastRoztazena(2, 2, false), {1, 1}, {5, 3}},
        {"shift", o->newOblastPosunuta(-4, 10), {-3, 11}, {-1, 12}},
        {"flip in picture", o->newOblastPreklopena(false, true, 10, 10), {6, 1}, {8, 2}},
        {"flip in place", o->newOblastPreklopena(true, false, 0, 0), {1, 1}, {3, 2}},
        {"half turn in place", o->newOblastOtocenaLib(GpiD, sx, sy, true), {1, 1}, {3, 2}},
        {"copy", o->newKopie(&r), {1, 1}, {3, 2}},
    };
    for (const Case& c : cases) {
        std::vector<TBod> ocekavane;
        for (int32_t y = c.od.Y; y <= c.po.Y; ++y)
            for (int32_t x = c.od.X; x <= c.po.X; ++x)
                ocekavane.push_back({x, y});
        EXPECT_EQ(bodyOblasti(*c.vysledek), ocekavane) << c.popis;
        EXPECT_EQ(c.vysledek->rodina(), &r) << c.popis;
    }
    // Squeezed flat, or to nothing: diagonals of length zero keep a direction instead
    // of becoming NaN, and the result is the segment or point left.
    EXPECT_EQ(bodyOblasti(*o->newOblastRoztazena(0, 1, true)), (std::vector<TBod>{{0, 1}, {0, 2}}));
    EXPECT_EQ(bodyOblasti(*o->newOblastRoztazena(0, 0, true)), (std::vector<TBod>{{0, 0}}));
}

TEST(Obdelnikova, RotationWithoutCentreKeepsTheRegionOffNegativeCoordinates)
{
    TRodina r(QStringLiteral("R"), -1, false);
    // The box 0..9 × 0..3 turns about (4.5, 1.5).
    const auto o = obdelnik(&r, 0, 0, 9, 3);
    double sx = 0, sy = 0;
    const auto p = o->newOblastOtocenaLib(GpiD / 2, sx, sy, false);
    // Turned about the middle of its box, x stays positive (3..6) and y is shifted
    // up from −3..6 to 0..9.
    EXPECT_EQ(p->PocX(), 3);
    EXPECT_EQ(p->PocY(), 0);
    EXPECT_EQ(p->KoncX(), 6);
    EXPECT_EQ(p->KoncY(), 9);
    EXPECT_EQ(p->radky().pocetPixelu(), 40);
    // The returned centre takes the region's corner (0, 0) to the new (6, 0).
    const TPresnyBod roh = otocPresnyBod(0, 0, GpiD / 2, sx, sy);
    EXPECT_NEAR(roh.X, 6, 1e-9);
    EXPECT_NEAR(roh.Y, 0, 1e-9);
}

TEST(Obdelnikova, TextCountsAndEstimates)
{
    TRodina r(QStringLiteral("Pole"), 3, false);
    // Text form: o, index, name, o, an empty field, then centre x, centre y, the two half-lengths
    // and the two angles.
    EXPECT_EQ(TObdelnikova::create(&r, 5, 5, 10, 20, 0.5, 2.6)->toStr(), QStringLiteral("o:3:Pole:o::10:20:5:5:0.5:2.6:"));
    TRodina cely(QString(), 0, true);
    const auto o = obdelnik(&cely, 0, 0, 2, 2);
    // A whole-picture family writes * into the field left empty above.
    EXPECT_EQ(o->toStr().left(8), QStringLiteral("o:0::o:*"));
    EXPECT_EQ(o->pocetBodu(), 4);         // the area of the square through the pixel centres
    EXPECT_EQ(o->pocetBoduHranice(), 5);  // 2·(√2 + √2) truncated
    // 9 pixels lie in rows, although the estimate above says 4.
    EXPECT_EQ(o->radky().pocetPixelu(), 9);
    EXPECT_EQ(o->sirka(), 3);
    EXPECT_EQ(o->vyska(), 3);
}

TEST(Obdelnikova, AbsurdValuesAreRefusedBeforeAnyWork)
{
    TRodina r(QStringLiteral("R"), -1, false);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double a, b, sx, sy, alfa, beta; };
    // Half-lengths of 1e12 or 20000, a centre at 1e300 or infinity, and a NaN half-length or angle
    // all throw the size error.
    for (const Case c : {Case{1e12, 1e12, 0, 0, 0.7, 2.3}, {1, 1, 1e300, 0, 0, 1}, {nan, 1, 0, 0, 0, 1},
                         {1, 1, 0, inf, 0, 1}, {1, 1, 0, 0, nan, 1}, {20000, 20000, 0, 0, 0.7, 2.3}})
        EXPECT_THROW(TObdelnikova::create(&r, c.a, c.b, c.sx, c.sy, c.alfa, c.beta), ChybaVelikosti) << c.a;
    const auto o = obdelnik(&r, 0, 0, 9, 9);
    // A stretch by 1e9 and a shift by the int32 maximum are refused as well.
    EXPECT_THROW(o->newOblastRoztazena(1e9, 1e9, true), ChybaVelikosti);
    EXPECT_THROW(o->newOblastPosunuta(std::numeric_limits<int32_t>::max(), 0), ChybaVelikosti);
}

} // namespace
} // namespace fravo
