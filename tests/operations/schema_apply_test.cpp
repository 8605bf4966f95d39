// Applying a schema: which pixels form a difference blob, which blobs are classified,
// what the result picture shows, and the refusals (another reference size, a cancel).
#include "core/colour.h"
#include "core/random.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "neural/pattern.h"
#include "neural/schema.h"
#include "operations/procedure/run_procedure.h"
#include "operations/schema/schema_ops.h"
#include "support/schema_fixture.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace fravo {
namespace {

using test::pevneSchema;
using test::ScriptedInteraction;

// White is the colour the result picture keeps where no classified blob lies.
constexpr TColor bila = 0xFFFFFF;

// Both ends are included, so (1,1)–(8,5) fills 8 × 5 = 40 pixels.
void vyplnObdelnik(Bitmap& b, int x0, int y0, int x1, int y1, TColor barva)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            b.nastavPixel(x, y, barva);
}

// The one result picture shown by the last run.
const Bitmap& vysledek(const ScriptedInteraction& ui)
{
    // The last picture shown is returned, and it must be titled "Result". The reference points
    // into the interaction's list, so it stays valid only while that list lives and gets no new
    // pictures.
    EXPECT_FALSE(ui.obrazky().empty());
    EXPECT_EQ(ui.obrazky().back().titulek, QStringLiteral("Result"));
    return ui.obrazky().back().obraz;
}

// The white rectangle differs from the reference by 40 pixels, and so does the grey one. The grey
// one gains a 41st pixel at (9,15), which touches it only at the corner (8,14). Only the grey blob
// is coloured, so diagonal neighbours join a blob, and 41 pixels is enough to be classified while
// 40 is not.
TEST(SchemaApply, ClassifiesBlobsOf41PixelsAndMoreAndLeavesSmallerOnesWhite)
{
    const Bitmap ref(30, 20);
    Bitmap obraz = ref;
    vyplnObdelnik(obraz, 1, 1, 8, 5, 0xFFFFFF);   // 40 pixels
    vyplnObdelnik(obraz, 1, 10, 8, 14, 0x808080); // 40 pixels …
    obraz.nastavPixel(9, 15, 0x808080);           // … and one more, joined only through a corner
    // The fixed schema answers true in one pass and false in the other, which picks which of the
    // two global colours the large blob takes.
    for (const bool pravda : {true, false}) {
        SCOPED_TRACE(pravda);
        ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        // The two colours passed here do not show in the result picture. The test finds them only
        // in the record's slots.
        AplikovatSchemaUV(doc, pevneSchema(ref, pravda), 0x00FF00, 0x00FFFF);
        ASSERT_EQ(ui.obrazky().size(), 1u);
        const Bitmap& v = vysledek(ui);
        const TColor barva = pravda ? GbarvaSchemaPravda : GbarvaSchemaNepravda;
        for (int y = 0; y < v.vyska(); ++y)
            for (int x = 0; x < v.sirka(); ++x) {
                // The blob that is classified is the grey 8×5 rectangle plus the corner pixel.
                // Every other pixel, the 40-pixel white blob included, must be white.
                const bool velka = (x >= 1 && x <= 8 && y >= 10 && y <= 14) || (x == 9 && y == 15);
                ASSERT_EQ(v.pixel(x, y), velka ? barva : bila) << x << "," << y;
            }
        // Only a report: the new state keeps the pixels, the record keeps the colours.
        EXPECT_EQ(doc.pocetBMP(), 2);
        // The document gained a state, yet its pixels still equal the input.
        EXPECT_EQ(doc.aktivBitmap().bmp, obraz);
        const TFravoOperace& op = *doc.log().getPosledniOperace();
        EXPECT_EQ(op.typOperace, iAplikovatSchema);
        EXPECT_EQ(op.par[0].naCele(), 0x00FF00);
        EXPECT_EQ(op.par[1].naCele(), 0x00FFFF);
        EXPECT_TRUE(ui.zpravy().isEmpty());
    }
}

// The six cases show the threshold works per channel. A difference of 49 in all three channels,
// 147 in total, does not count. A difference of 50 in a single channel does, whatever its sign. So
// does (49, −49, 50), because of its blue channel alone.
TEST(SchemaApply, APixelDiffersByFiftyInAnyOneChannel)
{
    struct Pripad {
        int dR, dG, dB;
        bool lisi;
    };
    const Pripad pripady[] = {
        {49, 49, 49, false}, {-49, -49, -49, false}, {50, 0, 0, true},
        {0, -50, 0, true},   {0, 0, 50, true},       {49, -49, 50, true},
    };
    const TColor sede = slozBarvu(100, 100, 100);
    const Bitmap ref(12, 12, sede);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.dR << " " << p.dG << " " << p.dB);
        Bitmap obraz = ref;
        // The 7×7 patch gives 49 pixels, enough for a blob once it counts as different from the
        // reference.
        vyplnObdelnik(obraz, 2, 2, 8, 8, slozBarvu(100 + p.dR, 100 + p.dG, 100 + p.dB)); // 49 pixels
        ScriptedInteraction ui;
        TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
        AplikovatSchemaUV(doc, pevneSchema(ref, true), 0, 0);
        const Bitmap& v = vysledek(ui);
        EXPECT_EQ(v.pixel(5, 5), p.lisi ? GbarvaSchemaPravda : bila);
        // The corner matches the reference in every case, so it stays white.
        EXPECT_EQ(v.pixel(0, 0), bila);
    }
}

// The region covers columns 0..14, and the first blob spans columns 10..29. Its far corner (29,24)
// is still coloured, so a blob touched by the region is taken whole. The second blob at columns
// 33..38 never touches the region and stays white, and so does (5,5), which lies in the region but
// equals the reference.
TEST(SchemaApply, ABlobReachedFromTheRegionIsTakenWholeAndOnlyOnce)
{
    const Bitmap ref(40, 30);
    Bitmap obraz = ref;
    vyplnObdelnik(obraz, 10, 5, 29, 24, 0xFFFFFF);
    vyplnObdelnik(obraz, 33, 5, 38, 24, 0xFFFFFF); // a second blob outside the region
    ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("kus"), 0, 0, 14, 29, 7);
    AplikovatSchemaUV(doc, pevneSchema(ref, true), 0, 0);
    const Bitmap& v = vysledek(ui);
    EXPECT_EQ(v.pixel(29, 24), GbarvaSchemaPravda);
    EXPECT_EQ(v.pixel(10, 5), GbarvaSchemaPravda);
    EXPECT_EQ(v.pixel(35, 10), bila);
    EXPECT_EQ(v.pixel(5, 5), bila);
}

// The whole 700×700 picture differs from the reference, so one blob holds all 490,000 pixels and
// the result must be uniformly the false colour.
TEST(SchemaApply, ABlobAsLargeAsThePictureGrowsWithoutRecursion)
{
    const Bitmap ref(700, 700);
    const Bitmap obraz(700, 700, 0xFFFFFF);
    ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    AplikovatSchemaUV(doc, pevneSchema(ref, false), 0, 0);
    EXPECT_EQ(vysledek(ui), Bitmap(700, 700, GbarvaSchemaNepravda));
}

// A 10×11 picture against a 10×10 reference gives the size message and no result picture, and the
// progress is still ended. The second half checks that a replay on a 12×10 picture counts as run,
// yet again shows no picture and adds the same message.
TEST(SchemaApply, AReferenceOfAnotherSizeFindsNothingAlsoInReplay)
{
    const Bitmap ref(10, 10);
    ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(10, 11, 0xFFFFFF), QStringLiteral("a.bmp"));
    AplikovatSchemaUV(doc, pevneSchema(ref, true), 0, 0);
    EXPECT_EQ(ui.zpravy(), QStringList{zpravaRuznychRozmeru()});
    EXPECT_TRUE(ui.obrazky().empty());
    EXPECT_EQ(ui.progressy().back().ukoncen, true);

    // A record made on a picture of the right size, replayed on one of another size.
    TFravoImage spravny(ui, Bitmap(10, 10, 0xFFFFFF), QStringLiteral("b.bmp"));
    AplikovatSchemaUV(spravny, pevneSchema(ref, true), 0, 0);
    ASSERT_EQ(ui.obrazky().size(), 1u);
    TFravoImage jiny(ui, Bitmap(12, 10, 0xFFFFFF), QStringLiteral("c.bmp"));
    // A size mismatch is reported but not treated as a failed replay.
    EXPECT_EQ(runProcedure(jiny, *spravny.log().getPosledniOperace()), VysledekPrehrani::provedeno);
    EXPECT_EQ(ui.obrazky().size(), 1u);
    EXPECT_EQ(ui.zpravy().size(), 2);
    EXPECT_EQ(ui.zpravy().back(), zpravaRuznychRozmeru());
}

// The scripted interaction closes the progress at step 30. No result is shown, the single progress
// is both ended and closed, and a second state is still added.
TEST(SchemaApply, ACancelShowsNoResult)
{
    const Bitmap ref(20, 20);
    ScriptedInteraction ui;
    ui.zavriPriKroku(30);
    TFravoImage doc(ui, Bitmap(20, 20, 0xFFFFFF), QStringLiteral("a.bmp"));
    AplikovatSchemaUV(doc, pevneSchema(ref, true), 0, 0);
    EXPECT_TRUE(ui.obrazky().empty());
    ASSERT_EQ(ui.progressy().size(), 1u);
    EXPECT_TRUE(ui.progressy()[0].ukoncen);
    EXPECT_TRUE(ui.progressy()[0].zavren);
    EXPECT_EQ(doc.pocetBMP(), 2);
}

// The record holds its own reference to the schema. After the list is cleared, the schema stays
// alive and the record still points to that same object.
TEST(SchemaApply, TheRecordKeepsItsSchemaAfterTheListLetsItGo)
{
    const Bitmap ref(20, 20);
    Bitmap obraz = ref;
    vyplnObdelnik(obraz, 2, 2, 12, 12, 0xFFFFFF);
    ScriptedInteraction ui;
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    auto seznam = std::vector<std::shared_ptr<const TSchema>>{pevneSchema(ref, true)};
    const std::weak_ptr<const TSchema> sledovane = seznam.front();
    AplikovatSchemaUV(doc, seznam.front(), 0, 0);
    seznam.clear();
    ASSERT_FALSE(sledovane.expired());
    const TFravoOperace& op = *doc.log().getPosledniOperace();
    EXPECT_EQ(op.schema, sledovane.lock());

    TFravoImage dalsi(ui, obraz, QStringLiteral("b.bmp"));
    EXPECT_EQ(runProcedure(dalsi, op), VysledekPrehrani::provedeno);
    ASSERT_EQ(ui.obrazky().size(), 2u);
    // Replaying on the same pixels gives the same result picture as the first run.
    EXPECT_EQ(ui.obrazky()[1].obraz, ui.obrazky()[0].obraz);

    // Without a schema (a record read from a procedure file) the replay leaves it out.
    TFravoOperace bezSchematu = op;
    // With no schema in the record, the replay is skipped, and the message names the operation
    // type.
    bezSchematu.schema = nullptr;
    EXPECT_EQ(runProcedure(dalsi, bezSchematu), VysledekPrehrani::vynechano);
    EXPECT_TRUE(ui.zpravy().back().contains(QStringLiteral("iAplikovatSchema")));
}

// White shapes on black: discs of radius r, squares of side s, each at (cx, cy).
Bitmap sKruhem(int sirka, int vyska, int cx, int cy, int r, Bitmap b)
{
    // The shape is drawn on a copy of b and clipped to the given width and height. A pixel is
    // inside when dx² + dy² ≤ r², so at r = 4 the disc spans 9 pixels across and covers (34,30)
    // but not (33,33).
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r && x >= 0 && y >= 0 && x < sirka && y < vyska)
                b.nastavPixel(x, y, 0xFFFFFF);
    return b;
}

TEST(SchemaApply, ASchemaTrainedOnDiscsAndSquaresTellsHeldOutOnesApart)
{
    const PevnaNahoda nahoda(11);
    const Bitmap cerna(60, 60);
    std::vector<TPattern> kruhy;
    std::vector<TPattern> ctverce;
    // Each radius gives a disc and a filled square of side 2r + 1, both centred at (30,30), and
    // each pattern is bounded by the box of that square. For r = 4 the box is 26..34.
    for (const int r : {4, 5, 6, 9, 10, 12}) {
        kruhy.emplace_back(QString(), 30 - r, 30 - r, 30 + r, 30 + r, sKruhem(60, 60, 30, 30, r, cerna));
        Bitmap ctverec = cerna;
        vyplnObdelnik(ctverec, 30 - r, 30 - r, 30 + r, 30 + r, 0xFFFFFF);
        ctverce.emplace_back(QString(), 30 - r, 30 - r, 30 + r, 30 + r, ctverec);
    }
    // Discs are the true examples and squares the false ones, in matching order.
    std::vector<const TPattern*> pravdive;
    std::vector<const TPattern*> nepravdive;
    for (size_t i = 0; i < kruhy.size(); ++i) {
        pravdive.push_back(&kruhy[i]);
        nepravdive.push_back(&ctverce[i]);
    }
    ScriptedInteraction ui;
    const auto schema = std::make_shared<const TSchema>(ui, QStringLiteral("kruhy"), Bitmap(80, 40), 20, 400,
                                                        TSeznamInt{4}, 1.0, 1.0, 4000, pravdive, nepravdive,
                                                        TVPNLightIntensity);

    // A disc of radius 7 and a square of side 15, sizes the schema never saw.
    Bitmap obraz = sKruhem(80, 40, 18, 20, 7, Bitmap(80, 40));
    vyplnObdelnik(obraz, 50, 12, 64, 26, 0xFFFFFF);
    TFravoImage doc(ui, obraz, QStringLiteral("a.bmp"));
    AplikovatSchemaUV(doc, schema, 0, 0);
    const Bitmap& v = vysledek(ui);
    // The test samples the disc at its centre and at (25,20), which lies on its rim, and the
    // square inside and at its corner. The empty gap at (40,20) must stay white.
    EXPECT_EQ(v.pixel(18, 20), GbarvaSchemaPravda);
    EXPECT_EQ(v.pixel(25, 20), GbarvaSchemaPravda);
    EXPECT_EQ(v.pixel(57, 19), GbarvaSchemaNepravda);
    EXPECT_EQ(v.pixel(50, 12), GbarvaSchemaNepravda);
    EXPECT_EQ(v.pixel(40, 20), bila);
}

} // namespace
} // namespace fravo
