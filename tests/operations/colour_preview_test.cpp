// The picture and mask the RGB dialog previews: the active region cut out.
#include "operations/colour/region_preview.h"

#include "colour_test_support.h"
#include "document/fravo_image.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

// The preview must be the region's bounding box, with the mask white except black at region
// points, and the picture taking the document's colour only at region points that lie inside the
// picture; one ellipse lies inside, the other reaches past the right and top edges.
TEST(NahledAktivniOblasti, CutsTheRegionsBoxWithItsPointsBlackInTheMask)
{
    const Bitmap obraz = test::pestryObrazek(6, 5);
    struct Pripad {
        const char* popis;
        double sx, sy, a, b;
    };
    const Pripad pripady[] = {
        {"inside the picture", 2.5, 2.0, 2.2, 1.6},
        {"reaching beyond the right edge and above the top", 5.0, 0.5, 2.4, 1.9},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        doc.vytvorElyptickouOblast(QStringLiteral("Bublina"), p.sx, p.sy, -1, p.a, p.b);
        const auto oblast = doc.getAktivniOblast();

        const NahledOblasti n = nahledAktivniOblasti(doc);

        Bitmap bmp(oblast->sirka(), oblast->vyska());
        Bitmap maska(oblast->sirka(), oblast->vyska(), 0xFFFFFF);
        for (int y = 0; y < bmp.vyska(); ++y)
            for (int x = 0; x < bmp.sirka(); ++x) {
                const int X = x + oblast->PocX();
                const int Y = y + oblast->PocY();
                // Box points outside the region keep black in the picture and white in the mask.
                if (!oblast->jeBodPrvkemOblasti(X, Y))
                    continue;
                maska.nastavPixel(x, y, 0);
                // Region points outside the picture stay black in the preview picture but are
                // still black in the mask.
                if (X >= 0 && Y >= 0 && X < obraz.sirka() && Y < obraz.vyska())
                    bmp.nastavPixel(x, y, obraz.pixel(X, Y));
            }
        EXPECT_TRUE(test::stejneObrazy(bmp, n.bmp));
        EXPECT_TRUE(test::stejneObrazy(maska, n.maska));
    }
}

// With no region made, the preview is the unchanged picture and the mask is black everywhere.
TEST(NahledAktivniOblasti, TheWholePictureIsItsOwnPreview)
{
    test::ScriptedInteraction ui;
    const Bitmap obraz = test::pestryObrazek(4, 3);
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    const NahledOblasti n = nahledAktivniOblasti(doc);
    EXPECT_EQ(n.bmp, obraz);
    EXPECT_EQ(n.maska, Bitmap(4, 3));
}

} // namespace
} // namespace fravo
