// The dialogs of the colour operations, driven offscreen with keys and clicks.
#include "ui/redukce_barev_dialog.h"
#include "ui/zmena_rgb_intenzit_dialog.h"

#include "core/bitmap.h"
#include "operations/colour/rgb_gain.h"
#include "support/modal_script.h"
#include "support/scripted_interaction.h"
#include "support/widget_finder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

// Readable failure messages for Qt strings (found by argument-dependent lookup).
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace fravo {
namespace {

using test::kdyzSeOtevre;
using test::najdi;

// Shows a dialog as the active window, so that focus moves as it does for a user.
void ukaz(QDialog& okno)
{
    okno.show();
    // Focus and the Tab order only work in the active window, so the helper waits until the window
    // system reports the dialog active. ASSERT_TRUE in a void helper returns only from the helper:
    // the failure is recorded, but the calling test goes on.
    QApplication::setActiveWindow(&okno);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
}

// Replaces an edit's text as a user would and leaves it with Tab.
void napisAOdejdi(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::MouseFocusReason);
    // Selecting all and pressing Backspace empties the edit first, so an empty text argument still
    // leaves it empty, as in the "" cases.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    // Tab moves the focus out of the edit, which runs whatever checking the dialog does when an
    // edit is left.
    QTest::keyClick(edit, Qt::Key_Tab);
}

// ---- TFormZmenaRGBIntenzit ----

struct RgbOkno {
    // Members are initialised in declaration order, so ui, bmp and maska must stay above okno,
    // which is built from all three.
    test::ScriptedInteraction ui;
    Bitmap bmp{3, 2, 0x102030};
    // A 3 × 2 mask of zeros, the same size as bmp.
    Bitmap maska{3, 2, 0};
    TFormZmenaRGBIntenzit okno{bmp, maska, ui};

    // The object name is the prefix plus the channel letter: 'R' gives "CheckBoxR", and edit('G')
    // looks up "EditkG".
    QCheckBox* kanal(char c) { return najdi<QCheckBox>(okno, (std::string("CheckBox") + c).c_str()); }
    QLineEdit* edit(char c) { return najdi<QLineEdit>(okno, (std::string("Editk") + c).c_str()); }
    QCheckBox* intenzita() { return najdi<QCheckBox>(okno, "CheckBoxZachovaniIntenzity"); }
    QRadioButton* kontrastem() { return najdi<QRadioButton>(okno, "RadioButtonZachKontrastem"); }
    QRadioButton* jasem() { return najdi<QRadioButton>(okno, "RadioButtonZachJasem"); }
    // Clicks 4 pixels from the left edge at half height, on the check box's indicator side,
    // instead of at the widget's centre.
    void klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2)); }
};

TEST(TFormZmenaRGBIntenzit, OpensWithReadOnlyEditsAndTheRadioButtonsDisabled)
{
    RgbOkno f;
    ukaz(f.okno);
    EXPECT_EQ(f.okno.windowTitle(), QStringLiteral("Změna RGB intenzit"));
    for (char c : {'R', 'G', 'B'}) {
        EXPECT_EQ(f.edit(c)->text(), QStringLiteral("100"));
        EXPECT_TRUE(f.edit(c)->isReadOnly());
        EXPECT_FALSE(f.kanal(c)->isChecked());
    }
    EXPECT_TRUE(f.intenzita()->isEnabled());
    EXPECT_FALSE(f.intenzita()->isChecked());
    EXPECT_TRUE(f.kontrastem()->isChecked());
    EXPECT_FALSE(f.kontrastem()->isEnabled());
    EXPECT_FALSE(f.jasem()->isEnabled());
    // When the dialog opens, the OK button holds the focus, not any of the edits.
    EXPECT_EQ(f.okno.focusWidget(), najdi<QPushButton>(f.okno, "ButtonOK"));
}

TEST(TFormZmenaRGBIntenzit, CheckingAChannelOrClickingItsEditMakesTheEditWritableAndFocused)
{
    RgbOkno f;
    ukaz(f.okno);
    f.klik(f.kanal('R'));
    EXPECT_FALSE(f.edit('R')->isReadOnly());
    EXPECT_EQ(f.okno.focusWidget(), f.edit('R'));
    // The writable edit must look different: its Base colour differs from that of the still
    // read-only G edit.
    EXPECT_NE(f.edit('R')->palette().color(QPalette::Base), f.edit('G')->palette().color(QPalette::Base));

    // Clicking a read-only edit checks its channel as well, so the user need not find the check
    // box.
    QTest::mouseClick(f.edit('G'), Qt::LeftButton);
    EXPECT_TRUE(f.kanal('G')->isChecked());
    EXPECT_FALSE(f.edit('G')->isReadOnly());
    EXPECT_EQ(f.okno.focusWidget(), f.edit('G'));

    // A second click unchecks R, and its edit goes back to read-only.
    f.klik(f.kanal('R'));
    EXPECT_TRUE(f.edit('R')->isReadOnly());
}

TEST(TFormZmenaRGBIntenzit, KeepingTheIntensityIsOfferedUnlessAllThreeChannelsChange)
{
    RgbOkno f;
    ukaz(f.okno);
    f.klik(f.kanal('R'));
    // Intensity can be kept only while at least one channel is unchanged. The two radio buttons
    // follow the intensity box.
    f.klik(f.intenzita());
    EXPECT_TRUE(f.intenzita()->isChecked());
    EXPECT_TRUE(f.kontrastem()->isEnabled());
    EXPECT_TRUE(f.jasem()->isEnabled());

    f.klik(f.kanal('G'));
    f.klik(f.kanal('B'));
    // With all three channels checked there is nothing left to keep the intensity with, so the box
    // is disabled and shows unchecked.
    EXPECT_FALSE(f.intenzita()->isEnabled());
    EXPECT_FALSE(f.intenzita()->isChecked());
    EXPECT_FALSE(f.kontrastem()->isEnabled());
    EXPECT_FALSE(f.jasem()->isEnabled());

    // Unchecking a channel brings back the user's last choice.
    f.klik(f.kanal('G'));
    EXPECT_TRUE(f.intenzita()->isEnabled());
    EXPECT_TRUE(f.intenzita()->isChecked());
    EXPECT_TRUE(f.jasem()->isEnabled());

    // This unchecks intensity, then turns G on and off again. When the box comes back it must show
    // this newer unchecked choice.
    f.klik(f.intenzita());
    f.klik(f.kanal('G'));
    f.klik(f.kanal('G'));
    EXPECT_TRUE(f.intenzita()->isEnabled());
    EXPECT_FALSE(f.intenzita()->isChecked());
    EXPECT_FALSE(f.jasem()->isEnabled());
}

TEST(TFormZmenaRGBIntenzit, LeavingAnEditTakesAPercentOrSaysWhyNotAndPutsTheFactorBack)
{
    struct Pripad {
        const char* napsano;
        double kR;
        const char* vEditu;
        // Each case is typed into the R edit. kR is the factor the dialog holds afterwards, vEditu
        // is what the edit then shows, and zprava is the message the user sees.
        const char* zprava; // null: no message
    };
    const Pripad pripady[] = {
        {"150", 1.5, "150", nullptr},
        {"2,5", 0.025, "2,5", nullptr},
        {"0", 0, "0", nullptr},
        {"-5", 1.5, "150", "Číslo nesmí být menší než 0."},
        {"abc", 1.5, "150", "'abc' není reálné číslo."},
        {"", 1.5, "150", "'' není reálné číslo."},
    };
    RgbOkno f;
    ukaz(f.okno);
    f.klik(f.kanal('R'));
    // 150 % is set first, so every refusal has a known value to fall back to.
    napisAOdejdi(f.edit('R'), QStringLiteral("150"));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.napsano);
        // Messages are counted before each case, so a case must add exactly one message, or none
        // at all.
        const qsizetype zprav = f.ui.zpravy().size();
        napisAOdejdi(f.edit('R'), QString::fromUtf8(p.napsano));
        EXPECT_DOUBLE_EQ(f.okno.kR(), p.kR);
        EXPECT_EQ(f.edit('R')->text(), QString::fromUtf8(p.vEditu));
        if (p.zprava) {
            ASSERT_EQ(f.ui.zpravy().size(), zprav + 1);
            EXPECT_EQ(f.ui.zpravy().back(), QString::fromUtf8(p.zprava));
        } else {
            EXPECT_EQ(f.ui.zpravy().size(), zprav);
        }
        // Putting 150 back after each case keeps the cases independent of one another.
        napisAOdejdi(f.edit('R'), QStringLiteral("150"));
    }
}

TEST(TFormZmenaRGBIntenzit, OkRunsTheOperationOnlyWhenAFactorDiffersFromOne)
{
    struct Pripad {
        const char* popis;
        std::function<void(RgbOkno&)> akce;
        bool ok;
        // The order of the initialiser is kR, kG, kB, zR, zG, zB, zI, zK, as the comparisons below
        // read them.
        ParametryZmenyRGB vysledek;
    };
    const Pripad pripady[] = {
        {"nothing checked", [](RgbOkno&) {}, false, {}},
        {"R checked at 100 %", [](RgbOkno& f) { f.klik(f.kanal('R')); }, false, {}},
        {"G at 50 % then unchecked: its factor is 1 again",
         [](RgbOkno& f) {
             f.klik(f.kanal('G'));
             napisAOdejdi(f.edit('G'), QStringLiteral("50"));
             // Unchecking the channel resets its factor to 1 even though 50 was typed, so OK finds
             // nothing to do.
             f.klik(f.kanal('G'));
         },
         false, {}},
        {"R at 150 %, typed and confirmed with Enter in the edit",
         [](RgbOkno& f) {
             f.klik(f.kanal('R'));
             // Clicking the check box has already put the focus in this edit. Enter is pressed in
             // the edit, not on OK, and the typed 150 must still be taken.
             f.edit('R')->selectAll();
             QTest::keyClicks(f.edit('R'), QStringLiteral("150"));
             QTest::keyClick(f.edit('R'), Qt::Key_Return);
         },
         true, {1.5, 1, 1, true, false, false, false, true}},
        {"G and B changed, intensity kept by brightness",
         [](RgbOkno& f) {
             f.klik(f.kanal('G'));
             napisAOdejdi(f.edit('G'), QStringLiteral("80"));
             f.klik(f.kanal('B'));
             napisAOdejdi(f.edit('B'), QStringLiteral("120"));
             f.klik(f.intenzita());
             f.klik(f.jasem());
         },
         true, {1, 0.8, 1.2, false, true, true, true, false}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // A fresh dialog for each case, because OK closes it.
        RgbOkno f;
        ukaz(f.okno);
        p.akce(f);
        f.klik(najdi<QPushButton>(f.okno, "ButtonOK"));
        // OK closes the dialog in every case. OK() tells only whether the operation is to run.
        EXPECT_FALSE(f.okno.isVisible());
        EXPECT_EQ(f.okno.OK(), p.ok);
        if (!p.ok)
            continue;
        const ParametryZmenyRGB& v = f.okno.parametry();
        EXPECT_DOUBLE_EQ(v.kR, p.vysledek.kR);
        EXPECT_DOUBLE_EQ(v.kG, p.vysledek.kG);
        EXPECT_DOUBLE_EQ(v.kB, p.vysledek.kB);
        EXPECT_EQ(v.zR, p.vysledek.zR);
        EXPECT_EQ(v.zG, p.vysledek.zG);
        EXPECT_EQ(v.zB, p.vysledek.zB);
        EXPECT_EQ(v.zI, p.vysledek.zI);
        EXPECT_EQ(v.zK, p.vysledek.zK);
    }
}

TEST(TFormZmenaRGBIntenzit, GoHandsBackTheValuesOnlyWhenConfirmed)
{
    test::ScriptedInteraction ui;
    const Bitmap bmp(4, 4, 0x808080);
    const Bitmap maska(4, 4);
    for (const bool potvrdit : {true, false}) {
        SCOPED_TRACE(potvrdit ? "OK" : "Storno");
        kdyzSeOtevre([potvrdit](QDialog& okno) {
            QTest::mouseClick(najdi<QCheckBox>(okno, "CheckBoxB"), Qt::LeftButton, {}, QPoint(4, 8));
            QLineEdit* edit = najdi<QLineEdit>(okno, "EditkB");
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("40"));
            QTest::mouseClick(najdi<QPushButton>(okno, potvrdit ? "ButtonOK" : "ButtonStorno"), Qt::LeftButton);
        });
        // Sevens stand where the dialog would write, so a cancelled run can be seen to change
        // nothing.
        ParametryZmenyRGB v{7, 7, 7, false, false, false, false, false};
        EXPECT_EQ(TFormZmenaRGBIntenzit::go(bmp, maska, ui, v), potvrdit);
        // 40 % typed into the B edit gives 0.4. The unchecked R channel comes back as the neutral
        // factor 1.
        EXPECT_DOUBLE_EQ(v.kB, potvrdit ? 0.4 : 7);
        EXPECT_DOUBLE_EQ(v.kR, potvrdit ? 1 : 7);
        EXPECT_EQ(v.zB, potvrdit);
    }
}

TEST(TFormZmenaRGBIntenzit, RedrawTransformsTheMaskedPixelsByTheOperationsOwnRule)
{
    test::ScriptedInteraction ui;
    Bitmap bmp(3, 2);
    // A white mask pixel means left alone. The four pixels set to 0 below are the ones the preview
    // must change.
    Bitmap maska(3, 2, 0xFFFFFF);
    const TColor barvy[6] = {0x0A0A64, 0x102030, 0xFFFFFF, 0, 0x3C3C3C, 0x01C8FA};
    for (int i = 0; i < 6; ++i)
        bmp.nastavPixel(i % 3, i / 3, barvy[i]);
    for (const auto& [x, y] : {std::pair{0, 0}, {2, 0}, {1, 1}, {2, 1}})
        maska.nastavPixel(x, y, 0);

    TFormZmenaRGBIntenzit okno(bmp, maska, ui);
    ukaz(okno);
    // Before Redraw the preview is the untouched picture.
    EXPECT_EQ(okno.nahled(), bmp);
    QTest::mouseClick(najdi<QCheckBox>(okno, "CheckBoxR"), Qt::LeftButton, {}, QPoint(4, 8));
    napisAOdejdi(najdi<QLineEdit>(okno, "EditkR"), QStringLiteral("200"));
    // G typed but not checked: the preview takes its factor as 1.
    QTest::mouseClick(najdi<QCheckBox>(okno, "CheckBoxZachovaniIntenzity"), Qt::LeftButton, {}, QPoint(4, 8));
    QTest::mouseClick(najdi<QRadioButton>(okno, "RadioButtonZachJasem"), Qt::LeftButton, {}, QPoint(4, 8));
    QTest::mouseClick(najdi<QPushButton>(okno, "ButtonPrekresli"), Qt::LeftButton);

    // The same rule the operation uses: R doubled, intensity kept (zI) by brightness (zK false).
    // The expected picture is built from it, so the test does not copy its arithmetic.
    const ZmenaRGB pravidlo({2, 1, 1, true, false, false, true, false});
    Bitmap ocekavany = bmp;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            if (maska.pixel(x, y) == 0)
                ocekavany.nastavPixel(x, y, pravidlo(bmp.pixel(x, y)));
    EXPECT_EQ(okno.nahled(), ocekavany);
    EXPECT_EQ(okno.nahled().pixel(0, 0), 0x0000C8u); // (100, 10, 10) → (200, 0, 0)
    // Redrawing only previews: the dialog is not confirmed by it.
    EXPECT_FALSE(okno.OK());
}

TEST(TFormZmenaRGBIntenzit, ThePreviewFitsIn127By150)
{
    const struct {
        int w, h;
        QSize nahled;
    } pripady[] = {
        {254, 100, {127, 50}}, {100, 300, {50, 150}}, {1000, 7, {127, 1}}, {10, 30, {50, 150}}, {127, 150, {127, 150}}, {0, 0, {0, 0}},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TFormZmenaRGBIntenzit::velikostNahledu(p.w, p.h), p.nahled) << p.w << " x " << p.h;

    test::ScriptedInteraction ui;
    const Bitmap bmp(254, 100);
    // The picture also serves as the mask: only the size of the label's pixmap is checked.
    TFormZmenaRGBIntenzit okno(bmp, bmp, ui);
    ukaz(okno);
    const QPixmap obraz = najdi<QLabel>(okno, "Image")->pixmap();
    EXPECT_EQ(obraz.size(), QSize(127, 50));
}

// ---- TFormRedukceBarev ----

TEST(TFormRedukceBarev, OpensWith256ShadesAndVyrovnatChecked)
{
    TFormRedukceBarev okno;
    ukaz(okno);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Redukce barev"));
    for (const char* e : {"EditR", "EditG", "EditB"})
        EXPECT_EQ(najdi<QLineEdit>(okno, e)->text(), QStringLiteral("256"));
    // Vyrovnat starts checked, so the three counts start out tied together.
    EXPECT_TRUE(najdi<QCheckBox>(okno, "CheckBoxVyrovnat")->isChecked());
    EXPECT_EQ(okno.R(), 256);
    EXPECT_EQ(okno.G(), 256);
    EXPECT_EQ(okno.B(), 256);
}

TEST(TFormRedukceBarev, LeavingAnEditLimitsTheCountTo1To256)
{
    struct Pripad {
        const char* napsano;
        int G;
        const char* vEditu;
    };
    const Pripad pripady[] = {
        {"17", 17, "17"}, {"300", 256, "256"}, {"0", 1, "1"}, {"-4", 1, "1"}, {"abc", 1, "1"}, {" 5 ", 5, "5"},
        {"", 5, "5"},
    };
    TFormRedukceBarev okno;
    ukaz(okno);
    // Vyrovnat is unchecked first, so changing G must leave R and B at 256.
    QTest::mouseClick(najdi<QCheckBox>(okno, "CheckBoxVyrovnat"), Qt::LeftButton, {}, QPoint(4, 8));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.napsano);
        napisAOdejdi(najdi<QLineEdit>(okno, "EditG"), QString::fromUtf8(p.napsano));
        EXPECT_EQ(okno.G(), p.G);
        EXPECT_EQ(najdi<QLineEdit>(okno, "EditG")->text(), QString::fromUtf8(p.vEditu));
        EXPECT_EQ(okno.R(), 256);
        EXPECT_EQ(okno.B(), 256);
        EXPECT_EQ(najdi<QLineEdit>(okno, "EditR")->text(), QStringLiteral("256"));
    }
}

TEST(TFormRedukceBarev, VyrovnatKeepsTheThreeCountsEqual)
{
    TFormRedukceBarev okno;
    ukaz(okno);
    // With Vyrovnat checked, a count typed into any edit is copied to the other two counts and
    // edits.
    napisAOdejdi(najdi<QLineEdit>(okno, "EditB"), QStringLiteral("8"));
    EXPECT_EQ(okno.R(), 8);
    EXPECT_EQ(okno.G(), 8);
    EXPECT_EQ(okno.B(), 8);
    for (const char* e : {"EditR", "EditG", "EditB"})
        EXPECT_EQ(najdi<QLineEdit>(okno, e)->text(), QStringLiteral("8"));

    QCheckBox* vyrovnat = najdi<QCheckBox>(okno, "CheckBoxVyrovnat");
    QTest::mouseClick(vyrovnat, Qt::LeftButton, {}, QPoint(4, 8));
    napisAOdejdi(najdi<QLineEdit>(okno, "EditR"), QStringLiteral("3"));
    napisAOdejdi(najdi<QLineEdit>(okno, "EditG"), QStringLiteral("40"));
    // After unchecking, each count is independent: B keeps the 8 it had.
    EXPECT_EQ(okno.B(), 8);

    // Checking it again copies R to the others.
    QTest::mouseClick(vyrovnat, Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_EQ(okno.G(), 3);
    EXPECT_EQ(okno.B(), 3);
    EXPECT_EQ(najdi<QLineEdit>(okno, "EditG")->text(), QStringLiteral("3"));
    EXPECT_EQ(najdi<QLineEdit>(okno, "EditB")->text(), QStringLiteral("3"));
}

TEST(TFormRedukceBarev, EnterConfirmsWhatWasTypedAndEscGivesUp)
{
    struct Pripad {
        const char* popis;
        Qt::Key klavesa;
        bool ok;
    };
    const Pripad pripady[] = {{"Enter", Qt::Key_Return, true}, {"Esc", Qt::Key_Escape, false}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        kdyzSeOtevre([&p](QDialog& okno) {
            QLineEdit* edit = najdi<QLineEdit>(okno, "EditR");
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("999"));
            // Enter confirms the typed 999, which is clamped to 256 and copied to G and B by
            // Vyrovnat. Esc leaves the zeros that go was given.
            QTest::keyClick(edit, p.klavesa);
        });
        int R = 0, G = 0, B = 0;
        EXPECT_EQ(TFormRedukceBarev::go(R, G, B), p.ok);
        EXPECT_EQ(R, p.ok ? 256 : 0);
        EXPECT_EQ(G, p.ok ? 256 : 0);
        EXPECT_EQ(B, p.ok ? 256 : 0);
    }
}

} // namespace
} // namespace fravo
