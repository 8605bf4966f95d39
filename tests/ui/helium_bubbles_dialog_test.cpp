/*
 * Checks that the region-settings dialog maps its radio buttons and the "single bubbles" check box
 * to a region kind, and that OK accepts only an integer amount while Storno cancels. Each test
 * builds the dialog with a message callback, shows it, finds child widgets by object name, drives
 * them, and reads the dialog's typOblasti, ok and mnozstvi. The check box is hidden while the
 * first radio button is in effect and appears for the other three. A refused amount goes to the
 * callback, is reset to 0, and leaves the dialog open.
 */
#include "ui/helium_bubbles_dialog.h"
#include "support/widget_finder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace fravo {
namespace {

using test::najdi;

TEST(TFormHeliumBubbles, KindFollowsTheRadioButtonsAndTheSingleBubblesBox)
{
    // One case per radio button and check-box state; for RadioButtonBubliny both states must give
    // tboBubliny, so the box has no effect there.
    struct Case { const char* radio; bool jednotlive; TTypBublinoveOblasti typ; };
    for (const Case c : {Case{"RadioButtonBubliny", false, tboBubliny}, {"RadioButtonBubliny", true, tboBubliny},
                         {"RadioButtonReprezentanti", false, tboReprezentanti},
                         {"RadioButtonReprezentanti", true, tboReprezentantiJB},
                         {"RadioButtonKonvexni", false, tboKonvexni}, {"RadioButtonKonvexni", true, tboKonvexniJB},
                         {"RadioButtonKonkavni", false, tboKonkavniGA}, {"RadioButtonKonkavni", true, tboKonkavniGAJB}}) {
        // A fresh dialog for each case, so the check box starts hidden and unticked whatever the
        // previous case did.
        TFormHeliumBubbles okno(nullptr, [](const QString&) {});
        okno.show();
        auto* box = najdi<QCheckBox>(okno, "CheckBoxJednotliveBubliny");
        EXPECT_FALSE(box->isVisible());
        najdi<QRadioButton>(okno, c.radio)->setChecked(true);
        // The box is visible only after one of the three other radio buttons is checked.
        EXPECT_EQ(box->isVisible(), std::string(c.radio) != "RadioButtonBubliny");
        box->setChecked(c.jednotlive);
        EXPECT_EQ(okno.typOblasti(), c.typ) << c.radio << c.jednotlive;
    }
}

TEST(TFormHeliumBubbles, OkTakesAnIntegerAndRefusesAnythingElse)
{
    QStringList zpravy;
    // The callback collects every message so the exact refusal text can be compared.
    TFormHeliumBubbles okno(nullptr, [&](const QString& z) { zpravy << z; });
    okno.show();
    auto* edit = najdi<QLineEdit>(okno, "EditMnozstvi");
    EXPECT_EQ(edit->text(), QStringLiteral("127"));
    edit->setText(QStringLiteral("1x"));
    QTest::mouseClick(najdi<QPushButton>(okno, "ButtonOK"), Qt::LeftButton);
    EXPECT_FALSE(okno.ok());
    EXPECT_EQ(zpravy, QStringList({QStringLiteral("\"1x\" není celé číslo.")}));
    // A refused amount is replaced by 0 in the edit, and the dialog stays shown.
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
    EXPECT_TRUE(okno.isVisible());

    edit->setText(QStringLiteral("90"));
    QTest::mouseClick(najdi<QPushButton>(okno, "ButtonOK"), Qt::LeftButton);
    EXPECT_TRUE(okno.ok());
    EXPECT_EQ(okno.mnozstvi(), 90);
    // A valid integer closes the dialog and ok() reports acceptance.
    EXPECT_FALSE(okno.isVisible());
}

TEST(TFormHeliumBubbles, StornoGivesUp)
{
    TFormHeliumBubbles okno(nullptr, [](const QString&) {});
    okno.show();
    QTest::mouseClick(najdi<QPushButton>(okno, "ButtonStorno"), Qt::LeftButton);
    EXPECT_FALSE(okno.ok());
    // After Storno the amount reads 0 even though the edit still held its default.
    EXPECT_EQ(okno.mnozstvi(), 0);
}

} // namespace
} // namespace fravo
