/*
 * Tests PosunoutUV on a TFravoImage driven by a ScriptedInteraction, with the fixture's helpers
 * building pictures and comparing bitmaps. A rectangle region copies its pixels to the shifted
 * place and leaves the source pixels as they were. The whole image moves on a canvas that grows or
 * shrinks. A cancel stops partway through, and shifts no picture could hold throw ChybaVelikosti.
 * Each case builds its own ui and document, so the progress windows counted belong to that one
 * run.
 */
#include "geometry_fixture.h"

#include "core/errors.h"
#include "operations/geometry/geometry_ops.h"
#include "regions/region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fravo {
namespace {

using test::ScriptedInteraction;
using test::geometrie::kopirujBlok;
using test::geometrie::obrazek;
using test::geometrie::ocekavejBezeStopy;
using test::geometrie::ocislovany;
using test::geometrie::stejne;

// Six distinct greys, one per pixel of the 3×2 picture, so each pixel can be followed to where the
// shift puts it.
constexpr TColor a = 0x010101, b = 0x020202, c = 0x030303, d = 0x040404, e = 0x050505, f = 0x060606;

TEST(Posunout, RectangleRegionCopiesItsContentAndLeavesTheOldInPlace)
{
    ScriptedInteraction ui;
    const Bitmap zdroj = ocislovany(20, 5);
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 1, 4, 3, -1);
    PosunoutUV(doc, 10, 0);

    Bitmap ocekavany = zdroj;
    // The expected picture is the source with the block copied 10 columns to the right; nothing
    // clears the block's old place.
    kopirujBlok(zdroj, ocekavany, 2, 1, 4, 3, 10, 0);
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, ocekavany));

    const TFravoOperace& op = *doc.log().getPosledniOperace();
    EXPECT_EQ(op.typOperace, iPosunout);
    EXPECT_EQ(op.par[0], Parametr(int32_t(10)));
    EXPECT_EQ(op.par[1], Parametr(int32_t(0)));
    // The region moves with its content: its left edge goes from 2 to 2 + 10 = 12.
    EXPECT_EQ(doc.getAktivniOblast()->PocX(), 12);
    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_EQ(okna[0].faze.at(0).titulek, QStringLiteral("Posunutí"));
    // One step per region point, and the 3 × 3 block from (2, 1) to (4, 3) gives 9.
    EXPECT_EQ(okna[0].kroky, 9);
}

TEST(Posunout, WholeImageMovesOnItsGrownOrShrunkCanvas)
{
    struct Case {
        std::string popis;
        int32_t posunX, posunY;
        Bitmap ocekavany;
    };
    // For (2, 1) the 3×2 picture becomes 5×3: row a b c lands in row 1 from column 2, and row d e
    // f lands in row 2 from column 2.
    const std::vector<Case> cases = {
        // The picture grows to hold the moved box; the uncovered corner keeps the old
        // pixels and the added area is black.
        {"right and down", 2, 1, obrazek({{a, b, c, 0, 0}, {d, e, a, b, c}, {0, 0, d, e, f}})},
        {"left: the part moved off the picture is gone", -1, 0, obrazek({{b, c}, {e, f}})},
        {"up", 0, -1, obrazek({{d, e, f}})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.popis);
        ScriptedInteraction ui;
        TFravoImage doc(ui, obrazek({{a, b, c}, {d, e, f}}), QStringLiteral("a.bmp"));
        PosunoutUV(doc, k.posunX, k.posunY);
        EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, k.ocekavany));
        const auto okna = ui.progressy();
        ASSERT_EQ(okna.size(), 1u);
        // Six is the point count of the 3×2 picture, whatever the shift.
        EXPECT_EQ(okna[0].kroky, 6) << "points off the picture count as steps too";
    }
}

TEST(Posunout, CancelStopsAtThePointWhoseStepCancels)
{
    ScriptedInteraction ui;
    // The region has six points taken row by row, and step 4 is the point (0, 1). The expected
    // picture therefore has three points of row 0 and that one point of row 1 copied.
    ui.zavriPriKroku(4);
    const Bitmap zdroj = ocislovany(8, 4);
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 0, 0, 2, 1, -1);
    PosunoutUV(doc, 4, 2);
    Bitmap ocekavany = zdroj;
    kopirujBlok(zdroj, ocekavany, 0, 0, 2, 0, 4, 2);
    kopirujBlok(zdroj, ocekavany, 0, 1, 0, 1, 4, 2);
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, ocekavany));
    // Even a cancelled shift leaves a second bitmap in the document.
    EXPECT_EQ(doc.pocetBMP(), 2);
}

TEST(Posunout, ShiftsThatNoPictureCouldHoldAreRefusedBeforeAnythingIsRecorded)
{
    struct Case {
        const char* popis;
        bool oblast; // a small region instead of the whole image
        int32_t posunX, posunY;
    };
    const Case cases[] = {
        {"a small region moved so far that the grown picture is too large", true, 20000, 20000},
        {"a region moved beyond the coordinate range", true, 2000000000, 0},
        {"the whole image moved off its own canvas", false, -3, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.popis);
        ScriptedInteraction ui;
        const Bitmap zdroj = ocislovany(3, 2);
        TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
        if (k.oblast)
            doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 0, 0, 1, 1, -1);
        // After the throw, the document and ui are compared with the untouched source picture.
        EXPECT_THROW(PosunoutUV(doc, k.posunX, k.posunY), ChybaVelikosti);
        ocekavejBezeStopy(doc, ui, zdroj);
    }
}

} // namespace
} // namespace fravo
