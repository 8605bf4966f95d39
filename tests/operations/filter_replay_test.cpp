// Replaying recorded filter and threshold operations on another document runs the
// same worker with the values read back from the record's slots, also when the slots
// come back as the texts a procedure file holds.
#include "operations/filter/filter_ops.h"
#include "operations/filter/linear_presets.h"
#include "operations/replay_table.h"
#include "operations/threshold/threshold_ops.h"

#include "colour_test_support.h"
#include "replay_support.h"
#include "core/errors.h"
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

struct Zaznamenana {
    const char* nazev;
    std::function<void(TFravoImage&)> spust;
};

TMatice nerovnomerna()
{
    TMatice m{};
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = (double(int(i * 7 % 11)) - 4) / 9.0; // thirds and ninths do not end in binary
    return m;
}

const Zaznamenana operace[] = {
    {"Konvoluce", konvoluceUV},
    {"linear, Gauss", [](TFravoImage& d) { LinearniFiltrUV(d, predvolbyFiltru()[8].matice()); }},
    {"linear, ninths", [](TFravoImage& d) { LinearniFiltrUV(d, nerovnomerna()); }},
    {"minimum", [](TFravoImage& d) { NelinearniFiltrUV(d, 0, 2); }},
    {"mid-range", [](TFravoImage& d) { NelinearniFiltrUV(d, 2, 1); }},
    {"Prahovat", [](TFravoImage& d) { PrahovatUV(d, QStringLiteral("63;126;189;0;95;158;255;")); }},
    {"PodmPrah", [](TFravoImage& d) { PodmPrahUV(d, 100, 150, 10, 300, true); }},
    {"PodmPrah seeded bright", [](TFravoImage& d) { PodmPrahUV(d, 100, 150, 10, 240, false); }},
    {"Ekvalizace", EkvalizaceUV},
};

void pripravDokument(TFravoImage& doc)
{
    doc.vytvorElyptickouOblast(QStringLiteral("Bublina"), 5.0, 4.0, -3, 4.5, 3.2);
}

TEST(FilterAndThresholdReplay, TheReplayedWorkerGivesWhatTheOperationGivesOnTheSamePicture)
{
    const Bitmap cilovy = pestryObrazek(11, 9, 2);
    for (const Zaznamenana& z : operace) {
        for (const bool jakoText : {false, true}) {
            SCOPED_TRACE(testing::Message() << z.nazev << (jakoText ? ", slots read back from text" : ""));
            test::ScriptedInteraction ui;
            TFravoImage zdroj(ui, pestryObrazek(11, 9, 1), QStringLiteral("zdroj.bmp"));
            pripravDokument(zdroj);
            z.spust(zdroj);
            const TFravoOperace& op = *zdroj.aktivBitmap().OperaceVzniku;

            TParametry sloty = op.par;
            if (jakoText)
                for (Parametr& p : sloty)
                    if (!p.jePrazdny())
                        p = Parametr(p.naText());

            TFravoImage prehrany(ui, cilovy, QStringLiteral("cil.bmp"));
            pripravDokument(prehrany);
            prehraj(prehrany, op, sloty);

            TFravoImage primo(ui, cilovy, QStringLiteral("cil.bmp"));
            pripravDokument(primo);
            z.spust(primo);

            EXPECT_TRUE(stejneObrazy(primo.aktivBitmap().bmp, prehrany.aktivBitmap().bmp));
            EXPECT_NE(primo.aktivBitmap().bmp, cilovy);
            EXPECT_EQ(prehrany.aktivBitmap().OperaceVzniku->typOperace, op.typOperace);
        }
    }
}

TEST(FilterAndThresholdReplay, AnUnreadableTextSlotThrowsATypedError)
{
    struct Pripad {
        TTypOperace typ;
        const char* text;
    };
    const Pripad pripady[] = {
        {iLinearniFiltr, "1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;"}, // 24 items
        {iLinearniFiltr, "a;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"},
        {iPrahovat, "127;0;"},
        {iPrahovat, "127;x;255;"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, pestryObrazek(4, 4), QStringLiteral("a.bmp"));
        TParametry sloty;
        sloty[0] = QString::fromUtf8(p.text);
        TFravoOperace* op = doc.zaznamenejOperaci(
            std::make_unique<TFravoOperace>(doc.getAktivniOblast(), nullptr, p.typ, sloty));
        std::shared_ptr<TOblast> oblast = op->oblast;
        EXPECT_THROW(prehravacOperace(p.typ)(doc, oblast, *op), Chyba);
    }
}

} // namespace
} // namespace fravo
