// Synthetic fringes: the levels of a known black strip, binary output, regions that
// visit pixels twice, the level tables against the plain formula, the record and
// the settings-only record of the genetic variant.
#include "colour_test_support.h"
#include "core/random.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "genetic/bubbles/bubble_detection.h"
#include "operations/interferogram/fringe_levels.h"
#include "operations/interferogram/interferogram_ops.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace fravo {
namespace {

using test::stejneObrazy;

int sedaUroven(TColor c)
{
    EXPECT_EQ(c & 0xFF, (c >> 8) & 0xFF);
    EXPECT_EQ(c & 0xFF, (c >> 16) & 0xFF);
    return int(c & 0xFF);
}

// The rule written out as plainly as possible, without any table.
TColor podleVzorce(const ParametryInterferogramu& p, const TOblast& o, int x, int y, TColor c)
{
    const int S = int(c & 0xFF) + int((c >> 8) & 0xFF) + int((c >> 16) & 0xFF);
    const int d = p.vodorovne ? o.sirka() : o.vyska();
    const int i = p.vodorovne ? x - o.PocX() : y - o.PocY();
    const double t = d > 1 ? double(i) / (d - 1) : 0.0;
    const double w = (p.pomerPrechodOD + (p.pomerPrechodDO - p.pomerPrechodOD) * t) * 765;
    const double faze = std::nearbyint(S + w);
    return TColor(HladinyInterferogramu::uroven(p, faze)) * 0x010101u;
}

TEST(Interferogram, ABlackStripGetsTheKnownLevelsAcrossItsWidth)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(101, 3), QStringLiteral("a.bmp"));
    VytvorInterferogramUV(doc, true, true, 1, 1, 0);
    const Bitmap& b = doc.aktivBitmap().bmp;
    const struct {
        int sloupec;
        int uroven;
    } ocekavane[] = {{0, 127}, {25, 0}, {50, 128}, {75, 255}, {100, 128}};
    for (const auto& o : ocekavane)
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(sedaUroven(b.pixel(o.sloupec, y)), o.uroven) << "column " << o.sloupec;

    // Turned upright, the same wedge runs down the rows.
    TFravoImage svisle(ui, Bitmap(2, 101), QStringLiteral("b.bmp"));
    VytvorInterferogramUV(svisle, true, false, 1, 1, 0);
    for (const auto& o : ocekavane)
        EXPECT_EQ(sedaUroven(svisle.aktivBitmap().bmp.pixel(1, o.sloupec)), o.uroven) << "row " << o.sloupec;
}

TEST(Interferogram, AConstantWedgeGivesOneLevelAndBinaryFringesAreOnlyBlackOrWhite)
{
    test::ScriptedInteraction ui;
    TFravoImage rovny(ui, Bitmap(30, 4), QStringLiteral("a.bmp"));
    VytvorInterferogramUV(rovny, true, true, 3, 0.4, 0.4);
    std::set<TColor> barvy;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 30; ++x)
            barvy.insert(rovny.aktivBitmap().bmp.pixel(x, y));
    EXPECT_EQ(barvy.size(), 1u);

    TFravoImage binarni(ui, test::pestryObrazek(64, 20, 3), QStringLiteral("b.bmp"));
    VytvorInterferogramUV(binarni, false, true, 7.5, 1.3, -0.2);
    std::set<TColor> dvojice;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 64; ++x)
            dvojice.insert(binarni.aktivBitmap().bmp.pixel(x, y));
    EXPECT_EQ(dvojice, (std::set<TColor>{0x000000, 0xFFFFFF}));
}

// The tables (wedge per column or row, level per integer phase) against the formula,
// on coloured pixels, for narrow and wide wedges, both directions and both kinds, in
// an ellipse so that the runs start and end anywhere; huge wedges fall back to the
// formula and must neither overflow nor differ, and wedges of halves take the
// rounding of each sum.
TEST(Interferogram, TheWorkerGivesExactlyThePlainFormulaAtEveryRegionPoint)
{
    const ParametryInterferogramu pripady[] = {
        {true, true, 6, 1, 0},      {false, true, 6, 1, 0},      {true, false, 2.25, -0.3, 2.7},
        {false, false, 11, 0.5, 0.5}, {true, true, 0.7, 1e6, -1e6}, {true, false, 3, 1e200, 1e201},
        {true, true, 1, 5e12, 5e12 + 0.001}, {true, true, 4, -1e307, 1e307},
        // Wedges of (nearly) exact halves, where the sum's parity decides the phase.
        {true, true, 5, 0, 19.0 / 765}, {false, false, 9, 0, 12.5 / 765},
    };
    for (const ParametryInterferogramu& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.harmonicky << p.vodorovne << " n=" << p.pocedPeriod << " od="
                                        << p.pomerPrechodOD << " do=" << p.pomerPrechodDO);
        test::ScriptedInteraction ui;
        const Bitmap puvodni = test::pestryObrazek(47, 31, 9);
        TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
        const TOblast& o = *doc.vytvorElyptickouOblast(QStringLiteral("E"), 22.5, 15, 4, 19, 12.5);
        VytvorInterferogramUV(doc, p.harmonicky, p.vodorovne, p.pocedPeriod, p.pomerPrechodOD, p.pomerPrechodDO);
        Bitmap ocekavany = puvodni;
        for (int y = 0; y < puvodni.vyska(); ++y)
            for (int x = 0; x < puvodni.sirka(); ++x)
                if (o.jeBodPrvkemOblasti(x, y))
                    ocekavany.nastavPixel(x, y, podleVzorce(p, o, x, y, puvodni.pixel(x, y)));
        EXPECT_TRUE(stejneObrazy(ocekavany, doc.aktivBitmap().bmp));
    }
}

// A curve that passes a pixel twice turns it twice, whichever way it goes; its
// other pixels once; the rest of the picture not at all.
TEST(Interferogram, APixelTheRegionVisitsTwiceIsTurnedTwice)
{
    const TSeznamBodu krivka{{2, 2}, {3, 2}, {4, 2}, {4, 3}, {3, 3}, {3, 2}, {3, 1}};
    const ParametryInterferogramu p{true, true, 3.3, 0.2, 0.9};
    test::ScriptedInteraction ui;
    const Bitmap puvodni = test::pestryObrazek(7, 5, 4);
    TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
    const TOblast& o = *doc.vytvorKrivkuOblast(QStringLiteral("K"), krivka, 3);
    VytvorInterferogramUV(doc, p.harmonicky, p.vodorovne, p.pocedPeriod, p.pomerPrechodOD, p.pomerPrechodDO);

    Bitmap ocekavany = puvodni;
    for (const TBod b : krivka)
        ocekavany.nastavPixel(b.X, b.Y, podleVzorce(p, o, b.X, b.Y, ocekavany.pixel(b.X, b.Y)));
    // The doubled pixel really differs from one pass, or the test would prove nothing.
    ASSERT_NE(ocekavany.pixel(3, 2), podleVzorce(p, o, 3, 2, puvodni.pixel(3, 2)));
    EXPECT_TRUE(stejneObrazy(ocekavany, doc.aktivBitmap().bmp));
}

// A free-form outline that runs back over its first two pixels: those turn twice,
// the rest of the outline and the inside once.
TEST(Interferogram, AFreeFormOutlineRunningBackOverItselfKeepsEveryVisit)
{
    const TSeznamBodu hranice{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {4, 5},
                              {3, 5}, {2, 5}, {2, 4}, {2, 3}, {2, 2}, {3, 2}};
    const ParametryInterferogramu p{false, false, 2.7, 0.1, 0.8};
    test::ScriptedInteraction ui;
    const Bitmap puvodni = test::pestryObrazek(8, 8, 6);
    TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
    const TOblast& o = *doc.vytvorVolnouOblast(QStringLiteral("V"), hranice, 3);
    VytvorInterferogramUV(doc, p.harmonicky, p.vodorovne, p.pocedPeriod, p.pomerPrechodOD, p.pomerPrechodDO);

    Bitmap ocekavany = puvodni;
    for (const TBod b : hranice)
        ocekavany.nastavPixel(b.X, b.Y, podleVzorce(p, o, b.X, b.Y, ocekavany.pixel(b.X, b.Y)));
    for (int y = 3; y <= 4; ++y)
        for (int x = 3; x <= 4; ++x)
            ocekavany.nastavPixel(x, y, podleVzorce(p, o, x, y, puvodni.pixel(x, y)));
    ASSERT_TRUE(ocekavany.pixel(2, 2) != podleVzorce(p, o, 2, 2, puvodni.pixel(2, 2))
                || ocekavany.pixel(3, 2) != podleVzorce(p, o, 3, 2, puvodni.pixel(3, 2)));
    EXPECT_TRUE(stejneObrazy(ocekavany, doc.aktivBitmap().bmp));
}

TEST(Interferogram, ACancelStopsAfterThePointWhoseStepReportedIt)
{
    for (const bool krivka : {false, true}) {
        SCOPED_TRACE(krivka ? "own point order" : "rows");
        test::ScriptedInteraction ui;
        ui.zavriPriKroku(30);
        const Bitmap puvodni = test::pestryObrazek(20, 6, 2);
        TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
        if (krivka) {
            TSeznamBodu body;
            for (int i = 0; i < 60; ++i)
                body.push_back({i % 20, i / 20});
            body.push_back({0, 0}); // one pixel twice, so the list is walked
            doc.vytvorKrivkuOblast(QStringLiteral("K"), body, 3);
        }
        VytvorInterferogramUV(doc, true, true, 2, 1, 0);
        const Bitmap& b = doc.aktivBitmap().bmp;
        for (int i = 0; i < 60; ++i) {
            const TColor c = b.pixel(i % 20, i / 20);
            const bool seda = (c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == ((c >> 16) & 0xFF);
            if (i < 30)
                EXPECT_TRUE(seda) << "point " << i;
            else
                EXPECT_EQ(c, puvodni.pixel(i % 20, i / 20)) << "point " << i;
        }
    }
}

TEST(Interferogram, TheGeneticVariantRecordsItsSettingsAndChangesNoPixel)
{
    test::ScriptedInteraction ui;
    const Bitmap puvodni = test::pestryObrazek(12, 9, 5);
    TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
    NastaveniInterferogramuGA n;
    n.prouzky = {false, false, 3.5, 0.25, 0.75};
    n.MaxFitness = 0.5;
    n.TypMutace = {0.5, 0.3, 0.15, 0.05};
    n.TypVyberuRodicu = tvUsporadany;
    n.TypKrizeni = tkPrumerove;
    n.TypZmenyPopulace = tzPodprumNahoda;
    n.velikostPopulace = 60;
    n.pocDetiVGeneraci = 6;
    n.MaxGenerace = 250;
    InterferogramGAUV(doc, n);

    EXPECT_EQ(doc.pocetBMP(), 2);
    EXPECT_EQ(doc.aktivBitmap().bmp, puvodni);
    const TFravoOperace& op = *doc.log().getPosledniOperace();
    ASSERT_EQ(op.typOperace, iInterferogramGA);
    EXPECT_FALSE(op.par[0].naBool());
    EXPECT_FALSE(op.par[1].naBool());
    EXPECT_EQ(op.par[2].naRealne(), 3.5);
    EXPECT_EQ(op.par[3].naRealne(), 0.25);
    EXPECT_EQ(op.par[4].naRealne(), 0.75);
    EXPECT_EQ(op.par[5].naRealne(), 0.5);
    EXPECT_EQ(op.par[6].naText(), QStringLiteral("0.5;0.3;0.15;0.05;"));
    EXPECT_EQ(op.par[7].naCele(), int(tvUsporadany));
    EXPECT_EQ(op.par[8].naCele(), int(tkPrumerove));
    EXPECT_EQ(op.par[9].naCele(), int(tzPodprumNahoda));
    EXPECT_EQ(op.par[10].naCele(), 60);
    EXPECT_EQ(op.par[11].naCele(), 6);
    EXPECT_EQ(op.par[12].naCele(), 250);
}

} // namespace
} // namespace fravo
