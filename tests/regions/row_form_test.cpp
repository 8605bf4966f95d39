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

#include <string>
#include <thread>

namespace fravo {
namespace {

using testy::bodyOblasti;
using testy::bodyPodleClenstvi;
using testy::bodyRadku;
using testy::serazene;

struct Tvar {
    std::string popis;
    std::shared_ptr<TOblast> oblast;
    bool rastrovePoradi; // the point iterator itself walks rows top to bottom
};

std::vector<Tvar> vsechnyTvary(TRodina* r, TRodina* cely)
{
    std::vector<Tvar> tvary;
    const auto pridej = [&](std::string popis, std::shared_ptr<TOblast> o, bool rastr) {
        tvary.push_back({std::move(popis), std::move(o), rastr});
    };
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 5}, {5, 1}, {2, 2}, {37, 11}, {100, 50}}) {
        const ParametryObdelniku p = parametryObdelniku(0, 0, w - 1, h - 1);
        pridej("whole image " + std::to_string(w) + "x" + std::to_string(h),
               TObdelnikova::create(cely, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA, p.sklonB),
               true);
    }
    for (const double a : {0.0, 0.4, 1.0, 3.3, 12.0, 40.5})
        for (const double b : {0.0, 2.0, 7.7, 25.0})
            for (const double alfa : {0.0, 0.3, GpiD / 4, 1.2, GpiD / 2})
                for (const double beta : {0.0, 0.9, GpiD / 2, 2.5, 3.0})
                    pridej("rectangle a" + std::to_string(a) + " b" + std::to_string(b) + " alfa" +
                               std::to_string(alfa) + " beta" + std::to_string(beta),
                           TObdelnikova::create(r, a, b, 30.25, 20.5, alfa, beta), true);
    pridej("rectangle at negative coordinates", TObdelnikova::create(r, 6, 9, -10.5, -3.2, 0.2, 1.9), true);
    for (const double a : {0.0, 0.3, 1.0, 4.5, 10.0, 33.3})
        for (const double b : {0.2, 1.0, 6.0, 20.0})
            for (const double alfa : {0.0, 0.5, GpiD / 4, 2.0, -7.0})
                for (const double sx : {50.0, 50.5, 49.3})
                    pridej("ellipse a" + std::to_string(a) + " b" + std::to_string(b) + " alfa" +
                               std::to_string(alfa) + " sx" + std::to_string(sx),
                           TElypticka::create(r, sx, 40.7, a, b, alfa), true);
    pridej("ellipse at negative coordinates", TElypticka::create(r, -20, -30, 8, 5, 1), true);
    pridej("free form square", TVolna::create(r, {{0, 0}, {5, 0}, {5, 5}, {0, 5}}), false);
    TSeznamBodu smycka;
    TSeznamBodu usek;
    const TBod body[] = {{10, 0}, {30, 12}, {18, 30}, {20, 12}, {2, 25}};
    for (size_t i = 0; i < 5; ++i) {
        vratBodyUsecky(usek, body[i].X, body[i].Y, body[(i + 1) % 5].X, body[(i + 1) % 5].Y);
        smycka.insert(smycka.end(), usek.begin(), usek.end() - 1);
    }
    pridej("free form with a notch", TVolna::create(r, smycka), false);
    pridej("free form one row", TVolna::create(r, {{3, 2}, {4, 2}, {9, 2}}), false);
    // As many runs as rows, but two in one row and none in the next.
    pridej("curve with an empty row", TKrivka::create(r, {{0, 0}, {2, 0}, {0, 2}}), false);
    pridej("curve crossing itself", TKrivka::create(r, {{3, 3}, {4, 4}, {5, 4}, {4, 4}, {4, 5}, {-2, 4}}), false);
    return tvary;
}

TEST(RowForm, MatchesThePointIteratorAndTheMembershipTestForEveryShape)
{
    TRodina r(QStringLiteral("R"), -1, false);
    TRodina cely(QString(), 0, true);
    for (const Tvar& t : vsechnyTvary(&r, &cely)) {
        const TOblast& o = *t.oblast;
        const std::vector<TBod> radky = bodyRadku(o);
        const std::vector<TBod> iterace = bodyOblasti(o);
        if (t.rastrovePoradi)
            EXPECT_EQ(iterace, radky) << t.popis;
        else
            EXPECT_EQ(serazene(iterace, true), radky) << t.popis;
        EXPECT_EQ(bodyPodleClenstvi(o, 2), radky) << t.popis;
        EXPECT_EQ(o.radky().pocetPixelu(), int64_t(radky.size())) << t.popis;
        for (const TBod& p : radky)
            ASSERT_TRUE(p.X >= o.PocX() && p.X <= o.KoncX() && p.Y >= o.PocY() && p.Y <= o.KoncY()) << t.popis;
        for (int32_t y = o.PocY() - 1; y <= o.KoncY() + 1; ++y)
            for (int32_t x = o.PocX() - 1; x <= o.KoncX() + 1; ++x)
                ASSERT_EQ(o.radky().obsahuje(x, y), o.jeBodPrvkemOblasti(x, y)) << t.popis << " at " << TBod{x, y};
    }
}

TEST(RowForm, IsBuiltOnceWhenManyThreadsAskAtOnce)
{
    TRodina r(QStringLiteral("R"), -1, false);
    const std::shared_ptr<TOblast> o = TElypticka::create(&r, 300, 300, 250, 120, 0.4);
    const std::shared_ptr<TOblast> p = TObdelnikova::create(&r, 200, 150, 250, 250, 0.3, 2.0);
    std::vector<const RadkyOblasti*> videne(8, nullptr);
    std::vector<std::thread> vlakna;
    for (size_t i = 0; i < videne.size(); ++i)
        vlakna.emplace_back([&, i] { videne[i] = &(i % 2 ? o : p)->radky(); });
    for (std::thread& v : vlakna)
        v.join();
    for (size_t i = 0; i < videne.size(); ++i)
        EXPECT_EQ(videne[i], &(i % 2 ? o : p)->radky());
    EXPECT_EQ(bodyRadku(*p), bodyPodleClenstvi(*p));
}

} // namespace
} // namespace fravo
