// Edge detection in successive cuts: the edge search of each kind on one cut, the
// cuts laid across a region, the assembled outline, and the operation on a document.
#include "operations/cuts/cuts_ops.h"

#include "colour_test_support.h"
#include "core/bitmap.h"
#include "core/colour.h"
#include "core/geometry.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "operations/procedure/run_procedure.h"
#include "core/errors.h"
#include "regions/family.h"
#include "regions/free_form.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace fravo {
namespace {

using test::stejneObrazy;
constexpr double pi = std::numbers::pi;

using Hrany = std::optional<std::pair<size_t, size_t>>;

// A quiet background, a soft rise, a plateau and a soft fall.
const std::vector<double> proud = {40, 40, 40, 40, 60, 120, 200, 200, 200, 200, 120, 60, 40, 40, 40};

TEST(CutEdgeSearch, EachKindFindsItsEdgesOnAKnownProfile)
{
    struct Pripad {
        const char* popis;
        std::vector<double> I;
        TTypDetekceVRezu typ;
        double parametr;
        Hrany cekam;
    };
    const std::vector<double> rovny(9, 90);
    const std::vector<Pripad> pripady = {
        {"level: first and last above", proud, tdvrUroven, 100, std::pair{5u, 10u}},
        {"level 255: nothing exceeds it", proud, tdvrUroven, 255, std::nullopt},
        // The rise of 100 above the ends is first met at 6 and last at 9; the foot is
        // the pixel furthest below the chord, divided by the pixel count: 4 and 11.
        {"change: feet of the rise", proud, tdvrZmena, 100, std::pair{4u, 11u}},
        {"change: the first pixel already bright", {200, 200, 40, 40, 200, 40}, tdvrZmena, 100, std::nullopt},
        // Against a fixed 100 the rise starts at 5 and the foot is 3; from the end 12.
        {"foot: against a fixed intensity", proud, tdvrPata, 100, std::pair{3u, 12u}},
        {"foot: nothing above the intensity", proud, tdvrPata, 200, std::nullopt},
        {"foot: no pixel below the chord keeps the ends", {10, 20, 30, 40, 50}, tdvrPata, 35, std::pair{0u, 4u}},
        {"ratio: half the maximum", proud, tdvrPomer, 50, std::pair{5u, 10u}},
        {"ratio 100: the plateau's ends", proud, tdvrPomer, 100, std::pair{6u, 9u}},
        {"ratio: a uniform cut has no edge", rovny, tdvrPomer, 100, std::nullopt},
        {"ratio above 100 from a stored slot", proud, tdvrPomer, 101, std::nullopt},
        {"empty cut", {}, tdvrUroven, 0, std::nullopt},
        {"one pixel", {130}, tdvrUroven, 100, std::pair{0u, 0u}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(najdiHranyVIntenzitach(p.I, p.typ, p.parametr), p.cekam);
    }
}

TEST(CutEdgeSearch, TiesOfTheFootGoToThePixelNearestTheQuietEnd)
{
    // From the start, equal deviations at 1 and 2 keep the first; from the end, the
    // pixel met first going down (the larger index).
    const std::vector<double> I = {60, 50, 70, 100, 160}; // 30 below the chord at 1 and at 2
    const Hrany zacatek = najdiHranyVIntenzitach(I, tdvrPata, 100);
    ASSERT_TRUE(zacatek);
    EXPECT_EQ(zacatek->first, 1u);
    const std::vector<double> obraceny(I.rbegin(), I.rend());
    const Hrany konec = najdiHranyVIntenzitach(obraceny, tdvrPata, 100);
    ASSERT_TRUE(konec);
    EXPECT_EQ(konec->second, 3u);
}

TEST(StreamOutline, JoinsTheStartEdgesAndComesBackAlongTheEndEdges)
{
    const TSeznamBodu A = {{0, 0}, {2, 1}};
    const TSeznamBodu B = {{0, 3}, {2, 3}};
    EXPECT_EQ(sestavObrysProudu(A, B),
              (TSeznamBodu{{0, 0}, {1, 0}, {2, 1}, {2, 2}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}}));
    // One cut: the segment between its edges and back, the first pixel not repeated.
    EXPECT_EQ(sestavObrysProudu({{4, 1}}, {{4, 3}}), (TSeznamBodu{{4, 1}, {4, 2}, {4, 3}, {4, 2}}));
    // Edges in one pixel leave nothing to outline.
    EXPECT_TRUE(sestavObrysProudu({{4, 1}}, {{4, 1}}).empty());
}

// A bright band of rows 10 … 19 (or columns, svisly) on a dark background.
Bitmap pas(bool svisly = false)
{
    Bitmap b(40, 30, slozBarvu(40, 40, 40));
    for (int y = 0; y < b.vyska(); ++y)
        for (int x = 0; x < b.sirka(); ++x) {
            const int k = svisly ? x : y;
            if (k >= 10 && k <= 19)
                b.nastavPixel(x, y, slozBarvu(190, 200, 210));
        }
    return b;
}

struct Hranice {
    TSeznamBodu A;
    TSeznamBodu B;
};

Hranice hrany(const Bitmap& b, const TOblast& o, double uhel, double krok, TTypDetekceVRezu typ, double parametr)
{
    Hranice h;
    EXPECT_TRUE(hranyVPostupnychRezech(b, o, uhel, krok, typ, parametr, nullptr, h.A, h.B));
    return h;
}

TEST(SuccessiveCuts, AlongXTheCutsAreColumnsFromTheBoxTopToItsBottom)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, pas(), QStringLiteral("pas.bmp"));
    const TOblast& o = *doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 3, 2, 35, 27, 7);
    const Hranice h = hrany(doc.aktivBitmap().bmp, o, 0, 10, tdvrUroven, 100);
    EXPECT_EQ(h.A, (TSeznamBodu{{3, 10}, {13, 10}, {23, 10}, {33, 10}}));
    EXPECT_EQ(h.B, (TSeznamBodu{{3, 19}, {13, 19}, {23, 19}, {33, 19}}));

    // A step wider than the box leaves the cut at its left side alone.
    const Hranice jeden = hrany(doc.aktivBitmap().bmp, o, 0, 50, tdvrUroven, 100);
    EXPECT_EQ(jeden.A, (TSeznamBodu{{3, 10}}));
    EXPECT_EQ(jeden.B, (TSeznamBodu{{3, 19}}));
}

TEST(SuccessiveCuts, ADirectionAndItsOppositeCutAlike)
{
    const struct {
        double uhel;
        double cekam;
    } uhly[] = {{0, 0}, {pi / 2, pi / 2}, {-pi / 2, pi / 2}, {pi, 0}, {3 * pi / 4, -pi / 4},
                {-3 * pi / 4, pi / 4}, {7.5 * pi, -pi / 2 + 0.0}, {NAN, 0}, {INFINITY, 0}};
    for (const auto& u : uhly) {
        SCOPED_TRACE(u.uhel);
        const double v = uhelRezu(u.uhel);
        EXPECT_GT(v, -pi / 2 - 1e-12);
        EXPECT_LE(v, pi / 2);
        if (std::isfinite(u.uhel) && std::fabs(std::fabs(u.cekam) - pi / 2) > 1e-9) {
            EXPECT_NEAR(v, u.cekam, 1e-12);
        }
    }

    test::ScriptedInteraction ui;
    TFravoImage doc(ui, pas(true), QStringLiteral("pas.bmp"));
    const TOblast& o = *doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 2, 28, 27, 7);
    const Bitmap& b = doc.aktivBitmap().bmp;
    const Hranice dolu = hrany(b, o, pi / 2, 5, tdvrUroven, 100);
    const Hranice nahoru = hrany(b, o, -pi / 2, 5, tdvrUroven, 100);
    EXPECT_EQ(nahoru.A, dolu.A);
    EXPECT_EQ(nahoru.B, dolu.B);
    // Flowing down a vertical band the cuts are rows, left edge first.
    ASSERT_GE(dolu.A.size(), 5u);
    for (size_t k = 0; k < dolu.A.size(); ++k) {
        EXPECT_EQ(dolu.A[k].X, 10);
        EXPECT_EQ(dolu.B[k].X, 19);
        EXPECT_EQ(dolu.A[k].Y, dolu.B[k].Y);
        if (k > 0) {
            EXPECT_GT(dolu.A[k].Y, dolu.A[k - 1].Y);
        }
    }
    // A diagonal flow and its opposite give the same edges too.
    const Hranice sikmo = hrany(b, o, 0.6, 3, tdvrUroven, 100);
    const Hranice zpet = hrany(b, o, 0.6 - pi, 3, tdvrUroven, 100);
    EXPECT_FALSE(sikmo.A.empty());
    EXPECT_EQ(zpet.A, sikmo.A);
    EXPECT_EQ(zpet.B, sikmo.B);
}

TEST(SuccessiveCuts, CutsBeforeTheRegionArePassedOver)
{
    // A diamond: the first cuts from the box's top-left corner (x + y < 17) meet no
    // region point and are passed over; the later ones cross the band.
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, pas(), QStringLiteral("pas.bmp"));
    TSeznamBodu obrys;
    TSeznamBodu usecka;
    const TBod rohy[] = {{2, 15}, {17, 3}, {32, 15}, {17, 27}, {2, 15}};
    for (size_t k = 0; k + 1 < std::size(rohy); ++k) {
        vratBodyUsecky(usecka, rohy[k].X, rohy[k].Y, rohy[k + 1].X, rohy[k + 1].Y);
        obrys.insert(obrys.end(), usecka.begin(), usecka.end() - 1);
    }
    const TOblast& kosoctverec = *doc.vytvorVolnouOblast(QStringLiteral("V"), obrys, 7);
    const Hranice h = hrany(doc.aktivBitmap().bmp, kosoctverec, pi / 4, 4, tdvrUroven, 100);
    ASSERT_GE(h.A.size(), 3u);
    for (size_t k = 0; k < h.A.size(); ++k) {
        EXPECT_GE(h.A[k].X + h.A[k].Y, 17);
        // Cuts run from lower left to upper right: the band's bottom row is met first.
        EXPECT_GE(h.A[k].Y, h.B[k].Y);
        EXPECT_TRUE(h.A[k].Y >= 10 && h.A[k].Y <= 19 && h.B[k].Y >= 10 && h.B[k].Y <= 19);
    }
}

TEST(SuccessiveCutsOperation, MakesTheStreamRegionWithoutANewPicture)
{
    test::ScriptedInteraction ui;
    const Bitmap obraz = pas();
    TFravoImage doc(ui, obraz, QStringLiteral("pas.bmp"));
    const TOblast& o = *doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 3, 2, 35, 27, 7);
    const Hranice h = hrany(doc.aktivBitmap().bmp, o, 0, 10, tdvrUroven, 100);
    const int stavu = doc.pocetBMP();

    detekceHranVPostupnychRezechUV(doc, 0, 10, tdvrUroven, 100);

    EXPECT_EQ(doc.pocetBMP(), stavu);
    EXPECT_TRUE(stejneObrazy(doc.aktivBitmap().bmp, obraz));
    const TFravoOperace& op = *doc.log().getPosledniOperace();
    EXPECT_EQ(op.typOperace, iDetekceVRezech);
    EXPECT_EQ(op.par[2].naRealne(), 10);
    EXPECT_EQ(op.par[3].naCele(), int(tdvrUroven));
    const auto oblast = doc.getAktivniOblast();
    ASSERT_TRUE(oblast);
    EXPECT_EQ(oblast->getNazev(), QStringLiteral("Tvar proudu"));
    EXPECT_EQ(oblast->getObtainedIndex(), op.par[0].naCele());
    const auto* volna = dynamic_cast<const TVolna*>(oblast.get());
    ASSERT_TRUE(volna);
    EXPECT_EQ(volna->seznamBodu().front(), h.A.front());
    EXPECT_TRUE(volna->radky().obsahuje(20, 15));
    EXPECT_FALSE(volna->radky().obsahuje(20, 5));
    EXPECT_TRUE(ui.zpravy().isEmpty());
}

TEST(SuccessiveCutsOperation, NoEdgeMeansNoRegionButTheRecordStays)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(30, 20, slozBarvu(90, 90, 90)), QStringLiteral("sedy.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 2, 25, 17, 7);
    for (const TTypDetekceVRezu typ : {tdvrZmena, tdvrUroven, tdvrPomer, tdvrPata}) {
        SCOPED_TRACE(int(typ));
        const size_t zaznamu = doc.log().size();
        detekceHranVPostupnychRezechUV(doc, 0.3, 4, typ, typ == tdvrPomer ? 100 : 120);
        EXPECT_EQ(doc.log().size(), zaznamu + 1);
        EXPECT_EQ(doc.getAktivniOblast()->getObtainedIndex(), 7);
    }
    EXPECT_TRUE(ui.zpravy().isEmpty());
}

TEST(SuccessiveCutsOperation, AStepThatCannotCutIsRefusedAndNothingIsRecorded)
{
    for (const double krok : {0.0, -3.0, double(NAN), 1e-6}) {
        SCOPED_TRACE(krok);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, pas(), QStringLiteral("pas.bmp"));
        doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 3, 2, 35, 27, 7);
        const size_t zaznamu = doc.log().size();
        detekceHranVPostupnychRezechUV(doc, 0, krok, tdvrUroven, 100);
        EXPECT_EQ(doc.log().size(), zaznamu);
        EXPECT_EQ(doc.getAktivniOblast()->getObtainedIndex(), 7);
        ASSERT_EQ(ui.zpravy().size(), 1);
        EXPECT_TRUE(ui.zpravy()[0].startsWith(QStringLiteral("Krok mezi řezy")));
    }
}

TEST(SuccessiveCutsOperation, AReplayedRecordWithABadStepOrKindMakesNoRegion)
{
    test::ScriptedInteraction ui;
    TFravoImage zdroj(ui, pas(), QStringLiteral("pas.bmp"));
    zdroj.vytvorObdelnikovouOblast(QStringLiteral("R"), 3, 2, 35, 27, 7);
    detekceHranVPostupnychRezechUV(zdroj, 0, 10, tdvrUroven, 100);
    const TFravoOperace zaznam = *zdroj.log().getPosledniOperace();

    // A step of 0 written into a file by hand: the message, and no region.
    TFravoOperace nulovyKrok = zaznam;
    nulovyKrok.par[2] = Parametr(QStringLiteral("0"));
    TFravoImage cil(ui, pas(), QStringLiteral("cil.bmp"));
    TRodina* pred = cil.aktivRodina();
    EXPECT_EQ(runProcedure(cil, nulovyKrok), VysledekPrehrani::provedeno);
    EXPECT_EQ(cil.aktivRodina(), pred);
    EXPECT_EQ(ui.zpravy().back(), QStringLiteral("Krok mezi řezy musí být kladné číslo."));

    // A kind this program does not know.
    TFravoOperace neznamyTyp = zaznam;
    neznamyTyp.par[3] = int32_t(7);
    EXPECT_THROW(runProcedure(cil, neznamyTyp), ChybaKonverze);
    EXPECT_EQ(cil.aktivRodina(), pred);
}

TEST(SuccessiveCutsOperation, ACancelWhileMarkingMakesNoRegion)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, pas(), QStringLiteral("pas.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 3, 2, 35, 27, 7);
    ui.zavriPriKroku(40);
    detekceHranVPostupnychRezechUV(doc, 0, 10, tdvrUroven, 100);
    EXPECT_EQ(doc.getAktivniOblast()->getObtainedIndex(), 7);
    ASSERT_EQ(ui.progressy().size(), 1u);
    EXPECT_EQ(ui.progressy()[0].faze.at(0).titulek, QStringLiteral("Detekce hran v postuných řezech"));
    EXPECT_TRUE(ui.progressy()[0].zavren);
}

} // namespace
} // namespace fravo
