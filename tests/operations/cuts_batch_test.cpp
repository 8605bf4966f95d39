// The edge detection in cuts replayed by fravo-batch from a procedure file: the
// region it makes is the one the window made, so an operation in that region
// changes the same pixels.
#include "operations/cuts/cuts_ops.h"
#include "operations/procedure/procedure_file.h"

#include "colour_test_support.h"
#include "core/colour.h"
#include "core/image_io.h"
#include "document/fravo_image.h"
#include "operations/colour/colour_ops.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fravo {
namespace {

// A bright stream rising to the right, its rows moved by posun.
Bitmap proud(int posun)
{
    Bitmap b(60, 40, slozBarvu(35, 40, 30));
    for (int y = 0; y < b.vyska(); ++y)
        for (int x = 0; x < b.sirka(); ++x) {
            const double stred = 14 + posun + x / 5.0;
            const int v = int(220 - 25 * std::fabs(y - stred));
            if (v > 40)
                b.nastavPixel(x, y, slozBarvu(v, std::min(255, v + 10), v - 5));
        }
    return b;
}

TEST(CutsBatch, ReplaysTheDetectionIntoTheSameRegionAsTheWindow)
{
    QTemporaryDir dir;
    const QString snimky = dir.filePath(QStringLiteral("snimky"));
    QDir().mkpath(snimky);
    for (int i = 0; i < 2; ++i)
        ulozObrazek(snimky + QStringLiteral("/p%1.bmp").arg(i), proud(i * 3), true);

    // What the window does on the first picture: a box, the detection, then an
    // operation in the region it made.
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, proud(0), QStringLiteral("p0.bmp"));
    doc.vytvorObdelnikovouOblast(QStringLiteral("Box"), 4, 3, 55, 36, 11);
    detekceHranVPostupnychRezechUV(doc, 0.2, 3, tdvrZmena, 60);
    ASSERT_EQ(doc.getAktivniOblast()->getNazev(), QStringLiteral("Tvar proudu"));
    InvertujBarvyUV(doc);
    const QString postup = exportPostupu(doc, dir.filePath(QStringLiteral("postup.txt")), nullptr);

    const QString ven = dir.filePath(QStringLiteral("ven"));
    QProcess p;
    p.start(QStringLiteral(FRAVO_BATCH_EXE), {postup, snimky, QStringLiteral("--out"), ven});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    EXPECT_TRUE(test::stejneObrazy(nactiObrazek(ven + QStringLiteral("/p0.bmp")), doc.aktivBitmap().bmp));
    // On the second picture the stream lies lower, and so does the replayed region.
    TFravoImage druhy(ui, proud(3), QStringLiteral("p1.bmp"));
    druhy.vytvorObdelnikovouOblast(QStringLiteral("Box"), 4, 3, 55, 36, 11);
    detekceHranVPostupnychRezechUV(druhy, 0.2, 3, tdvrZmena, 60);
    InvertujBarvyUV(druhy);
    const Bitmap vysledek = nactiObrazek(ven + QStringLiteral("/p1.bmp"));
    EXPECT_TRUE(test::stejneObrazy(vysledek, druhy.aktivBitmap().bmp));
    EXPECT_FALSE(test::stejneObrazy(vysledek, doc.aktivBitmap().bmp));
}

} // namespace
} // namespace fravo
