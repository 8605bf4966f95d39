// Pen strokes: stamping collects each pixel once and paints the shown picture only;
// releasing the button records the stroke and paints it into a new state.
#include "operations/painting/painting_ops.h"
#include "operations/painting/point_text.h"

#include "colour_test_support.h"
#include "core/errors.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace fravo {
namespace {

using test::pestryObrazek;
using test::stejneObrazy;

// Stroke colour; the tests compare exact pixel values, so its meaning is irrelevant.
constexpr TColor cervena = 0x0000FF;

// A stroke that comes back across itself: a loop with the 9-point pen.
const TBod tah[] = {{2, 2}, {3, 2}, {4, 3}, {4, 4}, {3, 5}, {2, 4}, {2, 3}, {3, 2}, {4, 2}, {5, 2}};

// Both overloads, linear search and PenStrokeIndex, must collect the same list: each pen pixel
// once, in the order the reference set first meets it.
TEST(PenStroke, AStrokeThatCrossesItselfCollectsEachPixelOnceInTheOrderFirstReached)
{
    // Shape 2 has 9 offsets, so the loop's neighbouring stamps overlap heavily.
    const TSeznamBodu& pero = preddefinovaneTvaryPera()[2];
    test::ScriptedInteraction ui;
    TFravoImage linearni(ui, pestryObrazek(9, 8), QStringLiteral("a.bmp"));
    TFravoImage sIndexem(ui, pestryObrazek(9, 8), QStringLiteral("a.bmp"));
    PenStrokeIndex index;

    TSeznamBodu cekam;
    std::set<std::pair<int, int>> videne;
    for (const TBod& p : tah) {
        for (const TBod& o : pero)
            if (videne.insert({p.X + o.X, p.Y + o.Y}).second)
                cekam.push_back({p.X + o.X, p.Y + o.Y});
        ObarviAZaradPeroDoHranice(linearni, p.X, p.Y, cervena, pero);
        ObarviAZaradPeroDoHranice(sIndexem, index, p.X, p.Y, cervena, pero);
    }
    EXPECT_EQ(linearni.gHranice(), cekam);
    EXPECT_EQ(sIndexem.gHranice(), cekam);

    // Only the shown picture shows the stroke; no state is recorded yet.
    Bitmap zobrazeny = pestryObrazek(9, 8);
    for (const TBod& b : cekam)
        zobrazeny.nastavPixel(b.X, b.Y, cervena);
    EXPECT_TRUE(stejneObrazy(zobrazeny, linearni.zobrazenyObraz()));
    EXPECT_TRUE(stejneObrazy(zobrazeny, sIndexem.zobrazenyObraz()));
    EXPECT_EQ(linearni.pocetBMP(), 1);
    EXPECT_EQ(linearni.aktivBitmap().bmp, pestryObrazek(9, 8));
}

TEST(PenStroke, PointsOffThePictureAreKeptButNotPainted)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, pestryObrazek(5, 4), QStringLiteral("a.bmp"));
    // Pen shape 1 at (0,3) in a 5 by 4 picture puts (-1,3) and (0,4) off the picture; they stay in
    // the list.
    ObarviAZaradPeroDoHranice(doc, 0, 3, cervena, preddefinovaneTvaryPera()[1]);
    EXPECT_EQ(doc.gHranice(), (TSeznamBodu{{0, 3}, {-1, 3}, {0, 2}, {1, 3}, {0, 4}}));
    // Releasing paints only the three points inside the picture into the new state.
    NamalovatUV(doc, cervena);
    Bitmap cekam = pestryObrazek(5, 4);
    for (const TBod& b : {TBod{0, 3}, TBod{0, 2}, TBod{1, 3}})
        cekam.nastavPixel(b.X, b.Y, cervena);
    EXPECT_TRUE(stejneObrazy(cekam, doc.aktivBitmap().bmp));
}

// The index must follow changes made to the list outside ObarviAZaradPeroDoHranice.
TEST(PenStroke, TheIndexFollowsTheListBeingEmptiedOrExtendedElsewhere)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, pestryObrazek(9, 8), QStringLiteral("a.bmp"));
    PenStrokeIndex index;
    const TSeznamBodu& bod = preddefinovaneTvaryPera()[0];
    ObarviAZaradPeroDoHranice(doc, index, 1, 1, cervena, bod);
    ObarviAZaradPeroDoHranice(doc, index, 2, 1, cervena, bod);

    // A new stroke starts by emptying the list; the old points count as new again.
    doc.gHranice().clear();
    ObarviAZaradPeroDoHranice(doc, index, 2, 1, cervena, bod);
    ObarviAZaradPeroDoHranice(doc, index, 1, 1, cervena, bod);
    EXPECT_EQ(doc.gHranice(), (TSeznamBodu{{2, 1}, {1, 1}}));

    // Emptied and refilled to a longer list behind the index's back.
    doc.gHranice() = {{5, 5}, {6, 5}, {7, 5}};
    ObarviAZaradPeroDoHranice(doc, index, 1, 1, cervena, bod);
    ObarviAZaradPeroDoHranice(doc, index, 6, 5, cervena, bod);
    EXPECT_EQ(doc.gHranice(), (TSeznamBodu{{5, 5}, {6, 5}, {7, 5}, {1, 1}}));

    // Extended by someone else.
    doc.gHranice().push_back({0, 0});
    ObarviAZaradPeroDoHranice(doc, index, 0, 0, cervena, bod);
    EXPECT_EQ(doc.gHranice().size(), 5u);
}

TEST(PenStroke, ReleasingRecordsTheCoordinatesAsTextAndPaintsTheState)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, pestryObrazek(20, 10), QStringLiteral("a.bmp"));
    // A stroke left by earlier stamping; releasing must record it and empty the list.
    doc.gHranice() = {{10, 5}, {11, 5}, {12, 6}};
    NamalovatUV(doc, 0x00ABCDEF);

    EXPECT_TRUE(doc.gHranice().empty());
    ASSERT_EQ(doc.pocetBMP(), 2);
    const TFravoOperace& op = *doc.aktivBitmap().OperaceVzniku;
    EXPECT_EQ(op.typOperace, iNamalovat);
    // x and y go in separate slots, each value followed by ';'.
    EXPECT_EQ(op.par[0].naText(), QStringLiteral("10;11;12;"));
    EXPECT_EQ(op.par[1].naText(), QStringLiteral("5;5;6;"));
    EXPECT_EQ(op.par[2].naCele(), 0x00ABCDEF);
    EXPECT_TRUE(op.oblast->rodina()->celySnimek());
    EXPECT_TRUE(ui.progressy().empty());
    EXPECT_TRUE(doc.upraveno());

    Bitmap cekam = pestryObrazek(20, 10);
    for (const TBod& b : {TBod{10, 5}, TBod{11, 5}, TBod{12, 6}})
        cekam.nastavPixel(b.X, b.Y, 0x00ABCDEF);
    EXPECT_TRUE(stejneObrazy(cekam, doc.aktivBitmap().bmp));
    EXPECT_TRUE(stejneObrazy(cekam, doc.zobrazenyObraz())) << "the stroke's preview gives way to the state";
}

TEST(PenStroke, TextSlotsReadBack)
{
    // Negative values read back; both texts empty give no points.
    EXPECT_EQ(textyNaBody(QStringLiteral("10;-11;12;"), QStringLiteral("5;5;-6;")),
              (TSeznamBodu{{10, 5}, {-11, 5}, {12, -6}}));
    EXPECT_TRUE(textyNaBody(QString(), QString()).empty());
    // Extra y values are ignored, but too few throw Chyba and a non-number throws ChybaKonverze.
    EXPECT_EQ(textyNaBody(QStringLiteral("1;2;"), QStringLiteral("3;4;5;")), (TSeznamBodu{{1, 3}, {2, 4}}));
    EXPECT_THROW(textyNaBody(QStringLiteral("1;2;"), QStringLiteral("3;")), Chyba);
    EXPECT_THROW(textyNaBody(QStringLiteral("1;x;"), QStringLiteral("3;4;")), ChybaKonverze);

    // A pen shape is stored as x;y pairs in one text.
    EXPECT_EQ(tvarPeraNaText({{0, 0}, {-1, 0}, {0, -1}}), QStringLiteral("0;0;-1;0;0;-1;"));
    EXPECT_EQ(textNaTvarPera(QStringLiteral("0;0;-1;0;0;-1;7;")), (TSeznamBodu{{0, 0}, {-1, 0}, {0, -1}}))
        << "an odd last value is left out";
}

TEST(PenShapes, TheTenShapesStartAtThePenPointAndGrowAsListed)
{
    // Ten shapes whose sizes are listed in pocty; each starts at the pen point (0,0) and holds no
    // offset twice.
    const std::vector<TSeznamBodu>& tvary = preddefinovaneTvaryPera();
    ASSERT_EQ(tvary.size(), 10u);
    const size_t pocty[] = {1, 5, 9, 13, 21, 25, 3, 5, 3, 5};
    for (size_t i = 0; i < tvary.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tvary[i].size(), pocty[i]);
        EXPECT_EQ(tvary[i].front(), (TBod{0, 0}));
        std::set<std::pair<int, int>> ruzne;
        for (const TBod& b : tvary[i])
            ruzne.insert({b.X, b.Y});
        EXPECT_EQ(ruzne.size(), tvary[i].size()) << "no offset twice";
    }
    // The round shapes each extend the previous one.
    for (size_t i = 1; i < 6; ++i)
        EXPECT_TRUE(std::equal(tvary[i - 1].begin(), tvary[i - 1].end(), tvary[i].begin())) << i;
    // Index 13 is the first offset past shape 3's 13 points.
    EXPECT_EQ(tvary[4][13], (TBod{1, -2}));
    EXPECT_EQ(tvary[5].back(), (TBod{2, 2}));
    // The last shape is the diagonal from lower left to upper right, alternating outward.
    EXPECT_EQ(tvary[9], (TSeznamBodu{{0, 0}, {-1, 1}, {1, -1}, {-2, 2}, {2, -2}}));
}

} // namespace
} // namespace fravo
