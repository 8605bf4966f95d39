// The picture a geometric transform's new state starts as: the old picture at the
// target's size (its pixels where both have them, black in the added area), so that
// whatever the worker does not write, also after a cancel, is what it was before.
#include "document_fixture.h"

#include "operations/geometry/geometry_kernels.h"
#include "operations/geometry/geometry_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace fravo {
namespace {

using test::ocislovanyObrazek;

// bmp at sirka × vyska, kept where both have pixels, black elsewhere.
Bitmap veVelikosti(const Bitmap& bmp, int sirka, int vyska)
{
    // Only the overlapping top-left block is copied: a 9 × 7 source at 5 × 10 fills columns 0–4 of
    // rows 0–6 from bmp, and rows 7–9 keep what the constructor set.
    Bitmap b(sirka, vyska);
    for (int y = 0; y < std::min(vyska, bmp.vyska()); ++y)
        for (int x = 0; x < std::min(sirka, bmp.sirka()); ++x)
            b.nastavPixel(x, y, bmp.pixel(x, y));
    return b;
}

// One geometric operation run through the document, paired with the kernel call that should
// reproduce its new state from the old picture.
struct Pripad {
    const char* nazev;
    bool castObrazu; // in a rectangle of its own family, reaching past the picture
    std::function<void(TFravoImage&)> operace;
    // The worker's kernel from the old picture into the target region.
    std::function<void(const Bitmap&, Bitmap&, const TOblast&, const TFravoOperace&)> jadro;
};

// Each kernel gets the same values as its document operation; the rotation kernels also take
// par[1] and par[2] from the recorded operation, because the document, not the test, sets them.
const Pripad pripady[] = {
    {"whole resize x0.5 sharp", false, [](TFravoImage& d) { roztahnoutUV(d, 0.5, 0.5, false); },
     [](const Bitmap& z, Bitmap& c, const TOblast& o, const TFravoOperace&) {
         detail::roztahnoutPixely(z, c, o, false, 0.5, 0.5, nullptr);
     }},
    {"whole resize x2 smooth", false, [](TFravoImage& d) { roztahnoutUV(d, 2, 2, true); },
     [](const Bitmap& z, Bitmap& c, const TOblast& o, const TFravoOperace&) {
         detail::roztahnoutPixely(z, c, o, true, 2, 2, nullptr);
     }},
    {"whole shift", false, [](TFravoImage& d) { PosunoutUV(d, 3, -2); },
     [](const Bitmap& z, Bitmap& c, const TOblast& o, const TFravoOperace&) {
         detail::posunoutPixely(z, c, o, 3, -2, nullptr);
     }},
    {"whole flip", false, [](TFravoImage& d) { preklopitUV(d, true); },
     [](const Bitmap& z, Bitmap& c, const TOblast& o, const TFravoOperace&) {
         detail::preklopitPixely(z, c, o, true, nullptr);
     }},
    {"whole rotation", false, [](TFravoImage& d) { otocitLibUV(d, 0.3, false); },
     [](const Bitmap& z, Bitmap& c, const TOblast& o, const TFravoOperace& op) {
         detail::otocitLibPixely(z, c, o, false, op.par[1].naRealne(), op.par[2].naRealne(), 0.3, nullptr);
     }},
    {"part shifted past the edge", true, [](TFravoImage& d) { PosunoutUV(d, 5, 4); },
     [](const Bitmap& z, Bitmap& c, const TOblast& o, const TFravoOperace&) {
         detail::posunoutPixely(z, c, o, 5, 4, nullptr);
     }},
    {"part enlarged past the edge", true, [](TFravoImage& d) { roztahnoutUV(d, 2, 1.5, true); },
     [](const Bitmap& z, Bitmap& c, const TOblast& o, const TFravoOperace&) {
         detail::roztahnoutPixely(z, c, o, true, 2, 1.5, nullptr);
     }},
    {"part rotated", true, [](TFravoImage& d) { otocitLibUV(d, 0.7, true); },
     [](const Bitmap& z, Bitmap& c, const TOblast& o, const TFravoOperace& op) {
         detail::otocitLibPixely(z, c, o, true, op.par[1].naRealne(), op.par[2].naRealne(), 0.7, nullptr);
     }},
};

TEST(StatePicture, GeometricStateIsTheOldPictureAtTheTargetSizeWithTheKernelWritten)
{
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        test::ScriptedInteraction ui;
        const Bitmap puvodni = ocislovanyObrazek(9, 7);
        TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
        // The rectangle 2,1–7,5 in family -1; shifting it by (5, 4) or enlarging it makes the
        // target region reach past the 9 × 7 picture.
        if (p.castObrazu)
            doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 1, 7, 5, -1);
        p.operace(doc);
        // Exactly two states: the original and the one the operation produced.
        ASSERT_EQ(doc.pocetBMP(), 2);
        const TFravoOperace& op = *doc.aktivBitmap().OperaceVzniku;
        const TOblast& cil = *op.oblast;
        // A whole-picture transform sizes the new picture exactly to the target's extent; a part
        // never shrinks below the old 9 × 7 and grows only where the region reaches past it, e.g.
        // a region ending at x = 12 gives width 13.
        const int sirka = p.castObrazu ? std::max(9, cil.KoncX() + 1) : cil.KoncX() + 1;
        const int vyska = p.castObrazu ? std::max(7, cil.KoncY() + 1) : cil.KoncY() + 1;
        Bitmap ocekavany = veVelikosti(puvodni, sirka, vyska);
        // Expected picture: the old one at the new size, then the kernel writes the target region
        // over it.
        p.jadro(puvodni, ocekavany, cil, op);
        EXPECT_EQ(doc.aktivBitmap().bmp, ocekavany);
        // State 0 must still hold the untouched original.
        EXPECT_EQ(doc.stav(0).bmp, puvodni);

        // Undo and redo must switch between the two sizes and bring back the same transformed
        // picture.
        doc.zpetUV();
        EXPECT_EQ(doc.zobrazenyObraz().sirka(), puvodni.sirka());
        doc.vpredUV();
        EXPECT_EQ(doc.aktivBitmap().bmp, ocekavany);
    }
}

TEST(StatePicture, CancelledTransformLeavesEveryPixelOldOrNew)
{
    const Bitmap puvodni = ocislovanyObrazek(9, 7);
    // Runs the part shift on a fresh document; a positive zavritPri makes the scripted interaction
    // close at that step, cancelling the worker partway.
    const auto posun = [&](test::ScriptedInteraction& ui, int zavritPri) {
        TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
        doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 1, 7, 5, -1);
        if (zavritPri > 0)
            ui.zavriPriKroku(zavritPri);
        PosunoutUV(doc, 5, 4);
        return doc.aktivBitmap().bmp;
    };
    test::ScriptedInteraction ui1, ui2;
    const Bitmap novy = posun(ui1, 0);
    // Both runs must give pictures of the same size, so only the pixels written before the cancel
    // can differ.
    const Bitmap zruseny = posun(ui2, 9);
    ASSERT_EQ(zruseny.sirka(), novy.sirka());
    ASSERT_EQ(zruseny.vyska(), novy.vyska());
    const Bitmap stary = veVelikosti(puvodni, novy.sirka(), novy.vyska());
    // Counts pixels that only the finished result explains and pixels that only the old picture
    // explains; pixels where both agree count for neither.
    int noveho = 0, stareho = 0;
    for (int y = 0; y < novy.vyska(); ++y)
        for (int x = 0; x < novy.sirka(); ++x) {
            const TColor c = zruseny.pixel(x, y);
            ASSERT_TRUE(c == novy.pixel(x, y) || c == stary.pixel(x, y)) << x << ", " << y;
            noveho += c == novy.pixel(x, y) && c != stary.pixel(x, y);
            stareho += c == stary.pixel(x, y) && c != novy.pixel(x, y);
        }
    // Both counts positive show the cancel left a mix, neither the untouched picture nor the
    // complete one.
    EXPECT_GT(noveho, 0);
    EXPECT_GT(stareho, 0);
}

} // namespace
} // namespace fravo
