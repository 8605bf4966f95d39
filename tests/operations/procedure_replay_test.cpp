// Replaying recorded operations on another document: one record at a time, a whole
// log in memory, and a log that travels through a procedure file.
#include "operations/procedure/operation_kinds.h"
#include "operations/procedure/procedure_apply.h"
#include "operations/procedure/procedure_file.h"
#include "operations/procedure/run_procedure.h"

#include "colour_test_support.h"
#include "procedure_test_support.h"
#include "core/errors.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "operations/colour/colour_ops.h"
#include "operations/geometry/geometry_ops.h"
#include "document/operation_type.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace fravo {
namespace {

using test::ScriptedInteraction;
using test::textLogu;

// A named sequence of user operations, run on the source document before it is replayed elsewhere.
struct Postupy {
    const char* popis;
    std::function<void(TFravoImage&)> proved;
};

// Each starts in the user's region "R" (obtained index −1), then works on the whole
// picture, so the region has to be found, copied and carried along by the replay.
const Postupy postupy[] = {
    {"brightness in a region, resize, flip, undo",
     [](TFravoImage& d) {
         UpravJasKontrastUV(d, 25, 1.4);
         // From here on the whole picture is the region.
         d.NastavOblastCelySnimek();
         roztahnoutUV(d, 1.5, 0.5, true);
         preklopitUV(d, true);
         // Undoes the flip; the flip and its undo both stay in the log.
         d.zpetUV();
     }},
    {"brightness in a region, resize, undo, flip (the undone pair leaves the log)",
     [](TFravoImage& d) {
         UpravJasKontrastUV(d, -30, 0.8);
         d.NastavOblastCelySnimek();
         roztahnoutUV(d, 2, 1.5, false);
         // The flip after this undo starts a new state, which drops the resize and its undo from
         // the log.
         d.zpetUV();
         preklopitUV(d, false);
     }},
    {"rotation of a region, negative in the rotated region, whole-picture rotation, undo, redo",
     [](TFravoImage& d) {
         otocitLibUV(d, 0.4, true);
         // The rotation left its rotated region active, and the negative works inside it.
         InvertujBarvyUV(d);
         d.NastavOblastCelySnimek();
         otocitLibUV(d, -0.3, false);
         d.zpetUV();
         d.vpredUV();
         // One more operation after the redo, so later records build on the redone state.
         PosunoutUV(d, 2, -1);
     }},
};

Bitmap obrazek()
{
    return test::pestryObrazek(13, 9, 5);
}

void pripravZdroj(TFravoImage& doc)
{
    // Creating R makes it the active region, so the first operation of each procedure works inside
    // it.
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 1, 8, 6, -1);
}

TEST(ProcedureReplay, AProcedureReplayedFromAFileOrAnotherDocumentGivesTheSamePictureAndLog)
{
    QTemporaryDir dir;
    for (const Postupy& p : postupy) {
        SCOPED_TRACE(p.popis);
        ScriptedInteraction uiZdroj;
        TFravoImage zdroj(uiZdroj, obrazek(), QStringLiteral("zdroj.bmp"));
        pripravZdroj(zdroj);
        p.proved(zdroj);

        const QString soubor = exportPostupu(zdroj, dir.filePath(QStringLiteral("postup")), nullptr);
        ScriptedInteraction uiSoubor;
        TFravoImage zeSouboru(uiSoubor, obrazek(), QStringLiteral("a.bmp"));
        // Replayed from the file, with no tool access.
        EXPECT_TRUE(aplikujPostup(zeSouboru, nactiPostup(soubor), nullptr, nullptr));

        ScriptedInteraction uiPamet;
        TFravoImage zPameti(uiPamet, obrazek(), QStringLiteral("b.bmp"));
        // Replayed straight from the source document's log in memory.
        EXPECT_TRUE(AplikacePostupuJinehoSnimku(zPameti, zdroj));

        for (const TFravoImage* cil : {&zeSouboru, &zPameti}) {
            EXPECT_TRUE(test::stejneObrazy(cil->aktivBitmap().bmp, zdroj.aktivBitmap().bmp));
            // Logs must match record by record, region texts included.
            EXPECT_EQ(textLogu(*cil), textLogu(zdroj));
            // Undo and redo depths must match too, so undone states replay as states and not only
            // as pictures.
            EXPECT_EQ(cil->pocetBMPprev(), zdroj.pocetBMPprev());
            EXPECT_EQ(cil->pocetBMPnext(), zdroj.pocetBMPnext());
            // The family of R came with the replay and is not offered in the list.
            EXPECT_EQ(cil->listRodin().size(), 1u);
        }
        EXPECT_TRUE(uiSoubor.zpravy().isEmpty()) << uiSoubor.zpravy().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(uiSoubor.progressy().empty()); // the workers' windows stay off
    }
}

TEST(ProcedureReplay, ARotationTakesItsCentreFromTheCounterpart)
{
    ScriptedInteraction ui;
    TFravoImage zdroj(ui, obrazek(), QStringLiteral("zdroj.bmp"));
    zdroj.vytvorObdelnikovouOblast(QStringLiteral("R"), 0, 0, 4, 4, -1);
    otocitLibUV(zdroj, 0.5, false);

    // The same family here lies elsewhere, so the recorded centre would be wrong.
    TFravoImage cil(ui, obrazek(), QStringLiteral("cil.bmp"));
    cil.vytvorObdelnikovouOblast(QStringLiteral("R"), 6, 3, 10, 7, -1);
    double sx = 0;
    double sy = 0;
    // The centre the target's own R gives for an angle of 0.5, returned through sx and sy.
    const auto ocekavana = cil.getAktivniOblast()->newOblastOtocenaLib(0.5, sx, sy, false);

    // Replays only the rotation record of the source.
    ASSERT_EQ(runProcedure(cil, *zdroj.log().getPosledniOperace()), VysledekPrehrani::provedeno);
    const TFravoOperace& kopie = *cil.log().getPosledniOperace();
    EXPECT_EQ(kopie.par[1].naRealne(), sx);
    EXPECT_EQ(kopie.par[2].naRealne(), sy);
    // The source's centre differs, so equality with sx shows the centre was worked out again on
    // the target.
    EXPECT_NE(kopie.par[1].naRealne(), zdroj.log().getPosledniOperace()->par[1].naRealne());
    EXPECT_EQ(kopie.oblast->toStr(), ocekavana->toStr());
    // The target keeps R and gains the rotated region.
    EXPECT_EQ(cil.aktivBitmap().listOblasti.size(), 2u);
}

TEST(ProcedureReplay, ReplayingADocumentOntoItselfStopsAfterTheRecordsItHadAtTheStart)
{
    ScriptedInteraction ui;
    TFravoImage doc(ui, obrazek(), QStringLiteral("a.bmp"));
    UpravJasKontrastUV(doc, 10, 1);
    InvertujBarvyUV(doc);
    doc.zpetUV();
    const Bitmap poJednom = doc.aktivBitmap().bmp;

    // The first copy opens a state after the undo, which drops the undone pair
    // (negative, undo) from the very log being replayed.
    EXPECT_TRUE(AplikacePostupuJinehoSnimku(doc, doc));

    // A document that starts from the picture after one brightness step and takes one more; the
    // self-replay must reach this picture, brightness twice with the negative undone.
    TFravoImage dvakrat(ui, poJednom, QStringLiteral("b.bmp"));
    UpravJasKontrastUV(dvakrat, 10, 1);
    EXPECT_TRUE(test::stejneObrazy(doc.aktivBitmap().bmp, dvakrat.aktivBitmap().bmp));
    std::vector<TTypOperace> typy;
    for (size_t i = 0; i < doc.log().size(); ++i)
        typy.push_back(doc.log()[i].typOperace);
    // Head, the brightness, its copy, then copies of the negative and the undo, taken from the
    // records present at the start even though the first copy dropped them.
    EXPECT_EQ(typy, (std::vector<TTypOperace>{iNeni, iUpravJasKontrast, iUpravJasKontrast, iInvertujBarvy, iZpet}));
}

TEST(ProcedureReplay, AnOverallWindowCountsRecordsAndItsCancelStopsTheReplay)
{
    ScriptedInteraction uiZdroj;
    TFravoImage zdroj(uiZdroj, obrazek(), QStringLiteral("zdroj.bmp"));
    InvertujBarvyUV(zdroj);
    CernobileUV(zdroj);
    StaraFotkaUV(zdroj);

    ScriptedInteraction ui;
    // The scripted window closes at step 2, after the first record has replayed.
    ui.zavriPriKroku(2);
    TFravoImage cil(ui, obrazek(), QStringLiteral("cil.bmp"));
    EXPECT_FALSE(AplikacePostupuJinehoSnimku(cil, zdroj));

    ASSERT_EQ(ui.progressy().size(), 1u);
    const test::ProgressRecord okno = ui.progressy()[0];
    EXPECT_EQ(okno.faze.at(0).titulek, QStringLiteral("Aplikace postupu jiného snímku."));
    // One step per record besides the head.
    EXPECT_EQ(okno.maximum, 3);
    EXPECT_EQ(okno.sirka, 250);
    EXPECT_TRUE(okno.ukoncen);
    EXPECT_EQ(cil.log().size(), 2u); // the head and the negative
    EXPECT_TRUE(cil.zobrazDilciProgress());
}

TEST(ProcedureReplay, RecordsThatCannotBeReplayedAreLeftOutWithAMessage)
{
    ScriptedInteraction uiZdroj;
    TFravoImage zdroj(uiZdroj, obrazek(), QStringLiteral("zdroj.bmp"));
    const std::shared_ptr<TOblast> cela = zdroj.getAktivniOblast();

    struct Pripad {
        const char* popis;
        TFravoOperace zaznam;
        const char* vZprave;
    };
    std::vector<Pripad> pripady = {
        {"no region", TFravoOperace(nullptr, nullptr, iInvertujBarvy), "iInvertujBarvy"},
        {"a tool operation without its tool", TFravoOperace(cela, nullptr, iAplikovatNastroj), "nástroj"},
        {"a schema operation without its schema", TFravoOperace(cela, nullptr, iAplikovatSchema), "schéma"},
    };
    // Looks for the first type from iRoztahnout on that has no replay function and needs neither
    // tool nor schema; at most one such row is added, and none if every type has a replay.
    for (int t = iRoztahnout; t < pocetTypuOperaci; ++t)
        if (t != iUpravitPodlePostupu && !prehravacOperace(TTypOperace(t)) && !popisTypu(TTypOperace(t)).nastroj
            && !popisTypu(TTypOperace(t)).schema) {
            pripady.push_back({"a type without a replay yet", TFravoOperace(cela, nullptr, TTypOperace(t)), "zatím"});
            break;
        }

    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        ScriptedInteraction ui;
        TFravoImage cil(ui, obrazek(), QStringLiteral("cil.bmp"));
        // The prefix locates the record, and the message about a left-out record begins with it.
        EXPECT_EQ(runProcedure(cil, p.zaznam, QStringLiteral("x.txt, řádek 4: ")), VysledekPrehrani::vynechano);
        // Left-out records add no log entry and no new state.
        EXPECT_EQ(cil.log().size(), 1u);
        EXPECT_EQ(cil.pocetBMP(), 1);
        ASSERT_EQ(ui.zpravy().size(), 1);
        EXPECT_TRUE(ui.zpravy()[0].startsWith(QStringLiteral("x.txt, řádek 4: ")));
        EXPECT_TRUE(ui.zpravy()[0].contains(QString::fromUtf8(p.vZprave))) << ui.zpravy()[0].toStdString();
    }
}

TEST(ProcedureReplay, UndoAndRedoMoveOnlyWhereThereIsAStateAndOtherKindsRecordAsTheirKindDoes)
{
    ScriptedInteraction ui;
    TFravoImage cil(ui, obrazek(), QStringLiteral("cil.bmp"));
    const TFravoOperace zpet(nullptr, nullptr, iZpet);
    const TFravoOperace vpred(nullptr, nullptr, iVpred);
    // Undo and redo with no state to move to, and the head type, all record nothing.
    EXPECT_EQ(runProcedure(cil, zpet), VysledekPrehrani::nezaznamenano);
    EXPECT_EQ(runProcedure(cil, vpred), VysledekPrehrani::nezaznamenano);
    EXPECT_EQ(runProcedure(cil, TFravoOperace(nullptr, nullptr, iNeni)), VysledekPrehrani::nezaznamenano);
    EXPECT_EQ(cil.log().size(), 1u);

    const TFravoOperace upravit(cil.getAktivniOblast(), nullptr, iUpravitPodlePostupu);
    EXPECT_EQ(runProcedure(cil, upravit), VysledekPrehrani::provedeno);
    EXPECT_EQ(cil.pocetBMP(), 1); // region-producing: logged, no state

    InvertujBarvyUV(cil);
    // Undo after the negative moves back to the original picture.
    EXPECT_EQ(runProcedure(cil, zpet), VysledekPrehrani::provedeno);
    EXPECT_EQ(cil.pocetBMPprev(), 0);
    EXPECT_TRUE(test::stejneObrazy(cil.aktivBitmap().bmp, obrazek()));
    EXPECT_EQ(runProcedure(cil, vpred), VysledekPrehrani::provedeno);
    EXPECT_EQ(cil.pocetBMPnext(), 0);
    // The redo is logged as an iVpred record.
    EXPECT_EQ(cil.log().getPosledniOperace()->typOperace, iVpred);
    EXPECT_TRUE(ui.zpravy().isEmpty());
}

TEST(ProcedureReplay, ImpossibleGeometryIsRefusedBeforeAnythingIsRecorded)
{
    ScriptedInteraction ui;
    TFravoImage cil(ui, obrazek(), QStringLiteral("cil.bmp"));
    const std::shared_ptr<TOblast> cela = cil.getAktivniOblast();
    TParametry nula;
    nula[0] = 0.0;
    nula[1] = 2.0;
    TParametry obri;
    obri[0] = 30000.0;
    obri[1] = 30000.0;
    // A zero factor is refused with Chyba and a huge result with ChybaVelikosti; both are thrown
    // before anything is recorded or stored.
    EXPECT_THROW(runProcedure(cil, TFravoOperace(cela, nullptr, iRoztahnout, nula)), Chyba);
    EXPECT_THROW(runProcedure(cil, TFravoOperace(cela, nullptr, iRoztahnout, obri)), ChybaVelikosti);
    EXPECT_EQ(cil.log().size(), 1u);
    EXPECT_EQ(cil.pocetBMP(), 1);
}

} // namespace
} // namespace fravo
