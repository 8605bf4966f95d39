// The paint bucket and the flood that makes a region: 4-connected areas of one exact
// colour, the bucket painting them in a new state, the flood turning them into a
// free-form family without one.
#include "operations/painting/bucket_fill.h"
#include "operations/painting/painting_ops.h"

#include "colour_test_support.h"
#include "core/random.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "regions/free_form.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <deque>
#include <vector>

namespace fravo {
namespace {

using test::stejneObrazy;

constexpr TColor bila = 0xFFFFFF;
constexpr TColor cerna = 0x000000;
// The fill colour differs from both colours of the drawings, so any painted pixel can be told
// apart from white and from black.
constexpr TColor modra = 0xFF0000;

// '#' black, anything else white ('o' marks a white pixel a test expects inside).
Bitmap zKresby(const QStringList& radky)
{
    // The width comes from the first row and every pixel starts white, so only the '#' characters
    // need writing.
    Bitmap b(int(radky[0].size()), int(radky.size()), bila);
    for (int y = 0; y < radky.size(); ++y)
        for (int x = 0; x < radky[y].size(); ++x)
            if (radky[y][x] == QLatin1Char('#'))
                b.nastavPixel(x, y, cerna);
    return b;
}

// The area of (x, y)'s colour, found breadth first.
std::vector<uint8_t> oblastBarvy(const Bitmap& b, int x, int y)
{
    // One byte per pixel in row order (index y * width + x); 1 marks a pixel found to be in the
    // area.
    std::vector<uint8_t> v(size_t(b.sirka() * b.vyska()), 0);
    const TColor s = b.pixel(x, y);
    std::deque<TBod> fronta{{x, y}};
    // The start is marked before the loop, so it is never queued a second time.
    v[size_t(y * b.sirka() + x)] = 1;
    while (!fronta.empty()) {
        const TBod p = fronta.front();
        fronta.pop_front();
        // Only the four side neighbours are followed, so pixels that touch only at a corner stay
        // in separate areas; the bucket and the flood are both checked against this rule.
        for (const TBod d : {TBod{1, 0}, TBod{-1, 0}, TBod{0, 1}, TBod{0, -1}}) {
            const int nx = p.X + d.X, ny = p.Y + d.Y;
            // Neighbours off the picture are skipped, so the area never reaches beyond the edges.
            if (nx < 0 || ny < 0 || nx >= b.sirka() || ny >= b.vyska())
                continue;
            uint8_t& m = v[size_t(ny * b.sirka() + nx)];
            // A pixel is marked when it is queued, not when it is taken out, so each pixel enters
            // the queue at most once.
            if (!m && b.pixel(nx, ny) == s) {
                m = 1;
                fronta.push_back({nx, ny});
            }
        }
    }
    return v;
}

// ---- bucket

TEST(Bucket, DoesNotLeakThroughDiagonalGaps)
{
    // The black diagonal runs from (3, 0) to (7, 4); the white pixels on either side of it meet
    // only at corners.
    const Bitmap obraz = zKresby({
        "...#....",
        "....#...",
        ".....#..",
        "......#.",
        ".......#",
    });
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    // The fill starts at the bottom-left corner, inside the white area left of the diagonal.
    PlechovkaUV(doc, 0, 4, modra);
    Bitmap cekam = obraz;
    // Row y has 3 + y white pixels left of the diagonal: row 0 covers x 0..2 and row 4 covers x
    // 0..6. The white to the right touches these only diagonally, so it must stay white.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3 + y; ++x)
            cekam.nastavPixel(x, y, modra);
    EXPECT_TRUE(stejneObrazy(cekam, doc.aktivBitmap().bmp));

    // The new state records how it was made: slots 0 and 1 hold the start point, slot 2 holds the
    // colour as an integer, and the region's family is the whole frame.
    const TFravoOperace& op = *doc.aktivBitmap().OperaceVzniku;
    EXPECT_EQ(op.typOperace, iPlechovka);
    EXPECT_EQ(op.par[0].naCele(), 0);
    EXPECT_EQ(op.par[1].naCele(), 4);
    EXPECT_EQ(op.par[2].naCele(), int32_t(modra));
    EXPECT_TRUE(op.oblast->rodina()->celySnimek());
    // The bucket shows no progress window.
    EXPECT_TRUE(ui.progressy().empty());
}

TEST(Bucket, TheColourAlreadyThereChangesNothingButIsRecorded)
{
    const Bitmap obraz = zKresby({"..#", ".#.", "#.."});
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    PlechovkaUV(doc, 0, 0, bila);
    // Even though no pixel changes, a second state is added and the document is marked as
    // modified.
    EXPECT_EQ(doc.pocetBMP(), 2);
    EXPECT_EQ(doc.aktivBitmap().OperaceVzniku->typOperace, iPlechovka);
    EXPECT_TRUE(doc.upraveno());
    EXPECT_TRUE(stejneObrazy(obraz, doc.aktivBitmap().bmp));
}

TEST(Bucket, PaintsExactlyTheFourConnectedAreaOfTheStartColour)
{
    // Three colours at random make ragged areas with holes, spurs and diagonal touches.
    const TColor barvy[] = {0x112233, 0x445566, 0x778899};
    for (uint32_t semeno = 1; semeno <= 6; ++semeno) {
        SCOPED_TRACE(semeno);
        // Seeding makes each run repeatable. Odd seeds draw only the first two colours and even
        // seeds draw all three.
        zasejNahodu(semeno);
        Bitmap obraz(23, 17);
        for (int y = 0; y < obraz.vyska(); ++y)
            for (int x = 0; x < obraz.sirka(); ++x)
                obraz.nastavPixel(x, y, barvy[nahodneCeleCislo(semeno % 2 ? 2 : 3)]);
        // The start point is drawn from the same sequence after the pixels, so it also depends on
        // the seed.
        const int sx = nahodneCeleCislo(23), sy = nahodneCeleCislo(17);
        // The expected area comes from the breadth-first search above, independent of the code
        // under test.
        const std::vector<uint8_t> oblast = oblastBarvy(obraz, sx, sy);
        Bitmap cekam = obraz;
        for (int y = 0; y < obraz.vyska(); ++y)
            for (int x = 0; x < obraz.sirka(); ++x)
                if (oblast[size_t(y * obraz.sirka() + x)])
                    cekam.nastavPixel(x, y, modra);
        Bitmap b = obraz;
        // The fill is run on a bare bitmap, without a document or any recorded state.
        vyplnPlechovkou(b, sx, sy, modra);
        EXPECT_TRUE(stejneObrazy(cekam, b));
    }
}

TEST(Bucket, AStartOffThePictureChangesNothing)
{
    // A recorded fill replayed on a smaller picture.
    const Bitmap obraz = zKresby({"..#", ".#."});
    // Each point lies one step beyond a different edge of the 3 x 2 picture.
    for (const TBod p : {TBod{3, 0}, TBod{0, 2}, TBod{-1, 0}, TBod{0, -1}}) {
        Bitmap b = obraz;
        vyplnPlechovkou(b, p.X, p.Y, modra);
        EXPECT_EQ(b, obraz);
    }
}

// ---- flood region

const TVolna* novaOblast(const TFravoImage& doc)
{
    // This is null when the active region is not free-form; the tests check for null before using
    // it.
    return dynamic_cast<const TVolna*>(doc.getAktivniOblast().get());
}

TEST(FloodRegion, AnIsolatedPixelGivesARegionOfOneBoundaryPoint)
{
    test::ScriptedInteraction ui;
    // A single white pixel at (2, 1) is walled in by black on all sides.
    TFravoImage doc(ui, zKresby({"#####", "##.##", "#####"}), QStringLiteral("a.bmp"));
    // The family count is taken before the flood, so the test can check that exactly one family is
    // added.
    const size_t rodin = doc.listRodin().size();
    plechovkovaOblastUV(doc, 2, 1);

    ASSERT_EQ(doc.listRodin().size(), rodin + 1);
    const TFravoOperace& op = *doc.log().getPosledniOperace();
    EXPECT_EQ(op.typOperace, iPlechovkovaOblast);
    // Slot 0 holds a number in 0..999999999, and the new region keeps that number as its obtained
    // index.
    EXPECT_GE(op.par[0].naCele(), 0);
    EXPECT_LE(op.par[0].naCele(), 999999999);
    EXPECT_EQ(op.par[1].naCele(), 2);
    EXPECT_EQ(op.par[2].naCele(), 1);
    EXPECT_TRUE(op.oblast->rodina()->celySnimek());
    // The flood makes a region only; the picture gets no new state.
    EXPECT_EQ(doc.pocetBMP(), 1) << "no new state";

    const TVolna* oblast = novaOblast(doc);
    ASSERT_NE(oblast, nullptr);
    EXPECT_EQ(oblast->getNazev(), QStringLiteral("Oblast-úroveň"));
    EXPECT_EQ(oblast->getObtainedIndex(), op.par[0].naCele());
    EXPECT_EQ(oblast->hranice(), (TSeznamBodu{{2, 1}}));
    EXPECT_EQ(oblast->radky().pocetPixelu(), 1);

    // A single double window is shown. It runs its three steps to its maximum of 3 under the
    // stated titles.
    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_TRUE(okna[0].dvojity);
    EXPECT_EQ(okna[0].faze[0].titulek, QStringLiteral("Plechovková oblast"));
    EXPECT_EQ(okna[0].maximum, 3);
    EXPECT_EQ(okna[0].kroky, 3);
    EXPECT_EQ(okna[0].info, QStringLiteral("Tvorba oblasti"));
}

TEST(FloodRegion, TheBoundaryStartsAtTheLeftmostPixelAndTurnsAsTraced)
{
    test::ScriptedInteraction ui;
    // The black 2 x 2 square covers x 1..2 and y 1..2.
    TFravoImage doc(ui, zKresby({"....", ".##.", ".##.", "...."}), QStringLiteral("a.bmp"));
    plechovkovaOblastUV(doc, 2, 2);
    // From (2, 2) the stack reaches (1, 2) before (1, 1); both are leftmost, the first
    // found is kept.
    ASSERT_NE(novaOblast(doc), nullptr);
    // The trace starts at (1, 2), goes right, then up, then left.
    EXPECT_EQ(novaOblast(doc)->hranice(), (TSeznamBodu{{1, 2}, {2, 2}, {2, 1}, {1, 1}}));
}

// Each entry is a test drawing, a description for the trace, and the pixel to click.
struct Plocha {
    const char* popis;
    QStringList kresba;
    TBod start;
};

TEST(FloodRegion, TheRegionCoversExactlyTheClickedArea)
{
    // The cases cover concave bays, a one-pixel line, a narrow bridge, a hole, the whole picture,
    // and areas touching the edges.
    const Plocha plochy[] = {
        {"ragged shape with concave bays",
         {"..........",
          ".####.##..",
          ".#..#..#..",
          ".#..####..",
          ".##.......",
          "..#####.#.",
          "......###.",
          ".........."},
         {7, 2}},
        {"a line one pixel wide clicked in its middle", {"....", ".#..", ".#..", ".#..", "...."}, {1, 2}},
        {"two blobs joined by a bridge clicked on the left edge",
         {".......", ".##....", ".##....", ".#.....", ".###...", ".####..", "......."},
         {1, 3}},
        {"an area with a hole takes the hole in", {".....", ".###.", ".#o#.", ".###.", "....."}, {3, 3}},
        {"the whole picture", {"###", "###"}, {1, 1}},
        {"touching the picture's edges", {"##..", "#...", "###."}, {0, 2}},
    };
    for (const Plocha& p : plochy) {
        SCOPED_TRACE(p.popis);
        const Bitmap obraz = zKresby(p.kresba);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        plechovkovaOblastUV(doc, p.start.X, p.start.Y);
        const TVolna* oblast = novaOblast(doc);
        ASSERT_NE(oblast, nullptr);
        const std::vector<uint8_t> cekam = oblastBarvy(obraz, p.start.X, p.start.Y);
        // The loop runs from -1 to the size, so the ring just outside the picture is checked to
        // lie outside the region.
        for (int y = -1; y <= obraz.vyska(); ++y)
            for (int x = -1; x <= obraz.sirka(); ++x) {
                // Inside means in the clicked colour's 4-connected area, or a pixel marked 'o'.
                // That mark covers a hole that is enclosed by the area but has another colour.
                const bool uvnitr = x >= 0 && y >= 0 && x < obraz.sirka() && y < obraz.vyska()
                                    && (cekam[size_t(y * obraz.sirka() + x)]
                                        || p.kresba[y][x] == QLatin1Char('o'));
                EXPECT_EQ(oblast->jeBodPrvkemOblasti(x, y), uvnitr) << x << "," << y;
            }
        // The flood only defines a region; the picture itself must stay untouched.
        EXPECT_EQ(doc.aktivBitmap().bmp, obraz) << "nothing is painted";
    }
}

TEST(FloodRegion, AStartOffThePictureIsMovedOntoItsEdge)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, zKresby({"#...", "#...", "####"}), QStringLiteral("a.bmp"));
    // The point (-5, 40) is brought onto the corner (0, 2), which is black. The region is
    // therefore the black L: the left column plus the bottom row.
    plechovkovaOblastUV(doc, -5, 40);
    // Slot 1 stores the asked-for x of -5, not the corrected one.
    EXPECT_EQ(doc.log().getPosledniOperace()->par[1].naCele(), -5) << "the slots keep what was asked";
    const TVolna* oblast = novaOblast(doc);
    ASSERT_NE(oblast, nullptr);
    EXPECT_TRUE(oblast->jeBodPrvkemOblasti(3, 2));
    EXPECT_TRUE(oblast->jeBodPrvkemOblasti(0, 0));
    EXPECT_FALSE(oblast->jeBodPrvkemOblasti(1, 1));
}

TEST(FloodRegion, ACancelAtAnyStageCreatesNoRegion)
{
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, zKresby({"#..", "#.#"}), QStringLiteral("a.bmp"));
        // The scripted window closes at step n, which covers each of the flood's three steps.
        ui.zavriPriKroku(n);
        plechovkovaOblastUV(doc, 1, 0);
        // Only the starting whole-frame family remains, and it is still active.
        EXPECT_EQ(doc.listRodin().size(), 1u);
        EXPECT_TRUE(doc.getAktivniOblast()->rodina()->celySnimek());
        // The operation is logged even though no region results.
        EXPECT_EQ(doc.log().getPosledniOperace()->typOperace, iPlechovkovaOblast) << "the record stays";
        EXPECT_EQ(ui.progressy()[0].kroky, n);
        EXPECT_TRUE(ui.progressy()[0].ukoncen);
    }
}

} // namespace
} // namespace fravo
