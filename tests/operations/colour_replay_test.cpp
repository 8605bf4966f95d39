// Replaying a recorded colour operation on another document runs the same worker
// with the values read back from the record's slots.
#include "operations/colour/colour_ops.h"
#include "operations/replay_table.h"

#include "colour_test_support.h"
#include "replay_support.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <functional>

namespace fravo {
namespace {

using test::pestryObrazek;
using test::prehraj;
using test::stejneObrazy;

// A recorded operation: its trace name and the call that runs it with fixed arguments.
struct Zaznamenana {
    const char* nazev;
    std::function<void(TFravoImage&)> spust;
};

const Zaznamenana operace[] = {
    {"negative", InvertujBarvyUV},
    {"grey", CernobileUV},
    {"old photo", StaraFotkaUV},
    {"brightness and contrast", [](TFravoImage& d) { UpravJasKontrastUV(d, 9, 0.75); }},
    {"RGB gain", [](TFravoImage& d) { zmenaRGBIntenzitUV(d, 1.5, 0.25, 1, true, true, false, true, true); }},
    {"RGB gain kept by brightness",
     [](TFravoImage& d) { zmenaRGBIntenzitUV(d, 1.7, 1, 1, true, false, false, true, false); }},
    {"colour reduction", [](TFravoImage& d) { redukceBarevUV(d, 3, 17, 200); }},
};

// A document over obraz with the region "Bublina" of obtained index -3 active.
void pripravDokument(TFravoImage& doc)
{
    doc.vytvorElyptickouOblast(QStringLiteral("Bublina"), 4.0, 3.0, -3, 3.5, 2.2);
}

// Each operation runs on a source picture, and its record is replayed on a different target, once
// with the slots as recorded and once with every filled slot turned to text; the replay must equal
// running the operation directly on the same target.
TEST(ColourReplay, TheReplayedWorkerGivesWhatTheOperationGivesOnTheSamePicture)
{
    // The target uses seed 2 and the source seed 1, so the replay runs on pixels other than those
    // it was recorded on.
    const Bitmap cilovy = pestryObrazek(9, 7, 2);
    for (const Zaznamenana& z : operace) {
        for (const bool jakoText : {false, true}) {
            SCOPED_TRACE(testing::Message() << z.nazev << (jakoText ? ", slots read back from text" : ""));
            test::ScriptedInteraction ui;
            TFravoImage zdroj(ui, pestryObrazek(9, 7, 1), QStringLiteral("zdroj.bmp"));
            pripravDokument(zdroj);
            z.spust(zdroj);
            const TFravoOperace& op = *zdroj.aktivBitmap().OperaceVzniku;

            // A procedure file brings every slot back as the text it was written as.
            TParametry sloty = op.par;
            // Only filled slots are converted; empty ones stay empty.
            if (jakoText)
                for (Parametr& p : sloty)
                    if (!p.jePrazdny())
                        p = Parametr(p.naText());

            TFravoImage prehrany(ui, cilovy, QStringLiteral("cil.bmp"));
            // The target gets the same region as the source, so the replay works in a region of
            // the same shape and index.
            pripravDokument(prehrany);
            prehraj(prehrany, op, sloty);

            TFravoImage primo(ui, cilovy, QStringLiteral("cil.bmp"));
            pripravDokument(primo);
            z.spust(primo);

            EXPECT_TRUE(stejneObrazy(primo.aktivBitmap().bmp, prehrany.aktivBitmap().bmp));
            // Without this, an operation that left the target unchanged would let a replay that
            // did nothing pass as well.
            EXPECT_NE(primo.aktivBitmap().bmp, cilovy);
            EXPECT_EQ(prehrany.aktivBitmap().OperaceVzniku->typOperace, op.typOperace);
        }
    }
}

} // namespace
} // namespace fravo
