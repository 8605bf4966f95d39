// Applying a tool in two colours and as grey levels: the pixels a hand-written tool
// decides, the window each input count reads, the black around the picture, the
// record, the cancel, and outputs identical to the plain evaluation on any number of
// threads.
#include "geometry_fixture.h"
#include "tool_fixture.h"

#include "core/colour.h"
#include "core/errors.h"
#include "core/random.h"
#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "neural/fravo_perceptronova.h"
#include "operations/tool/tool_colouring.h"
#include "operations/tool/tool_ops.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace fravo {
namespace {

using test::ScriptedInteraction;
using test::geometrie::obrazek;
using test::geometrie::stejne;
using namespace test::nastroje;

// T is the colour painted where the tool answers true, and F the colour where it answers false.
constexpr TColor T = 0x0000FF; // barvaTrue
constexpr TColor F = 0x00FF00; // barvaFalse

// In this picture the centre tool answers true for channel sum 383 and for white, and false for
// 382 and below. The record keeps the same tool pointer and both colours as integers. There is one
// progress step per pixel of the 3×3 picture.
TEST(AplikovatNastroj, PaintsEachPixelByItsCentreAndRecordsTheToolAndColours)
{
    // R + G + B: 0x7F8080 is 383 (true), 0x7F7F7F is 381, 0x80807E is 382 (false).
    const Bitmap zdroj = obrazek({{0x7F8080, 0x7F7F7F, 0xFFFFFF},
                                  {0x000000, 0x80807E, 0x010203},
                                  {0xFFFFFF, 0xFFFFFF, 0x7F8080}});
    ScriptedInteraction ui;
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    const auto n = stredovyNastroj();
    AplikovatNastrojUV(doc, n, T, F);
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, obrazek({{T, F, T}, {F, F, F}, {T, T, T}})));

    const TFravoOperace& op = *doc.log().getPosledniOperace();
    EXPECT_EQ(op.typOperace, iAplikovatNastroj);
    EXPECT_EQ(op.nastroj, n);
    EXPECT_EQ(op.par[0].naCele(), int32_t(T));
    EXPECT_EQ(op.par[1].naCele(), int32_t(F));
    EXPECT_EQ(doc.pocetBMP(), 2);
    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_EQ(okna[0].faze.at(0).titulek, QStringLiteral("Aplikace nástroje"));
    EXPECT_EQ(okna[0].kroky, 9);
}

TEST(AplikovatNastroj, OnlyTheActiveRegionChangesAndHalfIsTrue)
{
    const Bitmap zdroj = test::geometrie::ocislovany(6, 5);
    ScriptedInteraction ui;
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 1, 2, 3, 3, 7);
    AplikovatNastrojUV(doc, stalyNastroj(0), T, F); // exactly 0.5 counts as true
    Bitmap ocekavany = zdroj;
    for (int y = 2; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x)
            ocekavany.nastavPixel(x, y, T);
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, ocekavany));
}

TEST(AplikovatNastroj, EdgePixelsSeeBlackAroundThePicture)
{
    // True only when all nine window pixels are white: every pixel on the edge sees
    // black outside, every other one sees white.
    std::map<int, double> vahy;
    for (int i = 0; i < 9; ++i)
        vahy[i] = 1000;
    // The output works out as 1000 · (sum of intensities) − 8500. Nine white inputs give 9000 −
    // 8500 = 500, which is true. One black pixel, inside or outside the picture, gives 8000 − 8500
    // = −500, which is false.
    const auto vsechnoBile = nastroj(textNastroje(QStringLiteral("Bila"), 9, TVPNLightIntensity, -8500, vahy));
    Bitmap zdroj(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            zdroj.nastavPixel(x, y, 0xFFFFFF);
    ScriptedInteraction ui;
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    AplikovatNastrojUV(doc, vsechnoBile, T, F);
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp,
                       obrazek({{F, F, F, F, F}, {F, T, T, T, F}, {F, T, T, T, F}, {F, F, F, F, F}})));
}

TEST(AplikovatNastroj, EachInputReadsItsPixelOfTheWindowColumnByColumn)
{
    // One weighted input per tool; a single lit pixel at (5, 5) makes true exactly
    // the pixel whose window holds it at that input.
    struct Pripad {
        const char* popis;
        int vstupu;
        TTypVstupuPerceptronNeural typ;
        int vstup;
        TColor svetlo;
        TBod pravda;
    };
    // For the right neighbour, input 7 solves to dx = 1, dy = 0, so the lit pixel (5,5) sits at dx
    // = +1 in the window of (4,5). For RGB, 65 = 21 · 3 + 2 gives channel 2, the high byte that
    // holds 0xFF0000. Then 21 = 4 · 5 + 1 gives dx = 2, dy = −1, which is pixel (3,6). A lit
    // 0x0000FF only fills channel 0, so pravda (−1,−1) matches no pixel.
    const Pripad pripady[] = {
        // r = 1: input (dx + 1) · 3 + dy + 1.
        {"3x3, right neighbour", 9, TVPNLightIntensity, 7, 0xFFFFFF, {4, 5}},
        {"3x3, neighbour below", 9, TVPNLightIntensity, 5, 0xFFFFFF, {5, 4}},
        // r = 3: input (dx + 3) · 7 + dy + 3; dx = −3, dy = 3.
        {"7x7, far corner", 49, TVPNLightIntensity, 6, 0xFFFFFF, {8, 2}},
        // RGB, r = 2: input ((dx + 2) · 5 + dy + 2) · 3 + channel; dx = 2, dy = −1, blue.
        {"5x5 RGB, blue of a far pixel", 75, TVPNRGB, 65, 0xFF0000, {3, 6}},
        {"5x5 RGB, red there is not blue", 75, TVPNRGB, 65, 0x0000FF, {-1, -1}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        Bitmap zdroj(11, 11);
        zdroj.nastavPixel(5, 5, p.svetlo);
        // The lit input alone gives 1000 · (value − 0.5): a full channel or intensity.
        const auto n = nastroj(textNastroje(QStringLiteral("Okno"), p.vstupu, p.typ, -500, {{p.vstup, 1000}}));
        ScriptedInteraction ui;
        TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
        AplikovatNastrojUV(doc, n, T, F);
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x)
                EXPECT_EQ(doc.aktivBitmap().bmp.pixel(x, y), (TBod{x, y} == p.pravda ? T : F)) << x << ", " << y;
    }
}

TEST(SpojitaDetekce, PaintsTheOutputAsAGreyLevel)
{
    struct Pripad {
        double bias;
        TColor sedi;
    };
    // Bias 0 gives output 0.5, so Round(0.5 · 255) = Round(127.5) = 128 and the pixel is 0x808080.
    // Bias ±1000 drives the output to white or black. The record holds no colours, so par[0] is
    // empty.
    for (const Pripad p : {Pripad{0, 0x808080}, Pripad{1000, 0xFFFFFF}, Pripad{-1000, 0}}) {
        SCOPED_TRACE(p.bias);
        const Bitmap zdroj = test::geometrie::ocislovany(4, 3);
        ScriptedInteraction ui;
        TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
        doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 1, 0, 2, 1, 7);
        SpojitaDetekceUV(doc, stalyNastroj(p.bias));
        Bitmap ocekavany = zdroj;
        for (int y = 0; y <= 1; ++y)
            for (int x = 1; x <= 2; ++x)
                ocekavany.nastavPixel(x, y, p.sedi);
        EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, ocekavany));
        const TFravoOperace& op = *doc.log().getPosledniOperace();
        EXPECT_EQ(op.typOperace, iSpojitaDetekce);
        EXPECT_TRUE(op.par[0].jePrazdny());
        EXPECT_EQ(ui.progressy().at(0).faze.at(0).titulek, QStringLiteral("Spojitá detekce"));
    }
}

TEST(SpojitaDetekce, OutputsAreThoseOfThePlainEvaluationOnAnyNumberOfThreads)
{
    // A random 25-input RGB tool with a hidden layer over a picture large enough to be
    // split among threads; the reference builds each window itself and asks
    // vyhodnotAVrat.
    TFravoPerceptronova n(75, {6}, 1, 1, 2, 1, TVPNRGB, QStringLiteral("N"), 11u);
    const int W = 97, H = 83;
    // A fixed seed makes the random picture the same on every run, so a mismatch can be
    // reproduced.
    zasejNahodu(3);
    Bitmap zdroj(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            zdroj.nastavPixel(x, y, slozBarvu(nahodneCeleCislo(256), nahodneCeleCislo(256), nahodneCeleCislo(256)));
    ScriptedInteraction ui;
    // The reference builds each window itself. X runs outer and Y inner, so the window is read
    // column by column. Each pixel gives three values in [0, 1], low byte first, and black stands
    // in for pixels outside the picture. The output becomes grey by Round(out · 255), clamped to
    // 0..255.
    Bitmap ocekavany(W, H);
    TSeznamDouble vysledek;
    std::vector<double> v;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            v.clear();
            for (int X = x - 2; X <= x + 2; ++X)
                for (int Y = y - 2; Y <= y + 2; ++Y) {
                    const TColor c = X >= 0 && Y >= 0 && X < W && Y < H ? zdroj.pixel(X, Y) : 0;
                    v.push_back(double(c & 0xFF) / 255);
                    v.push_back(double((c >> 8) & 0xFF) / 255);
                    v.push_back(double((c >> 16) & 0xFF) / 255);
                }
            n.vyhodnotAVrat(ui, v, vysledek);
            const int g = std::clamp(zaokrouhli(vysledek.at(0) * 255), 0, 255);
            ocekavany.nastavPixel(x, y, slozBarvu(g, g, g));
        }
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    const std::shared_ptr<TOblast> cely = doc.getAktivniOblast();
    for (const int vlakna : {1, 2, 3}) {
        SCOPED_TRACE(vlakna);
        Bitmap cil(W, H);
        // Runs with a null progress, which cannot cancel, so the call must return true. Each
        // thread count must reproduce the reference bit for bit.
        EXPECT_TRUE(detail::sedNastrojem(zdroj, cil, *cely, n, nullptr, vlakna));
        EXPECT_TRUE(cil == ocekavany);
    }
}

// Pixels are painted row by row with x fastest, so a close at step 6 leaves all four pixels of row
// 0 and (0,1), (1,1) painted T. The pixel of the closing step is included.
TEST(AplikovatNastroj, CancelStopsAtThePixelWhoseStepCancels)
{
    const Bitmap zdroj = test::geometrie::ocislovany(4, 3);
    ScriptedInteraction ui;
    ui.zavriPriKroku(6);
    TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
    AplikovatNastrojUV(doc, stalyNastroj(1000), T, F);
    Bitmap ocekavany = zdroj;
    for (int i = 0; i < 6; ++i)
        ocekavany.nastavPixel(i % 4, i / 4, T);
    EXPECT_TRUE(stejne(doc.aktivBitmap().bmp, ocekavany));
    EXPECT_EQ(doc.pocetBMP(), 2) << "a cancelled operation stays in the history";
    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_EQ(okna[0].kroky, 6);
    EXPECT_TRUE(okna[0].ukoncen);
}

TEST(AplikovatNastroj, AToolWhoseInputsFillNoWindowIsRefusedBeforeAnythingIsRecorded)
{
    const Bitmap zdroj = test::geometrie::ocislovany(3, 3);
    // Ten inputs fill no square window of pixels and no three-channel one. Each operation, and the
    // one given no tool at all, must throw Chyba. The check after each throw then compares the
    // document against the source.
    const auto liche = nastroj(textNastroje(QStringLiteral("Liche"), 10, TVPNLightIntensity, 0));
    const std::vector<std::pair<const char*, std::function<void(TFravoImage&)>>> operace = {
        {"apply", [&](TFravoImage& d) { AplikovatNastrojUV(d, liche, T, F); }},
        {"continuous", [&](TFravoImage& d) { SpojitaDetekceUV(d, liche); }},
        {"detection", [&](TFravoImage& d) { NastrojovaDetekceUV(d, liche); }},
        {"resize", [&](TFravoImage& d) { roztahnoutNastrojoveUV(d, 2, 2, liche); }},
        {"no tool", [&](TFravoImage& d) { AplikovatNastrojUV(d, nullptr, T, F); }},
    };
    for (const auto& [popis, spust] : operace) {
        SCOPED_TRACE(popis);
        ScriptedInteraction ui;
        TFravoImage doc(ui, zdroj, QStringLiteral("a.bmp"));
        EXPECT_THROW(spust(doc), Chyba);
        test::geometrie::ocekavejBezeStopy(doc, ui, zdroj);
    }
}

} // namespace
} // namespace fravo
