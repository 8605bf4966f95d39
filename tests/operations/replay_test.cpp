// Replaying a recorded operation through runProcedure on another document gives what
// the operation itself gives there: the same picture, the same region, the same record.
// One table over every type that has a replay, each case also with the slots read
// back from the texts a procedure file holds.
#include "colour_test_support.h"
#include "geometry_fixture.h"
#include "core/random.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_type.h"
#include "genetic/bubbles/bubble_detection.h"
#include "operations/colour/colour_ops.h"
#include "operations/cuts/cuts_ops.h"
#include "operations/edges/edges_ops.h"
#include "operations/filter/filter_ops.h"
#include "operations/filter/linear_presets.h"
#include "operations/geometry/geometry_ops.h"
#include "operations/interferogram/interferogram_ops.h"
#include "operations/painting/painting_ops.h"
#include "operations/procedure/run_procedure.h"
#include "operations/schema/schema_ops.h"
#include "operations/threshold/threshold_ops.h"
#include "operations/tool/tool_ops.h"
#include "regions/region.h"
#include "support/schema_fixture.h"
#include "support/scripted_interaction.h"
#include "support/synthetic_interferogram.h"
#include "tool_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace fravo {
namespace {

using test::pestryObrazek;
using test::stejneObrazy;

// Three colours at random: areas big enough for the bucket and the flood.
Bitmap tribarevny(uint32_t semeno)
{
    // Each seed gives one fixed 15×12 picture from three colours. The upper six rows draw their
    // index with argument 2 and the lower six with 3, so the two halves mix the colours
    // differently. Large runs of equal colour come out for the bucket and flood cases to spread
    // over.
    const TColor barvy[] = {0x112233, 0x445566, 0x778899};
    // Seeding first makes the same seed always give the same pixels. The replay test asks for seed
    // 1 for the recording document and seed 2 for both target documents, so the replay runs on a
    // different picture from the one it was recorded on.
    zasejNahodu(semeno);
    Bitmap b(15, 12);
    for (int y = 0; y < b.vyska(); ++y)
        for (int x = 0; x < b.sirka(); ++x)
            b.nastavPixel(x, y, barvy[nahodneCeleCislo(y < b.vyska() / 2 ? 2 : 3)]);
    return b;
}

// An 11×9 picture from the shared colour helper. Its size matches the 11×9 reference of the schema
// case, so that case finds a picture of the right size.
Bitmap pestry(uint32_t semeno)
{
    return pestryObrazek(11, 9, semeno);
}

// Rings around a centre that moves with the seed: edges for the detectors.
Bitmap kruhy(uint32_t semeno)
{
    // Brightness is v = 120 + 100·cos(d / 1.7), where d is the distance from (8 + seed, 7). Seed 1
    // puts the centre at (9, 7), where v = 220, and seed 2 moves it to (10, 7). The green channel
    // wraps (v + 7x) modulo 256. Blue is flipped right of column 15, so the channels do not move
    // together.
    Bitmap b(23, 17);
    for (int y = 0; y < b.vyska(); ++y)
        for (int x = 0; x < b.sirka(); ++x) {
            const int v = int(120 + 100 * std::cos(std::hypot(x - 8.0 - semeno, y - 7.0) / 1.7));
            b.nastavPixel(x, y, slozBarvu(v, (v + 7 * x) % 256, x > 15 ? 250 - v : v / 2));
        }
    return b;
}

// A bright stream across the picture, its rows moving with the seed.
Bitmap proud(uint32_t semeno)
{
    // The stream's brightest row is at y = 6 + seed + x / 8, so it drops one row every eight
    // columns. For seed 1 at x = 0 it peaks at y = 7 with v = 230, and each row away takes 30 off.
    // Clamping keeps v inside 30..255.
    Bitmap b(23, 17);
    for (int y = 0; y < b.vyska(); ++y)
        for (int x = 0; x < b.sirka(); ++x) {
            const int v = int(230 - 30 * std::fabs(y - 6.0 - semeno - x / 8.0));
            b.nastavPixel(x, y, slozBarvu(std::clamp(v, 30, 255), std::clamp(v + x, 30, 255), 60));
        }
    return b;
}

// The seed is ignored, so the source and both targets hold the same picture with ten bubbles.
Bitmap bubliny(uint32_t)
{
    test::SyntetickyInterferogram p;
    p.pocetBublin = 10;
    return test::vytvorSyntetickyInterferogram(p).obraz;
}

// Entry i gets ((7i mod 11) − 4) / 9. For i = 1 that is 3/9 = 1/3, and for i = 2 it is (3 − 4)/9 =
// −1/9. The result is a kernel with no symmetry whose weights do not sum to a round number.
TMatice nerovnomerna()
{
    TMatice m{};
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = (double(int(i * 7 % 11)) - 4) / 9.0; // thirds and ninths do not end in binary
    return m;
}

// The boundary is cleared so only this stroke gets painted. The path goes back to (4,3) before it
// runs on to (6,3), so the stroke crosses itself. Then the collected boundary is painted in blue.
void tah(TFravoImage& d)
{
    d.gHranice().clear();
    PenStrokeIndex index;
    for (const TBod p : {TBod{3, 3}, TBod{4, 3}, TBod{5, 4}, TBod{4, 5}, TBod{3, 4}, TBod{4, 3}, TBod{6, 3}})
        ObarviAZaradPeroDoHranice(d, index, p.X, p.Y, 0x0000FF, preddefinovaneTvaryPera()[4]);
    NamalovatUV(d, 0x0000FF);
}

// A tool whose output follows the centre pixel's brightness smoothly, and one that
// decides it sharply (true from R + G + B = 383 up).
std::shared_ptr<const TFravoPerceptronova> plynulyNastroj()
{
    // The tool is static, so it is built once. Every case and both passes of the replay test get
    // the same tool object.
    static const auto n = test::nastroje::nastroj(
        test::nastroje::textNastroje(QStringLiteral("Plynuly"), 9, TVPNLightIntensity, -2.5, {{4, 5}, {1, 0.7}}));
    return n;
}

std::shared_ptr<const TFravoPerceptronova> ostryNastroj()
{
    // Like the smooth tool, this one is built once and shared by every case that uses it.
    static const auto n = test::nastroje::stredovyNastroj(QStringLiteral("Ostry"));
    return n;
}

// This tells priprav how to set up each of the three documents before the operation runs.
enum class Oblast {
    celySnimek, // only the whole-image family
    aktivni,    // an ellipse of obtained index -3, active
    neaktivni,  // the same ellipse, with the whole image active again
};

// One row of the replay table. It holds the type the last record must have, a label for the trace,
// the picture maker, the region setup, and the action that runs the operation the way the user
// would.
struct Pripad {
    TTypOperace typ;
    const char* popis;
    Bitmap (*obraz)(uint32_t semeno);
    Oblast oblast;
    // This must leave exactly the operation of type typ as the document's last record, because the
    // replay test checks for that type.
    std::function<void(TFravoImage&)> spust;
    // The operation only shows a result picture and keeps the pixels.
    bool jenHlasi = false;
};

// The table is built once on first use. Many types appear twice, once on the whole image and once
// in the active ellipse, because the replay has to find the region in either case.
const std::vector<Pripad>& pripady()
{
    using O = Oblast;
    static const std::vector<Pripad> p = {
        {iRoztahnout, "sharp resize", pestry, O::celySnimek, [](TFravoImage& d) { roztahnoutUV(d, 1.7, 0.6, false); }},
        {iRoztahnout, "smoothed resize of a region", pestry, O::aktivni,
         [](TFravoImage& d) { roztahnoutUV(d, 0.4, 2.5, true); }},
        {iRoztahnoutNelinDetek, "nonlinear resize", kruhy, O::celySnimek,
         [](TFravoImage& d) { roztahnoutNelinDetekUV(d, 2.5, 1.5, 1.5); }},
        {iRoztahnoutNelinDetek, "nonlinear resize of a region", kruhy, O::aktivni,
         [](TFravoImage& d) { roztahnoutNelinDetekUV(d, 1.5, 0.8, 3); }},
        {iRoztahnoutCanny, "Canny resize", kruhy, O::celySnimek,
         [](TFravoImage& d) { roztahnoutCannyUV(d, 1.7, 2.2, 20, 50, 1.2); }},
        {iRoztahnoutCanny, "Canny resize of a region", kruhy, O::aktivni,
         [](TFravoImage& d) { roztahnoutCannyUV(d, 0.6, 1.4, 10, 30, 1.2); }},
        {iPosunout, "shift", pestry, O::celySnimek, [](TFravoImage& d) { PosunoutUV(d, -3, 2); }},
        {iPosunout, "shift of a region", pestry, O::aktivni, [](TFravoImage& d) { PosunoutUV(d, 4, -1); }},
        {iPreklopit, "flip about a horizontal axis", pestry, O::celySnimek,
         [](TFravoImage& d) { preklopitUV(d, true); }},
        {iPreklopit, "mirror of a region", pestry, O::aktivni, [](TFravoImage& d) { preklopitUV(d, false); }},
        {iOtocitLib, "sharp rotation", pestry, O::celySnimek, [](TFravoImage& d) { otocitLibUV(d, 0.9, false); }},
        {iOtocitLib, "smoothed rotation of a region", pestry, O::aktivni,
         [](TFravoImage& d) { otocitLibUV(d, -2.2, true); }},
        {iInvertujBarvy, "negative", pestry, O::aktivni, InvertujBarvyUV},
        {iCernobile, "grey", pestry, O::aktivni, CernobileUV},
        {iStaraFotka, "old photo", pestry, O::aktivni, StaraFotkaUV},
        {iUpravJasKontrast, "brightness and contrast", pestry, O::aktivni,
         [](TFravoImage& d) { UpravJasKontrastUV(d, 9, 0.75); }},
        {iZmenaRGBIntenzit, "RGB gain", pestry, O::aktivni,
         [](TFravoImage& d) { zmenaRGBIntenzitUV(d, 1.5, 0.25, 1, true, true, false, true, true); }},
        {iZmenaRGBIntenzit, "RGB gain kept by brightness", pestry, O::aktivni,
         [](TFravoImage& d) { zmenaRGBIntenzitUV(d, 1.7, 1, 1, true, false, false, true, false); }},
        {iVytvorInterferogram, "harmonic fringes", pestry, O::aktivni,
         [](TFravoImage& d) { VytvorInterferogramUV(d, true, false, 4.25, 1.1, -0.35); }},
        {iVytvorInterferogram, "binary fringes", pestry, O::celySnimek,
         [](TFravoImage& d) { VytvorInterferogramUV(d, false, true, 7, 0, 1); }},
        {iInterferogramGA, "fringe fitting settings", pestry, O::aktivni,
         [](TFravoImage& d) {
             // These settings only change how the fringe fit will run. The case changes no pixels,
             // and the replay test checks that separately.
             NastaveniInterferogramuGA n;
             n.TypMutace = {0.5, 0.3, 0.15, 0.05};
             n.TypKrizeni = tkBodove;
             InterferogramGAUV(d, n);
         }},
        {iRedukceBarev, "colour reduction", pestry, O::aktivni, [](TFravoImage& d) { redukceBarevUV(d, 3, 17, 200); }},
        {iKonvoluce, "convolution", pestry, O::aktivni, konvoluceUV},
        {iLinearniFiltr, "linear, Gauss", pestry, O::aktivni,
         [](TFravoImage& d) { LinearniFiltrUV(d, predvolbyFiltru()[8].matice()); }},
        {iLinearniFiltr, "linear, ninths", pestry, O::aktivni,
         [](TFravoImage& d) { LinearniFiltrUV(d, nerovnomerna()); }},
        {iNelinearniFiltr, "minimum", pestry, O::aktivni, [](TFravoImage& d) { NelinearniFiltrUV(d, 0, 2); }},
        {iNelinearniFiltr, "mid-range", pestry, O::aktivni, [](TFravoImage& d) { NelinearniFiltrUV(d, 2, 1); }},
        {iPrahovat, "threshold", pestry, O::aktivni,
         [](TFravoImage& d) { PrahovatUV(d, QStringLiteral("63;126;189;0;95;158;255;")); }},
        {iPodmPrah, "conditional threshold", pestry, O::aktivni,
         [](TFravoImage& d) { PodmPrahUV(d, 100, 150, 10, 300, true); }},
        {iPodmPrah, "conditional threshold seeded bright", pestry, O::aktivni,
         [](TFravoImage& d) { PodmPrahUV(d, 100, 150, 10, 240, false); }},
        {iEkvalizace, "equalisation", pestry, O::aktivni, EkvalizaceUV},
        {iCanny, "Canny", kruhy, O::celySnimek, [](TFravoImage& d) { CannyUV(d, 15, 40, 1.1); }},
        {iCanny, "Canny in a region", kruhy, O::aktivni, [](TFravoImage& d) { CannyUV(d, 20, 50, 1.4); }},
        {iNelinHranDet, "nonlinear minimum", kruhy, O::celySnimek,
         [](TFravoImage& d) { NelinearniHranovyDetektorUV(d, 1.3, tnldMinimum); }},
        {iNelinHranDet, "nonlinear combined in a region", kruhy, O::aktivni,
         [](TFravoImage& d) { NelinearniHranovyDetektorUV(d, 2, tnldCombined); }},
        {iNamalovat, "pen stroke crossing itself", tribarevny, O::neaktivni, tah},
        {iNamalovatObdelnik, "rectangle", tribarevny, O::neaktivni,
         [](TFravoImage& d) { NamalovatObdelnikUV(d, 12, 1, 3, 8, 2, 0x00FF00, 0xFF0000, true); }},
        {iNamalovatObdelnik, "rectangle reaching off the picture", tribarevny, O::neaktivni,
         [](TFravoImage& d) { NamalovatObdelnikUV(d, -2, 5, 20, 12, 1, 0x00FF00, 0xFF0000, false); }},
        {iNamalovatKruh, "circle", tribarevny, O::neaktivni,
         [](TFravoImage& d) { NamalovatKruhUV(d, 7, 6, 11, 8, 2, 0x00FF00, 0xFF0000, true); }},
        {iPlechovka, "bucket", tribarevny, O::neaktivni, [](TFravoImage& d) { PlechovkaUV(d, 4, 6, 0xFFFFFF); }},
        {iPlechovkovaOblast, "flood region", tribarevny, O::celySnimek,
         [](TFravoImage& d) { plechovkovaOblastUV(d, 5, 8); }},
        {iVypln, "fill", tribarevny, O::aktivni, [](TFravoImage& d) { VyplnUV(d, 0xABCDEF); }},
        {iNahradBarvu, "replace a colour", tribarevny, O::aktivni,
         [](TFravoImage& d) { NahradBarvuUV(d, 0x445566, 0xABCDEF); }},
        {iVypichniBarvu, "keep one colour", tribarevny, O::aktivni,
         [](TFravoImage& d) { VypichniBarvuUV(d, 0xABCDEF, 0x445566); }},
        {iOhranicBarvu, "outline a colour", tribarevny, O::aktivni,
         [](TFravoImage& d) { OhranicBarvuUV(d, 0xABCDEF, 0x445566); }},
        {iOhraniceni, "outline the region", tribarevny, O::aktivni,
         [](TFravoImage& d) { OhraniceniUV(d, 0xABCDEF, preddefinovaneTvaryPera()[7]); }},
        {iBarevnyOrez, "colour crop", tribarevny, O::aktivni, [](TFravoImage& d) { BarevnyOrezUV(d, 0xABCDEF); }},
        {iAplikovatNastroj, "apply a tool", pestry, O::aktivni,
         [](TFravoImage& d) { AplikovatNastrojUV(d, ostryNastroj(), 0xABCDEF, 0x123456); }},
        {iSpojitaDetekce, "continuous detection", pestry, O::aktivni,
         [](TFravoImage& d) { SpojitaDetekceUV(d, plynulyNastroj()); }},
        {iNastrojovaDetekce, "tool detection", pestry, O::celySnimek,
         [](TFravoImage& d) { NastrojovaDetekceUV(d, ostryNastroj()); }},
        {iNastrojovaDetekce, "tool detection in a region", pestry, O::aktivni,
         [](TFravoImage& d) { NastrojovaDetekceUV(d, ostryNastroj()); }},
        {iRoztahnoutNastrojove, "tool resize", pestry, O::celySnimek,
         [](TFravoImage& d) { roztahnoutNastrojoveUV(d, 1.7, 0.6, plynulyNastroj()); }},
        {iRoztahnoutNastrojove, "tool resize of a region", pestry, O::aktivni,
         [](TFravoImage& d) { roztahnoutNastrojoveUV(d, 0.4, 2.5, plynulyNastroj()); }},
        {iDetekceVRezech, "stream edges in successive cuts", proud, O::aktivni,
         [](TFravoImage& d) { detekceHranVPostupnychRezechUV(d, 0.3, 2.5, tdvrPata, 140); }},
        {iDetekceHEBublin, "convex bubble outlines", bubliny, O::celySnimek,
         [](TFravoImage& d) {
             detekceHEBublinUV(d, 127, tboKonvexni, 12, 30, 8, tvRuletovy, tkDiskretni, TTypMutace{0.8, 0.15, 0.05}, tzNejhorsi, 15);
         }},
        {iAplikovatSchema, "schema", pestry, O::aktivni,
         [](TFravoImage& d) { AplikovatSchemaUV(d, test::pevneSchema(Bitmap(11, 9, 0x808080), true), 0xFF, 0xFF00); },
         true},
    };
    // The same static vector is returned on every call, so both tests walk the same cases in the
    // same order.
    return p;
}

// For the two region kinds, an ellipse is made at the picture centre with radii 0.35·width and
// 0.3·height. On the 15×12 tribarevny picture that is centre (7.5, 6) with radii 5.25 and 3.6.
// Calling this the same way on all three documents gives each of them a matching ellipse of
// obtained index −3. The neaktivni setup then switches back to the whole image, so the ellipse
// exists but is not the active region.
void priprav(TFravoImage& doc, Oblast oblast)
{
    if (oblast == Oblast::celySnimek)
        return;
    const Bitmap& b = doc.aktivBitmap().bmp;
    doc.vytvorElyptickouOblast(QStringLiteral("Bublina"), b.sirka() / 2.0, b.vyska() / 2.0, -3, b.sirka() * 0.35,
                               b.vyska() * 0.3);
    if (oblast == Oblast::neaktivni)
        doc.NastavOblastCelySnimek();
}

// A procedure file brings every slot back as the text it was written as.
TParametry jakoText(const TParametry& par)
{
    // Only non-empty slots are rebuilt from their text, and empty slots stay empty. This imitates
    // a record whose slots came back from a file as strings.
    TParametry sloty = par;
    for (Parametr& p : sloty)
        if (!p.jePrazdny())
            p = Parametr(p.naText());
    return sloty;
}

// Every type whose description has a replay function must appear in the table at least once.
// Otherwise adding a replay without a case would go unnoticed.
TEST(Replay, EveryTypeWithAReplayHasACase)
{
    // The set keeps one entry per type, so a type with several cases is counted once.
    std::set<int> pokryte;
    for (const Pripad& p : pripady())
        pokryte.insert(p.typ);
    for (int t = 0; t < pocetTypuOperaci; ++t)
        if (popisTypu(TTypOperace(t)).prehraj) {
            EXPECT_TRUE(pokryte.count(t)) << popisTypu(TTypOperace(t)).nazev << " has no replay case";
        }
}

// Each case runs twice, once with slots as recorded and once with slots turned into text. A source
// document on seed 1 makes the record. One target on seed 2 replays it, and an identical target
// runs the operation directly; the two targets must then agree.
TEST(Replay, RunProcedureGivesWhatTheOperationGivesOnTheSameDocument)
{
    for (const Pripad& p : pripady())
        for (const bool text : {false, true}) {
            SCOPED_TRACE(testing::Message() << p.popis << (text ? ", slots read back from text" : ""));
            // The target picture is made once, so the replayed document and the direct one start
            // from identical pixels.
            const Bitmap cilovy = p.obraz(2);
            test::ScriptedInteraction ui;
            TFravoImage zdroj(ui, p.obraz(1), QStringLiteral("zdroj.bmp"));
            priprav(zdroj, p.oblast);
            // The random sequence is reseeded to 5 before each of the three runs. Operations that
            // draw random numbers then see the same numbers on both targets.
            zasejNahodu(5);
            p.spust(zdroj);
            // The record is copied so that rewriting its slots as text leaves the source log as it
            // was.
            TFravoOperace op = *zdroj.log().getPosledniOperace();
            ASSERT_EQ(op.typOperace, p.typ);
            if (text)
                op.par = jakoText(op.par);

            TFravoImage prehrany(ui, cilovy, QStringLiteral("cil.bmp"));
            priprav(prehrany, p.oblast);
            zasejNahodu(5);
            // The replay has to report that it ran the record and did not skip it.
            ASSERT_EQ(runProcedure(prehrany, op), VysledekPrehrani::provedeno);

            TFravoImage primo(ui, cilovy, QStringLiteral("cil.bmp"));
            priprav(primo, p.oblast);
            zasejNahodu(5);
            p.spust(primo);

            EXPECT_TRUE(stejneObrazy(primo.aktivBitmap().bmp, prehrany.aktivBitmap().bmp));
            // Both routes must have added the same number of picture states.
            EXPECT_EQ(prehrany.pocetBMP(), primo.pocetBMP());
            const TFravoOperace& a = *primo.log().getPosledniOperace();
            const TFravoOperace& b = *prehrany.log().getPosledniOperace();
            EXPECT_EQ(b.typOperace, a.typOperace);
            // In the text pass the replayed record was built from slots held as text, so only the
            // binary pass compares the slots one by one.
            if (!text) {
                EXPECT_EQ(b.par, a.par);
            }
            // Both documents must end with an active region, and they are compared by its string
            // form.
            ASSERT_TRUE(primo.getAktivniOblast() && prehrany.getAktivniOblast());
            EXPECT_EQ(prehrany.getAktivniOblast()->toStr(), primo.getAktivniOblast()->toStr());
            // Report-only cases show one picture per run on the shared interaction: the source run
            // first, then the replay, then the direct run. So index 1 is the replay's picture and
            // index 2 is the direct run's. The direct result must differ from a blank white 11×9
            // picture, and the pixels must stay as they were.
            if (p.jenHlasi) {
                ASSERT_EQ(ui.obrazky().size(), 3u);
                EXPECT_EQ(ui.obrazky()[2].obraz, ui.obrazky()[1].obraz);
                EXPECT_NE(ui.obrazky()[2].obraz, Bitmap(11, 9, 0xFFFFFF));
                EXPECT_EQ(primo.aktivBitmap().bmp, cilovy);
            } else if (p.typ == iInterferogramGA)
                EXPECT_EQ(primo.aktivBitmap().bmp, cilovy); // settings only
            else if (meniSnimek(p.typ))
                EXPECT_NE(primo.aktivBitmap().bmp, cilovy);
            else
                EXPECT_NE(primo.aktivRodina(), primo.listRodin().front().get());
            // A region-producing case makes its region, of the index its slot 0 keeps.
            if (popisTypu(p.typ).oblastni) {
                // Slot 0 carries the obtained index as an integer, and the region made on the
                // direct document must have that same index.
                EXPECT_EQ(primo.getAktivniOblast()->getObtainedIndex(), a.par[0].naCele());
            }
        }
}

} // namespace
} // namespace fravo
