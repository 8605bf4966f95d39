// The dialog that shapes a new tool, driven offscreen with keys and clicks.
#include "ui/vytvor_perceptron_dialog.h"

#include "support/modal_script.h"
#include "support/scripted_interaction.h"
#include "support/widget_finder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

// Declared at global scope, beside QString, so googletest finds it when printing a failed QString
// comparison as quoted text.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace fravo {
namespace {

using test::kdyzSeOtevre;
using test::najdi;

// The old text is selected and erased with a Backspace key event, then the new text is typed key
// by key. The edit's validator therefore sees the input as a user would type it, which is why
// letters never arrive in the digits-only edit.
void napis(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Clicks the indicator: a radio button answers only over its circle and label, which
// a wide layout cell leaves short of the widget's middle.
void klikni(QRadioButton* radio)
{
    // x = 6 lands on the round indicator, and half the height keeps the click vertically inside
    // the button.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

// Collects the text of every row, top to bottom, so the labels can be compared as one list.
QStringList polozky(QListWidget* seznam)
{
    QStringList s;
    for (int i = 0; i < seznam->count(); ++i)
        s << seznam->item(i)->text();
    return s;
}

TEST(VytvorPerceptron, StartsWithTheDefaults)
{
    test::ScriptedInteraction ui;
    TFormVytvorPerceptron okno(ui);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Vícevrstvá perceptronová neuronová síť"));
    EXPECT_EQ(najdi<QComboBox>(okno, "ComboBoxOkoli")->currentText(), QStringLiteral("5x5"));
    EXPECT_TRUE(najdi<QRadioButton>(okno, "RadioButtonSvetelnaIntenzita")->isChecked());
    QLineEdit* vstupu = najdi<QLineEdit>(okno, "EditPocetVstupu");
    // A 5x5 neighbourhood of light intensity gives 5 × 5 = 25 inputs. The field is disabled
    // because its value is derived, not typed.
    EXPECT_EQ(vstupu->text(), QStringLiteral("25"));
    EXPECT_FALSE(vstupu->isEnabled());
    EXPECT_EQ(najdi<QLineEdit>(okno, "EditLambda")->text(), QStringLiteral("1"));
    EXPECT_EQ(najdi<QLineEdit>(okno, "EditLambda")->toolTip(), QStringLiteral("Parametr aktivační funkce"));
    EXPECT_EQ(najdi<QLineEdit>(okno, "EditEta")->text(), QStringLiteral("1"));
    EXPECT_EQ(najdi<QLineEdit>(okno, "EditEta")->toolTip(), QStringLiteral("Parametr učení"));
    EXPECT_EQ(najdi<QLineEdit>(okno, "EditCelkovyPocetVzoru")->text(), QStringLiteral("10"));
    EXPECT_EQ(najdi<QLineEdit>(okno, "EditPocetIteraci")->text(), QStringLiteral("10000"));
    EXPECT_EQ(najdi<QListWidget>(okno, "ListBoxSkryteVrstvy")->count(), 0);
    EXPECT_TRUE(najdi<QPushButton>(okno, "ButtonOK")->isDefault());
}

TEST(VytvorPerceptron, InputCountFollowsNeighbourhoodAndKind)
{
    test::ScriptedInteraction ui;
    TFormVytvorPerceptron okno(ui);
    // The dialog is shown so its layout has sized the radio buttons that klikni aims at.
    okno.show();
    QComboBox* okoli = najdi<QComboBox>(okno, "ComboBoxOkoli");
    QRadioButton* rgb = najdi<QRadioButton>(okno, "RadioButtonRGB");
    QLineEdit* vstupu = najdi<QLineEdit>(okno, "EditPocetVstupu");

    okoli->setCurrentText(QStringLiteral("7x7"));
    // The input count is the neighbourhood's area times 1 for intensity or 3 for RGB: 7x7 gives
    // 49, RGB gives 147, 3x3 RGB gives 27 and 3x3 intensity gives 9. Changing either control
    // updates the field at once.
    EXPECT_EQ(vstupu->text(), QStringLiteral("49"));
    klikni(rgb);
    EXPECT_EQ(vstupu->text(), QStringLiteral("147"));
    EXPECT_EQ(okno.typVstupu(), TVPNRGB);
    okoli->setCurrentText(QStringLiteral("3x3"));
    EXPECT_EQ(vstupu->text(), QStringLiteral("27"));
    klikni(najdi<QRadioButton>(okno, "RadioButtonSvetelnaIntenzita"));
    EXPECT_EQ(vstupu->text(), QStringLiteral("9"));
    EXPECT_EQ(okno.pocetVstupu(), 9);

    EXPECT_EQ(TFormVytvorPerceptron::pocetVstupuPro(QStringLiteral("9x9"), false), 49);
}

TEST(VytvorPerceptron, AddsRemovesAndMovesHiddenLayers)
{
    test::ScriptedInteraction ui;
    TFormVytvorPerceptron okno(ui);
    QLineEdit* nova = najdi<QLineEdit>(okno, "EditNovaSV");
    QPushButton* pridat = najdi<QPushButton>(okno, "ButtonPridatSV");
    QListWidget* seznam = najdi<QListWidget>(okno, "ListBoxSkryteVrstvy");

    // Each click on "add" empties the edit, whether or not a layer was added. "0" is refused, and
    // "x-" types to nothing.
    for (const char* velikost : {"8", "0", "4", "x-", "12"}) {
        napis(nova, QLatin1String(velikost));
        QTest::mouseClick(pridat, Qt::LeftButton);
        EXPECT_TRUE(nova->text().isEmpty());
    }
    QTest::mouseClick(pridat, Qt::LeftButton); // empty edit: nothing
    // Letters never reach the digits-only edit; 0 adds no layer.
    EXPECT_EQ(okno.skryteVrstvy(), (TSeznamInt{8, 4, 12}));
    // Each row reads "position - size", with positions counted from 1.
    EXPECT_EQ(polozky(seznam), (QStringList{"1 - 8", "2 - 4", "3 - 12"}));
    // The newly added layer becomes the selected row.
    EXPECT_EQ(seznam->currentRow(), 2);

    QPushButton* nahoru = najdi<QPushButton>(okno, "BitBtnUp");
    QPushButton* dolu = najdi<QPushButton>(okno, "BitBtnDown");
    // Moving a layer up also moves the selection with it, from row 2 to row 1.
    QTest::mouseClick(nahoru, Qt::LeftButton);
    EXPECT_EQ(okno.skryteVrstvy(), (TSeznamInt{8, 12, 4}));
    EXPECT_EQ(seznam->currentRow(), 1);
    QTest::mouseClick(nahoru, Qt::LeftButton);
    QTest::mouseClick(nahoru, Qt::LeftButton); // at the top already
    EXPECT_EQ(okno.skryteVrstvy(), (TSeznamInt{12, 8, 4}));
    EXPECT_EQ(seznam->currentRow(), 0);
    QTest::mouseClick(dolu, Qt::LeftButton);
    EXPECT_EQ(okno.skryteVrstvy(), (TSeznamInt{8, 12, 4}));
    // After a move, the position labels are renumbered to match the new order.
    EXPECT_EQ(polozky(seznam), (QStringList{"1 - 8", "2 - 12", "3 - 4"}));

    QPushButton* odebrat = najdi<QPushButton>(okno, "ButtonOdebratSV");
    seznam->setCurrentRow(2);
    QTest::mouseClick(odebrat, Qt::LeftButton);
    EXPECT_EQ(okno.skryteVrstvy(), (TSeznamInt{8, 12}));
    // Removing the last row selects the row that is now last.
    EXPECT_EQ(seznam->currentRow(), 1); // the new last one
    seznam->setCurrentRow(0);
    QTest::mouseClick(odebrat, Qt::LeftButton);
    EXPECT_EQ(polozky(seznam), QStringList{"1 - 12"});
    // Removing the first row keeps row 0 selected, now holding the next layer.
    EXPECT_EQ(seznam->currentRow(), 0);
    QTest::mouseClick(odebrat, Qt::LeftButton);
    QTest::mouseClick(odebrat, Qt::LeftButton); // nothing left, nothing selected
    EXPECT_TRUE(okno.skryteVrstvy().empty());
}

TEST(VytvorPerceptron, OkRefusesOutOfRangeOrBadNumbersAndFocusesTheField)
{
    struct Pripad {
        const char* edit;
        const char* text;
        const char* zprava;
    };
    // Eta must lie in [0.5, 1.5] and lambda in [0.5, 1]. Both counts must be positive whole
    // numbers; "99999999999" is too large for a 32-bit int and gets the same message as empty
    // text.
    const Pripad pripady[] = {
        {"EditEta", "1.6", "Hodnota musí být v intervalu < 0.5, 1.5 >."},
        {"EditEta", "abc", "\"abc\" není reálné číslo ve tvaru XXX.YYY ."},
        {"EditLambda", "0.4", "Hodnota musí být v intervalu < 0.5, 1 >."},
        {"EditCelkovyPocetVzoru", "0", "Celkový počet vzorů musí být kladné celé číslo."},
        {"EditPocetIteraci", "", "Počet iterací učení musí být kladné celé číslo."},
        {"EditPocetIteraci", "99999999999", "Počet iterací učení musí být kladné celé číslo."},
    };
    for (const Pripad& p : pripady) {
        // Every case builds a new dialog and message recorder, so only the one bad field is wrong
        // and exactly one message is expected.
        test::ScriptedInteraction ui;
        TFormVytvorPerceptron okno(ui);
        okno.show();
        // The window must be active for hasFocus to report true on the refused field.
        QApplication::setActiveWindow(&okno);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        QLineEdit* edit = najdi<QLineEdit>(okno, p.edit);
        napis(edit, QString::fromUtf8(p.text));
        QTest::mouseClick(najdi<QPushButton>(okno, "ButtonOK"), Qt::LeftButton);
        EXPECT_FALSE(okno.ok()) << p.edit << " " << p.text;
        // A refused OK leaves the dialog open with its result unset.
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(ui.zpravy(), QStringList{QString::fromUtf8(p.zprava)});
        EXPECT_TRUE(edit->hasFocus()) << p.edit;
    }
}

TEST(VytvorPerceptron, GoReturnsTheValuesOnOk)
{
    test::ScriptedInteraction ui;
    kdyzSeOtevre([](QDialog& okno) {
        najdi<QComboBox>(okno, "ComboBoxOkoli")->setCurrentText(QStringLiteral("3x3"));
        klikni(najdi<QRadioButton>(okno, "RadioButtonRGB"));
        napis(najdi<QLineEdit>(okno, "EditNovaSV"), QStringLiteral("10"));
        QTest::mouseClick(najdi<QPushButton>(okno, "ButtonPridatSV"), Qt::LeftButton);
        // The decimal comma in "0,75" is accepted and read as 0.75.
        napis(najdi<QLineEdit>(okno, "EditEta"), QStringLiteral("0,75"));
        napis(najdi<QLineEdit>(okno, "EditLambda"), QStringLiteral("0.5"));
        napis(najdi<QLineEdit>(okno, "EditCelkovyPocetVzoru"), QStringLiteral("9"));
        napis(najdi<QLineEdit>(okno, "EditPocetIteraci"), QStringLiteral("500"));
        // Return triggers the default OK button, closing the dialog through the same validation as
        // a click.
        QTest::keyClick(&okno, Qt::Key_Return);
    });
    int32_t vstupu = 0, vzoru = 0, iteraci = 0;
    TSeznamInt skryte;
    double lambda = 0, eta = 0;
    // The type starts as light intensity, so RGB in the result proves go wrote it.
    TTypVstupuPerceptronNeural typ = TVPNLightIntensity;
    ASSERT_TRUE(TFormVytvorPerceptron::go(ui, vstupu, skryte, lambda, eta, vzoru, iteraci, typ));
    // 3x3 with RGB gives 3 × 3 × 3 = 27 inputs.
    EXPECT_EQ(vstupu, 27);
    EXPECT_EQ(skryte, TSeznamInt{10});
    EXPECT_EQ(lambda, 0.5);
    EXPECT_EQ(eta, 0.75);
    EXPECT_EQ(vzoru, 9);
    EXPECT_EQ(iteraci, 500);
    EXPECT_EQ(typ, TVPNRGB);
    EXPECT_TRUE(ui.zpravy().isEmpty());

    kdyzSeOtevre([](QDialog& okno) { QTest::mouseClick(najdi<QPushButton>(okno, "ButtonStorno"), Qt::LeftButton); });
    // Cancelling makes go return false and leaves the outputs as the earlier call set them,
    // checked here on the input count.
    EXPECT_FALSE(TFormVytvorPerceptron::go(ui, vstupu, skryte, lambda, eta, vzoru, iteraci, typ));
    EXPECT_EQ(vstupu, 27);
}

} // namespace
} // namespace fravo
