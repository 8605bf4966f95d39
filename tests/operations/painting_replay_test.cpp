// Replaying a recorded flood region makes the same region, under the recorded index
// and name, without a new picture state.
#include "operations/painting/painting_ops.h"

#include "colour_test_support.h"
#include "operations/procedure/run_procedure.h"
#include "core/random.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "regions/free_form.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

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

// A procedure file brings every slot back as the text it was written as.
TParametry jakoText(const TParametry& par)
{
    TParametry sloty = par;
    for (Parametr& p : sloty)
        if (!p.jePrazdny())
            p = Parametr(p.naText());
    return sloty;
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
        TFravoOperace kopie = op;
        if (text)
            kopie.par = jakoText(op.par);
        ASSERT_EQ(runProcedure(prehrany, kopie), VysledekPrehrani::provedeno);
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
