// Merging two pictures: the size and placement for each sign of the offset, the
// weighted sum with its limit and its rounding, the masks, the preview, and offsets
// that would make a picture too large to hold.
#include "colour_test_support.h"
#include "core/errors.h"
#include "core/rounding.h"
#include "document/fravo_image.h"
#include "operations/merge/merge.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <limits>

namespace fravo {
namespace {

using test::rgb;

Bitmap cela(int w, int h)
{
    return Bitmap(w, h, 0); // a mask that takes every pixel
}

// The weighted channel as the merge defines it: halves go up.
int vahou(int c1, int z1, int c2, int z2)
{
    return std::min(255, zaokrouhli(double(c1 * z1) / 100 + double(c2 * z2) / 100));
}

TEST(Merge, EachOffsetSignPlacesBothSourcesInTheirBoundingBox)
{
    const TColor a = rgb(101, 40, 7);
    const TColor b = rgb(21, 200, 90);
    const Bitmap bmp1(10, 10, a);
    const Bitmap bmp2(10, 10, b);
    const TColor oba = rgb(vahou(101, 50, 21, 50), vahou(40, 50, 200, 50), vahou(7, 50, 90, 50));
    const TColor jen1 = rgb(vahou(101, 50, 0, 0), 20, vahou(7, 50, 0, 0));
    const TColor jen2 = rgb(vahou(21, 50, 0, 0), 100, 45);
    ASSERT_EQ(oba, rgb(61, 120, 49)); // 48.5 goes up

    const struct {
        int dx, dy, sirka, vyska;
        // Which source lies in column x: 1, 2 or 3 for both.
        int (*sloupec)(int x);
    } pripady[] = {
        {0, 0, 10, 10, [](int) { return 3; }},
        {5, 0, 15, 10, [](int x) { return x < 5 ? 1 : x < 10 ? 3 : 2; }},
        {-5, 0, 15, 10, [](int x) { return x < 5 ? 2 : x < 10 ? 3 : 1; }},
        {1, 0, 11, 10, [](int x) { return x < 1 ? 1 : x < 10 ? 3 : 2; }},
        {12, 0, 22, 10, [](int x) { return x < 10 ? 1 : x < 12 ? 0 : 2; }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << "dx " << p.dx);
        Bitmap v;
        sloucitBitmapy({p.dx, p.dy, 50, 50}, bmp1, cela(10, 10), bmp2, cela(10, 10), v);
        ASSERT_EQ(v.sirka(), p.sirka);
        ASSERT_EQ(v.vyska(), p.vyska);
        for (int x = 0; x < p.sirka; ++x) {
            const int kdo = p.sloupec(x);
            const TColor c = kdo == 3 ? oba : kdo == 1 ? jen1 : kdo == 2 ? jen2 : 0;
            EXPECT_EQ(v.pixel(x, 0), c) << "column " << x;
            EXPECT_EQ(v.pixel(x, 9), c) << "column " << x;
        }
    }

    // The rows follow the same rule: source 2 above source 1 for a negative dy.
    Bitmap v;
    sloucitBitmapy({0, -4, 50, 50}, Bitmap(3, 5, a), cela(3, 5), Bitmap(3, 2, b), cela(3, 2), v);
    ASSERT_EQ(v.vyska(), 9);
    EXPECT_EQ(v.pixel(1, 0), jen2);
    EXPECT_EQ(v.pixel(1, 1), jen2);
    EXPECT_EQ(v.pixel(1, 2), 0u);
    EXPECT_EQ(v.pixel(1, 4), jen1);
    EXPECT_EQ(v.pixel(1, 8), jen1);
}

TEST(Merge, FullWeightsOnWhiteStopAtWhiteAndMasksLeaveTheBoxCornersOut)
{
    Bitmap v;
    sloucitBitmapy({0, 0, 100, 100}, Bitmap(4, 4, 0xFFFFFF), cela(4, 4), Bitmap(4, 4, 0xFFFFFF), cela(4, 4), v);
    EXPECT_EQ(v, Bitmap(4, 4, 0xFFFFFF));

    // Source 1 is a diagonal: off it, only source 2 counts (at its own weight).
    Bitmap maska(4, 4, 0xFFFFFF);
    for (int i = 0; i < 4; ++i)
        maska.nastavPixel(i, i, 0);
    sloucitBitmapy({0, 0, 30, 70}, Bitmap(4, 4, rgb(200, 200, 200)), maska, Bitmap(4, 4, rgb(10, 20, 30)),
                   cela(4, 4), v);
    EXPECT_EQ(v.pixel(2, 2), rgb(67, 74, 81));
    EXPECT_EQ(v.pixel(3, 0), rgb(7, 14, 21));

    // Negative weights give black, never a wrapped channel.
    sloucitBitmapy({0, 0, -50, 10}, Bitmap(2, 2, 0xFFFFFF), cela(2, 2), Bitmap(2, 2, 0), cela(2, 2), v);
    EXPECT_EQ(v, Bitmap(2, 2, 0));
}

TEST(Merge, OffsetsThatWouldMakeTooLargeAPictureAreRefusedBeforeAnyPixel)
{
    const Bitmap male(3, 3, 0x808080);
    const int32_t krajni[] = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 1 << 28};
    for (const int32_t d : krajni) {
        SCOPED_TRACE(d);
        Bitmap v;
        EXPECT_THROW(sloucitBitmapy({d, 0, 50, 50}, male, cela(3, 3), male, cela(3, 3), v), ChybaVelikosti);
        EXPECT_THROW(sloucitBitmapy({0, d, 50, 50}, male, cela(3, 3), male, cela(3, 3), v), ChybaVelikosti);
        EXPECT_THROW(nahledSlouceni({d, d, 50, 50}, male, cela(3, 3), male, cela(3, 3)), ChybaVelikosti);
    }
    // A long thin result within the limit is fine.
    const VelikostSlouceni v = velikostSlouceni({(1 << 20) - 3, 0, 50, 50}, male, male);
    EXPECT_EQ(v.sirka, 1 << 20);
    EXPECT_EQ(v.vyska, 3);
}

TEST(Merge, ThePreviewScalesTheMergeIntoItsTopLeftCorner)
{
    const Bitmap bmp1 = test::pestryObrazek(50, 20, 1);
    const Bitmap bmp2 = test::pestryObrazek(30, 40, 2);
    const ParametrySlouceni p{20, 10, 50, 50};
    Bitmap v;
    sloucitBitmapy(p, bmp1, cela(50, 20), bmp2, cela(30, 40), v);
    ASSERT_EQ(v.sirka(), 50);
    ASSERT_EQ(v.vyska(), 50);

    // At scale 2 every preview pixel is a merge pixel, except where a channel sum
    // is an exact half: those round to even in the preview.
    const Bitmap n = nahledSlouceni(p, bmp1, cela(50, 20), bmp2, cela(30, 40));
    ASSERT_EQ(n.sirka(), 100);
    int pulky = 0;
    for (int i = 0; i < 100; ++i)
        for (int d = 0; d < 100; ++d) {
            const int x = zaokrouhli(d / 2.0), y = zaokrouhli(i / 2.0);
            if (x >= 50 || y >= 50) {
                EXPECT_EQ(n.pixel(d, i), 0u);
                continue;
            }
            const TColor c = v.pixel(x, y);
            const TColor m = n.pixel(d, i);
            for (int k = 0; k < 24; k += 8) {
                const int rozdil = int((c >> k) & 0xFF) - int((m >> k) & 0xFF);
                EXPECT_TRUE(rozdil == 0 || rozdil == 1) << d << "," << i;
                pulky += rozdil;
            }
        }
    EXPECT_GT(pulky, 0);

    // Before any source is chosen the preview is black.
    EXPECT_EQ(nahledSlouceni({}, Bitmap(), Bitmap(), Bitmap(), Bitmap()), Bitmap(100, 100));
}

TEST(Merge, TheCutOutComesFromTheCurrentStateWithTheRegionMask)
{
    test::ScriptedInteraction ui;
    const Bitmap puvodni = test::pestryObrazek(12, 10, 7);
    TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
    const TOblast& o = *doc.vytvorElyptickouOblast(QStringLiteral("E"), 6, 5, 2, 4, 3);
    const VyrezOblasti v = vyrezOblasti(doc.aktivBitmap().bmp, o);
    ASSERT_EQ(v.bmp.sirka(), o.sirka());
    ASSERT_EQ(v.bmp.vyska(), o.vyska());
    for (int y = 0; y < o.vyska(); ++y)
        for (int x = 0; x < o.sirka(); ++x) {
            const bool uvnitr = o.jeBodPrvkemOblasti(x + o.PocX(), y + o.PocY());
            EXPECT_EQ(v.maska.pixel(x, y), uvnitr ? 0u : 0xFFFFFFu);
            if (uvnitr) {
                EXPECT_EQ(v.bmp.pixel(x, y), puvodni.pixel(x + o.PocX(), y + o.PocY()));
            }
        }
}

} // namespace
} // namespace fravo
