// The page "Schéma": patterns cut through regions and sorted into the three lists, the
// checks before a schema is made, and a schema made through its dialog, saved, loaded,
// applied and deleted.
#include "main_window_fixture.h"

#include "document/operation.h"
#include "neural/schema.h"
#include "operations/schema/schema_ops.h"
#include "regions/family.h"
#include "support/modal_script.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace fravo::test {
namespace {

// Test fixture with short access to the three pattern lists, the schema combo, and helpers that
// cut patterns, move them and make a schema.
class MainWindowSchemaTest : public MainWindowTest {
protected:
    QListWidget* seznam(const char* jmeno) const { return najdi<QListWidget>(jmeno); }
    QListWidget* nezarazeno() const { return seznam("ListBoxSchemaNezarazenoPattern"); }
    QListWidget* pravdive() const { return seznam("ListBoxSchemaTruePattern"); }
    QListWidget* nepravdive() const { return seznam("ListBoxSchemaFalsePattern"); }
    // Item texts in list order, for comparing whole lists at once.
    static QStringList polozky(const QListWidget* l)
    {
        QStringList v;
        for (int i = 0; i < l->count(); ++i)
            v << l->item(i)->text();
        return v;
    }
    QComboBox* schemata() const { return najdi<QComboBox>("ComboBoxSeznamSchemat"); }

    // Region index handed to each new rectangle. It is pre-incremented, so the first call uses 101
    // and no two calls share an index.
    int32_t index_ = 100;

    // A pattern cut through a new rectangle family named nazev.
    void zarad(const QString& nazev, int x0, int y0, int x1, int y1)
    {
        // The new rectangle's family becomes the active one, which is what the tests read with
        // getCelyNazev right after cutting.
        okno->aktivImage()->vytvorObdelnikovouOblast(nazev, x0, y0, x1, y1, ++index_);
        klikni("ButtonZaradPattern");
    }
    // Selects the item text of list and moves it with the button.
    void presun(QListWidget* l, const QString& text, const char* tlacitko)
    {
        // The press first checks the radio button of the source list, so the button moves from
        // that list. findItems(...).value(0) gives nullptr when the text is not there.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        l->setCurrentItem(l->findItems(text, Qt::MatchExactly).value(0));
        klikni(tlacitko);
    }
    // "Vytvořit schema" confirmed in its dialog with a short training.
    void vytvorSchema(const QString& nazev)
    {
        // kdyzSeOtevre answers the dialog opened by the button click below. 400 inputs by default
        // triples to 1200 with RGB, and 50 iterations keeps training short.
        kdyzSeOtevre([nazev](QDialog& d) {
            EXPECT_EQ(test::najdi<QLineEdit>(d, QStringLiteral("EditPocetVstupu"))->text(), QStringLiteral("400"));
            EXPECT_EQ(test::najdi<QLineEdit>(d, QStringLiteral("EditRefPatternPXL"))->text(), QStringLiteral("400"));
            test::najdi<QRadioButton>(d, QStringLiteral("RadioButtonRGB"))->click();
            EXPECT_EQ(test::najdi<QLineEdit>(d, QStringLiteral("EditPocetVstupu"))->text(), QStringLiteral("1200"));
            test::najdi<QLineEdit>(d, QStringLiteral("EditNazev"))->setText(nazev);
            test::najdi<QLineEdit>(d, QStringLiteral("EditPocetIteraci"))->setText(QStringLiteral("50"));
            test::najdi<QPushButton>(d, QStringLiteral("ButtonOK"))->click();
        });
        klikni("ButtonSchemaVytvor");
    }
};

TEST_F(MainWindowSchemaTest, PatternsAreCutOnceAndMoveBetweenTheLists)
{
    otevri(QStringLiteral("a.png"), Bitmap(40, 30, 0x102030));
    // With no drawn region the whole image is active, and it yields no pattern.
    klikni("ButtonZaradPattern"); // the whole image gives no pattern
    EXPECT_EQ(nezarazeno()->count(), 0);

    zarad(QStringLiteral("kolo"), 2, 2, 9, 9);
    const QString kolo = okno->aktivImage()->aktivRodina()->getCelyNazev();
    // Cutting the same family again leaves the list with the two names below, not three.
    klikni("ButtonZaradPattern"); // the same family again: already listed
    zarad(QStringLiteral("ctverec"), 20, 5, 35, 25);
    const QString ctverec = okno->aktivImage()->aktivRodina()->getCelyNazev();
    EXPECT_EQ(polozky(nezarazeno()), (QStringList{kolo, ctverec}));
    // Cutting switches to the schema page, selects the newest pattern and checks the unsorted
    // list's radio button.
    EXPECT_EQ(najdi<QTabWidget>("PageControlMenuOperace")->currentWidget()->objectName(),
              QStringLiteral("TabSheetSchema"));
    EXPECT_EQ(nezarazeno()->currentItem()->text(), ctverec);
    EXPECT_TRUE(najdi<QRadioButton>("RadioButtonSchemaNezarazeno")->isChecked());

    presun(nezarazeno(), kolo, "ButtonSchemaAddTruePattern");
    EXPECT_EQ(polozky(nezarazeno()), QStringList{ctverec});
    EXPECT_EQ(polozky(pravdive()), QStringList{kolo});
    EXPECT_EQ(pravdive()->currentItem()->text(), kolo);
    EXPECT_TRUE(najdi<QRadioButton>("RadioButtonSchemaTrue")->isChecked());
    // The checked list equals the target, so the button has nothing to move.
    klikni("ButtonSchemaAddTruePattern"); // the checked list is the target: nothing moves
    EXPECT_EQ(polozky(pravdive()), QStringList{kolo});

    // A press in a list checks its radio button.
    QTest::mousePress(nepravdive()->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(najdi<QRadioButton>("RadioButtonSchemaFalse")->isChecked());
    // The false list is empty, so nothing is selected and the unsorted list keeps its one item.
    klikni("ButtonSchemaAddNezarazenoPattern"); // nothing selected in "False"
    EXPECT_EQ(nezarazeno()->count(), 1);

    // The reference pattern cannot be deleted; another can.
    presun(pravdive(), kolo, "ButtonSchemaNacistRefPattern");
    EXPECT_EQ(najdi<QLineEdit>("EditSchemaRefPattern")->text(), kolo);
    klikni("ButtonSchemaSmazatPattern");
    EXPECT_EQ(ui.zpravy().back(), QStringLiteral("Referenční pattern nelze smazat"));
    EXPECT_EQ(polozky(pravdive()), QStringList{kolo});
    // A double click shows the pattern. The rectangle 2..9 on both axes is inclusive, giving an
    // 8×8 image.
    Q_EMIT pravdive()->itemDoubleClicked(pravdive()->item(0));
    ASSERT_EQ(ui.obrazky().size(), 1u);
    EXPECT_EQ(ui.obrazky()[0].titulek, kolo);
    EXPECT_EQ(ui.obrazky()[0].obraz, Bitmap(8, 8, 0x102030));
    presun(nezarazeno(), ctverec, "ButtonSchemaSmazatPattern");
    EXPECT_EQ(nezarazeno()->count(), 0);
}

// The checks run in a fixed order, and each call returns the first one that fails.
TEST_F(MainWindowSchemaTest, MakingASchemaChecksTheListsAndTheReferenceFirst)
{
    otevri(QStringLiteral("a.png"), Bitmap(40, 30));
    const auto stav = [&] {
        klikni("ButtonSchemaVytvor"); // a dialog opened here would hang the test
        return ui.zpravy().back();
    };
    EXPECT_EQ(stav(), QStringLiteral("Žádný true pattern."));
    for (int i = 0; i < 5; ++i)
        zarad(QStringLiteral("p%1").arg(i), 2 + 5 * i, 2, 5 + 5 * i, 5);
    // Moves the top unsorted row to true until there are three. Two then go to false, making 3
    // against 2, and one going back to unsorted gives 2 and 2.
    while (pravdive()->count() < 3) {
        QTest::mousePress(nezarazeno()->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
        nezarazeno()->setCurrentRow(0);
        klikni("ButtonSchemaAddTruePattern");
    }
    EXPECT_EQ(stav(), QStringLiteral("Žádný false pattern."));
    for (int i = 0; i < 2; ++i) {
        QTest::mousePress(nezarazeno()->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
        nezarazeno()->setCurrentRow(0);
        klikni("ButtonSchemaAddFalsePattern");
    }
    EXPECT_EQ(stav(), QStringLiteral("Počet true a false patternů musí být stejný."));
    QTest::mousePress(pravdive()->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    pravdive()->setCurrentRow(0);
    klikni("ButtonSchemaAddNezarazenoPattern");
    EXPECT_EQ(pravdive()->count(), 2);
    EXPECT_EQ(nepravdive()->count(), 2);
    EXPECT_EQ(stav(), QStringLiteral("Žádná referenční bitmapa."));
    // No check passed, so no schema was added.
    EXPECT_EQ(schemata()->count(), 0);
}

TEST_F(MainWindowSchemaTest, ASchemaIsMadeSavedLoadedAppliedAndDeleted)
{
    otevri(QStringLiteral("pozadi.png"), Bitmap(30, 20));
    // The shown document's bitmap becomes the reference. The edit shows the title of document 0.
    klikni("ButtonSchemaNacistRefBMP");
    EXPECT_EQ(najdi<QLineEdit>("EditSchemaRefBMP")->text(), okno->titulekDokumentu(0));

    Bitmap obraz(30, 20);
    // An 8×8 white square at x 3..10, y 4..11. The "ano" rectangle covers it, and "ne" lies beside
    // it on the plain fill.
    for (int y = 4; y < 12; ++y)
        for (int x = 3; x < 11; ++x)
            obraz.nastavPixel(x, y, 0xFFFFFF);
    otevri(QStringLiteral("objekt.png"), obraz);
    zarad(QStringLiteral("ano"), 3, 4, 10, 11);
    zarad(QStringLiteral("ne"), 15, 2, 25, 15);
    // Row 0 is "ano", cut first, and goes to true. "ne" is then row 0 and goes to false.
    QTest::mousePress(nezarazeno()->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    nezarazeno()->setCurrentRow(0);
    klikni("ButtonSchemaAddTruePattern");
    QTest::mousePress(nezarazeno()->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    nezarazeno()->setCurrentRow(0);
    klikni("ButtonSchemaAddFalsePattern");

    vytvorSchema(QStringLiteral("ctverce"));
    ASSERT_EQ(schemata()->count(), 1);
    EXPECT_TRUE(schemata()->currentText().endsWith(QStringLiteral(" - ctverce")));
    EXPECT_EQ(pravdive()->count(), 1); // the patterns stay

    const QString bezPripony = data.filePath(QStringLiteral("schema"));
    // The name has no extension, and the export adds ".txt".
    ui.odpovedSoubor({bezPripony, 0});
    klikni("ButtonSchemaExport");
    ASSERT_TRUE(QFileInfo::exists(bezPripony + QStringLiteral(".txt")));
    ui.odpovedOtevreni(bezPripony + QStringLiteral(".txt"));
    klikni("ButtonSchemaImport");
    // An import appends a new entry with the same text and selects it.
    ASSERT_EQ(schemata()->count(), 2);
    EXPECT_EQ(schemata()->currentIndex(), 1);
    EXPECT_EQ(schemata()->itemText(1), schemata()->itemText(0));
    // An upper-case copy of the same file is not read, so the count stays 2.
    QFile::copy(bezPripony + QStringLiteral(".txt"), bezPripony + QStringLiteral(".TXT"));
    ui.odpovedOtevreni(bezPripony + QStringLiteral(".TXT"));
    klikni("ButtonSchemaImport"); // only "txt" in lower case is read
    EXPECT_EQ(schemata()->count(), 2);

    // Applying shows one image titled "Result" and logs an iAplikovatSchema record holding the
    // schema.
    klikni("ButtonAplikovatSchema");
    ASSERT_EQ(ui.obrazky().size(), 1u);
    EXPECT_EQ(ui.obrazky()[0].titulek, QStringLiteral("Result"));
    const TFravoOperace& op = *okno->aktivImage()->log().getPosledniOperace();
    EXPECT_EQ(op.typOperace, iAplikovatSchema);
    ASSERT_NE(op.schema, nullptr);

    // "Ne" keeps it; "Ano" deletes it, the record still holds its own share.
    klikni("BitBtnSmazatAktivSchema");
    EXPECT_EQ(ui.dotazy().back(), QStringLiteral("Opravdu chcete schéma smazat?"));
    EXPECT_EQ(schemata()->count(), 2);
    for (int i = 0; i < 2; ++i) {
        ui.odpovedOtazka(Interaction::Odpoved::ano);
        klikni("BitBtnSmazatAktivSchema");
    }
    EXPECT_EQ(schemata()->count(), 0);
    // The record's schema still reads its 30×20 reference after both combo entries are gone.
    EXPECT_EQ(op.schema->getRefBMP(), Bitmap(30, 20));

    // Applying to a picture of another size only says so.
    ui.odpovedOtevreni(bezPripony + QStringLiteral(".txt"));
    klikni("ButtonSchemaImport");
    // A 31×20 picture differs from the 30×20 reference, so applying only gives the size message
    // and shows no new image.
    otevri(QStringLiteral("jiny.png"), Bitmap(31, 20));
    klikni("ButtonAplikovatSchema");
    EXPECT_EQ(ui.zpravy().back(), zpravaRuznychRozmeru());
    EXPECT_EQ(ui.obrazky().size(), 1u);
}

} // namespace
} // namespace fravo::test
