// The neighbourhood filters on documents: worked examples on small pictures, and
// every filter against a literal per-pixel reading of its definition on varied
// pictures, regions and parameters.
#include "operations/filter/filter_ops.h"
#include "operations/filter/linear_presets.h"

#include "colour_test_support.h"
#include "filter_reference.h"
#include "core/errors.h"
#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace fravo {
namespace {

using test::kanal;
using test::linearniReference;
using test::nelinearniReference;
using test::pestryObrazek;
using test::rgb;
using test::stejneObrazy;

// Grey of level v, with the same value in all three channels. It is the form gradientReference
// returns and the worked examples expect.
TColor seda(int v)
{
    return rgb(v, v, v);
}

// The definitions, pixel by pixel, with every bounds test spelled out.
TColor gradientReference(const Bitmap& b, int x, int y)
{
    // The gradient needs the whole 3 × 3 neighbourhood, so each pixel in the one-pixel border
    // gives black (0). On a 5 × 5 picture only x and y in 1…3 get a computed value.
    if (x < 1 || y < 1 || x + 1 >= b.sirka() || y + 1 >= b.vyska())
        return 0;
    // The brightness of a neighbour is the plain, unweighted mean of its three channels: rgb(30,
    // 60, 90) gives 60.
    const auto v = [&](int dx, int dy) {
        const TColor c = b.pixel(x + dx, y + dy);
        return double(kanal(c, 0) + kanal(c, 1) + kanal(c, 2)) / 3;
    };
    // The weights are 1, √2, 1 across three rows or columns. On a step from grey 0 to 50 between
    // columns 3 and 4, at column 3: Gx = 50 + √2·50 + 50 ≈ 170.7 and Gy = 0, which rounds to 171.
    // Column 4 gives the same, and at column 5 both sides are 50, so Gx is 0.
    const double s = std::sqrt(2.0);
    const double Gy = -v(-1, -1) - s * v(0, -1) - v(1, -1) + v(-1, 1) + s * v(0, 1) + v(1, 1);
    const double Gx = -v(-1, -1) - s * v(-1, 0) - v(-1, 1) + v(1, -1) + s * v(1, 0) + v(1, 1);
    // The magnitude is rounded first and clamped afterwards, so a step of 100 (about 341.4)
    // saturates at 255.
    const int m = std::clamp(zaokrouhli(std::sqrt(Gx * Gx + Gy * Gy)), 0, 255);
    return seda(m);
}

using Reference = std::function<TColor(const Bitmap&, int, int)>;

// obraz with reference at every point of oblast that lies in the picture.
Bitmap podleReference(const Bitmap& obraz, const TOblast& oblast, const Reference& f)
{
    // The result starts as a copy, so points outside the region keep their value. The reference
    // always reads the untouched obraz, never a pixel already written.
    Bitmap b = obraz;
    // Region rows may reach past the picture; the rectangle case starts at x = −3. Here x is
    // clipped to 0…width − 1, and rows outside the height are skipped.
    for (const RadekOblasti& r : oblast.radky())
        for (int x = std::max(r.x0, 0); x <= r.x1 && x < obraz.sirka(); ++x)
            if (r.y >= 0 && r.y < obraz.vyska())
                b.nastavPixel(x, r.y, f(obraz, x, r.y));
    return b;
}

// One filter under test: a name for the trace, the call that runs it on a document, and the
// per-pixel reference its result must match.
struct Filtr {
    const char* nazev;
    std::function<void(TFravoImage&)> spust;
    Reference reference;
};

// The weights are fixed. i·37 mod 23 lies in 0…22, so each weight lies between −11/7.3 and 11/7.3;
// for example, i = 1 gives (14 − 11)/7.3 ≈ 0.41. Each call returns the same matrix, so the run and
// the reference agree.
TMatice nahodnaMatice()
{
    TMatice m{};
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = (double(int(i * 37 % 23)) - 11) / 7.3;
    return m;
}

std::vector<Filtr> filtry()
{
    std::vector<Filtr> f = {
        {"Konvoluce", konvoluceUV, gradientReference},
        {"linear, uneven weights",
         [](TFravoImage& d) { LinearniFiltrUV(d, nahodnaMatice()); },
         [](const Bitmap& b, int x, int y) { return linearniReference(b, x, y, nahodnaMatice()); }},
    };
    // Each preset's matrix is captured by value in both lambdas, so the run and its reference use
    // identical weights.
    for (const PredvolbaFiltru& p : predvolbyFiltru()) {
        const TMatice m = p.matice();
        f.push_back({p.nazev, [m](TFravoImage& d) { LinearniFiltrUV(d, m); },
                     [m](const Bitmap& b, int x, int y) { return linearniReference(b, x, y, m); }});
    }
    // The reference treats any type other than 0 and 1 as the mid-range, so 7 is compared as type
    // 2. With a negative radius its window is empty: min 255 and max 0, so type 2 gives 128, type
    // 0 gives 255 and type 1 gives 0.
    for (const int typ : {0, 1, 2, 7})
        for (const int r : {-1, 0, 1, 2, 3, 5, 12, 40}) {
            f.push_back({"nonlinear", [=](TFravoImage& d) { NelinearniFiltrUV(d, uint8_t(typ), r); },
                         [=](const Bitmap& b, int x, int y) { return nelinearniReference(b, x, y, typ, r); }});
        }
    return f;
}

TEST(Filters, EachGivesItsDefinitionOnEveryPointOfTheRegionAndNothingElse)
{
    // The regions lie inside the 13 × 11 picture, partly outside it, or on its last column, x =
    // 12.
    const Bitmap obraz = pestryObrazek(13, 11, 5);
    struct Oblast {
        const char* popis;
        std::function<void(TFravoImage&)> vytvor;
    };
    const Oblast oblasti[] = {
        {"whole picture", [](TFravoImage&) {}},
        {"ellipse", [](TFravoImage& d) { d.vytvorElyptickouOblast(QStringLiteral("E"), 6.0, 5.0, -2, 4.5, 3.2); }},
        {"rectangle over the top left corner",
         [](TFravoImage& d) { d.vytvorObdelnikovouOblast(QStringLiteral("R"), -3, -2, 4, 3, -3); }},
        {"one column", [](TFravoImage& d) { d.vytvorObdelnikovouOblast(QStringLiteral("C"), 12, 0, 12, 10, -4); }},
    };
    for (const Filtr& f : filtry())
        for (const Oblast& o : oblasti) {
            SCOPED_TRACE(testing::Message() << f.nazev << " in " << o.popis);
            test::ScriptedInteraction ui;
            // A fresh document for every filter and region pair, so no result carries over into
            // the next case.
            TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
            o.vytvor(doc);
            // The region is read before the filter runs. Its pixel count is the number of progress
            // steps the run must report.
            const auto oblast = doc.getAktivniOblast();
            f.spust(doc);
            EXPECT_TRUE(stejneObrazy(podleReference(obraz, *oblast, f.reference), doc.aktivBitmap().bmp));
            ASSERT_EQ(ui.progressy().size(), 1u);
            EXPECT_EQ(ui.progressy()[0].kroky, oblast->radky().pocetPixelu());
        }
}

Bitmap vyplnena(int w, int h, TColor c)
{
    return Bitmap(w, h, c);
}

// Three pixels whose channel ranges give a mid-range of (6, 128, 1) at the middle.
Bitmap radekMidRange()
{
    Bitmap b(3, 1);
    b.nastavPixel(0, 0, rgb(5, 0, 1));
    b.nastavPixel(1, 0, rgb(7, 255, 2));
    b.nastavPixel(2, 0, rgb(6, 100, 0));
    return b;
}

TEST(Filters, WorkedExamples)
{
    const TMatice dolniPropust = predvolbyFiltru()[0].matice();
    const TMatice sobelH = predvolbyFiltru()[6].matice();
    // A vertical step: columns 0..3 grey 0, columns 4..7 grey 50 (or 100).
    const auto schod = [](int vyska) {
        Bitmap b(8, 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 4; x < 8; ++x)
                b.nastavPixel(x, y, seda(vyska));
        return b;
    };
    struct Pripad {
        const char* popis;
        Bitmap obraz;
        std::function<void(TFravoImage&)> spust;
        int x, y;
        TColor cekam;
    };
    // Gradient: a uniform area gives 0, both inside and on the border. A step of 50 gives 171 on
    // both columns beside it and 0 one further. Mid-range on radekMidRange: channel 1 is (0 +
    // 255)/2 = 127.5, which rounds up to 128.
    const Pripad pripady[] = {
        {"gradient of a uniform area", vyplnena(5, 5, seda(90)), konvoluceUV, 2, 2, 0},
        {"gradient on the border", vyplnena(5, 5, seda(90)), konvoluceUV, 0, 2, 0},
        {"the column left of a step of 50", schod(50), konvoluceUV, 3, 2, seda(171)},
        {"the column right of a step of 50", schod(50), konvoluceUV, 4, 2, seda(171)},
        {"beyond the step", schod(50), konvoluceUV, 5, 2, 0},
        {"a step of 100 saturates", schod(100), konvoluceUV, 3, 2, seda(255)},
        {"low pass inside a uniform area", vyplnena(7, 7, seda(90)),
         [&](TFravoImage& d) { LinearniFiltrUV(d, dolniPropust); }, 3, 3, seda(90)},
        // 9 neighbours of weight 1/9 exist: 4 · 10 · 25/9 → 111.
        {"low pass in a corner", vyplnena(7, 7, seda(90)),
         [&](TFravoImage& d) { LinearniFiltrUV(d, dolniPropust); }, 0, 0, seda(111)},
        {"horizontal Sobel on a uniform area", vyplnena(7, 7, seda(90)),
         [&](TFravoImage& d) { LinearniFiltrUV(d, sobelH); }, 3, 3, 0},
        {"minimum with radius 0 copies", pestryObrazek(5, 5),
         [](TFravoImage& d) { NelinearniFiltrUV(d, 0, 0); }, 2, 2, pestryObrazek(5, 5).pixel(2, 2)},
        {"mid-range is (min + max) / 2 rounded up", radekMidRange(),
         [](TFravoImage& d) { NelinearniFiltrUV(d, 2, 1); }, 1, 0, rgb(6, 128, 1)},
        {"a negative radius reads nothing", pestryObrazek(5, 5),
         [](TFravoImage& d) { NelinearniFiltrUV(d, 2, -1); }, 2, 2, rgb(128, 128, 128)},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, p.obraz, QStringLiteral("a.bmp"));
        p.spust(doc);
        // On failure the actual pixel is also printed in hex, so each channel byte can be read
        // off.
        EXPECT_EQ(doc.aktivBitmap().bmp.pixel(p.x, p.y), p.cekam)
            << std::hex << doc.aktivBitmap().bmp.pixel(p.x, p.y);
    }
}

TEST(Filters, RecordTheirSlotsAndCaptions)
{
    // Preset 1 is recorded as 25 numbers in element order (dx + 2)·5 + (dy + 2). The −0.5 at
    // elements 7, 11, 13 and 17 are the four neighbours (−1, 0), (0, −1), (0, 1) and (1, 0), and 3
    // is the centre, element 12.
    const TMatice m = predvolbyFiltru()[1].matice();
    struct Pripad {
        std::function<void(TFravoImage&)> spust;
        TTypOperace typ;
        TParametry sloty;
        const char* titulek;
    };
    TParametry linearni;
    linearni[0] = QStringLiteral("0;0;0;0;0;0;0;-0.5;0;0;0;-0.5;3;-0.5;0;0;0;-0.5;0;0;0;0;0;0;0;");
    TParametry nelinearni;
    // The nonlinear filter keeps the type in slot 0 and the radius in slot 1, both as int32_t.
    // Konvoluce records no slots.
    nelinearni[0] = int32_t(2);
    nelinearni[1] = int32_t(3);
    const Pripad pripady[] = {
        {konvoluceUV, iKonvoluce, {}, "Konvoluce"},
        {[&](TFravoImage& d) { LinearniFiltrUV(d, m); }, iLinearniFiltr, linearni, "Lineární filtr"},
        {[](TFravoImage& d) { NelinearniFiltrUV(d, 2, 3); }, iNelinearniFiltr, nelinearni, "Nelineární filtr"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.titulek);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, pestryObrazek(4, 4), QStringLiteral("a.bmp"));
        p.spust(doc);
        // The operation attached to the new active bitmap is where the type and the slots must
        // appear.
        const TFravoOperace& op = *doc.aktivBitmap().OperaceVzniku;
        EXPECT_EQ(op.typOperace, p.typ);
        EXPECT_EQ(op.par, p.sloty);
        ASSERT_EQ(ui.progressy().size(), 1u);
        EXPECT_FALSE(ui.progressy()[0].dvojity);
        EXPECT_EQ(ui.progressy()[0].faze[0].titulek, QString::fromUtf8(p.titulek));
    }
}

TEST(Filters, ACancelAtStepNLeavesTheLaterPointsAsTheyWere)
{
    // The expected picture applies the reference to the first n region points in row order and
    // leaves the others as in obraz. So the filter must visit points in that order and write each
    // point before its step counts.
    const Bitmap obraz = pestryObrazek(6, 5, 3);
    for (const int64_t n : {1, 4, 5, 11}) {
        SCOPED_TRACE(n);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        doc.vytvorObdelnikovouOblast(QStringLiteral("Okno"), 1, 1, 4, 3, -1);
        const auto oblast = doc.getAktivniOblast();
        // The scripted interaction closes the progress at step n.
        ui.zavriPriKroku(n);
        NelinearniFiltrUV(doc, 1, 2);
        Bitmap cekam = obraz;
        int64_t zbyva = n;
        for (const RadekOblasti& r : oblast->radky())
            for (int x = r.x0; x <= r.x1 && zbyva > 0; ++x, --zbyva)
                cekam.nastavPixel(x, r.y, nelinearniReference(obraz, x, r.y, 1, 2));
        EXPECT_TRUE(stejneObrazy(cekam, doc.aktivBitmap().bmp));
        // A cancelled run still adds a second bitmap to the document, holding the partial result.
        EXPECT_EQ(doc.pocetBMP(), 2);
        EXPECT_EQ(ui.progressy()[0].kroky, n);
    }
}

TEST(LinearniFiltr, AMatrixThatCouldNotBeReadBackRecordsNothing)
{
    // A matrix with one infinite element. The call must throw Chyba before anything is logged, so
    // both the log length and the bitmap count (1) stay unchanged.
    TMatice m{};
    m[12] = std::numeric_limits<double>::infinity();
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, pestryObrazek(4, 4), QStringLiteral("a.bmp"));
    const size_t zaznamu = doc.log().size();
    EXPECT_THROW(LinearniFiltrUV(doc, m), Chyba);
    EXPECT_EQ(doc.log().size(), zaznamu);
    EXPECT_EQ(doc.pocetBMP(), 1);
}

} // namespace
} // namespace fravo
