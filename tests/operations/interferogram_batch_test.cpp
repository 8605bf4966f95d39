// Both fringe records travel through a procedure file: fravo-batch writes the same
// pixels as the operations themselves give on each picture, also for a curve that
// passes a pixel twice.
#include "colour_test_support.h"
#include "procedure_test_support.h"
#include "core/image_io.h"
#include "document/fravo_image.h"
#include "operations/interferogram/interferogram_ops.h"
#include "operations/procedure/procedure_apply.h"
#include "operations/procedure/procedure_file.h"
#include "support/scripted_interaction.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fravo {
namespace {

// The curve passes (4, 3) twice, as its second and sixth point, so a replay must turn that pixel
// twice, as the operation does.
const TSeznamBodu krivka{{3, 3}, {4, 3}, {5, 3}, {5, 4}, {4, 4}, {4, 3}, {4, 2}, {4, 1}};

// The order matters: the last record must be VytvorInterferogram, which the test asserts before
// exporting.
void fringes(TFravoImage& doc)
{
    doc.vytvorKrivkuOblast(QStringLiteral("Cara"), krivka, 5);
    VytvorInterferogramUV(doc, true, true, 2.5, 0.3, 0.9);
    NastaveniInterferogramuGA ga;
    ga.TypMutace = {0.5, 0.3, 0.15, 0.05};
    InterferogramGAUV(doc, ga);
    doc.vytvorElyptickouOblast(QStringLiteral("Elipsa"), 14, 9, 6, 9, 6);
    VytvorInterferogramUV(doc, false, false, 4, 1.2, -0.1);
}

TEST(InterferogramBatch, TheBatchProgramReplaysBothRecordsWithIdenticalPixels)
{
    QTemporaryDir dir;
    const QString vstupy = dir.filePath(QStringLiteral("vstupy"));
    QDir().mkpath(vstupy);
    for (uint32_t i = 0; i < 2; ++i)
        ulozObrazek(vstupy + QStringLiteral("/s%1.bmp").arg(i), test::pestryObrazek(30 + int(i), 20, i + 1), true);

    test::ScriptedInteraction ui;
    TFravoImage vzor(ui, test::pestryObrazek(30, 20, 1), QStringLiteral("s0.bmp"));
    fringes(vzor);
    ASSERT_EQ(vzor.log().getPosledniOperace()->typOperace, iVytvorInterferogram);
    // The procedure file is written from vzor's log, and its path is passed to the batch program.
    const QString postup = exportPostupu(vzor, dir.filePath(QStringLiteral("postup.txt")), nullptr);

    const QString ven = dir.filePath(QStringLiteral("ven"));
    QProcess p;
    p.start(QStringLiteral(FRAVO_BATCH_EXE), {postup, vstupy, QStringLiteral("--out"), ven});
    // The batch program gets up to 120 seconds, and its error output is shown if it fails.
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    for (uint32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        TFravoImage primo(ui, test::pestryObrazek(30 + int(i), 20, i + 1), QStringLiteral("s.bmp"));
        fringes(primo);
        // Each output file has the same name as its input.
        const Bitmap zapsany = nactiObrazek(QDir(ven).filePath(QStringLiteral("s%1.bmp").arg(i)));
        EXPECT_TRUE(test::stejneObrazy(primo.aktivBitmap().bmp, zapsany));

        TFravoImage prehrany(ui, test::pestryObrazek(30 + int(i), 20, i + 1), QStringLiteral("s.bmp"));
        // The in-process replay of the same file must match the direct operations too, so both
        // replay routes agree pixel for pixel.
        ASSERT_TRUE(aplikujPostup(prehrany, nactiPostup(postup), nullptr, nullptr));
        EXPECT_TRUE(test::stejneObrazy(primo.aktivBitmap().bmp, prehrany.aktivBitmap().bmp));
    }
}

} // namespace
} // namespace fravo
