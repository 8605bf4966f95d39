/*
 * Checks the sequence batch in analysis mode. Four generated frames and an exported procedure feed
 * fravoBatchSekvenci, or for the shape kind the separate batch executable, and each analysis
 * kind's output files are compared with what the engine functions give when called directly on the
 * same frames. The fixture writes the frames and the procedure before each test; spust runs the
 * batch with output under a temporary folder and keeps only its error stream. Usage errors, a
 * sequence that does not exist and an output folder that would put results among the frames end
 * with the batch's separate exit codes.
 */
#include "core/colour.h"
#include "core/text_file.h"
#include "evaluation/shape_batch.h"
#include "evaluation/track_fixture.h"
#include "data_folder_guard.h"
#include "operations/colour/colour_ops.h"
#include "operations/procedure/batch_program.h"
#include "operations/procedure/procedure_file.h"
#include "regions/region.h"
#include "sequence/batch_analyses.h"
#include "sequence/batch_sequences.h"
#include "sequence/he_smery.h"
#include "sequence/piv.h"
#include "sequence/pixel_count.h"
#include "sequence_fixture.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <sstream>

namespace fravo {
namespace {

// Frame f: a dark 3 × 3 square moving right by 4 pixels a frame over a mild pattern.
Bitmap snimek(int f)
{
    Bitmap b(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // Grey levels stay within 160..249; for example x = 0, y = 0 in frame 0 gives 160.
            const int g = 160 + (x * 7 + y * 13 + f * 3) % 90;
            b.nastavPixel(x, y, slozBarvu(g, g, g));
        }
    // The square covers x from 7 + 4f to 9 + 4f, so frame 3 puts it at 19..21, still inside the
    // 40-pixel width.
    for (int y = 11; y <= 13; ++y)
        for (int x = 7 + 4 * f; x <= 9 + 4 * f; ++x)
            b.nastavPixel(x, y, 0x101010);
    return b;
}

// Each test gets a fresh temporary folder, the four frames and a procedure that brightens a
// rectangular region of index −9.
class BatchAnalyz : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The frames go into a folder named proud, whose results the tests read from a subfolder
        // of the same name under vystup.
        QDir().mkpath(proud);
        for (int f = 0; f < 4; ++f)
            ulozObrazek(QDir(proud).filePath(QStringLiteral("s%1.bmp").arg(f)), snimek(f), true);
        // The procedure: brightness and contrast inside a user's region of index -9.
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, snimek(0), QStringLiteral("x.bmp"));
        doc.vytvorObdelnikovouOblast(QStringLiteral("Moje"), 2, 2, 20, 20, -9);
        UpravJasKontrastUV(doc, 40, 1.0);
        // The region's text is kept to compare with the track written for each frame.
        oblast = doc.getAktivniOblast()->toStr();
        // exportPostupu returns the procedure file's path, which the tests pass with --procedure.
        postup = exportPostupu(doc, tmp.filePath("postup.txt"), nullptr);
    }

    int spust(const QStringList& argumenty)
    {
        std::ostringstream out;
        // Clears the error stream so each run's messages are read alone; standard output is
        // discarded.
        chyby.str({});
        return fravoBatchSekvenci(argumenty + QStringList{"--out", vystup}, out, chyby, ProstrediDavky{});
    }
    QStringList vysledky(const QString& podslozka = {}) const
    {
        return QDir(QDir(vystup).filePath("proud/" + podslozka)).entryList(QDir::Files, QDir::Name);
    }
    QString vysledek(const QString& jmeno) const { return QDir(vystup).filePath("proud/" + jmeno); }
    // Replays the fixture's procedure on frame f in a fresh document to get the picture the batch
    // should produce for that frame.
    Bitmap upraveny(int f) const
    {
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, snimek(f), QStringLiteral("x.bmp"));
        doc.vytvorObdelnikovouOblast(QStringLiteral("Moje"), 2, 2, 20, 20, -9);
        UpravJasKontrastUV(doc, 40, 1.0);
        return doc.aktivBitmap().bmp;
    }

    test::VlastniDatovaSlozka data;
    // tmp must be declared before proud and vystup, which are initialised from it in declaration
    // order.
    QTemporaryDir tmp;
    QString proud = tmp.filePath("proud");
    QString vystup = tmp.filePath("vystup");
    QString postup;
    QString oblast;
    std::ostringstream chyby;
};

TEST_F(BatchAnalyz, PivAndBubbleDirectionsReadTheFramesAsTheyAre)
{
    ASSERT_EQ(spust({"--analyse", "piv", proud}), 0) << chyby.str();
    // Four frames give three PIV results, one picture and one table per consecutive pair, numbered
    // from 1.
    EXPECT_EQ(vysledky(), (QStringList{"piv-0000000001.bmp", "piv-0000000001.csv", "piv-0000000002.bmp",
                                       "piv-0000000002.csv", "piv-0000000003.bmp", "piv-0000000003.csv"}));
    Bitmap obraz;
    // Result 2 comes from frames 1 and 2, so result k pairs frame k − 1 with frame k.
    const std::vector<VektorPIV> v = vektoryPIV(snimek(1), snimek(2), obraz);
    EXPECT_EQ(nactiObrazek(vysledek("piv-0000000002.bmp")), obraz);
    EXPECT_EQ(nactiTextovySoubor(vysledek("piv-0000000002.csv")), textCsvPIV(v));
    // The table starts with its header line ended by CRLF: 35 characters plus two.
    EXPECT_EQ(test::obsahSouboru(vysledek("piv-0000000002.csv")).left(37), "x,y,u,v,score,u_subpixel,v_subpixel\r\n");

    // The option also takes its value after an equals sign; he-smery uses three frames per result,
    // so four frames give two, result 2 coming from frames 1, 2 and 3.
    ASSERT_EQ(spust({"--analyse=he-smery", proud}), 0) << chyby.str();
    EXPECT_EQ(vysledky().filter("he-smery"), (QStringList{"he-smery-0000000001.bmp", "he-smery-0000000002.bmp"}));
    test::ScriptedInteraction ui;
    EXPECT_EQ(nactiObrazek(vysledek("he-smery-0000000002.bmp")), obrazHeSmeru(ui, snimek(1), snimek(2), snimek(3)));
    // The frames are only read.
    EXPECT_EQ(QDir(proud).entryList(QDir::Files).size(), 4);
    EXPECT_EQ(nactiObrazek(QDir(proud).filePath("s1.bmp")), snimek(1));
}

TEST_F(BatchAnalyz, PixelCountAndTrackReplayTheProcedureOnEveryFrame)
{
    // The brightened square's colour; each of its pixels has it in one frame of four.
    const TColor jasny = upraveny(0).pixel(8, 12);
    // The option takes six hex digits; the expression swaps the lowest and third bytes of the
    // TColor before formatting it.
    ASSERT_EQ(spust({"--analyse", "pixel-count:25", proud, "--procedure", postup, "--true-colour",
                     QStringLiteral("0x%1").arg((jasny & 0xFF) << 16 | (jasny & 0xFF00) | (jasny >> 16), 6, 16,
                                                QLatin1Char('0')),
                     "--false-colour", "0x0000FF"}),
              0)
        << chyby.str();
    // The expected image counts the four brightened frames with the same colour and threshold 25.
    PocitadloPixelu p(40, 30);
    for (int f = 0; f < 4; ++f)
        p.pridej(upraveny(f), jasny);
    const Bitmap ocekavany = p.vysledek(jasny, slozBarvu(0, 0, 255), 25);
    EXPECT_EQ(nactiObrazek(vysledek("pixel-count.bmp")), ocekavany);
    // (8, 12) lies in the square only in frame 0 and gets the true colour; (30, 25) is never in
    // the square and gets the false colour.
    EXPECT_EQ(ocekavany.pixel(8, 12), jasny);
    EXPECT_EQ(ocekavany.pixel(30, 25), slozBarvu(0, 0, 255));

    ASSERT_EQ(spust({"--analyse", "track:-9", "--procedure", postup, proud}), 0) << chyby.str();
    // Each frame gets a text file named after it, in a folder named after the region index, so
    // index −9 gives track--9.
    EXPECT_EQ(vysledky("track--9"), (QStringList{"s0.txt", "s1.txt", "s2.txt", "s3.txt"}));
    // The procedure's region is fixed, so every frame's file holds the document's region text
    // followed by CRLF.
    EXPECT_EQ(test::obsahSouboru(vysledek("track--9/s2.txt")), oblast.toUtf8() + "\r\n");
    // No region of that index: the folder stays empty.
    ASSERT_EQ(spust({"--analyse", "track:5", "--procedure", postup, proud}), 0) << chyby.str();
    EXPECT_TRUE(vysledky("track-5").isEmpty());
    EXPECT_TRUE(data.slozky().isEmpty());
}

// The shape kind runs the program itself: without a display it must still draw the
// labelled pictures and the plot, which need fonts.
TEST_F(BatchAnalyz, ShapeWritesTheTrackAndTheRegionsEvaluationWithoutADisplay)
{
    // A stream-shaped user's region, brightened in every frame.
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, snimek(0), QStringLiteral("x.bmp"));
    doc.vytvorVolnouOblast(QStringLiteral("Proud"), test::klin(2, 15, 12, -12, 35), -9);
    UpravJasKontrastUV(doc, 40, 1.0);
    const QString postupTvaru = exportPostupu(doc, tmp.filePath("tvar.txt"), nullptr);

    // The batch executable runs in its own process with the display variables removed, so it must
    // draw without a display; the wait allows two minutes.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(v));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(FRAVO_BATCH_EXE),
            {"--analyse", "shape:-9", "--procedure", postupTvaru, proud, "--out", vystup});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // One run writes the picture, table, plot and workbook, plus the per-frame track.
    EXPECT_EQ(vysledky(), (QStringList{"shape.bmp", "shape.csv", "shape.svg", "shape.xlsx"}));
    EXPECT_EQ(vysledky("track--9"), (QStringList{"s0.txt", "s1.txt", "s2.txt", "s3.txt"}));
    EXPECT_TRUE(test::obsahSouboru(vysledek("shape.svg")).contains("<svg"));

    // The same as evaluating the written track in the engine.
    const QString znovu = tmp.filePath("znovu");
    TSeznamString snimky;
    for (int f = 0; f < 4; ++f)
        snimky.push_back(QDir(proud).filePath(QStringLiteral("s%1.bmp").arg(f)));
    // Evaluating the written track directly, with the frames in order and the brightened first
    // frame, must give the same table and picture as the batch.
    ASSERT_TRUE(vyhodnotTvarVSekvenci(vysledek("track--9"), snimky, znovu, ui, doc.aktivBitmap().bmp))
        << ui.zpravy().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(test::obsahSouboru(vysledek("shape.csv")), test::obsahSouboru(QDir(znovu).filePath("shape.csv")));
    EXPECT_EQ(nactiObrazek(vysledek("shape.bmp")), nactiObrazek(QDir(znovu).filePath("shape.bmp")));

    // A region that fits no lines fails that sequence.
    ASSERT_EQ(spust({"--analyse", "shape:-9", "--procedure", postup, proud}), davkaSelhaniVstupu);
}

TEST_F(BatchAnalyz, BadUsageAndMissingSequences)
{
    // Each of these argument lists is a usage error: an unknown kind, pixel-count without its
    // number or with 101, a non-numeric track index, a number on piv, a procedure with piv, a
    // colour that is not a number, the AVI option, no sequence, or the jobs option.
    const std::vector<QStringList> spatne{
        {"--analyse", "speed", proud},
        {"--analyse", "pixel-count", proud},
        {"--analyse", "pixel-count:101", proud},
        {"--analyse", "track:x", proud},
        {"--analyse", "piv:3", proud},
        {"--analyse", "piv", "--procedure", postup, proud},
        {"--analyse", "pixel-count:30", "--true-colour", "white", proud},
        {"--analyse", "piv", "--avi", proud},
        {"--analyse", "piv"},
        {"--analyse", "piv", "--jobs", "2", proud},
    };
    for (const QStringList& a : spatne)
        EXPECT_EQ(spust(a), davkaChybaPouziti) << a.join(' ').toStdString();
    // Usage errors stop before anything is written, so the output folder is never created.
    EXPECT_FALSE(QFileInfo::exists(vystup));

    // A missing sequence fails alone; the others are analysed.
    EXPECT_EQ(spust({"--analyse", "piv", tmp.filePath("nic"), proud}), davkaSelhaniVstupu);
    // The error stream names the sequence that failed, and the other sequence still gets its six
    // PIV files.
    EXPECT_NE(chyby.str().find("nic"), std::string::npos) << chyby.str();
    EXPECT_EQ(vysledky().size(), 6);
    // Results never go among the frames.
    EXPECT_EQ(fravoBatchAnalyz({"--analyse", "piv", proud, "--out", tmp.path()}, std::cout, chyby, ProstrediDavky{}),
              davkaSelhaniVstupu);
    // fravoBatchAnalyz is called directly so that the only --out is the frames' parent, which
    // would put results in proud itself; the run ends as an input failure and the frames folder
    // still holds just its four frames.
    EXPECT_EQ(QDir(proud).entryList(QDir::Files).size(), 4);
}

} // namespace
} // namespace fravo
