// A procedure of the tool-driven operations written to a file with its tool lines and
// replayed by fravo-batch on another picture gives the pixels the operations give
// there when run directly, as the window runs them.
#include "operations/procedure/job_tools.h"
#include "operations/procedure/procedure_file.h"

#include "colour_test_support.h"
#include "tool_fixture.h"
#include "core/image_io.h"
#include "document/fravo_image.h"
#include "operations/tool/tool_ops.h"
#include "support/scripted_interaction.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace fravo {
namespace {

// Detection, colours in the detected region, a resize of the whole picture and the
// continuous detection in an ellipse.
void postupNastroju(TFravoImage& doc, const std::shared_ptr<const TFravoPerceptronova>& ostry,
                    const std::shared_ptr<const TFravoPerceptronova>& plynuly)
{
    NastrojovaDetekceUV(doc, ostry);
    AplikovatNastrojUV(doc, plynuly, 0x0000FF, 0x00FF00);
    doc.NastavOblastCelySnimek();
    roztahnoutNastrojoveUV(doc, 1.5, 0.8, plynuly);
    doc.vytvorKruhOblast(QStringLiteral("Kruh"), 20, 12, 5, 9);
    SpojitaDetekceUV(doc, plynuly);
}

TEST(ToolBatch, AProcedureFileReplaysTheToolOperationsWithTheSamePixels)
{
    using namespace test::nastroje;
    const auto ostry = stredovyNastroj(QStringLiteral("Ostry"));
    const auto plynuly =
        nastroj(textNastroje(QStringLiteral("Plynuly"), 9, TVPNLightIntensity, -2.5, {{4, 5}, {0, 0.7}}));
    QTemporaryDir dir;
    test::ScriptedInteraction ui;

    TFravoImage zdroj(ui, test::pestryObrazek(40, 30, 1), QStringLiteral("zdroj.bmp"));
    postupNastroju(zdroj, ostry, plynuly);
    ASSERT_EQ(zdroj.log().size(), 5u);
    NastrojeUlohy nastroje;
    const QString postup = exportPostupu(zdroj, dir.filePath(QStringLiteral("postup.txt")), &nastroje);

    const Bitmap cilovy = test::pestryObrazek(40, 30, 2);
    const QString vstup = ulozObrazek(dir.filePath(QStringLiteral("cil.bmp")), cilovy, true);
    const QString ven = dir.filePath(QStringLiteral("ven"));
    QProcess p;
    p.start(QStringLiteral(FRAVO_BATCH_EXE), {postup, vstup, QStringLiteral("--out"), ven});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    TFravoImage primo(ui, cilovy, QStringLiteral("cil.bmp"));
    postupNastroju(primo, ostry, plynuly);
    const Bitmap davkou = nactiObrazek(QDir(ven).filePath(QStringLiteral("cil.bmp")));
    EXPECT_TRUE(test::stejneObrazy(davkou, primo.aktivBitmap().bmp));
    EXPECT_NE(davkou, cilovy);
}

} // namespace
} // namespace fravo
