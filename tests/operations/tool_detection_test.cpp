// The detection's region: the first largest patch of true pixels, outlined from its
// first pixel; and the outline trace on shapes that could mislead it.
#include "geometry_fixture.h"
#include "tool_fixture.h"

#include "document/fravo_image.h"
#include "document/operation.h"
#include "operations/tool/tool_ops.h"
#include "operations/tool/tool_patches.h"
#include "regions/family.h"
#include "regions/free_form.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace fravo {
namespace {

using test::ScriptedInteraction;
using namespace test::nastroje;

constexpr TColor W = 0xFFFFFF;

Bitmap sBilymi(int sirka, int vyska, std::initializer_list<TBod> bile)
{
    Bitmap b(sirka, vyska);
    for (const TBod p : bile)
        b.nastavPixel(p.X, p.Y, W);
    return b;
}

TSeznamBodu hraniceAktivni(const TFravoImage& doc)
{
    const auto* volna = dynamic_cast<const TVolna*>(doc.getAktivniOblast().get());
    EXPECT_NE(volna, nullptr);
    return volna ? volna->hranice() : TSeznamBodu{};
}

TEST(NastrojovaDetekce, OutlinesTheFirstOfTheLargestPatchesAsANewFamily)
{
    // A one-pixel patch first, then two patches of four: the one whose first pixel
    // comes first column by column wins, although it lies lower.
    const Bitmap zdroj = sBilymi(9, 8, {{0, 0}, {6, 0}, {7, 0}, {6, 1}, {7, 1}, {2, 5}, {3, 5}, {2, 6}, {3, 6}});
    ScriptedInteraction ui;
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    NastrojovaDetekceUV(doc, stredovyNastroj(QStringLiteral("Det")));

    const TFravoOperace& op = *doc.log().getPosledniOperace();
    EXPECT_EQ(op.typOperace, iNastrojovaDetekce);
    EXPECT_EQ(doc.pocetBMP(), 1) << "the detection makes no new picture";
    EXPECT_EQ(doc.aktivRodina()->GetNazev(), QStringLiteral("Nastroj Det"));
    EXPECT_EQ(doc.aktivRodina()->GetObtainedIndex(), op.par[0].naCele());
    EXPECT_EQ(hraniceAktivni(doc), (TSeznamBodu{{2, 5}, {2, 6}, {3, 6}, {3, 5}}));
    EXPECT_EQ(doc.getAktivniOblast()->pocetBodu(), 4);
    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_TRUE(okna[0].dvojity);
    EXPECT_EQ(okna[0].maximum, 4);
}

TEST(NastrojovaDetekce, AOnePixelPatchGivesAOnePointOutline)
{
    ScriptedInteraction ui;
    TFravoImage doc(ui, sBilymi(5, 5, {{3, 1}}), QStringLiteral("a.bmp"));
    NastrojovaDetekceUV(doc, stredovyNastroj());
    EXPECT_EQ(hraniceAktivni(doc), (TSeznamBodu{{3, 1}}));
}

TEST(NastrojovaDetekce, OnlyPixelsOfTheActiveRegionAreClassified)
{
    // The large patch lies outside the active rectangle, which holds a smaller one.
    const Bitmap zdroj = sBilymi(10, 6, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {6, 3}, {7, 3}});
    ScriptedInteraction ui;
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 4, 2, 9, 5, 7);
    NastrojovaDetekceUV(doc, stredovyNastroj());
    EXPECT_EQ(hraniceAktivni(doc), (TSeznamBodu{{6, 3}, {7, 3}}));
}

TEST(NastrojovaDetekce, NoTruePixelOrACancelMakesNoRegion)
{
    for (const int64_t zavrit : {int64_t(0), int64_t(3), int64_t(30), int64_t(43), int64_t(44)}) {
        SCOPED_TRACE(zavrit);
        ScriptedInteraction ui;
        if (zavrit)
            ui.zavriPriKroku(zavrit);
        // With no close the picture has no true pixel; otherwise it has one patch
        // whose region the cancel prevents.
        TFravoImage doc(ui, zavrit ? sBilymi(5, 4, {{1, 1}}) : Bitmap(5, 4), QStringLiteral("a.bmp"));
        TRodina* pred = doc.aktivRodina();
        NastrojovaDetekceUV(doc, stredovyNastroj());
        EXPECT_EQ(doc.aktivRodina(), pred);
        EXPECT_EQ(doc.listRodin().size(), 1u);
        EXPECT_EQ(doc.log().getPosledniOperace()->typOperace, iNastrojovaDetekce);
        EXPECT_TRUE(ui.progressy().at(0).ukoncen);
    }
}

detail::ZnackySkvrn znacky(int sirka, int vyska, std::initializer_list<TBod> body, int32_t q)
{
    detail::ZnackySkvrn z(sirka, vyska);
    for (const TBod p : body)
        z(p.X, p.Y) = q;
    return z;
}

TEST(ObrysSkvrny, ARingIsOutlinedAllAroundOnce)
{
    const auto z = znacky(3, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, 1);
    EXPECT_EQ(detail::obrysSkvrny(z, 1, {0, 0}),
              (TSeznamBodu{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}}));
}

TEST(ObrysSkvrny, ATraceThatNeverMeetsItsStartAgainEnds)
{
    // A start outside the patch: the trace circles the patch and would never step on
    // the start again; it ends when it would repeat a state.
    const auto z = znacky(4, 4, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, 1);
    const TSeznamBodu h = detail::obrysSkvrny(z, 1, {0, 0});
    EXPECT_EQ(h, (TSeznamBodu{{0, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 1}}));
}

TEST(OznacSkvrny, LabelsFourConnectedPatchesInScanOrder)
{
    // Diagonal neighbours are separate patches; a long snake is one patch however
    // deep its growth goes.
    detail::ZnackySkvrn z(300, 3);
    z(0, 0) = z(1, 1) = detail::ZnackySkvrn::pravda;
    for (int x = 3; x < 300; ++x)
        z(x, 1) = detail::ZnackySkvrn::pravda;
    detail::Skvrny s;
    ASSERT_TRUE(detail::oznacSkvrny(z, s, nullptr));
    EXPECT_EQ(s.velikosti, (std::vector<int64_t>{0, 1, 1, 297}));
    EXPECT_EQ(s.zacatky[2], (TBod{1, 1}));
    EXPECT_EQ(z(299, 1), 3);
    EXPECT_EQ(detail::nejvetsiSkvrna(s), 3);
    EXPECT_EQ(detail::nejvetsiSkvrna(detail::Skvrny{}), 0);
}

} // namespace
} // namespace fravo
