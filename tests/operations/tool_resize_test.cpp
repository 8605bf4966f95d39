// The tool-guided resize against the two resizes it mixes: a tool answering 1 gives
// the sharp resize, 0 the smoothed one, and 0.5 the rounded mean of the two, pixel
// for pixel, for enlargements, reductions and regions.
#include "geometry_fixture.h"
#include "tool_fixture.h"

#include "core/colour.h"
#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "operations/geometry/geometry_ops.h"
#include "operations/tool/tool_ops.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <functional>

namespace fravo {
namespace {

using test::ScriptedInteraction;
using test::geometrie::stejne;
using namespace test::nastroje;

// One scenario: the scale factors in x and y, and whether the operation works inside a rectangular
// region rather than on the whole picture.
struct Pripad {
    const char* popis;
    double koefX, koefY;
    bool oblast;
};

// Enlargement, reduction, factors going opposite ways, and a region, so that the mix is checked in
// each resampling direction.
const Pripad pripady[] = {
    {"enlargement", 2, 3, false},
    {"reduction", 0.5, 0.4, false},
    {"uneven factors", 1.7, 0.6, false},
    {"region", 0.7, 2.5, true},
};

// The picture an operation leaves on the test picture (in the region when asked).
Bitmap vysledek(const Pripad& p, const std::function<void(TFravoImage&)>& operace)
{
    // Every call builds a fresh document from the same 13 × 11 numbered picture, so the results
    // compared start from identical input and share no state.
    ScriptedInteraction ui;
    TFravoImage doc(ui, test::geometrie::ocislovany(13, 11), QStringLiteral("a.bmp"));
    // The region is created before the operation runs, so the operation acts only inside it.
    if (p.oblast)
        doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 3, 9, 8, 7);
    operace(doc);
    return doc.aktivBitmap().bmp;
}

TEST(RoztahnoutNastrojove, ToolAnswersOneZeroAndAHalfGiveSharpSmoothedAndTheirMean)
{
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // The two references the tool mixes: the plain resize with smoothing off and with it on.
        const Bitmap ostre = vysledek(p, [&](TFravoImage& d) { roztahnoutUV(d, p.koefX, p.koefY, false); });
        const Bitmap hladce = vysledek(p, [&](TFravoImage& d) { roztahnoutUV(d, p.koefX, p.koefY, true); });
        // Builds a fresh constant tool for each bias and runs the tool-guided resize with it on
        // the same scenario.
        const auto nastrojove = [&](double bias) {
            const auto n = stalyNastroj(bias);
            return vysledek(p, [&](TFravoImage& d) { roztahnoutNastrojoveUV(d, p.koefX, p.koefY, n); });
        };
        EXPECT_TRUE(stejne(nastrojove(1000), ostre));
        EXPECT_TRUE(stejne(nastrojove(-1000), hladce));
        // Copying the sharp result gives the right size; each pixel is then overwritten with the
        // per-channel rounded mean of the sharp and smoothed pixels.
        Bitmap pul = ostre;
        for (int y = 0; y < pul.vyska(); ++y)
            for (int x = 0; x < pul.sirka(); ++x) {
                const TColor s = ostre.pixel(x, y), h = hladce.pixel(x, y);
                // Takes the byte at bit offset posun (0, 8 or 16) from both colours; for example,
                // channel values 200 and 51 give zaokrouhli(125.5).
                const auto kanal = [&](int posun) {
                    return zaokrouhli(0.5 * double((s >> posun) & 0xFF) + 0.5 * double((h >> posun) & 0xFF));
                };
                // The channels are passed in the order of their bit offsets 0, 8 and 16.
                pul.nastavPixel(x, y, slozBarvu(kanal(0), kanal(8), kanal(16)));
            }
        EXPECT_TRUE(stejne(nastrojove(0), pul));
    }
}

TEST(RoztahnoutNastrojove, TheToolDecidesAtTheSharpSourcePixel)
{
    // Enlarging by 2: the target pixels of one bright source pixel keep its colour
    // crisply, all others are smoothed.
    Bitmap zdroj(4, 3);
    // A gradient of 10·x, 20·y, 40, so no two source pixels are alike.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            zdroj.nastavPixel(x, y, slozBarvu(10 * x, 20 * y, 40));
    // Only (1, 1) reaches R + G + B = 765 ≥ 383; every other pixel sums to at most 30 + 40 + 40 =
    // 110, so the centre tool answers 1 only there.
    zdroj.nastavPixel(1, 1, 0xFFFFFF);
    ScriptedInteraction ui;
    TFravoImage ostre(ui, zdroj, QStringLiteral("a.bmp"));
    roztahnoutUV(ostre, 2, 2, false);
    TFravoImage hladce(ui, zdroj, QStringLiteral("a.bmp"));
    roztahnoutUV(hladce, 2, 2, true);
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    const auto n = stredovyNastroj();
    roztahnoutNastrojoveUV(doc, 2, 2, n);

    // The log must record the operation type, the very tool pointer that was passed, and both
    // factors.
    const TFravoOperace& op = *doc.log().getPosledniOperace();
    EXPECT_EQ(op.typOperace, iRoztahnoutNastrojove);
    EXPECT_EQ(op.nastroj, n);
    EXPECT_EQ(op.par[0].naRealne(), 2);
    EXPECT_EQ(op.par[1].naRealne(), 2);
    const Bitmap& b = doc.aktivBitmap().bmp;
    // The sizes are asserted first, so the pixel loop below never indexes past the reference
    // pictures.
    ASSERT_EQ(b.sirka(), ostre.aktivBitmap().bmp.sirka());
    ASSERT_EQ(b.vyska(), ostre.aktivBitmap().bmp.vyska());
    for (int y = 0; y < b.vyska(); ++y)
        for (int x = 0; x < b.sirka(); ++x) {
            // With factor 2, target (x, y) comes from source (x / 2, y / 2), so only the 2 × 2
            // block with x and y in {2, 3} lies over the bright pixel.
            const bool jasny = x / 2 == 1 && y / 2 == 1;
            EXPECT_EQ(b.pixel(x, y), (jasny ? ostre : hladce).aktivBitmap().bmp.pixel(x, y))
                << x << ", " << y;
        }
}

} // namespace
} // namespace fravo
