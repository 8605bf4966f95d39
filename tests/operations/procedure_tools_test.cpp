// Tools in procedures: the second line of a group names the record's tool by its
// text form, and a job without the main window builds and owns its own tools.
#include "operations/procedure/job_tools.h"
#include "operations/procedure/procedure_apply.h"
#include "operations/procedure/procedure_file.h"

#include "colour_test_support.h"
#include "procedure_test_support.h"
#include "core/errors.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "neural/fravo_perceptronova.h"
#include "support/scripted_interaction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fravo {
namespace {

TEST(ProcedureTools, AJobBuildsEachToolOnceAndRefusesWhatIsNoTool)
{
    const TFravoPerceptronova vzor(9, {4}, 1.0, 0.5, 10, 10, TVPNLightIntensity, QStringLiteral("T"), 1u);
    NastrojeUlohy nastroje;
    const std::shared_ptr<const TFravoPerceptronova> prvni = nastroje.nastrojZTextu(vzor.toStr());
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(nastroje.textNastroje(*prvni), vzor.toStr());
    EXPECT_EQ(nastroje.nastrojZTextu(vzor.toStr()), prvni);
    EXPECT_EQ(nastroje.nastrojZTextu(QStringLiteral("n:nic")), nullptr);
}

TEST(ProcedureTools, AToolLineTravelsThroughAFileWithItsRecord)
{
    const auto sdileny =
        std::make_shared<const TFravoPerceptronova>(9, TSeznamInt{4}, 1.0, 0.5, 10, 10, TVPNLightIntensity,
                                                    QStringLiteral("Hrana"), 2u);
    const TFravoPerceptronova& nastroj = *sdileny;
    test::ScriptedInteraction ui;
    TFravoImage zdroj(ui, test::pestryObrazek(6, 5), QStringLiteral("a.bmp"));
    // A record that carries a tool, whatever its type does with it.
    TFravoOperace* op = zdroj.zaznamenejOperaci(std::make_unique<TFravoOperace>(
        zdroj.getAktivniOblast(), sdileny, iInvertujBarvy));
    zdroj.dokonciOperaci();
    ASSERT_EQ(op->nastroj, sdileny);

    NastrojeUlohy vZdroji;
    const TSeznamString radky = radkyPostupu(zdroj, &vZdroji);
    ASSERT_EQ(radky.size(), 3u);
    EXPECT_EQ(radky[1], nastroj.toStr());

    QTemporaryDir dir;
    const QString cesta = exportPostupu(zdroj, dir.filePath(QStringLiteral("p.txt")), &vZdroji);
    TFravoImage cil(ui, test::pestryObrazek(6, 5), QStringLiteral("b.bmp"));
    {
        // The job's tools go before the document: its record keeps the tool it uses.
        NastrojeUlohy vCili;
        EXPECT_TRUE(aplikujPostup(cil, nactiPostup(cesta), &vCili, nullptr));
    }
    const TFravoPerceptronova* prenesen = cil.log().getPosledniOperace()->nastroj.get();
    ASSERT_NE(prenesen, nullptr);
    EXPECT_NE(prenesen, &nastroj);
    EXPECT_EQ(prenesen->toStr(), nastroj.toStr());

    // Without tool access a record's tool cannot be written: saving says so.
    EXPECT_THROW(radkyPostupu(zdroj, nullptr), Chyba);

    // Without tool access the record simply has no tool.
    TFravoImage bez(ui, test::pestryObrazek(6, 5), QStringLiteral("c.bmp"));
    EXPECT_TRUE(aplikujPostup(bez, nactiPostup(cesta), nullptr, nullptr));
    EXPECT_EQ(bez.log().getPosledniOperace()->nastroj, nullptr);
}

} // namespace
} // namespace fravo
