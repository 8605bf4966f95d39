// The main window's "Export postupu" and "Import a aplikace postupu" as the user
// drives them: choosers, the overwrite question, the overall window and messages.
#include "operations/procedure/procedure_commands.h"
#include "operations/procedure/procedure_file.h"

#include "colour_test_support.h"
#include "procedure_test_support.h"
#include "document/fravo_image.h"
#include "operations/colour/colour_ops.h"
#include "support/scripted_interaction.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fravo {
namespace {

using test::ScriptedInteraction;

// Every document in this file starts from this same picture, so a procedure exported from one
// document replays onto another to a comparable result.
Bitmap obrazek()
{
    return test::pestryObrazek(7, 5, 9);
}

TEST(ProcedureCommands, ExportAsksBeforeReplacingTheFileItWillReallyWrite)
{
    QTemporaryDir dir;
    const QString postup = dir.filePath(QStringLiteral("postup"));
    // The chooser answers "postup" without an extension, but export writes "postup.txt", so only
    // an existing file under that real name may raise the overwrite question.
    const QString existujici = postup + QStringLiteral(".txt");
    test::zapis(existujici, {QStringLiteral("stary")});

    // One row per way of answering the overwrite question; "keep both" writes beside the old file
    // as postup_n.txt and leaves the old one untouched.
    const struct {
        const char* popis;
        bool odpovedet; // whether the question gets an answer (else its window is closed)
        bool ok;
        bool prepisovat;
        const char* zapsano; // relative to dir; "" for nothing
        QByteArray stary;    // what the old file holds afterwards
    } pripady[] = {
        {"replace", true, true, true, "postup.txt", QByteArray()},
        {"keep both", true, true, false, "postup_n.txt", "stary\r\n"},
        {"give up", true, false, true, "", "stary\r\n"},
        {"window closed", false, false, true, "", "stary\r\n"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Rewritten on each round because the "replace" row overwrites it, and every row must
        // start with the old content present.
        test::zapis(existujici, {QStringLiteral("stary")});
        // Removed so that a "keep both" round leaves no extra file for the rows after it.
        QFile::remove(dir.filePath(QStringLiteral("postup_n.txt")));
        ScriptedInteraction ui;
        TFravoImage doc(ui, obrazek(), QStringLiteral("a.bmp"));
        // One operation after the head record, so a written file holds exactly one group, as
        // checked below.
        InvertujBarvyUV(doc);
        ui.odpovedSoubor({postup, 0});
        // With no answer queued, the scripted question acts as if its window was closed.
        if (p.odpovedet)
            ui.odpovedExistence(p.ok, p.prepisovat);

        const QString zapsano = exportPostupuPrikaz(doc, dir.path(), nullptr);
        // Asked exactly once in every row, including the rows that end with nothing written.
        ASSERT_EQ(ui.otazky().size(), 1);
        EXPECT_EQ(ui.otazky()[0], QStringLiteral("Soubor \"%1\" už existuje.").arg(existujici));
        if (*p.zapsano) {
            EXPECT_EQ(zapsano, dir.filePath(QString::fromUtf8(p.zapsano)));
            EXPECT_EQ(nactiPostup(zapsano).skupiny.size(), 1u);
        } else {
            EXPECT_TRUE(zapsano.isEmpty());
        }
        // The "replace" row leaves stary empty, so its old file is checked only through the group
        // read back from it.
        if (!p.stary.isEmpty()) {
            EXPECT_EQ(test::obsah(existujici), p.stary);
        }
        // Giving up or closing the question is silent: no message follows.
        EXPECT_TRUE(ui.zpravy().isEmpty());
    }
}

TEST(ProcedureCommands, ExportToAFreeNameAsksNothingAndACancelledChooserWritesNothing)
{
    QTemporaryDir dir;
    ScriptedInteraction ui;
    TFravoImage doc(ui, obrazek(), QStringLiteral("a.bmp"));
    // No chooser answer is queued, so the chooser counts as cancelled and an empty path comes
    // back.
    EXPECT_TRUE(exportPostupuPrikaz(doc, dir.path(), nullptr).isEmpty());
    ui.odpovedSoubor({dir.filePath(QStringLiteral("novy.txt")), 0});
    EXPECT_EQ(exportPostupuPrikaz(doc, dir.path(), nullptr), dir.filePath(QStringLiteral("novy.txt")));
    EXPECT_TRUE(ui.otazky().isEmpty());
    // The subdirectory "chybi" does not exist in the temporary directory, so the write fails after
    // the chooser has answered.
    ui.odpovedSoubor({dir.filePath(QStringLiteral("chybi/x.txt")), 0});
    EXPECT_TRUE(exportPostupuPrikaz(doc, dir.path(), nullptr).isEmpty());
    EXPECT_EQ(ui.zpravy().size(), 1); // the write failure, told
}

class ProcedureImportCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The source gets its own interaction, so its messages and windows do not mix with those
        // of the documents being checked.
        ScriptedInteraction uiZdroj;
        TFravoImage zdroj(uiZdroj, obrazek(), QStringLiteral("zdroj.bmp"));
        InvertujBarvyUV(zdroj);
        UpravJasKontrastUV(zdroj, 12, 1.25);
        CernobileUV(zdroj);
        // Three operations give three groups, which the progress window of the run counts as its
        // maximum.
        cesta = exportPostupu(zdroj, dir.filePath(QStringLiteral("p.txt")), nullptr);
        vysledek = zdroj.aktivBitmap().bmp;
    }

    QTemporaryDir dir;
    QString cesta;
    Bitmap vysledek;
};

TEST_F(ProcedureImportCommand, ACompleteRunStepsOncePerGroupWithOneWindowOnly)
{
    ScriptedInteraction ui;
    TFravoImage doc(ui, obrazek(), QStringLiteral("a.bmp"));
    ui.odpovedOtevreni(cesta);
    EXPECT_TRUE(importAAplikacePostupu(doc, dir.path(), nullptr));
    EXPECT_TRUE(test::stejneObrazy(doc.aktivBitmap().bmp, vysledek));
    ASSERT_EQ(ui.progressy().size(), 1u);
    const test::ProgressRecord okno = ui.progressy()[0];
    EXPECT_EQ(okno.faze.at(0).titulek, QStringLiteral("Aplikace postupu"));
    EXPECT_EQ(okno.sirka, 250);
    // Maximum, steps done and the "3/3" text all count the three groups.
    EXPECT_EQ(okno.maximum, 3);
    EXPECT_EQ(okno.kroky, 3);
    EXPECT_EQ(okno.info, QStringLiteral("3/3"));
    EXPECT_TRUE(okno.ukoncen);
    // After the run, the per-operation progress display is on again.
    EXPECT_TRUE(doc.zobrazDilciProgress());
    EXPECT_TRUE(ui.zpravy().isEmpty());
}

TEST_F(ProcedureImportCommand, ACancelKeepsTheGroupsReplayedBeforeIt)
{
    ScriptedInteraction ui;
    TFravoImage doc(ui, obrazek(), QStringLiteral("a.bmp"));
    ui.odpovedOtevreni(cesta);
    // The scripted window closes at step 3, so only the two groups before it run; with the head
    // record the log then holds three entries.
    ui.zavriPriKroku(3);
    EXPECT_FALSE(importAAplikacePostupu(doc, dir.path(), nullptr));
    EXPECT_EQ(doc.log().size(), 3u);
    EXPECT_TRUE(ui.progressy().at(0).ukoncen);
    EXPECT_TRUE(doc.zobrazDilciProgress());
}

TEST_F(ProcedureImportCommand, AnUnreadableOrMalformedFileIsToldWithItsLine)
{
    ScriptedInteraction ui;
    TFravoImage doc(ui, obrazek(), QStringLiteral("a.bmp"));
    EXPECT_FALSE(importAAplikacePostupu(doc, dir.path(), nullptr)); // chooser cancelled
    EXPECT_TRUE(ui.zpravy().isEmpty());

    ui.odpovedOtevreni(dir.filePath(QStringLiteral("chybi.txt")));
    EXPECT_FALSE(importAAplikacePostupu(doc, dir.path(), nullptr));
    ASSERT_EQ(ui.zpravy().size(), 1);
    EXPECT_TRUE(ui.zpravy()[0].contains(QStringLiteral("chybi.txt")));

    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("\r\n\r\nz:16:1:1.5.5:\r\n");
    f.close();
    ui.odpovedOtevreni(cesta);
    EXPECT_FALSE(importAAplikacePostupu(doc, dir.path(), nullptr));
    ASSERT_EQ(ui.zpravy().size(), 2);
    EXPECT_TRUE(ui.zpravy()[1].startsWith(cesta + QStringLiteral(": řádek 12: "))) << ui.zpravy()[1].toStdString();
    EXPECT_TRUE(test::stejneObrazy(doc.aktivBitmap().bmp, vysledek)); // the three groups before it stay
    EXPECT_TRUE(ui.progressy().back().ukoncen);
}

} // namespace
} // namespace fravo
