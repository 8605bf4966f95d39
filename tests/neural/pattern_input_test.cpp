/*
 * Tests inputs read from a pixel's neighbourhood. It also tests building a perceptron tool from
 * clicked patterns. Clicks add true patterns, then false ones, each marked on the displayed
 * picture, and the instruction changes once enough true patterns are in. The last pattern trains
 * the network and moves the tool into the list. Taking a pattern back undoes both the count and
 * the marking.
 */
#include "core/colour.h"
#include "document/fravo_image.h"
#include "neural/neighbourhood_inputs.h"
#include "neural/pattern_input.h"
#include "neural/tool_list.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <vector>

namespace fravo {
namespace {

// The two marking colours. In the tests below, true patterns are marked with peroL and false ones
// with peroP.
constexpr TColor peroL = 0x0000FF;
constexpr TColor peroP = 0xFF0000;

TEST(NeighbourhoodInputs, ReadColumnByColumnWithBlackOutside)
{
    // Pixel (x, y) has R = 10·x + y, G = 100 + x, B = 200 + y.
    Bitmap bmp(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            bmp.nastavPixel(x, y, TColor(10 * x + y) | TColor(100 + x) << 8 | TColor(200 + y) << 16);

    // Radius 1 gives a 3 × 3 window of 3 channels each, so 27 values. Each pixel contributes R, G
    // and B scaled by 1/255, and the window is read column by column.
    std::vector<double> rgb(size_t(delkaVstupuOkoli(1, TVPNRGB)));
    naplnVstupyOkoli(bmp, 0, 1, 1, TVPNRGB, rgb);
    ASSERT_EQ(rgb.size(), 27u);
    // Column x = −1 lies outside: nine zeros; then (0, 0), (0, 1), (0, 2), then x = 1.
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(rgb[i], 0) << i;
    EXPECT_EQ(rgb[9], 0.0 / 255);
    EXPECT_EQ(rgb[10], 100.0 / 255);
    EXPECT_EQ(rgb[11], 200.0 / 255);
    // Index 12 is the R value of (0, 1), the second pixel of column x = 0. Index 18 starts column
    // x = 1, and index 26 is the B value of (1, 2).
    EXPECT_EQ(rgb[12], 1.0 / 255);
    EXPECT_EQ(rgb[18], 10.0 / 255);
    EXPECT_EQ(rgb[26], 202.0 / 255);

    std::vector<double> jas(9);
    // Intensity is (R + G + B)/765, one value per pixel, in a window centred on (2, 2). So jas[0]
    // is pixel (1, 1), and jas[2] and jas[6] fall outside the 3 × 3 picture.
    naplnVstupyOkoli(bmp, 2, 2, 1, TVPNLightIntensity, jas);
    EXPECT_EQ(jas[0], double(11 + 101 + 201) / 765);
    EXPECT_EQ(jas[2], 0);                            // (1, 3)
    EXPECT_EQ(jas[4], double(22 + 102 + 202) / 765); // the centre
    EXPECT_EQ(jas[6], 0);                            // (3, 1)

    // The radius is recovered from the input length. 9 = 3²·1 gives radius 1, 75 = 5²·3 gives 2,
    // and 147 = 7²·3 gives 3. A length of 3 with intensity gives 0.
    EXPECT_EQ(polomerOkoli(9, TVPNLightIntensity), 1);
    EXPECT_EQ(polomerOkoli(75, TVPNRGB), 2);
    EXPECT_EQ(polomerOkoli(147, TVPNRGB), 3);
    EXPECT_EQ(polomerOkoli(3, TVPNLightIntensity), 0);
}

// Bright 3 × 3 dots on a dark background, every 8 pixels.
Bitmap tecky()
{
    // Dots are centred at 4, 12, …, 44 on both axes, which makes 36 dots, each 3 pixels wide.
    Bitmap bmp(48, 48, 0x141414);
    for (int cy = 4; cy < 48; cy += 8)
        for (int cx = 4; cx < 48; cx += 8)
            for (int y = cy - 1; y <= cy + 1; ++y)
                for (int x = cx - 1; x <= cx + 1; ++x)
                    bmp.nastavPixel(x, y, 0xE6E6E6);
    return bmp;
}

// Each test gets a scripted UI, a document opened on the dot picture, and an empty tool list.
struct Zadani : ::testing::Test {
    test::ScriptedInteraction ui;
    TFravoImage doc{ui, tecky(), QStringLiteral("tecky.bmp")};
    SeznamNastroju nastroje;

    TFravoPerceptronova* zacni(int32_t vzoru = 10)
    {
        // The 9 inputs match a radius-1 intensity window. The 10000 matches the progress steps
        // expected after training. The test below shows that vzoru = 10 patterns split into 5 true
        // and 5 false.
        return nastroje.zacniVyrobu(std::make_unique<TFravoPerceptronova>(
            9, TSeznamInt{4}, 1, 1, vzoru, 10000, TVPNLightIntensity, QStringLiteral("1-tecky"), 2024u));
    }
};

TEST_F(Zadani, TrueThenFalsePatternsTrainAToolThatFindsTheDots)
{
    const TBod pravdive[] = {{4, 4}, {12, 20}, {28, 12}, {36, 36}, {20, 44}};
    const TBod nepravdive[] = {{0, 0}, {8, 16}, {24, 2}, {40, 30}, {16, 40}};
    TFravoPerceptronova* vyrabeny = zacni();

    for (int i = 0; i < 5; ++i) {
        const auto v = pridejVzor(doc, nastroje, peroL, peroP, pravdive[i].X, pravdive[i].Y);
        // Only the fifth true pattern returns an instruction, and it asks for false patterns next.
        EXPECT_EQ(v.instrukce, i == 4 ? std::optional(instrukceNepravdiveVzory()) : std::nullopt) << i;
        EXPECT_FALSE(v.nauceno);
    }
    EXPECT_EQ(vyrabeny->countTruePattern(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(pridejVzor(doc, nastroje, peroL, peroP, nepravdive[i].X, nepravdive[i].Y).nauceno);
    EXPECT_EQ(vyrabeny->countFalsePattern(), 4);
    // The tool is not added to the list while it is still being made.
    EXPECT_EQ(nastroje.pocet(), 0);

    // The tenth pattern starts training. The finished tool leaves production, becomes the only and
    // active tool in the list, and one progress window of 10000 steps is shown.
    const auto posledni = pridejVzor(doc, nastroje, peroL, peroP, nepravdive[4].X, nepravdive[4].Y);
    EXPECT_TRUE(posledni.nauceno);
    EXPECT_EQ(nastroje.vyrabenyNastroj(), nullptr);
    ASSERT_EQ(nastroje.pocet(), 1);
    const TFravoPerceptronova* nastroj = nastroje.aktivNastroj();
    ASSERT_EQ(nastroj, nastroje.nastroje()[0].get());
    EXPECT_TRUE(nastroj->sitJeNaucena());
    ASSERT_EQ(ui.progressy().size(), 1u);
    EXPECT_EQ(ui.progressy()[0].kroky, 10000);

    // Dots and background it has never seen.
    TPerceptronova::Pamet pamet;
    nastroj->pripravPamet(pamet);
    std::vector<double> vstupy(9);
    const TBod dalsiTecky[] = {{44, 4}, {12, 36}, {28, 28}, {44, 44}};
    // These background points lie midway between dot centres or on the picture edge, away from any
    // dot.
    const TBod dalsiPozadi[] = {{32, 32}, {0, 24}, {47, 10}, {8, 8}};
    for (const TBod& b : dalsiTecky) {
        naplnVstupyOkoli(doc.aktivBitmap().bmp, b.X, b.Y, 1, TVPNLightIntensity, vstupy);
        // An output above 0.5 counts as a dot.
        EXPECT_GT(nastroj->vyhodnot1(vstupy, pamet), 0.5) << b.X << "," << b.Y;
    }
    for (const TBod& b : dalsiPozadi) {
        naplnVstupyOkoli(doc.aktivBitmap().bmp, b.X, b.Y, 1, TVPNLightIntensity, vstupy);
        EXPECT_LT(nastroj->vyhodnot1(vstupy, pamet), 0.5) << b.X << "," << b.Y;
    }
}

TEST_F(Zadani, TakingBackTheFifthPatternAsksForTruePatternsAgain)
{
    TFravoPerceptronova* vyrabeny = zacni();
    EXPECT_EQ(odeberPosledniVzor(doc, nastroje).instrukce, std::nullopt); // nothing to take back

    for (int i = 0; i < 5; ++i)
        pridejVzor(doc, nastroje, peroL, peroP, 4 + 8 * i, 4);
    // Removing the fifth true pattern leaves four, below the threshold, so the instruction asks
    // for true patterns again.
    const auto zpet = odeberPosledniVzor(doc, nastroje);
    EXPECT_EQ(zpet.instrukce, std::optional(instrukcePravdiveVzory()));
    EXPECT_EQ(vyrabeny->countTruePattern(), 4);

    // The fifth goes in again as a true one; the sixth is false, and taking it back
    // leaves the instruction alone.
    EXPECT_EQ(pridejVzor(doc, nastroje, peroL, peroP, 36, 4).instrukce, std::optional(instrukceNepravdiveVzory()));
    pridejVzor(doc, nastroje, peroL, peroP, 0, 0);
    EXPECT_EQ(vyrabeny->countFalsePattern(), 1);
    // Removing a false pattern does not cross the true-pattern threshold, so no instruction is
    // returned.
    EXPECT_EQ(odeberPosledniVzor(doc, nastroje).instrukce, std::nullopt);
    EXPECT_EQ(vyrabeny->countFalsePattern(), 0);
    EXPECT_EQ(vyrabeny->countTruePattern(), 5);
}

TEST_F(Zadani, MarksTheWindowAndTakingItBackRestoresThePicture)
{
    zacni();
    const Bitmap stav = doc.aktivBitmap().bmp;
    // A window half outside the picture: only its inside pixels are marked.
    pridejVzor(doc, nastroje, peroL, peroP, 0, 47);
    const Bitmap& obraz = doc.zobrazenyObraz();
    EXPECT_EQ(obraz.pixel(0, 47), peroL);
    EXPECT_EQ(obraz.pixel(1, 46), peroL);
    EXPECT_EQ(obraz.pixel(2, 45), stav.pixel(2, 45));
    for (int i = 1; i < 5; ++i)
        pridejVzor(doc, nastroje, peroL, peroP, 4 + 8 * i, 4);
    pridejVzor(doc, nastroje, peroL, peroP, 20, 20);
    // The sixth pattern is false, so its window is marked with peroP.
    EXPECT_EQ(doc.zobrazenyObraz().pixel(21, 19), peroP);

    // The two undos remove the (20, 20) window and then the (36, 4) window. The first window, at
    // (0, 47), stays marked.
    odeberPosledniVzor(doc, nastroje);
    odeberPosledniVzor(doc, nastroje);
    EXPECT_EQ(doc.zobrazenyObraz().pixel(21, 19), stav.pixel(21, 19));
    EXPECT_EQ(doc.zobrazenyObraz().pixel(35, 3), stav.pixel(35, 3));
    EXPECT_EQ(doc.zobrazenyObraz().pixel(1, 46), peroL);
}

TEST_F(Zadani, WithoutAToolBeingMadeClicksDoNothing)
{
    // Nothing is being made yet, so the click changes nothing and returns no instruction.
    const auto v = pridejVzor(doc, nastroje, peroL, peroP, 3, 3);
    EXPECT_FALSE(v.nauceno);
    EXPECT_EQ(v.instrukce, std::nullopt);
    zacni();
    pridejVzor(doc, nastroje, peroL, peroP, 3, 3);
    // Cancelling succeeds once and then reports false. No tool is added.
    EXPECT_TRUE(nastroje.zrusVyrobu());
    EXPECT_FALSE(nastroje.zrusVyrobu());
    EXPECT_EQ(nastroje.pocet(), 0);
}

} // namespace
} // namespace fravo
