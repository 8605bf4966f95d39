// Replaying a recorded painting operation runs the same worker with the values read
// back from the record's slots, so it paints what the operation itself paints.
#include "operations/painting/painting_ops.h"

#include "colour_test_support.h"
#include "replay_support.h"
#include "core/random.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "regions/free_form.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <functional>

namespace fravo {
namespace {

using test::prehraj;
using test::stejneObrazy;

// Three colours at random: areas big enough for the bucket and the flood.
Bitmap tribarevny(int w, int h, uint32_t semeno)
{
    const TColor barvy[] = {0x112233, 0x445566, 0x778899};
    zasejNahodu(semeno);
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.nastavPixel(x, y, barvy[nahodneCeleCislo(y < h / 2 ? 2 : 3)]);
    return b;
}

void tah(TFravoImage& d)
{
    d.gHranice.clear();
    PenStrokeIndex index;
    for (const TBod p : {TBod{3, 3}, TBod{4, 3}, TBod{5, 4}, TBod{4, 5}, TBod{3, 4}, TBod{4, 3}, TBod{6, 3}})
        ObarviAZaradPeroDoHranice(d, index, p.X, p.Y, 0x0000FF, preddefinovaneTvaryPera()[4]);
    NamalovatUV(d, 0x0000FF);
}

struct Zaznamenana {
    const char* nazev;
    std::function<void(TFravoImage&)> spust;
    bool vAktivniOblasti; // otherwise the whole picture
};

const Zaznamenana operace[] = {
    {"pen stroke crossing itself", tah, false},
    {"rectangle", [](TFravoImage& d) { NamalovatObdelnikUV(d, 12, 1, 3, 8, 2, 0x00FF00, 0xFF0000, true); }, false},
    {"rectangle reaching off the picture",
     [](TFravoImage& d) { NamalovatObdelnikUV(d, -2, 5, 20, 12, 1, 0x00FF00, 0xFF0000, false); }, false},
    {"circle", [](TFravoImage& d) { NamalovatKruhUV(d, 7, 6, 11, 8, 2, 0x00FF00, 0xFF0000, true); }, false},
    {"bucket", [](TFravoImage& d) { PlechovkaUV(d, 4, 6, 0xFFFFFF); }, false},
    {"fill", [](TFravoImage& d) { VyplnUV(d, 0xABCDEF); }, true},
    {"replace a colour", [](TFravoImage& d) { NahradBarvuUV(d, 0x445566, 0xABCDEF); }, true},
    {"keep one colour", [](TFravoImage& d) { VypichniBarvuUV(d, 0xABCDEF, 0x445566); }, true},
    {"outline a colour", [](TFravoImage& d) { OhranicBarvuUV(d, 0xABCDEF, 0x445566); }, true},
    {"outline the region", [](TFravoImage& d) { OhraniceniUV(d, 0xABCDEF, preddefinovaneTvaryPera()[7]); }, true},
    {"colour crop", [](TFravoImage& d) { BarevnyOrezUV(d, 0xABCDEF); }, true},
};

// A document with the region "Bublina" of obtained index -3, active when asked for.
void pripravDokument(TFravoImage& doc, bool vAktivniOblasti)
{
    doc.vytvorElyptickouOblast(QStringLiteral("Bublina"), 7.0, 6.0, -3, 5.5, 3.5);
    if (!vAktivniOblasti)
        doc.NastavOblastCelySnimek();
}

// A procedure file brings every slot back as the text it was written as.
TParametry jakoText(const TParametry& par)
{
    TParametry sloty = par;
    for (Parametr& p : sloty)
        if (!p.jePrazdny())
            p = Parametr(p.naText());
    return sloty;
}

TEST(PaintingReplay, TheReplayedWorkerPaintsWhatTheOperationPaintsOnTheSamePicture)
{
    const Bitmap cilovy = tribarevny(15, 12, 2);
    for (const Zaznamenana& z : operace)
        for (const bool text : {false, true}) {
            SCOPED_TRACE(testing::Message() << z.nazev << (text ? ", slots read back from text" : ""));
            test::ScriptedInteraction ui;
            TFravoImage zdroj(ui, tribarevny(15, 12, 1), QStringLiteral("zdroj.bmp"));
            pripravDokument(zdroj, z.vAktivniOblasti);
            z.spust(zdroj);
            const TFravoOperace& op = *zdroj.aktivBitmap().OperaceVzniku;

            TFravoImage prehrany(ui, cilovy, QStringLiteral("cil.bmp"));
            pripravDokument(prehrany, z.vAktivniOblasti);
            prehraj(prehrany, op, text ? jakoText(op.par) : op.par);

            TFravoImage primo(ui, cilovy, QStringLiteral("cil.bmp"));
            pripravDokument(primo, z.vAktivniOblasti);
            z.spust(primo);

            EXPECT_TRUE(stejneObrazy(primo.aktivBitmap().bmp, prehrany.aktivBitmap().bmp));
            EXPECT_NE(primo.aktivBitmap().bmp, cilovy);
            EXPECT_EQ(prehrany.aktivBitmap().OperaceVzniku->typOperace, op.typOperace);
        }
}

TEST(PaintingReplay, TheReplayedFloodMakesTheSameRegionWithTheRecordedIndex)
{
    const Bitmap cilovy = tribarevny(15, 12, 4);
    for (const bool text : {false, true}) {
        SCOPED_TRACE(text ? "slots read back from text" : "slots as recorded");
        test::ScriptedInteraction ui;
        TFravoImage zdroj(ui, tribarevny(15, 12, 3), QStringLiteral("zdroj.bmp"));
        plechovkovaOblastUV(zdroj, 5, 8);
        const TFravoOperace& op = *zdroj.log().getPosledniOperace();

        TFravoImage prehrany(ui, cilovy, QStringLiteral("cil.bmp"));
        prehraj(prehrany, op, text ? jakoText(op.par) : op.par);
        TFravoImage primo(ui, cilovy, QStringLiteral("cil.bmp"));
        plechovkovaOblastUV(primo, 5, 8);

        const auto* a = dynamic_cast<const TVolna*>(primo.getAktivniOblast().get());
        const auto* b = dynamic_cast<const TVolna*>(prehrany.getAktivniOblast().get());
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->hranice(), a->hranice());
        EXPECT_EQ(b->getObtainedIndex(), op.par[0].naCele());
        EXPECT_EQ(b->getNazev(), QStringLiteral("Oblast-úroveň"));
        EXPECT_EQ(prehrany.pocetBMP(), 1);
        EXPECT_EQ(prehrany.aktivBitmap().bmp, cilovy);
    }
}

} // namespace
} // namespace fravo
