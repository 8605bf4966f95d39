// The page "Nástroje": a tool made through its dialog and trained by clicks on the
// picture, the tool combo, deleting a tool and tool files.
#include "main_window_fixture.h"

#include "document/operation.h"
#include "neural/tool_list.h"
#include "support/modal_script.h"
#include "support/widget_finder.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace fravo::test {
namespace {

// Background for the tool tests. A mark shows as a pixel that no longer has this value.
constexpr TColor Gseda = 0x808080;

using test::kdyzSeOtevre;

// Test fixture that opens the tools page, starts a perceptron tool through its dialog and feeds
// patterns by clicks on the picture.
class MainWindowToolsTest : public MainWindowTest {
protected:
    // Tab index 4 is the tools page.
    void ukazNastroje() { najdi<QTabWidget>("PageControlMenuOperace")->setCurrentIndex(4); }
    QString instrukce() const { return najdi<QLabel>("LabelInstrukce")->text(); }
    const SeznamNastroju& nastroje() const { return okno->nastroje(); }

    // "Vícevrstvá perceptronová síť" confirmed with a 3×3 neighbourhood, 10 patterns
    // and a short training.
    void zacniNastroj(const QString& nazev)
    {
        // The name is taken before the dialog opens and gets a number prefix, so "hrana" becomes
        // "1-hrana".
        najdi<QLineEdit>("EditNazevNastroje")->setText(nazev);
        kdyzSeOtevre([](QDialog& d) {
            test::najdi<QComboBox>(d, QStringLiteral("ComboBoxOkoli"))->setCurrentText(QStringLiteral("3x3"));
            test::najdi<QLineEdit>(d, QStringLiteral("EditPocetIteraci"))->setText(QStringLiteral("200"));
            test::najdi<QPushButton>(d, QStringLiteral("ButtonOK"))->click();
        });
        klikni("ButtonVytvorPerceptron");
    }

    // A full click at one point through the fixture's press and release. The pattern input reacts
    // to the pair.
    void klik(QPoint bod, Qt::MouseButton b = Qt::LeftButton)
    {
        stisk(bod, b);
        pust(bod, b);
    }

    // A whole tool: five true patterns in the left column, five false ones on the right.
    void vyrobNastroj(const QString& nazev)
    {
        zacniNastroj(nazev);
        // i < 5 clicks at x 3 for true patterns, the rest at x 12 for false ones, with y = 2 +
        // 2·(i mod 5). For example, i = 7 gives (12, 6).
        for (int i = 0; i < 10; ++i)
            klik(QPoint(i < 5 ? 3 : 12, 2 + 2 * (i % 5)));
    }

    QComboBox* combo() const { return najdi<QComboBox>("ComboBoxSeznamNastroju"); }
    QStringList polozky() const
    {
        QStringList s;
        for (int i = 0; i < combo()->count(); ++i)
            s << combo()->itemText(i);
        return s;
    }
};

TEST_F(MainWindowToolsTest, TenClicksCollectFiveTrueAndFiveFalsePatternsAndTrainTheTool)
{
    TFravoImage& doc = otevri(QStringLiteral("seda.png"), Bitmap(16, 16, Gseda));
    ukazNastroje();
    zacniNastroj(QStringLiteral("hrana"));
    ASSERT_NE(nastroje().vyrabenyNastroj(), nullptr);
    EXPECT_EQ(nastroje().vyrabenyNastroj()->Nazev(), QStringLiteral("1-hrana"));
    EXPECT_EQ(okno->coSeMaMalovat(), mZadaniVzoru);
    EXPECT_EQ(instrukce(), QStringLiteral("Zadání pravdivých vzorů."));

    const QPoint pravdive[5]{{3, 2}, {3, 5}, {3, 8}, {3, 11}, {3, 14}};
    for (int i = 0; i < 5; ++i) {
        klik(pravdive[i]);
        EXPECT_EQ(okno->coSeMaMalovat(), mZadaniVzoru) << "the mode stays armed across clicks";
    }
    EXPECT_EQ(instrukce(), QStringLiteral("Zadání nepravdivých vzorů."));
    // A true pattern's window is marked with the left colour.
    EXPECT_EQ(doc.zobrazenyObraz().pixel(4, 15), okno->barvaPeraL());
    EXPECT_EQ(nastroje().vyrabenyNastroj()->countTruePattern(), 5);

    // A right click on a true pattern's point removes that pattern. The count drops to 4, and the
    // input asks for true patterns again.
    klik(pravdive[4], Qt::RightButton);
    EXPECT_EQ(instrukce(), QStringLiteral("Zadání pravdivých vzorů."));
    EXPECT_EQ(nastroje().vyrabenyNastroj()->countTruePattern(), 4);
    EXPECT_EQ(doc.zobrazenyObraz().pixel(4, 15), Gseda) << "the marks of the removed pattern go";
    EXPECT_EQ(doc.zobrazenyObraz().pixel(4, 12), okno->barvaPeraL()) << "the others stay";

    klik(pravdive[4]);
    EXPECT_EQ(instrukce(), QStringLiteral("Zadání nepravdivých vzorů."));
    // Four false patterns at (12, 3), (12, 6), (12, 9) and (12, 12). The window of (12, 3) covers
    // (13, 4).
    for (int i = 0; i < 4; ++i)
        klik(QPoint(12, 3 + 3 * i));
    EXPECT_EQ(doc.zobrazenyObraz().pixel(13, 4), okno->barvaPeraP()) << "a false pattern's mark";
    // The tool is added to the list only when the tenth pattern completes it.
    EXPECT_EQ(nastroje().pocet(), 0);
    EXPECT_EQ(okno->coSeMaMalovat(), mZadaniVzoru);

    // The tenth pattern ends the input. The tool is trained and becomes active, the mode goes back
    // to mNic, the name edit empties and all marks disappear.
    klik(QPoint(12, 14));
    EXPECT_EQ(okno->coSeMaMalovat(), mNic);
    EXPECT_EQ(instrukce(), QStringLiteral("..."));
    EXPECT_EQ(nastroje().vyrabenyNastroj(), nullptr);
    ASSERT_EQ(nastroje().pocet(), 1);
    EXPECT_EQ(nastroje().aktivNastroj(), nastroje().nastroje()[0].get());
    EXPECT_TRUE(nastroje().aktivNastroj()->sitJeNaucena());
    EXPECT_EQ(polozky(), QStringList{QStringLiteral("1-hrana")});
    EXPECT_EQ(combo()->currentIndex(), 0);
    EXPECT_TRUE(najdi<QLineEdit>("EditNazevNastroje")->text().isEmpty());
    EXPECT_EQ(doc.zobrazenyObraz().pixel(13, 4), Gseda) << "the marks go with the pattern input";
    EXPECT_EQ(doc.log().size(), 1u) << "patterns are no operation";

    // The next tool is numbered on; a click now is an ordinary click again.
    klik(QPoint(5, 5));
    EXPECT_EQ(nastroje().pocet(), 1);
    // An empty name leaves only the number, "2". The newest tool becomes current in the combo.
    vyrobNastroj(QString());
    ASSERT_EQ(nastroje().pocet(), 2);
    EXPECT_EQ(polozky(), (QStringList{QStringLiteral("1-hrana"), QStringLiteral("2")}));
    EXPECT_EQ(combo()->currentIndex(), 1);
    // Activating combo index 0 makes the first tool active.
    Q_EMIT combo()->activated(0);
    EXPECT_EQ(nastroje().aktivNastroj(), nastroje().nastroje()[0].get());
}

TEST_F(MainWindowToolsTest, ARefreshDuringThePatternInputDiscardsTheUnfinishedTool)
{
    TFravoImage& doc = otevri(QStringLiteral("seda.png"), Bitmap(16, 16, Gseda));
    ukazNastroje();
    zacniNastroj(QStringLiteral("nedodelany"));
    klik(QPoint(3, 3));
    klik(QPoint(3, 8));
    ASSERT_EQ(doc.zobrazenyObraz().pixel(3, 8), okno->barvaPeraL());

    // Showing another page refreshes the window.
    najdi<QTabWidget>("PageControlMenuOperace")->setCurrentIndex(0);
    EXPECT_EQ(nastroje().vyrabenyNastroj(), nullptr);
    EXPECT_EQ(okno->coSeMaMalovat(), mNic);
    EXPECT_EQ(nastroje().pocet(), 0);
    EXPECT_EQ(doc.zobrazenyObraz().pixel(3, 8), Gseda);
    klik(QPoint(3, 11));
    EXPECT_EQ(doc.zobrazenyObraz().pixel(3, 11), Gseda) << "clicks add no patterns any more";
}

TEST_F(MainWindowToolsTest, AToolThatALogUsesIsNotDeleted)
{
    TFravoImage& doc = otevri(QStringLiteral("seda.png"), Bitmap(16, 16, Gseda));
    ukazNastroje();
    vyrobNastroj(QStringLiteral("pouzity"));
    ASSERT_EQ(nastroje().pocet(), 1);
    TFravoPerceptronova* nastroj = nastroje().aktivNastroj();

    // A document's log that refers to the tool, as an applied tool leaves it.
    TFravoOperace* op =
        doc.zaznamenejOperaci(std::make_unique<TFravoOperace>(doc.getAktivniOblast(), nastroje().sdileny(nastroj),
                                                              iAplikovatNastroj));
    {
        // The BehOperace exists only inside this block and is destroyed before dokonciOperaci
        // closes the record.
        std::shared_ptr<TOblast> oblast = op->oblast;
        BehOperace beh(doc, oblast, QStringLiteral("Aplikace nástroje"));
    }
    doc.dokonciOperaci();
    // Another document opened later is shown; the log of any open one counts.
    otevri(QStringLiteral("druhy.png"), Bitmap(8, 8, Gseda));

    klikni("BitBtnSmazatNastroj");
    EXPECT_EQ(ui.zpravy(),
              QStringList{QStringLiteral("Nástroj je použit v postupu některého z obrázků. Proto jej nelze smazat.")});
    EXPECT_EQ(nastroje().pocet(), 1);
    EXPECT_EQ(nastroje().aktivNastroj(), nastroj);
    EXPECT_EQ(polozky(), QStringList{QStringLiteral("1-pouzity")});
}

TEST_F(MainWindowToolsTest, ToolFilesRoundTripAndASecondImportAddsNothing)
{
    otevri(QStringLiteral("seda.png"), Bitmap(16, 16, Gseda));
    ukazNastroje();
    vyrobNastroj(QStringLiteral("a"));
    vyrobNastroj(QStringLiteral("b"));
    ASSERT_EQ(nastroje().pocet(), 2);
    // Text snapshots of both tools, compared after the round trip through the file.
    const QString textA = nastroje().nastroje()[0]->toStr();
    const QString textB = nastroje().nastroje()[1]->toStr();

    // Exported under a name without extension: ".txt" is added.
    ui.odpovedSoubor(VybranySoubor{data.filePath(QStringLiteral("nastroje")), 0});
    klikni("ButtonExportNastroju");
    const QString soubor = data.filePath(QStringLiteral("nastroje.txt"));
    ASSERT_TRUE(QFile::exists(soubor));

    // Both deleted (no log uses them), the combo follows.
    klikni("BitBtnSmazatNastroj");
    EXPECT_EQ(polozky(), QStringList{QStringLiteral("1-a")});
    EXPECT_EQ(nastroje().aktivNastroj(), nastroje().nastroje()[0].get()) << "the first remaining one";
    klikni("BitBtnSmazatNastroj");
    EXPECT_EQ(nastroje().pocet(), 0);
    EXPECT_EQ(combo()->count(), 0);

    // Tool files need no document.
    test::najdi<QAction>(*okno, QStringLiteral("OZavrit"))->trigger();
    ASSERT_EQ(okno->pocetDokumentu(), 0);
    // Two imports of the same file. The second adds nothing, so both rounds expect the same two
    // tools, with the file's last one active.
    for (int kolo = 0; kolo < 2; ++kolo) {
        SCOPED_TRACE(kolo);
        ui.odpovedOtevreni(soubor);
        klikni("ButtonImportNastroju");
        ASSERT_EQ(nastroje().pocet(), 2);
        EXPECT_EQ(nastroje().nastroje()[0]->toStr(), textA);
        EXPECT_EQ(nastroje().nastroje()[1]->toStr(), textB);
        EXPECT_EQ(nastroje().aktivNastroj(), nastroje().nastroje()[1].get()) << "the file's last tool";
        EXPECT_EQ(polozky(), (QStringList{QStringLiteral("1-a"), QStringLiteral("2-b")}));
        EXPECT_EQ(combo()->currentIndex(), 1);
    }
    EXPECT_TRUE(ui.zpravy().isEmpty()) << ui.zpravy().join(QLatin1Char('|')).toStdString();
}

} // namespace
} // namespace fravo::test
