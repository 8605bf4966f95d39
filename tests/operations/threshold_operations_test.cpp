// Thresholds and equalisation on documents: whole small pictures compared with what
// the classes, the hysteresis flood and the equalised sums must give.
#include "operations/threshold/threshold_ops.h"

#include "colour_test_support.h"
#include "core/errors.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fravo {
namespace {

using test::rgb;
using test::stejneObrazy;

// Builds a bitmap one pixel high with the colours in the given order. It gives both the input rows
// and the expected rows.
Bitmap radekBarev(const std::vector<TColor>& barvy)
{
    Bitmap b(int(barvy.size()), 1);
    for (size_t i = 0; i < barvy.size(); ++i)
        b.nastavPixel(int(i), 0, barvy[i]);
    return b;
}

// The three channels are equal, so the grey level Round((R + G + B) / 3) of this colour is v
// itself.
TColor seda(int v)
{
    return rgb(v, v, v);
}

// Each case thresholds only the first pixel of a two-pixel row through a one-point region, so the
// black second pixel must stay as it was. The grey level is rounded from the channel sum, and a
// grey equal to a threshold stays in the class below it. A negative or too-large level is written
// by its low byte: 300 − 256 = 44, and −1 gives 255. With the duplicate thresholds 100;100 the
// middle class is empty: 100 gets the first level 1, and 101 gets the last level 3.
TEST(Prahovat, APixelEqualToAThresholdFallsIntoTheLowerClass)
{
    struct Pripad {
        const char* par;
        TColor vstup;
        int vystup;
    };
    const Pripad pripady[] = {
        {"127;0;255;", seda(127), 0},
        {"127;0;255;", seda(128), 255},
        {"127;0;255;", rgb(127, 127, 128), 0},   // g = Round(127.33) = 127
        {"127;0;255;", rgb(127, 128, 128), 255}, // g = Round(127.67) = 128
        {"127;0;255;", rgb(255, 0, 126), 0},     // g = Round(127) by the sum, not a channel
        {"127;0;300;", seda(200), 44},           // only the level's low byte is written
        {"127;-1;0;", seda(3), 255},
        {"63;126;189;0;95;158;255;", seda(0), 0},
        {"63;126;189;0;95;158;255;", seda(63), 0},
        {"63;126;189;0;95;158;255;", seda(64), 95},
        {"63;126;189;0;95;158;255;", seda(126), 95},
        {"63;126;189;0;95;158;255;", seda(127), 158},
        {"63;126;189;0;95;158;255;", seda(189), 158},
        {"63;126;189;0;95;158;255;", seda(190), 255},
        {"100;100;1;2;3;", seda(100), 1},
        {"100;100;1;2;3;", seda(101), 3},
    };
    for (const Pripad& p : pripady) {
        // Prints the parameter text and the input colour in hex, so a failing case in the loop can
        // be told apart.
        SCOPED_TRACE(testing::Message() << p.par << " on 0x" << std::hex << p.vstup);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, radekBarev({p.vstup, seda(0)}), QStringLiteral("a.bmp"));
        doc.vytvorObdelnikovouOblast(QStringLiteral("Bod"), 0, 0, 0, 0, -1);
        PrahovatUV(doc, QString::fromUtf8(p.par));
        // Besides the pixels, the record must hold the operation type and the parameter text
        // unchanged as the first parameter.
        EXPECT_TRUE(stejneObrazy(radekBarev({seda(p.vystup), seda(0)}), doc.aktivBitmap().bmp));
        EXPECT_EQ(doc.aktivBitmap().OperaceVzniku->typOperace, iPrahovat);
        EXPECT_EQ(doc.aktivBitmap().OperaceVzniku->par[0], Parametr(QString::fromUtf8(p.par)));
    }
}

// Two numbers leave a class without a level, 12x is not an integer, and the empty text holds
// nothing. Each must throw before any work: the log length, the single bitmap, the unmodified flag
// and the pixels all stay as they were.
TEST(Prahovat, AnUnreadableTextRecordsNothingAndChangesNothing)
{
    for (const char* par : {"127;0;", "12x;0;255;", ""}) {
        SCOPED_TRACE(par);
        test::ScriptedInteraction ui;
        const Bitmap puvodni = test::pestryObrazek(4, 3);
        TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
        // The log length is taken before the call, so a record added by a failing call would show.
        const size_t zaznamu = doc.log().size();
        EXPECT_THROW(PrahovatUV(doc, QString::fromUtf8(par)), Chyba);
        EXPECT_EQ(doc.log().size(), zaznamu);
        EXPECT_EQ(doc.pocetBMP(), 1);
        EXPECT_FALSE(doc.upraveno());
        EXPECT_TRUE(stejneObrazy(puvodni, doc.aktivBitmap().bmp));
        // No progress window opens, so the text is rejected before the pixel loop starts.
        EXPECT_TRUE(ui.progressy().empty());
    }
}

// A picture drawn with characters: '#' dark (g ≤ 85), '.' bright (g > 170), 'u'
// undecided (grey 120).
Bitmap nakresli(const std::vector<std::string>& radky)
{
    // The 'u' colour rgb(100, 120, 140) has grey Round(360 / 3) = 120, strictly between the
    // thresholds 85 and 170 used below. '#' is grey 40 and '.' is grey 220.
    Bitmap b(int(radky[0].size()), int(radky.size()));
    for (int y = 0; y < b.vyska(); ++y)
        for (int x = 0; x < b.sirka(); ++x) {
            const char c = radky[size_t(y)][size_t(x)];
            b.nastavPixel(x, y, c == '#' ? seda(40) : c == '.' ? seda(220) : rgb(100, 120, 140));
        }
    return b;
}

// '0' for level 0 and '1' for 255.
Bitmap ocekavany(const std::vector<std::string>& radky)
{
    // Every character other than '0' becomes white, so padding rows with '1' reads as bright.
    Bitmap b(int(radky[0].size()), int(radky.size()));
    for (int y = 0; y < b.vyska(); ++y)
        for (int x = 0; x < b.sirka(); ++x)
            b.nastavPixel(x, y, radky[size_t(y)][size_t(x)] == '0' ? seda(0) : seda(255));
    return b;
}

// Grey at or below 85 goes to level 0 and grey above 170 goes to 255. An undecided pixel takes the
// seed class's level only when it reaches a seed pixel through undecided pixels, with diagonal
// steps counting: (2,2) reaches the dark (0,0) through (1,1). Every other undecided pixel gets the
// other level.
TEST(PodmPrah, UndecidedPixelsJoinTheSeedClassOnlyThroughUndecidedPixels)
{
    struct Pripad {
        const char* popis;
        bool podminena1;
        std::vector<std::string> obraz, vysledek;
    };
    const std::vector<Pripad> pripady = {
        {"a blob touching a dark pixel diagonally goes dark, an isolated one bright",
         true,
         {"#.......",
          ".u...uu.",
          "..u..uu.",
          "........"},
         {"0111111",
          "1011111",
          "1101111",
          "1111111"}},
        {"the seed is found late in iteration order and the flood goes back",
         true,
         {"uuu.....",
          "...u....",
          "....u#..",
          "........"},
         {"00011111",
          "11101111",
          "11110011",
          "11111111"}},
        {"seeding from bright: undecided enclosed by dark keep the dark value",
         false,
         {"#####...",
          "#uu##.u.",
          "#####...",
          "........"},
         {"00000111",
          "00000111",
          "00000111",
          "11111111"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Expected rows shorter than the picture are padded with '1' to its width, so trailing
        // bright columns need not be written out.
        std::vector<std::string> cekam = p.vysledek;
        for (std::string& r : cekam)
            r.resize(p.obraz[0].size(), '1');
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, nakresli(p.obraz), QStringLiteral("a.bmp"));
        // The arguments are the thresholds 85 and 170, then the levels 0 and 255. The flag chooses
        // the dark class (true) or the bright class (false) as the seed of the flood.
        PodmPrahUV(doc, 85, 170, 0, 255, p.podminena1);
        EXPECT_TRUE(stejneObrazy(ocekavany(cekam), doc.aktivBitmap().bmp));
        const TParametry& par = doc.aktivBitmap().OperaceVzniku->par;
        // The five parameters are recorded in call order: the lower threshold, the upper
        // threshold, the two levels, then the seed flag.
        EXPECT_EQ(par[0], Parametr(int32_t(85)));
        EXPECT_EQ(par[1], Parametr(int32_t(170)));
        EXPECT_EQ(par[2], Parametr(int32_t(0)));
        EXPECT_EQ(par[3], Parametr(int32_t(255)));
        EXPECT_EQ(par[4], Parametr(p.podminena1));
        // There is one double window whose upper phase has maximum 2, one step for each pass. 2 +
        // 2·32 counts those two upper steps plus one lower step per pixel of the 8×4 picture in
        // each pass.
        const auto okna = ui.progressy();
        ASSERT_EQ(okna.size(), 1u);
        EXPECT_TRUE(okna[0].dvojity);
        ASSERT_EQ(okna[0].faze.size(), 1u);
        EXPECT_EQ(okna[0].faze[0].titulek, QStringLiteral("Podmíněné prahování"));
        EXPECT_EQ(okna[0].faze[0].maximum, 2);
        EXPECT_EQ(okna[0].kroky, 2 + 2 * 32);
    }
}

// First block: the region covers columns 0..2. The flood from (0,0) darkens (1,0) and (2,0), while
// (3,0) and (4,0) lie outside the region and keep their original colour. Second block: a close at
// step 12 stops after the first pass. That pass already gave the undecided pixels the non-seed
// level 255, yet the new bitmap stays and the document counts as modified.
TEST(PodmPrah, TheFloodStaysInsideTheRegionAndACancelBetweenPassesKeepsProvisionalValues)
{
    // The undecided run crosses the region's right edge; the dark seed is inside.
    const Bitmap obraz = nakresli({"#uuuu", "....."});
    {
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        doc.vytvorObdelnikovouOblast(QStringLiteral("Vlevo"), 0, 0, 2, 1, -1);
        PodmPrahUV(doc, 85, 170, 0, 255, true);
        Bitmap cekam = ocekavany({"000", "111"});
        // Starts from the original picture and overwrites only the 3×2 region, since everything
        // outside it must be untouched.
        Bitmap cely = obraz;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                cely.nastavPixel(x, y, cekam.pixel(x, y));
        EXPECT_TRUE(stejneObrazy(cely, doc.aktivBitmap().bmp));
    }
    {
        // Steps: 1 upper, 10 lower, then the second upper step is closed.
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        ui.zavriPriKroku(12);
        PodmPrahUV(doc, 85, 170, 0, 255, true);
        EXPECT_TRUE(stejneObrazy(ocekavany({"01111", "11111"}), doc.aktivBitmap().bmp));
        EXPECT_EQ(doc.pocetBMP(), 2);
        EXPECT_TRUE(doc.upraveno());
        ASSERT_EQ(ui.progressy().size(), 1u);
        EXPECT_EQ(ui.progressy()[0].kroky, 12);
        EXPECT_TRUE(ui.progressy()[0].ukoncen);
    }
}

// The cumulative count C[S] is taken over the channel sum S = R + G + B. Each pixel gets c = 765 ·
// C[S] / N, and each channel becomes Round(c · channel / S), capped at 255. A sum of 0 leaves
// black. For example, rgb(1, 2, 18) with c = 765 gives 36, 73, and 655.7 capped to 255. For
// rgb(30, 60, 0), 573.75 · 30 / 90 = 191.25 becomes 191, and 382.5 is capped to 255.
TEST(Ekvalizace, EqualisesTheChannelSumAndKeepsTheChannelsProportions)
{
    struct Pripad {
        const char* popis;
        std::vector<TColor> vstup, vystup;
    };
    const std::vector<Pripad> pripady = {
        // C[150] = 2 of 4: c = 382.5, Round(382.5 · 50 / 150) = Round(127.5) = 128.
        {"two levels", {seda(50), seda(200), seda(50), seda(200)}, {seda(128), seda(255), seda(128), seda(255)}},
        // c = 765 for the one sum 21: grey becomes white, a colour keeps its shares.
        {"one sum everywhere, black stays black",
         {seda(7), rgb(1, 2, 18), seda(0), seda(7)},
         {seda(255), rgb(36, 73, 255), seda(0), seda(255)}},
        // C[0] = 1, C[90] = 3, C[300] = 4: c = 573.75 for S = 90.
        {"colours", {rgb(30, 60, 0), seda(0), rgb(30, 60, 0), seda(100)},
         {rgb(191, 255, 0), seda(0), rgb(191, 255, 0), seda(255)}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, radekBarev(p.vstup), QStringLiteral("a.bmp"));
        EkvalizaceUV(doc);
        EXPECT_TRUE(stejneObrazy(radekBarev(p.vystup), doc.aktivBitmap().bmp));
        EXPECT_EQ(doc.aktivBitmap().OperaceVzniku->typOperace, iEkvalizace);
        const auto okna = ui.progressy();
        ASSERT_EQ(okna.size(), 1u);
        EXPECT_TRUE(okna[0].dvojity);
        EXPECT_EQ(okna[0].faze[0].titulek, QStringLiteral("Ekvalizace"));
        // 2 + 2·4 counts the two upper steps plus one step per pixel in each of the two passes
        // over the four pixels.
        EXPECT_EQ(okna[0].kroky, 2 + 2 * 4);
    }
}

// Steps 1, 3 and 6 all fall before the writing pass reaches any pixel, so the picture is
// unchanged. A close at step 7 still writes pixel 0, and a close at step 9 writes pixels 0..2: the
// pixel whose step closes is written, and nothing after it. The new bitmap stays in every case,
// and the step count stops exactly at the close.
TEST(Ekvalizace, ACancelInTheFirstPassWritesNothingAndInTheSecondStopsAtThatPoint)
{
    const Bitmap obraz = radekBarev({seda(50), seda(200), seda(50), seda(200)});
    struct Pripad {
        int64_t krok;
        int hotovych;
    };
    // Step 1 is the first upper step, 2..5 the histogram, 6 the second upper step.
    for (const Pripad p : {Pripad{1, 0}, Pripad{3, 0}, Pripad{6, 0}, Pripad{7, 1}, Pripad{9, 3}}) {
        SCOPED_TRACE(testing::Message() << "closed in step " << p.krok);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        ui.zavriPriKroku(p.krok);
        EkvalizaceUV(doc);
        Bitmap cekam = obraz;
        const TColor hotove[] = {seda(128), seda(255), seda(128), seda(255)};
        for (int x = 0; x < p.hotovych; ++x)
            cekam.nastavPixel(x, 0, hotove[x]);
        EXPECT_TRUE(stejneObrazy(cekam, doc.aktivBitmap().bmp));
        EXPECT_EQ(doc.pocetBMP(), 2);
        EXPECT_EQ(ui.progressy()[0].kroky, p.krok);
    }
}

// The threshold has one level of steps with no upper step, so step n is pixel n − 1. That pixel is
// still written, and the later ones keep their colour. Odd columns hold grey 200 and become 255,
// even ones hold 10 and become 0.
TEST(Prahovat, ACancelAtStepNLeavesTheLaterPointsUnchanged)
{
    const Bitmap obraz = radekBarev({seda(10), seda(200), seda(10), seda(200)});
    for (const int64_t n : {1, 2, 4}) {
        SCOPED_TRACE(n);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        ui.zavriPriKroku(n);
        PrahovatUV(doc, QStringLiteral("127;0;255;"));
        Bitmap cekam = obraz;
        for (int x = 0; x < n; ++x)
            cekam.nastavPixel(x, 0, x % 2 ? seda(255) : seda(0));
        EXPECT_TRUE(stejneObrazy(cekam, doc.aktivBitmap().bmp));
        ASSERT_EQ(ui.progressy().size(), 1u);
        EXPECT_EQ(ui.progressy()[0].faze[0].titulek, QStringLiteral("Prahování"));
        EXPECT_EQ(ui.progressy()[0].kroky, n);
    }
}

} // namespace
} // namespace fravo
