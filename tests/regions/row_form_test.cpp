// The row form must cover exactly the pixels the point iterator yields, and agree with
// the membership test pixel for pixel, for every shape.
#include "core/constants.h"
#include "core/geometry.h"
#include "regions/curve.h"
#include "regions/ellipse.h"
#include "regions/free_form.h"
#include "regions/rectangle.h"
#include "region_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <string>
#include <thread>

namespace fravo {
namespace {

using testy::bodyOblasti;
using testy::bodyPodleClenstvi;
using testy::bodyRadku;
using testy::serazene;

// One shape under test, with a label used in failure messages.
struct Tvar {
    std::string popis;
    std::shared_ptr<TOblast> oblast;
    bool rastrovePoradi; // the point iterator itself walks rows top to bottom
};

// Builds every shape the row-form test walks: six whole-image rectangles, 600 rectangles from a
// grid of sizes and angles, 360 ellipses, one rectangle and one ellipse at negative coordinates,
// three free forms and two curves. Rectangles and ellipses are marked as iterating in raster
// order, free forms and curves not. r carries the ordinary shapes and cely only the whole-image
// rectangles.
std::vector<Tvar> vsechnyTvary(TRodina* r, TRodina* cely)
{
    std::vector<Tvar> tvary;
    const auto pridej = [&](std::string popis, std::shared_ptr<TOblast> o, bool rastr) {
        tvary.push_back({std::move(popis), std::move(o), rastr});
    };
    // Sizes include single rows and single columns; parametryObdelniku turns the pixel corners (0,
    // 0) and (w − 1, h − 1) into the half-diagonals, centre and slopes that TObdelnikova::create
    // takes.
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 5}, {5, 1}, {2, 2}, {37, 11}, {100, 50}}) {
        const ParametryObdelniku p = parametryObdelniku(0, 0, w - 1, h - 1);
        pridej("whole image " + std::to_string(w) + "x" + std::to_string(h),
               TObdelnikova::create(cely, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA, p.sklonB),
               true);
    }
    // Six a values, four b values and five values each for alfa and beta give 6 × 4 × 5 × 5 = 600
    // rectangles, including zero lengths and angles up to 3.0, past GpiD / 2.
    for (const double a : {0.0, 0.4, 1.0, 3.3, 12.0, 40.5})
        for (const double b : {0.0, 2.0, 7.7, 25.0})
            for (const double alfa : {0.0, 0.3, GpiD / 4, 1.2, GpiD / 2})
                for (const double beta : {0.0, 0.9, GpiD / 2, 2.5, 3.0})
                    pridej("rectangle a" + std::to_string(a) + " b" + std::to_string(b) + " alfa" +
                               std::to_string(alfa) + " beta" + std::to_string(beta),
                           TObdelnikova::create(r, a, b, 30.25, 20.5, alfa, beta), true);
    pridej("rectangle at negative coordinates", TObdelnikova::create(r, 6, 9, -10.5, -3.2, 0.2, 1.9), true);
    // 6 × 4 × 5 × 3 = 360 ellipses; an alfa of −7 lies outside one turn, and centres at 50, 50.5
    // and 49.3 move the shape against the pixel grid.
    for (const double a : {0.0, 0.3, 1.0, 4.5, 10.0, 33.3})
        for (const double b : {0.2, 1.0, 6.0, 20.0})
            for (const double alfa : {0.0, 0.5, GpiD / 4, 2.0, -7.0})
                for (const double sx : {50.0, 50.5, 49.3})
                    pridej("ellipse a" + std::to_string(a) + " b" + std::to_string(b) + " alfa" +
                               std::to_string(alfa) + " sx" + std::to_string(sx),
                           TElypticka::create(r, sx, 40.7, a, b, alfa), true);
    pridej("ellipse at negative coordinates", TElypticka::create(r, -20, -30, 8, 5, 1), true);
    pridej("free form square", TVolna::create(r, {{0, 0}, {5, 0}, {5, 5}, {0, 5}}), false);
    // The loop is a closed five-point outline rasterised segment by segment with vratBodyUsecky.
    TSeznamBodu smycka;
    TSeznamBodu usek;
    const TBod body[] = {{10, 0}, {30, 12}, {18, 30}, {20, 12}, {2, 25}};
    for (size_t i = 0; i < 5; ++i) {
        vratBodyUsecky(usek, body[i].X, body[i].Y, body[(i + 1) % 5].X, body[(i + 1) % 5].Y);
        // Each segment's last point is the next segment's first, so it is left out and the loop
        // repeats no point; the modulo closes the fifth segment back at (10, 0).
        smycka.insert(smycka.end(), usek.begin(), usek.end() - 1);
    }
    pridej("free form with a notch", TVolna::create(r, smycka), false);
    // Three points in one row with a gap between x = 4 and x = 9.
    pridej("free form one row", TVolna::create(r, {{3, 2}, {4, 2}, {9, 2}}), false);
    // As many runs as rows, but two in one row and none in the next.
    pridej("curve with an empty row", TKrivka::create(r, {{0, 0}, {2, 0}, {0, 2}}), false);
    // The curve passes (4, 4) twice, so its iterator yields repeated pixels that the comparison
    // below removes.
    pridej("curve crossing itself", TKrivka::create(r, {{3, 3}, {4, 4}, {5, 4}, {4, 4}, {4, 5}, {-2, 4}}), false);
    return tvary;
}

// For each shape the row form is checked four ways: against the point iterator, against the
// membership test over the bounding box grown by 2, against its own pixel count, and through its
// obsahuje lookup at every pixel of the box grown by 1. The margins show that nothing outside the
// box belongs to the region.
TEST(RowForm, MatchesThePointIteratorAndTheMembershipTestForEveryShape)
{
    TRodina r(QStringLiteral("R"), -1, false);
    TRodina cely(QString(), 0, true);
    for (const Tvar& t : vsechnyTvary(&r, &cely)) {
        const TOblast& o = *t.oblast;
        const std::vector<TBod> radky = bodyRadku(o);
        const std::vector<TBod> iterace = bodyOblasti(o);
        // Raster-order shapes must yield exactly the row form's sequence, repeats included; the
        // others are sorted by row then column and deduplicated first.
        if (t.rastrovePoradi)
            EXPECT_EQ(iterace, radky) << t.popis;
        else
            EXPECT_EQ(serazene(iterace, true), radky) << t.popis;
        // bodyPodleClenstvi returns pixels in raster order, the same order in which the row form
        // expands.
        EXPECT_EQ(bodyPodleClenstvi(o, 2), radky) << t.popis;
        EXPECT_EQ(o.radky().pocetPixelu(), int64_t(radky.size())) << t.popis;
        for (const TBod& p : radky)
            ASSERT_TRUE(p.X >= o.PocX() && p.X <= o.KoncX() && p.Y >= o.PocY() && p.Y <= o.KoncY()) << t.popis;
        // Lookup through obsahuje and the shape's own test must agree inside the box and one pixel
        // beyond it on each side.
        for (int32_t y = o.PocY() - 1; y <= o.KoncY() + 1; ++y)
            for (int32_t x = o.PocX() - 1; x <= o.KoncX() + 1; ++x)
                ASSERT_EQ(o.radky().obsahuje(x, y), o.jeBodPrvkemOblasti(x, y)) << t.popis << " at " << TBod{x, y};
    }
}

// A region that counts how often its row form is built. The build waits until every
// asking thread has arrived, so all of them are inside radky() while the first build
// is still running; the shape itself is an ellipse it delegates to.
class PocitanaOblast final : public TOblast {
public:
    // Copies the wrapped shape's bounding box, so helpers walking PocX..KoncX see the same extent
    // as the ellipse.
    PocitanaOblast(TRodina* r, std::shared_ptr<TOblast> tvar, std::latch& vsichniPrisli)
        : TOblast(r), tvar_(std::move(tvar)), vsichniPrisli_(vsichniPrisli)
    {
        nastavOhraniceni(tvar_->PocX(), tvar_->PocY(), tvar_->KoncX(), tvar_->KoncY());
    }

    int pocetSestaveni() const { return sestaveni_.load(); }

    int32_t pocetBodu() const override { return tvar_->pocetBodu(); }
    int32_t pocetBoduHranice() const override { return tvar_->pocetBoduHranice(); }
    void vratNasledujiciBodHranice(int32_t& X, int32_t& Y, int32_t& J) const override
    {
        tvar_->vratNasledujiciBodHranice(X, Y, J);
    }
    void vratNasledujiciBodOblasti(int32_t& X, int32_t& Y, int32_t& J) const override
    {
        tvar_->vratNasledujiciBodOblasti(X, Y, J);
    }
    std::shared_ptr<TOblast> newOblastRoztazena(double kx, double ky, bool celySnimek) const override
    {
        return tvar_->newOblastRoztazena(kx, ky, celySnimek);
    }
    std::shared_ptr<TOblast> newOblastPosunuta(int32_t dx, int32_t dy) const override
    {
        return tvar_->newOblastPosunuta(dx, dy);
    }
    std::shared_ptr<TOblast> newOblastPreklopena(bool vodorovna, bool celySnimek, int32_t w, int32_t h) const override
    {
        return tvar_->newOblastPreklopena(vodorovna, celySnimek, w, h);
    }
    std::shared_ptr<TOblast> newOblastOtocenaLib(double uhel, double& sx, double& sy, bool urcen) const override
    {
        return tvar_->newOblastOtocenaLib(uhel, sx, sy, urcen);
    }
    std::shared_ptr<TOblast> newKopie(TRodina* r) const override { return tvar_->newKopie(r); }
    bool jeBodPrvkemOblasti(int32_t X, int32_t Y) const override { return tvar_->jeBodPrvkemOblasti(X, Y); }

protected:
    // Counts the build, holds it until all threads have counted down on the latch, then waits 50
    // ms more before returning the wrapped ellipse's rows. A later call, made after the latch has
    // reached zero, passes straight through and would show as a second build.
    RadkyOblasti spocitejRadky() const override
    {
        // The count rises before the wait, so two builds running at the same time would both be
        // counted.
        ++sestaveni_;
        // A build that lets others in would see them arrive here; give them time to.
        vsichniPrisli_.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Copying the ellipse's row list gives this region the same pixels as its membership test,
        // which the test checks afterwards.
        return RadkyOblasti(tvar_->radky().seznam());
    }

private:
    std::shared_ptr<TOblast> tvar_;
    // The latch belongs to the test and is only referenced here.
    std::latch& vsichniPrisli_;
    // Mutable and atomic because the count changes inside a const method that may run on several
    // threads at once.
    mutable std::atomic<int> sestaveni_{0};
};

TEST(RowForm, IsBuiltOnceWhenManyThreadsAskAtOnce)
{
    TRodina r(QStringLiteral("R"), -1, false);
    // Eight threads and a latch of eight: each thread counts down before calling radky(), so the
    // build can only finish once all eight have counted down.
    constexpr int kVlaken = 8;
    std::latch vsichniPrisli(kVlaken);
    const auto o = std::make_shared<PocitanaOblast>(&r, TElypticka::create(&r, 300, 300, 250, 120, 0.4),
                                                    vsichniPrisli);
    // The address each thread got back; equal addresses show that all threads share one row form.
    std::vector<const RadkyOblasti*> videne(kVlaken, nullptr);
    std::vector<std::thread> vlakna;
    for (size_t i = 0; i < videne.size(); ++i)
        vlakna.emplace_back([&, i] {
            vsichniPrisli.count_down();
            videne[i] = &o->radky();
        });
    for (std::thread& v : vlakna)
        v.join();
    // Exactly one build among the eight concurrent calls.
    EXPECT_EQ(o->pocetSestaveni(), 1);
    for (const RadkyOblasti* v : videne)
        ASSERT_EQ(v, videne[0]);
    // The shared row form must hold the ellipse's pixels, so the waiting threads did not receive
    // an empty or partial result.
    EXPECT_EQ(bodyRadku(*o), bodyPodleClenstvi(*o));
    // Calls made after the threads finish reuse the stored row form instead of building it again.
    EXPECT_EQ(o->pocetSestaveni(), 1);
}

} // namespace
} // namespace fravo
