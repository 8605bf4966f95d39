/*
 * Exercises preklopitUV on small fixture pictures: whole-image flips about either axis, a
 * rectangular region flipped inside its box and then restored by a second flip, and a progress
 * window closed part way. Each case builds a fresh document, runs the flip and compares the active
 * picture with one built by hand. The first test also checks the record and the progress window.
 */
#include "geometry_fixture.h"

#include "operations/geometry/geometry_ops.h"
#include "regions/region.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

using test::ScriptedInteraction;
using test::geometrie::obrazek;
using test::geometrie::ocislovany;
using test::geometrie::stejne;

// Distinct greys, so a misplaced pixel shows in the hex dump of a failed comparison.
constexpr TColor a = 0x010101, b = 0x020202, c = 0x030303, d = 0x040404, e = 0x050505, f = 0x060606;

TEST(Preklopit, WholeImageFlipsAboutItsMiddle)
{
    struct Case {
        const char* popis;
        bool vodorovnaOsa;
        Bitmap ocekavany;
    };
    const Case cases[] = {
        {"horizontal axis: top becomes bottom", true, obrazek({{d, e, f}, {a, b, c}})},
        {"vertical axis: left becomes right", false, obrazek({{c, b, a}, {f, e, d}})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.popis);
        ScriptedInteraction ui;
        TFravoImage doc(ui, obrazek({{a, b, c}, {d, e, f}}), QStringLiteral("a.bmp"));
        preklopitUV(doc, k.vodorovnaOsa);
        EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, k.ocekavany));
        const TFravoOperace& op = *doc.log().getPosledniOperace();
        EXPECT_EQ(op.typOperace, iPreklopit);
        EXPECT_EQ(op.par[0], Parametr(k.vodorovnaOsa));
        const auto okna = ui.progressy();
        ASSERT_EQ(okna.size(), 1u);
        EXPECT_EQ(okna[0].faze.at(0).titulek, QStringLiteral("Překlápění"));
        // Six steps for 3 × 2 pixels, one per target pixel.
        EXPECT_EQ(okna[0].kroky, 6);
    }
}

TEST(Preklopit, RegionFlipsWithinItsBoxAndTwiceRestores)
{
    for (const bool vodorovnaOsa : {true, false}) {
        SCOPED_TRACE(vodorovnaOsa ? "horizontal axis" : "vertical axis");
        ScriptedInteraction ui;
        const Bitmap zdroj = ocislovany(6, 5);
        TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
        doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 1, 1, 4, 2, -1);
        preklopitUV(doc, vodorovnaOsa);

        Bitmap ocekavany = zdroj;
        // In the box 1..4 × 1..2, row y takes row 3 − y and column x takes column 5 − x, so (1, 1)
        // gets (1, 2) or (4, 1).
        for (int y = 1; y <= 2; ++y)
            for (int x = 1; x <= 4; ++x)
                ocekavany.nastavPixel(x, y, vodorovnaOsa ? zdroj.pixel(x, 3 - y) : zdroj.pixel(5 - x, y));
        EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, ocekavany));

        preklopitUV(doc, vodorovnaOsa);
        EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, zdroj));
        // The original state plus one per flip.
        EXPECT_EQ(doc.pocetBMP(), 3);
    }
}

TEST(Preklopit, LeftToRightMirrorIgnoresTheCancelAndShowsDots)
{
    ScriptedInteraction ui;
    // The mirror ignores this close: the picture is fully mirrored, yet the window is marked
    // closed and ended.
    ui.zavriPriKroku(2);
    TFravoImage doc(ui, obrazek({{a, b, c}, {d, e, f}}), QStringLiteral("a.bmp"));
    preklopitUV(doc, false);
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, obrazek({{c, b, a}, {f, e, d}})));
    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_TRUE(okna[0].zavren);
    EXPECT_TRUE(okna[0].ukoncen);
    EXPECT_EQ(okna[0].info, QStringLiteral("..."));
}

TEST(Preklopit, TopToBottomFlipStopsOnACancel)
{
    ScriptedInteraction ui;
    ui.zavriPriKroku(2);
    TFravoImage doc(ui, obrazek({{a, b, c}, {d, e, f}}), QStringLiteral("a.bmp"));
    preklopitUV(doc, true);
    // Here the close at step 2 stops the flip after two pixels: the top row's first two take d and
    // e, and the rest is untouched.
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, obrazek({{d, e, c}, {d, e, f}})));
    EXPECT_EQ(ui.progressy().at(0).kroky, 2);
}

} // namespace
} // namespace fravo
