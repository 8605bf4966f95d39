// The colour tools of the active region: fill, replace, keep one colour, outline a
// colour's area, outline the region with the pen, and the colour crop.
#include "operations/painting/painting_ops.h"

#include "colour_test_support.h"
#include "core/random.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <functional>

namespace fravo {
namespace {

using test::pestryObrazek;
using test::sPravidlem;
using test::stejneObrazy;

// A and B are the colours of the random pictures, and C is the colour the tools paint with.
constexpr TColor A = 0x102030;
constexpr TColor B = 0x405060;
constexpr TColor C = 0x0000FF;

// A picture of two colours at random: areas with ragged edges.
Bitmap dvojbarevny(int w, int h, uint32_t semeno)
{
    // Seeding makes the picture repeatable for a given seed.
    zasejNahodu(semeno);
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.nastavPixel(x, y, nahodneCeleCislo(3) ? A : B);
    return b;
}

// Creates an elliptical region named "Bublina"; the tests then read it back as the active region.
void elipsa(TFravoImage& doc)
{
    doc.vytvorElyptickouOblast(QStringLiteral("Bublina"), 6.0, 5.0, -2, 4.5, 3.2);
}

// Each entry holds a tool's name, how to run it on a document, the per-pixel rule the result
// should follow inside the region, the operation type it records, and its expected integer slots.
struct BarevnyNastroj {
    const char* nazev;
    std::function<void(TFravoImage&)> spust;
    std::function<TColor(TColor)> pravidlo;
    TTypOperace typ;
    std::vector<int32_t> sloty;
};

// "Keep one colour" leaves B pixels as they are and paints every other region pixel C; its slots
// list C first, then B.
const BarevnyNastroj nastroje[] = {
    {"fill", [](TFravoImage& d) { VyplnUV(d, C); }, [](TColor) { return C; }, iVypln, {int32_t(C)}},
    {"replace a colour", [](TFravoImage& d) { NahradBarvuUV(d, A, C); },
     [](TColor c) { return c == A ? C : c; }, iNahradBarvu, {int32_t(A), int32_t(C)}},
    {"keep one colour", [](TFravoImage& d) { VypichniBarvuUV(d, C, B); },
     [](TColor c) { return c != B ? C : c; }, iVypichniBarvu, {int32_t(C), int32_t(B)}},
};

TEST(RegionColours, EachPointOfTheRegionIsDecidedByItsOwnColour)
{
    const Bitmap obraz = dvojbarevny(13, 11, 5);
    for (const BarevnyNastroj& n : nastroje) {
        SCOPED_TRACE(n.nazev);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        elipsa(doc);
        const auto oblast = doc.getAktivniOblast();
        n.spust(doc);
        // The expected picture applies each tool's rule pixel by pixel, using the original colour
        // of that pixel only.
        EXPECT_TRUE(stejneObrazy(sPravidlem(obraz, *oblast, n.pravidlo), doc.aktivBitmap().bmp));

        const TFravoOperace& op = *doc.aktivBitmap().OperaceVzniku;
        EXPECT_EQ(op.typOperace, n.typ);
        EXPECT_EQ(op.oblast, oblast);
        // All 16 slots are checked: the listed ones must match, and every other slot must be
        // empty.
        for (size_t i = 0; i < 16; ++i)
            if (i < n.sloty.size())
                EXPECT_EQ(op.par[i].naCele(), n.sloty[i]) << "slot " << i;
            else
                EXPECT_TRUE(op.par[i].jePrazdny()) << "slot " << i;
        ASSERT_EQ(ui.progressy().size(), 1u);
        // All three tools share one title and take one progress step per region pixel.
        EXPECT_EQ(ui.progressy()[0].faze[0].titulek, QStringLiteral("Výplň oblasti"));
        EXPECT_EQ(ui.progressy()[0].kroky, oblast->radky().pocetPixelu());
    }
}

TEST(RegionColours, ACancelLeavesThePointsNotReached)
{
    const Bitmap obraz = pestryObrazek(13, 11);
    for (const int64_t n : {1, 7, 30}) {
        SCOPED_TRACE(n);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        elipsa(doc);
        const auto oblast = doc.getAktivniOblast();
        ui.zavriPriKroku(n);
        VyplnUV(doc, C);
        Bitmap cekam = obraz;
        int64_t zbyva = n;
        // Points are reached run by run and left to right within a run, so a cancel at step n
        // leaves exactly the first n points painted.
        for (const RadekOblasti& r : oblast->radky())
            for (int x = r.x0; x <= r.x1 && zbyva > 0; ++x, --zbyva)
                cekam.nastavPixel(x, r.y, C);
        EXPECT_TRUE(stejneObrazy(cekam, doc.aktivBitmap().bmp));
        // The cancelled fill still adds a state, holding the partly painted picture.
        EXPECT_EQ(doc.pocetBMP(), 2);
    }
}

// ---- outlining a colour's area

// Marks every pixel of colour b in the region with a neighbour of another colour or
// off the picture, judged on the unchanged picture.
Bitmap ohraniceniBarvy(const Bitmap& obraz, const TOblast& oblast, TColor nova, TColor b)
{
    // Neighbours are read from the unchanged picture, so a pixel painted here never affects how
    // another pixel is judged.
    Bitmap vysledek = obraz;
    for (int y = 0; y < obraz.vyska(); ++y)
        for (int x = 0; x < obraz.sirka(); ++x) {
            if (!oblast.jeBodPrvkemOblasti(x, y) || obraz.pixel(x, y) != b)
                continue;
            bool jina = false;
            // The pixel itself is part of the 3 x 3 block but always has colour b, so only its
            // eight neighbours decide.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // A neighbour off the picture counts as another colour, so b pixels on the
                    // picture's edge are always marked.
                    jina |= nx < 0 || ny < 0 || nx >= obraz.sirka() || ny >= obraz.vyska()
                            || obraz.pixel(nx, ny) != b;
                }
            if (jina)
                vysledek.nastavPixel(x, y, nova);
        }
    return vysledek;
}

TEST(OutlineColour, MarksTheAreaPixelsThatTouchAnotherColourOrThePictureEdge)
{
    struct Pripad {
        const char* popis;
        std::function<void(TFravoImage&)> oblast;
    };
    // The cases are the whole picture, an ellipse inside the picture, and rectangles that reach
    // past opposite pairs of edges.
    const Pripad pripady[] = {
        {"the whole picture", [](TFravoImage&) {}},
        {"an ellipse inside", elipsa},
        {"a rectangle over the left and top edges",
         [](TFravoImage& d) { d.vytvorObdelnikovouOblast(QStringLiteral("Roh"), 0, 0, 6, 4, -3); }},
        {"a rectangle over the right and bottom edges",
         [](TFravoImage& d) { d.vytvorObdelnikovouOblast(QStringLiteral("Roh"), 7, 6, 12, 10, -3); }},
    };
    // Each region is checked on two different random pictures.
    for (uint32_t semeno : {1u, 2u})
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(testing::Message() << p.popis << ", picture " << semeno);
            const Bitmap obraz = dvojbarevny(13, 11, semeno);
            test::ScriptedInteraction ui;
            TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
            p.oblast(doc);
            const auto oblast = doc.getAktivniOblast();
            OhranicBarvuUV(doc, C, A);
            EXPECT_TRUE(stejneObrazy(ohraniceniBarvy(obraz, *oblast, C, A), doc.aktivBitmap().bmp));
            EXPECT_EQ(doc.aktivBitmap().OperaceVzniku->typOperace, iOhranicBarvu);
        }
}

TEST(OutlineColour, AUniformPictureIsOutlinedAlongItsEdgesOnly)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(5, 4, A), QStringLiteral("a.bmp"));
    OhranicBarvuUV(doc, C, A);
    // In the 5 x 4 picture only the border ring becomes C; the inner 3 x 2 block at x 1..3 and y
    // 1..2 stays A.
    Bitmap cekam(5, 4, C);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 4; ++x)
            cekam.nastavPixel(x, y, A);
    EXPECT_TRUE(stejneObrazy(cekam, doc.aktivBitmap().bmp));
}

TEST(OutlineColour, ACancelWhileJudgingChangesNoPixel)
{
    const Bitmap obraz = dvojbarevny(13, 11, 3);
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    // Closing at step 100 stops the tool early; no pixel changes, but a second state is still
    // added.
    ui.zavriPriKroku(100);
    OhranicBarvuUV(doc, C, A);
    EXPECT_EQ(doc.aktivBitmap().bmp, obraz);
    EXPECT_EQ(doc.pocetBMP(), 2);
    EXPECT_EQ(ui.progressy()[0].kroky, 100);
}

// ---- outlining the region with the pen

TEST(OutlineRegion, StampsThePenAtEveryOutlinePixel)
{
    // Slot 1 later lists this pen's offsets as x;y pairs: the centre and its four side neighbours.
    const TSeznamBodu pero = preddefinovaneTvaryPera()[1];
    const Bitmap obraz = pestryObrazek(14, 12);
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("Okno"), 0, 2, 8, 7, -1);
    const auto oblast = doc.getAktivniOblast();
    OhraniceniUV(doc, C, pero);

    Bitmap cekam = obraz;
    int64_t bodu = 0;
    // The outline walk starts from -1 in all three values, and J turns -2 once the last point has
    // been returned.
    int32_t X = -1, Y = -1, J = -1;
    for (;;) {
        oblast->vratNasledujiciBodHranice(X, Y, J);
        if (J == -2)
            break;
        ++bodu;
        // Stamps are clipped to the 14 x 12 picture, so offsets that fall off the picture are
        // dropped.
        for (const TBod& o : pero)
            if (X + o.X >= 0 && Y + o.Y >= 0 && X + o.X < 14 && Y + o.Y < 12)
                cekam.nastavPixel(X + o.X, Y + o.Y, C);
    }
    EXPECT_TRUE(stejneObrazy(cekam, doc.aktivBitmap().bmp));

    const TFravoOperace& op = *doc.aktivBitmap().OperaceVzniku;
    EXPECT_EQ(op.typOperace, iOhraniceni);
    EXPECT_EQ(op.par[0].naCele(), int32_t(C));
    EXPECT_EQ(op.par[1].naText(), QStringLiteral("0;0;-1;0;0;-1;1;0;0;1;"));
    ASSERT_EQ(ui.progressy().size(), 1u);
    EXPECT_EQ(ui.progressy()[0].faze[0].titulek, QStringLiteral("Ohraničení oblasti"));
    // The window's maximum is the outline's point count, and it takes one step per outline point
    // visited.
    EXPECT_EQ(ui.progressy()[0].maximum, oblast->pocetBoduHranice());
    EXPECT_EQ(ui.progressy()[0].kroky, bodu);
}

TEST(OutlineRegion, ACancelStopsAfterTheStampWhoseStepReportedIt)
{
    const Bitmap obraz = pestryObrazek(14, 12);
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("Okno"), 2, 2, 8, 7, -1);
    const auto oblast = doc.getAktivniOblast();
    ui.zavriPriKroku(3);
    // With pen 0 the expected picture sets only the outline point itself.
    OhraniceniUV(doc, C, preddefinovaneTvaryPera()[0]);

    Bitmap cekam = obraz;
    int32_t X = -1, Y = -1, J = -1;
    // A cancel at step 3 keeps the three stamps already made, including the one whose step
    // reported the cancel.
    for (int i = 0; i < 3; ++i) {
        oblast->vratNasledujiciBodHranice(X, Y, J);
        cekam.nastavPixel(X, Y, C);
    }
    EXPECT_TRUE(stejneObrazy(cekam, doc.aktivBitmap().bmp));
}

// ---- colour crop

TEST(ColourCrop, EverythingOutsideTheRegionTakesTheColour)
{
    const Bitmap obraz = pestryObrazek(13, 11);
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    elipsa(doc);
    const auto oblast = doc.getAktivniOblast();
    BarevnyOrezUV(doc, C);

    // The expected picture starts fully C, and the region's pixels are then copied back from the
    // original.
    Bitmap cekam(13, 11, C);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 13; ++x)
            if (oblast->jeBodPrvkemOblasti(x, y))
                cekam.nastavPixel(x, y, obraz.pixel(x, y));
    EXPECT_TRUE(stejneObrazy(cekam, doc.aktivBitmap().bmp));

    EXPECT_EQ(doc.aktivBitmap().OperaceVzniku->typOperace, iBarevnyOrez);
    ASSERT_EQ(ui.progressy().size(), 1u);
    const test::ProgressRecord okno = ui.progressy()[0];
    EXPECT_TRUE(okno.dvojity);
    EXPECT_EQ(okno.faze[0].titulek, QStringLiteral("Barevý ořez"));
    EXPECT_EQ(okno.maximum, 2);
    EXPECT_EQ(okno.info, QStringLiteral("Editace obrazu"));
    EXPECT_EQ(okno.dolniMaximum, 13 * 11);
    // The steps are one, then one per region pixel while marking, then one more, then one per
    // picture pixel while painting.
    EXPECT_EQ(okno.kroky, 1 + oblast->radky().pocetPixelu() + 1 + 13 * 11);
}

TEST(ColourCrop, ACancelWhilePaintingLeavesTheColumnsNotReached)
{
    // The painting pass goes column by column; a cancel there keeps the rest as it
    // was. The picture is wide enough for the pass to hand out its steps in more
    // than one block of columns.
    constexpr int w = 150, h = 6;
    const Bitmap obraz = pestryObrazek(w, h);
    // The values of n sit around multiples of 64 * h, so cancels land just before, on and just
    // after the edges of the 64-column blocks.
    for (const int64_t n : {1, 5, 6, 7, 64 * h - 1, 64 * h, 64 * h + 1, 128 * h + 3, w * h}) {
        SCOPED_TRACE(n);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        doc.vytvorElyptickouOblast(QStringLiteral("Pruh"), 70.0, 2.5, -2, 60, 2.4);
        const auto oblast = doc.getAktivniOblast();
        // These steps come before the painting pass, so step pred + n is the n-th step of
        // painting.
        const int64_t pred = 1 + oblast->radky().pocetPixelu() + 1;
        ui.zavriPriKroku(pred + n);
        BarevnyOrezUV(doc, C);

        Bitmap cekam = obraz;
        for (int64_t i = 0; i < n; ++i) {
            // Painting goes column by column: step i covers column i / h and row i % h. For
            // example, with h = 6 and n = 7, all of column 0 is covered plus (1, 0).
            const int x = int(i / h), y = int(i % h);
            if (!oblast->jeBodPrvkemOblasti(x, y))
                cekam.nastavPixel(x, y, C);
        }
        EXPECT_TRUE(stejneObrazy(cekam, doc.aktivBitmap().bmp));
        EXPECT_EQ(ui.progressy()[0].kroky, pred + n);
    }
}

TEST(ColourCrop, AreaTheRegionAddedToThePictureIsBlackInsideTheRegion)
{
    const Bitmap obraz = pestryObrazek(13, 7);
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    elipsa(doc); // reaches row 8
    const auto oblast = doc.getAktivniOblast();
    BarevnyOrezUV(doc, C);
    // The ellipse reaches row 8, so the 7-row picture grows to 9 rows.
    ASSERT_EQ(doc.aktivBitmap().bmp.vyska(), 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x) {
            // Pixels outside the region become C. Inside the region, original rows keep their
            // pixels and the added rows 7 and 8 are black.
            const TColor cekam = !oblast->jeBodPrvkemOblasti(x, y) ? C : y < 7 ? obraz.pixel(x, y) : 0;
            EXPECT_EQ(doc.aktivBitmap().bmp.pixel(x, y), cekam) << x << "," << y;
        }
}

TEST(ColourCrop, ACancelWhileMarkingTheRegionChangesNoPixel)
{
    const Bitmap obraz = pestryObrazek(13, 11);
    for (const int64_t n : {1, 5}) {
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        elipsa(doc);
        // Steps 1 and 5 fall in the marking pass, so the picture keeps every pixel.
        ui.zavriPriKroku(n);
        BarevnyOrezUV(doc, C);
        EXPECT_EQ(doc.aktivBitmap().bmp, obraz) << n;
    }
}

} // namespace
} // namespace fravo
