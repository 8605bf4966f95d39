// The colour operations run through the document: what they change, what they
// record, their progress windows, cancelling, and regions reaching beyond the picture.
#include "operations/colour/brightness_contrast.h"
#include "operations/colour/colour_ops.h"
#include "operations/colour/colour_reduction.h"
#include "operations/colour/grey.h"
#include "operations/colour/old_photo.h"
#include "operations/colour/rgb_gain.h"

#include "colour_test_support.h"
#include "core/colour.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace fravo {
namespace {

using test::pestryObrazek;
using test::rgb;
using test::sPravidlem;
using test::stejneObrazy;

// One colour operation for the table-driven tests: how to run it on a document, the per-pixel rule
// its result is checked against, and the record type, progress title and parameter slots it must
// leave behind.
struct Operace {
    const char* nazev;
    std::function<void(TFravoImage&)> spust;
    std::function<TColor(TColor)> pravidlo;
    TTypOperace typ;
    const char* titulek;
    TParametry sloty;
};

// Each operation runs with fixed arguments that are repeated in its rule and in its expected
// slots, so an argument changed in one place must be changed in all three.
std::vector<Operace> vsechnyOperace()
{
    // Brightness goes in as int32_t and the contrast factor as a double, the kinds the recorded
    // slots are compared against.
    TParametry jasKontrast;
    jasKontrast[0] = int32_t(-12);
    jasKontrast[1] = 1.4;
    TParametry rgbSloty;
    // Eight values in the order kR, kG, kB, zR, zG, zB, zI, zK fill the first eight slots; the
    // same values build rgbPar for the rule below.
    const Parametr rgbHodnoty[] = {0.5, 1.25, 1.0, true, true, false, true, false};
    std::copy(std::begin(rgbHodnoty), std::end(rgbHodnoty), rgbSloty.begin());
    TParametry redukce;
    redukce[0] = int32_t(2);
    redukce[1] = int32_t(5);
    redukce[2] = int32_t(256);
    const ParametryZmenyRGB rgbPar{0.5, 1.25, 1.0, true, true, false, true, false};

    return {
        {"negative", InvertujBarvyUV, inverzniBarva, iInvertujBarvy, "Negativ", {}},
        {"grey", CernobileUV, sedaPodleJasu, iCernobile, "Černobílý snímek", {}},
        {"old photo", StaraFotkaUV, TonStareFotky(), iStaraFotka, "Stará fotka", {}},
        {"brightness and contrast", [](TFravoImage& d) { UpravJasKontrastUV(d, -12, 1.4); }, JasKontrast(-12, 1.4),
         iUpravJasKontrast, "Úprava jasu a kontrastu", jasKontrast},
        {"RGB gain", [](TFravoImage& d) { zmenaRGBIntenzitUV(d, 0.5, 1.25, 1.0, true, true, false, true, false); },
         ZmenaRGB(rgbPar), iZmenaRGBIntenzit, "Změna RGB", rgbSloty},
        {"colour reduction", [](TFravoImage& d) { redukceBarevUV(d, 2, 5, 256); }, RedukceBarev(2, 5, 256),
         iRedukceBarev, "Redukce barev", redukce},
    };
}

// For every operation, on the whole picture and on an ellipse, only the region's points may
// change, state 0 must keep the original, exactly one new state must record the operation, and one
// progress window with one phase must run over the region.
TEST(ColourOperations, EachChangesExactlyItsRegionInANewStateAndRecordsItself)
{
    const Bitmap puvodni = pestryObrazek(7, 6);
    for (const Operace& o : vsechnyOperace()) {
        for (const bool celySnimek : {true, false}) {
            SCOPED_TRACE(testing::Message() << o.nazev << (celySnimek ? ", whole picture" : ", ellipse"));
            test::ScriptedInteraction ui;
            TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
            if (!celySnimek)
                doc.vytvorElyptickouOblast(QStringLiteral("Bublina"), 3.0, 2.5, -1, 2.6, 1.8);
            // Both branches expect an active region: the whole picture when no ellipse was made.
            const auto oblast = doc.getAktivniOblast();
            ASSERT_TRUE(oblast);

            o.spust(doc);

            // The expected picture is built point by point with jeBodPrvkemOblasti, apart from the
            // row runs the worker walks, so a wrongly built run shows up as a differing pixel.
            EXPECT_TRUE(stejneObrazy(sPravidlem(puvodni, *oblast, o.pravidlo), doc.aktivBitmap().bmp));
            // The operation must not write into the state it started from.
            EXPECT_TRUE(stejneObrazy(puvodni, doc.stav(0).bmp));
            ASSERT_EQ(doc.pocetBMP(), 2);
            const TFravoOperace& zaznam = *doc.aktivBitmap().OperaceVzniku;
            EXPECT_EQ(zaznam.typOperace, o.typ);
            EXPECT_EQ(zaznam.par, o.sloty);
            // The record must hold the region that was active when the operation ran.
            EXPECT_EQ(zaznam.oblast, oblast);
            EXPECT_TRUE(doc.upraveno());

            const auto okna = ui.progressy();
            ASSERT_EQ(okna.size(), 1u);
            ASSERT_EQ(okna[0].faze.size(), 1u);
            EXPECT_EQ(okna[0].faze[0].titulek, QString::fromUtf8(o.titulek));
            // The phase maximum is the region's point count and the steps are the pixel count of
            // its rows; both come from the region, not from the picture size.
            EXPECT_EQ(okna[0].faze[0].maximum, oblast->pocetBodu());
            EXPECT_EQ(okna[0].sirka, 250);
            EXPECT_EQ(okna[0].kroky, oblast->radky().pocetPixelu());
            EXPECT_TRUE(okna[0].ukoncen);
        }
    }
}

// With partial progress off no window may open at all, yet the result must equal the rule applied
// over the whole picture.
TEST(ColourOperations, WithoutPartialProgressNoWindowOpensAndTheResultIsTheSame)
{
    const Bitmap puvodni = pestryObrazek(5, 4);
    for (const Operace& o : vsechnyOperace()) {
        SCOPED_TRACE(o.nazev);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
        doc.nastavZobrazDilciProgress(false);
        o.spust(doc);
        EXPECT_TRUE(ui.progressy().empty());
        EXPECT_TRUE(stejneObrazy(sPravidlem(puvodni, *doc.getAktivniOblast(), o.pravidlo), doc.aktivBitmap().bmp));
    }
}

// One-row pictures with hand-worked pixels, one pixel per listed colour.
TEST(ColourOperations, WorkedExamplesOnWholePictures)
{
    struct Pripad {
        const char* popis;
        std::function<void(TFravoImage&)> spust;
        std::vector<TColor> vstup;
        std::vector<TColor> vysledek;
    };
    const TColor bila = 0xFFFFFF;
    // With k = 1, 250 + 10 clamps to 255 while 0 and 100 just gain 10; with k = 0 grey and black
    // both land on 127; with R doubled and intensity kept, G and B would have to go below 0 and
    // clamp.
    const Pripad pripady[] = {
        {"negative of pure red", InvertujBarvyUV, {0x0000FF}, {0xFFFF00}},
        {"grey of white and of pure green", CernobileUV, {bila, rgb(0, 255, 0)}, {bila, rgb(182, 182, 182)}},
        {"old photo of white", StaraFotkaUV, {bila}, {rgb(255, 255, 153)}},
        {"k = 1, brightness 10, clamped at 255", [](TFravoImage& d) { UpravJasKontrastUV(d, 10, 1); },
         {rgb(0, 100, 250), rgb(250, 251, 252)}, {rgb(10, 110, 255), rgb(255, 255, 255)}},
        {"k = 0 turns grey and black into 127", [](TFravoImage& d) { UpravJasKontrastUV(d, 0, 0); },
         {rgb(40, 40, 40), 0}, {rgb(127, 127, 127), rgb(127, 127, 127)}},
        {"R doubled, intensity kept by brightness",
         [](TFravoImage& d) { zmenaRGBIntenzitUV(d, 2, 1, 1, true, false, false, true, false); },
         {rgb(100, 10, 10)}, {rgb(200, 0, 0)}},
        {"R doubled, intensity kept by contrast",
         [](TFravoImage& d) { zmenaRGBIntenzitUV(d, 2, 1, 1, true, false, false, true, true); },
         {rgb(100, 10, 10)}, {rgb(200, 0, 0)}},
        {"R doubled, intensity not kept",
         [](TFravoImage& d) { zmenaRGBIntenzitUV(d, 2, 1, 1, true, false, false, false, false); },
         {rgb(100, 10, 10)}, {rgb(200, 10, 10)}},
        {"R and G changed: B takes the rest of the sum, clamped",
         [](TFravoImage& d) { zmenaRGBIntenzitUV(d, 2, 0.5, 1, true, true, false, true, false); },
         {rgb(10, 20, 100), rgb(100, 10, 10)}, {rgb(20, 10, 100), rgb(200, 5, 0)}},
        {"2 shades", [](TFravoImage& d) { redukceBarevUV(d, 2, 2, 2); },
         {rgb(0, 127, 128), rgb(255, 64, 200)}, {rgb(0, 0, 255), rgb(255, 0, 255)}},
        {"256 shades keep every value", [](TFravoImage& d) { redukceBarevUV(d, 256, 256, 256); },
         {rgb(0, 127, 128), rgb(255, 64, 201)}, {rgb(0, 127, 128), rgb(255, 64, 201)}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        const int w = int(p.vstup.size());
        Bitmap vstup(w, 1);
        Bitmap vysledek(w, 1);
        for (int x = 0; x < w; ++x) {
            vstup.nastavPixel(x, 0, p.vstup[size_t(x)]);
            vysledek.nastavPixel(x, 0, p.vysledek[size_t(x)]);
        }
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, vstup, QStringLiteral("a.bmp"));
        p.spust(doc);
        EXPECT_TRUE(stejneObrazy(vysledek, doc.aktivBitmap().bmp));
    }
}

// Brightness 0 with factor 1 or -0.5 changes nothing: a new state with the parameters is still
// recorded, but no window opens, the document is not marked modified and the pixels stay;
// brightness 7 with factor -1 does run.
TEST(UpravJasKontrast, WithNothingToChangeOnlyTheStateIsRecorded)
{
    const Bitmap puvodni = pestryObrazek(4, 3);
    const struct {
        int jas;
        double k;
        bool bezi;
    } pripady[] = {{0, 1, false}, {0, -0.5, false}, {7, -1, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << "jas " << p.jas << ", k " << p.k);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
        // A strip two pixels wide and three high, from (1, 0) to (2, 2).
        doc.vytvorObdelnikovouOblast(QStringLiteral("Pruh"), 1, 0, 2, 2, -1);
        const auto oblast = doc.getAktivniOblast();

        UpravJasKontrastUV(doc, p.jas, p.k);

        ASSERT_EQ(doc.pocetBMP(), 2);
        EXPECT_EQ(doc.aktivBitmap().OperaceVzniku->typOperace, iUpravJasKontrast);
        EXPECT_EQ(doc.aktivBitmap().OperaceVzniku->par[0], Parametr(int32_t(p.jas)));
        EXPECT_EQ(doc.aktivBitmap().OperaceVzniku->par[1], Parametr(p.k));
        EXPECT_EQ(ui.progressy().size(), p.bezi ? 1u : 0u);
        EXPECT_EQ(doc.upraveno(), p.bezi);
        const Bitmap ocekavany = p.bezi ? sPravidlem(puvodni, *oblast, JasKontrast(p.jas, p.k)) : puvodni;
        EXPECT_TRUE(stejneObrazy(ocekavany, doc.aktivBitmap().bmp));
    }
}

// Past the right or bottom edge the picture grows to the rectangle's end plus one, with new pixels
// black before inversion; past the left or top edge the negative coordinates are dropped and the
// size stays.
TEST(ColourOperations, ARegionBeyondThePictureGrowsItAndOneBeforeItIsClipped)
{
    const Bitmap puvodni = pestryObrazek(4, 3);
    struct Pripad {
        const char* popis;
        int pocX, pocY, koncX, koncY;
        int sirka, vyska;
    };
    // On the 4 × 3 picture, (2, 1) to (5, 4) gives 6 × 5, (-2, -1) to (1, 1) keeps 4 × 3, and (-1,
    // -1) to (4, 3) gives 5 × 4.
    const Pripad pripady[] = {
        {"right and below: the picture grows, new pixels start black", 2, 1, 5, 4, 6, 5},
        {"left and above: the pixels before the picture are skipped", -2, -1, 1, 1, 4, 3},
        {"around the whole picture", -1, -1, 4, 3, 5, 4},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
        doc.vytvorObdelnikovouOblast(QStringLiteral("Presah"), p.pocX, p.pocY, p.koncX, p.koncY, -1);
        const auto oblast = doc.getAktivniOblast();

        InvertujBarvyUV(doc);

        // sPravidlem gets the grown size, so pixels beyond the original enter as black and come
        // out inverted wherever the region covers them.
        EXPECT_TRUE(stejneObrazy(sPravidlem(puvodni, *oblast, inverzniBarva, p.sirka, p.vyska),
                                 doc.aktivBitmap().bmp));
        // The new state's whole-picture region must span the grown size.
        const auto celek = TFravoImage::getOblastCelehoSnimku(doc.aktivBitmap());
        ASSERT_TRUE(celek);
        EXPECT_EQ(celek->KoncX(), p.sirka - 1);
        EXPECT_EQ(celek->KoncY(), p.vyska - 1);
        // Every point of the region is a step, also those outside the picture.
        ASSERT_EQ(ui.progressy().size(), 1u);
        EXPECT_EQ(ui.progressy()[0].kroky, oblast->radky().pocetPixelu());
    }
}

// The first n points of oblast in raster order.
Bitmap prvnichBodu(const Bitmap& puvodni, const TOblast& oblast, int64_t n, const std::function<TColor(TColor)>& f)
{
    Bitmap b = puvodni;
    // Runs are walked row by row, left to right, with n decremented per point; once n hits 0 the
    // inner loop stops and later runs add nothing. With n = 5 over runs of 4, the whole first run
    // and the first point of the second change.
    for (const RadekOblasti& r : oblast.radky())
        for (int32_t x = r.x0; x <= r.x1 && n > 0; ++x, --n)
            b.nastavPixel(x, r.y, f(b.pixel(x, r.y)));
    return b;
}

// Closing the window at step n of a grey conversion must leave exactly the first n points
// converted, still record the new state and mark the document modified, and report n steps with
// the window closed and ended.
TEST(ColourOperations, CancelAtStepNLeavesEveryLaterPointUnchangedAndTheStateRecorded)
{
    const Bitmap puvodni = pestryObrazek(6, 5);
    // 3 runs of 4 points: (1..4, 1), (1..4, 2), (1..4, 3).
    for (const int64_t n : {1, 2, 4, 5, 11, 12}) {
        SCOPED_TRACE(testing::Message() << "closed in step " << n);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
        doc.vytvorObdelnikovouOblast(QStringLiteral("Okno"), 1, 1, 4, 3, -1);
        const auto oblast = doc.getAktivniOblast();
        // The point of step n itself is still converted; n = 12 is the last point, so closing
        // there leaves the whole region converted.
        ui.zavriPriKroku(n);

        CernobileUV(doc);

        EXPECT_TRUE(stejneObrazy(prvnichBodu(puvodni, *oblast, n, sedaPodleJasu), doc.aktivBitmap().bmp));
        EXPECT_EQ(doc.pocetBMP(), 2);
        EXPECT_EQ(doc.aktivBitmap().OperaceVzniku->typOperace, iCernobile);
        EXPECT_TRUE(doc.upraveno());
        const auto okna = ui.progressy();
        ASSERT_EQ(okna.size(), 1u);
        EXPECT_EQ(okna[0].kroky, n);
        EXPECT_TRUE(okna[0].zavren);
        EXPECT_TRUE(okna[0].ukoncen);
    }
}

// Unlike the grey conversion, the RGB gain goes on when its window is closed at step 2: every
// point is converted, and the window is reported both closed and ended.
TEST(ZmenaRGBIntenzit, RunsToTheLastPointWhenTheWindowIsClosed)
{
    const Bitmap puvodni = pestryObrazek(6, 5);
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, puvodni, QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("Okno"), 1, 1, 4, 3, -1);
    const auto oblast = doc.getAktivniOblast();
    ui.zavriPriKroku(2);

    zmenaRGBIntenzitUV(doc, 1.5, 1, 1, true, false, false, false, false);

    const ParametryZmenyRGB p{1.5, 1, 1, true, false, false, false, false};
    EXPECT_TRUE(stejneObrazy(sPravidlem(puvodni, *oblast, ZmenaRGB(p)), doc.aktivBitmap().bmp));
    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_TRUE(okna[0].zavren);
    EXPECT_TRUE(okna[0].ukoncen);
}

} // namespace
} // namespace fravo
