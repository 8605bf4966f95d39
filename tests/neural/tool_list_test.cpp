/*
 * Exercises SeznamNastroju, an owning list of perceptron tools with one active tool, which adding,
 * finding by text, importing and deleting each move. Export writes one CR LF line per tool to a
 * .txt file, and import counts the tools it added, found and skipped. Choosers and messages go
 * through test::ScriptedInteraction, which cancels when no answer is scripted and records each
 * message shown.
 */
#include "core/text_file.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "neural/tool_file.h"
#include "neural/tool_list.h"
#include "support/scripted_interaction.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fravo {
namespace {

// A small light-intensity tool with 9 inputs, one hidden layer of three and one output, named and
// seeded as given.
std::unique_ptr<TFravoPerceptronova> novyNastroj(const QString& nazev, uint32_t semeno)
{
    return std::make_unique<TFravoPerceptronova>(9, TSeznamInt{3}, 1, 1, 10, 100, TVPNLightIntensity, nazev,
                                                 semeno);
}

// An empty list's ID is 0, and new names count from 1. An empty name gives just the number, and
// any other name is prefixed by the number and a dash. After the two names 1 and 2, the next ID is
// 3.
TEST(ToolList, NumbersNewToolsFromOne)
{
    SeznamNastroju nastroje;
    EXPECT_EQ(nastroje.IDNastroje(), 0);
    EXPECT_EQ(nastroje.nazevNovehoNastroje(QString()), QStringLiteral("1"));
    EXPECT_EQ(nastroje.nazevNovehoNastroje(QStringLiteral("okraje")), QStringLiteral("2-okraje"));
    EXPECT_EQ(nastroje.dalsiIDNastroje(), 3);
}

// pridej makes the new tool active. nastrojZTextu returns null both for a known text, which it
// selects, and for a broken one, which changes nothing. It returns a tool only when it added a new
// one at the end.
TEST(ToolList, TextOfALoadedToolSelectsItInsteadOfAddingACopy)
{
    SeznamNastroju nastroje;
    TFravoPerceptronova* a = nastroje.pridej(novyNastroj(QStringLiteral("a"), 1));
    TFravoPerceptronova* b = nastroje.pridej(novyNastroj(QStringLiteral("b"), 2));
    EXPECT_EQ(nastroje.aktivNastroj(), b);

    EXPECT_EQ(nastroje.nastrojZTextu(a->toStr()), nullptr);
    EXPECT_EQ(nastroje.aktivNastroj(), a);
    EXPECT_EQ(nastroje.pocet(), 2);

    const QString cizi = novyNastroj(QStringLiteral("c"), 3)->toStr();
    TFravoPerceptronova* c = nastroje.nastrojZTextu(cizi);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(nastroje.aktivNastroj(), c);
    EXPECT_EQ(nastroje.index(c), 2);

    EXPECT_EQ(nastroje.nastrojZTextu(QStringLiteral("nrozbity:p:")), nullptr);
    EXPECT_EQ(nastroje.pocet(), 3);
    EXPECT_EQ(nastroje.aktivNastroj(), c);

    // Replay wants the tool itself, known or new.
    EXPECT_EQ(nastroje.nastrojPodleTextu(b->toStr()), b);
    EXPECT_EQ(nastroje.aktivNastroj(), b);
    EXPECT_EQ(nastroje.nastrojPodleTextu(QStringLiteral("nrozbity:p:")), nullptr);
    EXPECT_EQ(nastroje.pocet(), 3);
}

TEST(ToolList, ImportingTheSameFileTwiceAddsNothingTheSecondTime)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SeznamNastroju zdroj;
    zdroj.pridej(novyNastroj(QStringLiteral("první"), 1));
    zdroj.pridej(novyNastroj(QStringLiteral("druhý"), 2));
    // The chosen name has no extension, so .txt is added, and the returned path is the one
    // actually written.
    const QString soubor = zdroj.exportNastroju(dir.filePath(QStringLiteral("nastroje")));
    EXPECT_EQ(soubor, dir.filePath(QStringLiteral("nastroje.txt")));

    // One line per tool, CR LF after each.
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    EXPECT_EQ(bajty.count("\r\n"), 2);
    EXPECT_TRUE(bajty.startsWith(QStringLiteral("nprvní:p:").toUtf8()));

    SeznamNastroju nastroje;
    const auto poprve = nastroje.importNastroju(soubor);
    EXPECT_EQ(poprve.pridano, 2);
    EXPECT_EQ(nastroje.pocet(), 2);
    EXPECT_EQ(nastroje.aktivNastroj()->Nazev(), QStringLiteral("druhý"));
    EXPECT_EQ(nastroje.aktivNastroj()->toStr(), zdroj.nastroje()[1]->toStr());

    nastroje.nastavAktivNastroj(nullptr);
    const auto podruhe = nastroje.importNastroju(soubor);
    EXPECT_EQ(podruhe.pridano, 0);
    EXPECT_EQ(podruhe.nalezeno, 2);
    EXPECT_EQ(nastroje.pocet(), 2);
    EXPECT_EQ(nastroje.aktivNastroj(), nastroje.nastroje()[1].get());
}

TEST(ToolList, ImportSkipsBrokenLinesAndReadsOnlyLowerCaseTxt)
{
    QTemporaryDir dir;
    const QString dobry = novyNastroj(QStringLiteral("ok"), 5)->toStr();
    const QString soubor = dir.filePath(QStringLiteral("mix.txt"));
    // Of these four lines only the tool text is valid. The word, the empty line and the cut-short
    // tool each count as skipped, giving 1 added and 3 skipped.
    zapisTextovySoubor(soubor, {QStringLiteral("nic"), dobry, QString(), QStringLiteral("n:p:0:1:1:2:")});
    const QString velke = dir.filePath(QStringLiteral("MIX.TXT"));
    zapisTextovySoubor(velke, {dobry});

    SeznamNastroju nastroje;
    const auto ignorovano = nastroje.importNastroju(velke);
    EXPECT_EQ(ignorovano.pridano + ignorovano.nalezeno + ignorovano.vynechano, 0);
    EXPECT_EQ(nastroje.pocet(), 0);

    const auto vysledek = nastroje.importNastroju(soubor);
    EXPECT_EQ(vysledek.pridano, 1);
    EXPECT_EQ(vysledek.vynechano, 3);
    EXPECT_EQ(nastroje.pocet(), 1);
}

// Export keeps .txt in any letter case and otherwise appends it, even after another extension.
// Import accepts only a lower-case .txt, so a file exported as .TXT fails lzeImportovatNastroje.
TEST(ToolList, ExportKeepsATxtExtensionInAnyCase)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"/a/nastroje.txt", "/a/nastroje.txt"},
        {"/a/nastroje.TXT", "/a/nastroje.TXT"},
        {"/a/nastroje.Txt", "/a/nastroje.Txt"},
        {"/a/nastroje", "/a/nastroje.txt"},
        {"/a/nastroje.dat", "/a/nastroje.dat.txt"},
    };
    for (const auto& [zvolena, cesta] : pripady)
        EXPECT_EQ(cestaExportuNastroju(QLatin1String(zvolena)), QLatin1String(cesta));
    EXPECT_TRUE(lzeImportovatNastroje(QStringLiteral("/a/b.txt")));
    EXPECT_FALSE(lzeImportovatNastroje(QStringLiteral("/a/b.TXT")));
    EXPECT_FALSE(lzeImportovatNastroje(QStringLiteral("/a/b.csv")));
}

// With no scripted file the choosers count as cancelled: export returns false and import adds
// nothing. Once a path is scripted, export writes exactly there and keeps the upper-case
// extension.
TEST(ToolList, ChoosersCancelledDoNothing)
{
    test::ScriptedInteraction ui;
    SeznamNastroju nastroje;
    nastroje.pridej(novyNastroj(QStringLiteral("a"), 1));
    EXPECT_FALSE(nastroje.exportNastroju(ui, QStringLiteral("/tmp")));
    EXPECT_EQ(nastroje.importNastroju(ui, QStringLiteral("/tmp")).pridano, 0);

    QTemporaryDir dir;
    ui.odpovedSoubor({dir.filePath(QStringLiteral("x.TXT")), 0});
    EXPECT_TRUE(nastroje.exportNastroju(ui, dir.path()));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("x.TXT"))));
}

// A tool can be deleted only if no operation recorded in any listed document uses it. A refusal
// shows one message and leaves both the list and the active tool unchanged.
TEST(ToolList, AToolThatALogUsesCannotBeDeleted)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, Bitmap(8, 8), QStringLiteral("x.bmp"));
    TFravoImage jiny(ui, Bitmap(4, 4), QStringLiteral("y.bmp"));
    SeznamNastroju nastroje;
    TFravoPerceptronova* a = nastroje.pridej(novyNastroj(QStringLiteral("a"), 1));
    TFravoPerceptronova* b = nastroje.pridej(novyNastroj(QStringLiteral("b"), 2));
    TFravoPerceptronova* c = nastroje.pridej(novyNastroj(QStringLiteral("c"), 3));

    TFravoOperace* op =
        doc.zaznamenejOperaci(std::make_unique<TFravoOperace>(doc.getAktivniOblast(), nastroje.sdileny(b),
                                                              iAplikovatNastroj));
    {
        std::shared_ptr<TOblast> oblast = op->oblast;
        BehOperace beh(doc, oblast, QStringLiteral("Aplikace nástroje"));
    }
    doc.dokonciOperaci();
    const std::vector<const TFravoImage*> dokumenty{&jiny, &doc};

    nastroje.nastavAktivNastroj(b);
    EXPECT_FALSE(nastroje.smazAktivniNastroj(ui, dokumenty));
    EXPECT_EQ(ui.zpravy(),
              QStringList{QStringLiteral("Nástroj je použit v postupu některého z obrázků. Proto jej nelze smazat.")});
    EXPECT_EQ(nastroje.pocet(), 3);
    EXPECT_EQ(nastroje.aktivNastroj(), b);

    nastroje.nastavAktivNastroj(c);
    EXPECT_TRUE(nastroje.smazAktivniNastroj(ui, dokumenty));
    EXPECT_EQ(nastroje.pocet(), 2);
    // Deleting c, the last tool, leaves a active rather than its neighbour b.
    EXPECT_EQ(nastroje.aktivNastroj(), a);
    EXPECT_EQ(nastroje.index(c), -1);

    nastroje.nastavAktivNastroj(nullptr);
    // With nothing active, deletion returns false without a further message, as the unchanged
    // message count shows.
    EXPECT_FALSE(nastroje.smazAktivniNastroj(ui, dokumenty));
    EXPECT_EQ(ui.zpravy().size(), 1);
}

} // namespace
} // namespace fravo
