// The dialogs of the threshold, filter and Canny operations, driven offscreen with
// keys and clicks.
#include "ui/canny_dialog.h"
#include "ui/linearni_filtr_dialog.h"
#include "ui/nelinearni_filtr_dialog.h"
#include "ui/podm_prah_dialog.h"
#include "ui/prahovat_dialog.h"

#include "operations/filter/linear_presets.h"
#include "support/modal_script.h"
#include "support/scripted_interaction.h"
#include "support/widget_finder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Readable failure messages for Qt strings (found by argument-dependent lookup).
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace fravo {
namespace {

using test::kdyzSeOtevre;
using test::najdi;

QLineEdit* edit(QWidget& okno, const QString& jmeno)
{
    // najdi throws when the edit is missing, which ends the test with the name in the message.
    return najdi<QLineEdit>(okno, jmeno);
}

QString text(QWidget& okno, const QString& jmeno)
{
    QLineEdit* e = edit(okno, jmeno);
    return e ? e->text() : QStringLiteral("<none>");
}

// The button with this text, whatever its object name.
QPushButton* tlacitko(QWidget& okno, const QString& napis)
{
    // The first button whose caption matches. The presets are looked up by their captions.
    for (QPushButton* b : okno.findChildren<QPushButton*>())
        if (b->text() == napis)
            return b;
    // A non-fatal failure is recorded and null is returned when no caption matches.
    ADD_FAILURE() << "no button " << napis.toStdString();
    return nullptr;
}

void klik(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
}

// Shows a dialog as the active window, so that focus moves as it does for a user.
void ukaz(QDialog& okno)
{
    okno.show();
    QApplication::setActiveWindow(&okno);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
}

// Replaces an edit's text as a user would, without leaving it.
void napis(QLineEdit* e, const QString& t)
{
    // The focus stays in the edit, so Enter or Esc can be pressed there next, before the dialog
    // has checked the text.
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, t);
}

// ... and leaves it with Tab.
void napisAOdejdi(QLineEdit* e, const QString& t)
{
    napis(e, t);
    QTest::keyClick(e, Qt::Key_Tab);
}

QStringList texty(QWidget& okno, const char* predpona, int od, int po)
{
    QStringList t;
    for (int j = od; j <= po; ++j)
        t << text(okno, QStringLiteral("%1%2").arg(QLatin1String(predpona)).arg(j));
    return t;
}

// ---- TFormPrahovat ----

struct PrahovatOkno {
    test::ScriptedInteraction ui;
    TFormPrahovat okno{ui};
    QLineEdit* pocet() { return edit(okno, QStringLiteral("EditPocetPrahu")); }
    // Thresholds are numbered from 1. Levels run from 0 up to the same count, so there is always
    // one level more than there are thresholds.
    QStringList prahy() { return texty(okno, "EditP", 1, okno.pocetPrahu()); }
    QStringList hodnoty() { return texty(okno, "EditH", 0, okno.pocetPrahu()); }
    // The pattern allows only digits after "EditP", so EditPocetPrahu is not counted.
    int edituPrahu() { return int(okno.findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^EditP\\d+$"))).size()); }
};

TEST(TFormPrahovat, OpensWithOneThresholdAndConfirmsItAsText)
{
    PrahovatOkno f;
    ukaz(f.okno);
    EXPECT_EQ(f.okno.windowTitle(), QStringLiteral("Prahovat"));
    EXPECT_EQ(f.pocet()->text(), QStringLiteral("1"));
    EXPECT_EQ(f.prahy(), QStringList({"127"}));
    EXPECT_EQ(f.hodnoty(), QStringList({"0", "255"}));
    EXPECT_EQ(f.edituPrahu(), 1);

    klik(najdi<QPushButton>(f.okno, QStringLiteral("ButtonOK")));
    EXPECT_TRUE(f.okno.ok());
    EXPECT_FALSE(f.okno.isVisible());
    // Thresholds come first, then levels, each followed by a semicolon.
    EXPECT_EQ(f.okno.par(), QStringLiteral("127;0;255;"));
    EXPECT_TRUE(f.ui.zpravy().isEmpty());
}

TEST(TFormPrahovat, ANewCountRebuildsTheEditsSpreadsTheThresholdsAndPutsLevelsBetweenThem)
{
    PrahovatOkno f;
    ukaz(f.okno);
    const int sirka1 = f.okno.width();

    napisAOdejdi(f.pocet(), QStringLiteral("3"));
    EXPECT_EQ(f.okno.pocetPrahu(), 3);
    EXPECT_EQ(f.edituPrahu(), 3);
    // The step is 255 divided by the count plus one, with the remainder dropped: 255 / 4 = 63, so
    // 63, 126 and 189.
    EXPECT_EQ(f.prahy(), QStringList({"63", "126", "189"}));
    // Round(94.5) = 95, Round(157.5) = 158.
    EXPECT_EQ(f.hodnoty(), QStringList({"0", "95", "158", "255"}));
    const int sirka3 = f.okno.width();
    EXPECT_GT(sirka3, sirka1);

    napisAOdejdi(f.pocet(), QStringLiteral("2"));
    EXPECT_EQ(f.edituPrahu(), 2);
    EXPECT_EQ(f.okno.findChild<QLineEdit*>(QStringLiteral("EditH3")), nullptr);
    EXPECT_EQ(f.prahy(), QStringList({"85", "170"}));
    // Inner levels are the rounded midpoints of neighbouring thresholds: (85 + 170) / 2 = 127.5
    // gives 128. The outer levels stay 0 and 255.
    EXPECT_EQ(f.hodnoty(), QStringList({"0", "128", "255"}));
    // The dialog shrinks with fewer edits, as it grew with more.
    EXPECT_LT(f.okno.width(), sirka3);

    napisAOdejdi(f.pocet(), QStringLiteral("10"));
    EXPECT_EQ(f.edituPrahu(), 10);
    // 255 / 11 = 23, so the tenth threshold is 230.
    EXPECT_EQ(f.prahy().back(), QStringLiteral("230"));
    EXPECT_EQ(f.hodnoty().size(), 11);
    EXPECT_TRUE(f.ui.zpravy().isEmpty());

    // The rebuilt edits are confirmed in order.
    napisAOdejdi(f.pocet(), QStringLiteral("2"));
    klik(najdi<QPushButton>(f.okno, QStringLiteral("ButtonOK")));
    EXPECT_EQ(f.okno.par(), QStringLiteral("85;170;0;128;255;"));
}

TEST(TFormPrahovat, ACountOutside1To10IsRefusedAndTheEditShows1WhileTheEditsStay)
{
    for (const char* napsano : {"0", "11", "-2", "abc", "", "2.5"}) {
        SCOPED_TRACE(napsano);
        PrahovatOkno f;
        ukaz(f.okno);
        napisAOdejdi(f.pocet(), QStringLiteral("3"));
        // A typed threshold lets the check below confirm that a refused count leaves the edits
        // exactly as they were.
        napisAOdejdi(edit(f.okno, QStringLiteral("EditP2")), QStringLiteral("120"));

        napisAOdejdi(f.pocet(), QString::fromUtf8(napsano));
        EXPECT_EQ(f.ui.zpravy(), QStringList({QStringLiteral("Musíte zadat celé číslo v rozsahu <0,10>.")}));
        EXPECT_EQ(f.pocet()->text(), QStringLiteral("1"));
        EXPECT_EQ(f.okno.pocetPrahu(), 3);
        EXPECT_EQ(f.prahy(), QStringList({"63", "120", "189"}));
        EXPECT_TRUE(f.okno.isVisible());
    }
}

TEST(TFormPrahovat, PassingThroughTheCountWithoutTypingKeepsTheTypedThresholds)
{
    PrahovatOkno f;
    ukaz(f.okno);
    napisAOdejdi(f.pocet(), QStringLiteral("2"));
    napisAOdejdi(edit(f.okno, QStringLiteral("EditP1")), QStringLiteral("40"));
    // Entering and leaving the count edit without typing must not respread the thresholds.
    f.pocet()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f.pocet(), Qt::Key_Tab);
    EXPECT_EQ(f.prahy(), QStringList({"40", "170"}));

    // Typing the same count again is asking for the spread anew.
    napisAOdejdi(f.pocet(), QStringLiteral("2"));
    EXPECT_EQ(f.prahy(), QStringList({"85", "170"}));
}

TEST(TFormPrahovat, StredyPutsEachLevelMidwayBetweenItsThresholds)
{
    PrahovatOkno f;
    ukaz(f.okno);
    napisAOdejdi(f.pocet(), QStringLiteral("3"));
    napisAOdejdi(edit(f.okno, QStringLiteral("EditP1")), QStringLiteral("10"));
    napisAOdejdi(edit(f.okno, QStringLiteral("EditP3")), QStringLiteral("251"));
    klik(tlacitko(f.okno, QStringLiteral("Středy")));
    // Midpoints of 10, 126 and 251: (10 + 126) / 2 = 68 and (126 + 251) / 2 = 188.5, which rounds
    // to 189.
    EXPECT_EQ(f.hodnoty(), QStringList({"0", "68", "189", "255"}));

    napisAOdejdi(edit(f.okno, QStringLiteral("EditP2")), QStringLiteral("x"));
    klik(tlacitko(f.okno, QStringLiteral("Středy")));
    EXPECT_EQ(f.ui.zpravy(), QStringList({QStringLiteral("Parametry nejsou vyplněny správně.")}));
    // When a threshold is unreadable, Středy says so and leaves the levels as they were.
    EXPECT_EQ(f.hodnoty(), QStringList({"0", "68", "189", "255"}));

    klik(tlacitko(f.okno, QStringLiteral("Rovnoměrně")));
    // Rovnoměrně respreads for the current count even though EditP2 holds "x".
    EXPECT_EQ(f.prahy(), QStringList({"63", "126", "189"}));
}

TEST(TFormPrahovat, OkRefusesUnorderedOrUnreadableEntriesAndKeepsTheDialogOpen)
{
    struct Pripad {
        const char* popis;
        const char* edit;
        const char* napsano;
        const char* zprava; // null: accepted
        const char* par;
    };
    const Pripad pripady[] = {
        {"descending thresholds", "EditP2", "60", "Prahy nejsou zadány postupně.", nullptr},
        {"a threshold that is no integer", "EditP1", "1.5", "Parametry nejsou vyplněny správně.", nullptr},
        {"an empty level", "EditH2", "", "Parametry nejsou vyplněny správně.", nullptr},
        {"equal thresholds", "EditP2", "85", nullptr, "85;85;0;128;255;"},
        {"a level beyond 255 is the worker's business", "EditH2", "300", nullptr, "85;170;0;128;300;"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        PrahovatOkno f;
        ukaz(f.okno);
        napisAOdejdi(f.pocet(), QStringLiteral("2"));
        napisAOdejdi(edit(f.okno, QString::fromLatin1(p.edit)), QString::fromUtf8(p.napsano));
        klik(najdi<QPushButton>(f.okno, QStringLiteral("ButtonOK")));
        if (p.zprava) {
            EXPECT_EQ(f.ui.zpravy(), QStringList({QString::fromUtf8(p.zprava)}));
            EXPECT_FALSE(f.okno.ok());
            EXPECT_TRUE(f.okno.isVisible());
            // Refused entries leave par empty and the dialog open.
            EXPECT_TRUE(f.okno.par().isEmpty());
        } else {
            EXPECT_TRUE(f.ui.zpravy().isEmpty());
            EXPECT_TRUE(f.okno.ok());
            EXPECT_EQ(f.okno.par(), QString::fromLatin1(p.par));
        }
    }
}

TEST(TFormPrahovat, GoHandsBackTheTextOnlyWhenConfirmed)
{
    struct Pripad {
        const char* popis;
        std::function<void(QDialog&)> skript;
        bool ok;
        const char* par;
    };
    const Pripad pripady[] = {
        {"Enter in the count edit takes the count, then confirms",
         [](QDialog& okno) {
             // Enter in the count edit first applies the count, then confirms the dialog.
             napis(edit(okno, QStringLiteral("EditPocetPrahu")), QStringLiteral("2"));
             QTest::keyClick(edit(okno, QStringLiteral("EditPocetPrahu")), Qt::Key_Return);
         },
         true, "85;170;0;128;255;"},
        {"Enter with a refused count says why and stays open until Esc",
         [](QDialog& okno) {
             napis(edit(okno, QStringLiteral("EditPocetPrahu")), QStringLiteral("12"));
             QTest::keyClick(edit(okno, QStringLiteral("EditPocetPrahu")), Qt::Key_Return);
             EXPECT_TRUE(okno.isVisible());
             QTest::keyClick(&okno, Qt::Key_Escape);
         },
         false, "keep"},
        {"Storno", [](QDialog& okno) { klik(najdi<QPushButton>(okno, QStringLiteral("ButtonStorno"))); }, false,
         "keep"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        test::ScriptedInteraction ui;
        kdyzSeOtevre(p.skript);
        // "keep" is left untouched unless the dialog is confirmed.
        QString par = QStringLiteral("keep");
        EXPECT_EQ(TFormPrahovat::go(par, ui), p.ok);
        EXPECT_EQ(par, QString::fromLatin1(p.par));
    }
}

// ---- TFormPodmPrah ----

using Ctyri = std::array<int32_t, 4>; // P1, P2, H1, H2

TEST(TFormPodmPrah, OpensWithTheEvenSplitAndRovnomerneRestoresIt)
{
    test::ScriptedInteraction ui;
    TFormPodmPrah okno(ui);
    ukaz(okno);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Podmíněné prahování"));
    const QStringList edity{"EditP1", "EditP2", "EditH1", "EditH2"};
    const QStringList vychozi{"85", "170", "0", "255"};
    QStringList vidno;
    for (const QString& e : edity)
        vidno << text(okno, e);
    EXPECT_EQ(vidno, vychozi);
    EXPECT_TRUE(najdi<QRadioButton>(okno, QStringLiteral("RadioButtonZarovnat1"))->isChecked());
    EXPECT_FALSE(najdi<QRadioButton>(okno, QStringLiteral("RadioButtonZarovnat2"))->isChecked());

    for (const QString& e : edity)
        napisAOdejdi(edit(okno, e), QStringLiteral("7"));
    // Rovnoměrně puts back the levels as well as the thresholds.
    klik(tlacitko(okno, QStringLiteral("Rovnoměrně")));
    vidno.clear();
    for (const QString& e : edity)
        vidno << text(okno, e);
    EXPECT_EQ(vidno, vychozi);
}

TEST(TFormPodmPrah, OkTakesFourIntegersSwappingReversedThresholdsWithTheirValues)
{
    struct Pripad {
        const char* popis;
        std::array<const char*, 4> napsano; // P1, P2, H1, H2
        bool druhy;                         // RadioButtonZarovnat2
        bool ok;
        ParametryPodmPrahu vysledek;
    };
    const Pripad pripady[] = {
        {"as offered", {"85", "170", "0", "255"}, false, true, {85, 170, 0, 255}},
        {"reversed thresholds, joining the second class", {"200", "50", "10", "240"}, true, true, {50, 200, 240, 10}},
        {"equal thresholds stay as typed", {"90", "90", "1", "2"}, false, true, {90, 90, 1, 2}},
        {"a value that is no integer", {"85", "170", "0", "2x"}, false, false, {}},
        {"an empty threshold", {"", "170", "0", "255"}, false, false, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        test::ScriptedInteraction ui;
        TFormPodmPrah okno(ui);
        ukaz(okno);
        const char* const jmena[4] = {"EditP1", "EditP2", "EditH1", "EditH2"};
        for (int i = 0; i < 4; ++i)
            napisAOdejdi(edit(okno, QLatin1String(jmena[i])), QString::fromLatin1(p.napsano[size_t(i)]));
        if (p.druhy)
            klik(najdi<QRadioButton>(okno, QStringLiteral("RadioButtonZarovnat2")));
        klik(najdi<QPushButton>(okno, QStringLiteral("ButtonOK")));
        EXPECT_EQ(okno.ok(), p.ok);
        // A refused OK keeps the dialog open. An accepted one hides it.
        EXPECT_EQ(okno.isVisible(), !p.ok);
        if (!p.ok) {
            EXPECT_EQ(ui.zpravy(), QStringList({QStringLiteral("Nesprávné hodnoty")}));
            continue;
        }
        EXPECT_TRUE(ui.zpravy().isEmpty());
        const ParametryPodmPrahu& v = okno.parametry();
        // Comparing as arrays gives one failure message that shows all four values.
        EXPECT_EQ((Ctyri{v.P1, v.P2, v.H1, v.H2}), (Ctyri{p.vysledek.P1, p.vysledek.P2, p.vysledek.H1, p.vysledek.H2}));
        // podminena1 is true unless the second radio button was chosen.
        EXPECT_EQ(okno.podminena1(), !p.druhy);
    }
}

TEST(TFormPodmPrah, GoHandsBackTheValuesOnlyWhenConfirmed)
{
    for (const bool potvrdit : {true, false}) {
        SCOPED_TRACE(potvrdit ? "Enter" : "Esc");
        test::ScriptedInteraction ui;
        kdyzSeOtevre([potvrdit](QDialog& okno) {
            klik(najdi<QRadioButton>(okno, QStringLiteral("RadioButtonZarovnat2")));
            napis(edit(okno, QStringLiteral("EditP2")), QStringLiteral("150"));
            QTest::keyClick(edit(okno, QStringLiteral("EditP2")), potvrdit ? Qt::Key_Return : Qt::Key_Escape);
        });
        int32_t P1 = -1, P2 = -1, H1 = -1, H2 = -1;
        bool podminena1 = true;
        EXPECT_EQ(TFormPodmPrah::go(P1, P2, H1, H2, podminena1, ui), potvrdit);
        // Enter in the edit confirms: only P2 changed from the even split. Esc leaves every
        // sentinel.
        EXPECT_EQ((Ctyri{P1, P2, H1, H2}), (potvrdit ? Ctyri{85, 150, 0, 255} : Ctyri{-1, -1, -1, -1}));
        EXPECT_EQ(podminena1, !potvrdit);
    }
}

// ---- TFormLinearniFiltr ----

// The 25 cell texts, row dy = −2 first, each row from dx = −2.
std::array<QString, 25> bunky(QWidget& okno)
{
    std::array<QString, 25> t;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            t[size_t((dy + 2) * 5 + (dx + 2))] = text(okno, TFormLinearniFiltr::jmenoBunky(dx, dy));
    return t;
}

TEST(TFormLinearniFiltr, OpensWithAZeroGridWhoseDenominatorOkRefuses)
{
    test::ScriptedInteraction ui;
    TFormLinearniFiltr okno(ui);
    ukaz(okno);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Lineární filtr"));
    for (const char* jmeno : {"EditM2M2", "Edit00", "Edit22", "Edit1M2", "EditM10"})
        EXPECT_EQ(text(okno, QLatin1String(jmeno)), QStringLiteral("0")) << jmeno;
    std::array<QString, 25> nuly;
    nuly.fill(QStringLiteral("0"));
    EXPECT_EQ(bunky(okno), nuly);
    EXPECT_EQ(text(okno, QStringLiteral("EditJmenovatel")), QStringLiteral("0"));

    // All zeros would mean dividing by a zero denominator, so OK refuses and stays open.
    klik(najdi<QPushButton>(okno, QStringLiteral("ButtonOK")));
    EXPECT_EQ(ui.zpravy(), QStringList({QStringLiteral("Jmenovatel nesmí být roven 0.")}));
    EXPECT_FALSE(okno.ok());
    EXPECT_TRUE(okno.isVisible());
}

TEST(TFormLinearniFiltr, EveryPresetFillsTheGridAndOkReturnsItDividedByTheDenominator)
{
    test::ScriptedInteraction ui;
    const auto predvolby = predvolbyFiltru();
    ASSERT_EQ(predvolby.size(), 9u);
    for (const PredvolbaFiltru& p : predvolby) {
        SCOPED_TRACE(p.nazev);
        TFormLinearniFiltr okno(ui);
        ukaz(okno);
        // A stray 7 before the preset proves that the preset writes every cell, not just its own
        // non-zero ones.
        napisAOdejdi(edit(okno, QStringLiteral("EditM2M2")), QStringLiteral("7"));
        klik(tlacitko(okno, p.nazevText()));
        EXPECT_EQ(bunky(okno), p.bunky());
        EXPECT_EQ(text(okno, QStringLiteral("EditJmenovatel")), QString::fromUtf8(p.jmenovatel));
        klik(najdi<QPushButton>(okno, QStringLiteral("ButtonOK")));
        ASSERT_TRUE(okno.ok());
        // matice() holds each cell divided by the denominator. p.matice() gives the same for the
        // preset.
        EXPECT_EQ(okno.matice(), p.matice());
    }
    EXPECT_TRUE(ui.zpravy().isEmpty());
}

TEST(TFormLinearniFiltr, ThePresetsLieInTheGridAsTheNeighbourhoodDoes)
{
    test::ScriptedInteraction ui;
    TFormLinearniFiltr okno(ui);
    ukaz(okno);
    // Rows dy = −1, 0, 1 of the inner 3 × 3, columns dx = −1, 0, 1.
    const auto vnitrek = [&okno] {
        QStringList t;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                t << text(okno, TFormLinearniFiltr::jmenoBunky(dx, dy));
        return t;
    };
    klik(tlacitko(okno, QStringLiteral("Horní propust - čtyřkolí")));
    EXPECT_EQ(vnitrek(), QStringList({"0", "-0.5", "0", "-0.5", "3", "-0.5", "0", "-0.5", "0"}));
    klik(tlacitko(okno, QStringLiteral("Reliéf")));
    EXPECT_EQ(vnitrek(), QStringList({"-1", "0", "0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(text(okno, QStringLiteral("EditM1M1")), QStringLiteral("-1"));
    klik(tlacitko(okno, QStringLiteral("Sobel - horizontální")));
    EXPECT_EQ(vnitrek(), QStringList({"-1", "-2", "-1", "0", "0", "0", "1", "2", "1"}));
    klik(tlacitko(okno, QStringLiteral("Gauss")));
    EXPECT_EQ(text(okno, QStringLiteral("EditJmenovatel")), QStringLiteral("16"));

    // The matrix is indexed by (dx, dy): the Sobel weight above the centre is (0, −1).
    klik(tlacitko(okno, QStringLiteral("Sobel - horizontální")));
    klik(najdi<QPushButton>(okno, QStringLiteral("ButtonOK")));
    ASSERT_TRUE(okno.ok());
    // indexMatice takes dx first, then dy. A transposed matrix would put −2 at (−1, 0) instead.
    EXPECT_EQ(okno.matice()[size_t(indexMatice(0, -1))], -2);
    EXPECT_EQ(okno.matice()[size_t(indexMatice(-1, 0))], 0);
    EXPECT_EQ(okno.matice()[size_t(indexMatice(1, 1))], 1);
}

TEST(TFormLinearniFiltr, VynulujClearsTheGridAndABadCellIsRefused)
{
    test::ScriptedInteraction ui;
    TFormLinearniFiltr okno(ui);
    ukaz(okno);
    klik(tlacitko(okno, QStringLiteral("Dolní propust")));
    klik(tlacitko(okno, QStringLiteral("Vynuluj")));
    std::array<QString, 25> nuly;
    nuly.fill(QStringLiteral("0"));
    EXPECT_EQ(bunky(okno), nuly);
    EXPECT_EQ(text(okno, QStringLiteral("EditJmenovatel")), QStringLiteral("0"));

    // The comma reads as the decimal point. "1e" is refused at OK with one message for the whole
    // grid.
    napisAOdejdi(edit(okno, QStringLiteral("Edit00")), QStringLiteral("2,5"));
    napisAOdejdi(edit(okno, QStringLiteral("Edit2M1")), QStringLiteral("1e"));
    napisAOdejdi(edit(okno, QStringLiteral("EditJmenovatel")), QStringLiteral("5"));
    klik(najdi<QPushButton>(okno, QStringLiteral("ButtonOK")));
    EXPECT_EQ(ui.zpravy(), QStringList({QStringLiteral("Nesprávně vyplněné pole.")}));
    EXPECT_FALSE(okno.ok());
    EXPECT_TRUE(okno.isVisible());

    napisAOdejdi(edit(okno, QStringLiteral("Edit2M1")), QStringLiteral("-1"));
    klik(najdi<QPushButton>(okno, QStringLiteral("ButtonOK")));
    ASSERT_TRUE(okno.ok());
    TMatice ocekavana{};
    ocekavana[size_t(indexMatice(0, 0))] = 0.5;
    // Cells are divided by the denominator 5: 2.5 at (0, 0) gives 0.5, and −1 at (2, −1) gives
    // −0.2. All other cells stay 0.
    ocekavana[size_t(indexMatice(2, -1))] = -0.2;
    EXPECT_EQ(okno.matice(), ocekavana);
}

TEST(TFormLinearniFiltr, GoHandsBackTheMatrixOnlyWhenConfirmed)
{
    struct Pripad {
        const char* popis;
        Qt::Key klavesa;
        QString predvolba;
        bool ok;
    };
    const Pripad pripady[] = {
        {"Enter in a cell", Qt::Key_Return, QStringLiteral("Gauss"), true},
        {"Enter on a preset button that has the focus", Qt::Key_Enter, QStringLiteral("Laplace - osmikolí"), true},
        {"Esc", Qt::Key_Escape, QStringLiteral("Gauss"), false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        test::ScriptedInteraction ui;
        kdyzSeOtevre([&p](QDialog& okno) {
            QPushButton* b = tlacitko(okno, p.predvolba);
            klik(b);
            // Enter either goes to a cell or to the preset button that was just clicked. Both must
            // confirm the dialog rather than press the button again.
            QWidget* cil = p.klavesa == Qt::Key_Enter ? static_cast<QWidget*>(b) : edit(okno, QStringLiteral("Edit00"));
            cil->setFocus(Qt::TabFocusReason);
            QTest::keyClick(cil, p.klavesa);
        });
        TMatice matice{};
        // Filled with 42 so that a cancelled run visibly leaves the matrix alone. Only the first
        // cell is checked.
        matice.fill(42);
        EXPECT_EQ(TFormLinearniFiltr::go(matice, ui), p.ok);
        if (!p.ok) {
            EXPECT_EQ(matice[0], 42);
            continue;
        }
        // The expected matrix is that of the preset whose caption was clicked.
        for (const PredvolbaFiltru& v : predvolbyFiltru()) {
            if (v.nazevText() == p.predvolba) {
                EXPECT_EQ(matice, v.matice());
            }
        }
    }
}

// ---- TFormNelinearniFiltr ----

TEST(TFormNelinearniFiltr, OkTakesAWholeRadiusAndTheChosenType)
{
    struct Pripad {
        const char* popis;
        const char* polomer;
        const char* radio;
        bool OK;
        uint8_t typ;
        int32_t polomerOkoli;
    };
    const Pripad pripady[] = {
        {"as offered", nullptr, nullptr, true, 0, 3},
        {"maximum over radius 0", "0", "RadioButtonMaximum", true, 1, 0},
        {"mid-range", " 12 ", "RadioButtonModus", true, 2, 12},
        {"minimum again after another choice", "1", "RadioButtonMinimum", true, 0, 1},
        {"no number", "abc", nullptr, false, 0, 0},
        {"a real", "2.5", nullptr, false, 0, 0},
        {"empty", "", nullptr, false, 0, 0},
        {"a negative radius would read no neighbour at all", "-1", nullptr, false, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        test::ScriptedInteraction ui;
        TFormNelinearniFiltr okno(ui);
        ukaz(okno);
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Nelineární filtr"));
        QLineEdit* e = edit(okno, QStringLiteral("EditPolomerOkoli"));
        EXPECT_EQ(e->text(), QStringLiteral("3"));
        EXPECT_TRUE(najdi<QRadioButton>(okno, QStringLiteral("RadioButtonMinimum"))->isChecked());
        if (p.radio) {
            // Modus is chosen first, so picking Minimum afterwards is a real change and not the
            // default.
            klik(najdi<QRadioButton>(okno, QStringLiteral("RadioButtonModus")));
            klik(najdi<QRadioButton>(okno, QLatin1String(p.radio)));
        }
        if (p.polomer)
            napisAOdejdi(e, QString::fromLatin1(p.polomer));
        klik(najdi<QPushButton>(okno, QStringLiteral("ButtonOK")));
        EXPECT_EQ(okno.OK(), p.OK);
        if (!p.OK) {
            EXPECT_EQ(ui.zpravy(), QStringList({QStringLiteral(
                                       "Nesprávný formát poloměru okolí\nPovolený formát: kladné celé číslo")}));
            EXPECT_TRUE(okno.isVisible());
            // A refused radius puts the focus back in its edit for retyping.
            EXPECT_EQ(okno.focusWidget(), e);
            continue;
        }
        EXPECT_TRUE(ui.zpravy().isEmpty());
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(okno.typ(), p.typ);
        EXPECT_EQ(okno.polomerOkoli(), p.polomerOkoli);
    }
}

TEST(TFormNelinearniFiltr, GoHandsBackTheValuesOnlyWhenConfirmed)
{
    for (const bool potvrdit : {true, false}) {
        SCOPED_TRACE(potvrdit ? "Enter" : "Storno");
        test::ScriptedInteraction ui;
        kdyzSeOtevre([potvrdit](QDialog& okno) {
            klik(najdi<QRadioButton>(okno, QStringLiteral("RadioButtonMaximum")));
            QLineEdit* e = edit(okno, QStringLiteral("EditPolomerOkoli"));
            napis(e, QStringLiteral("5"));
            if (potvrdit)
                QTest::keyClick(e, Qt::Key_Return);
            else
                klik(najdi<QPushButton>(okno, QStringLiteral("ButtonStorno")));
        });
        uint8_t typ = 9;
        int32_t polomer = -7;
        EXPECT_EQ(TFormNelinearniFiltr::go(typ, polomer, ui), potvrdit);
        EXPECT_EQ(typ, potvrdit ? 1 : 9);
        // Enter in the edit confirms radius 5 with Maximum. Storno leaves both sentinels.
        EXPECT_EQ(polomer, potvrdit ? 5 : -7);
    }
}

// ---- TFormCanny ----

TEST(TFormCanny, OpensWithTheUsualValuesAndConfirmsThem)
{
    test::ScriptedInteraction ui;
    TFormCanny okno(ui);
    ukaz(okno);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Cannyho hranový detektor"));
    // The defaults are sigma 1.2 and thresholds 20 and 50.
    EXPECT_EQ(text(okno, QStringLiteral("EditSigma")), QStringLiteral("1.2"));
    EXPECT_EQ(text(okno, QStringLiteral("EditDolniIntenzita")), QStringLiteral("20"));
    EXPECT_EQ(text(okno, QStringLiteral("EditHorniIntenzita")), QStringLiteral("50"));
    klik(najdi<QPushButton>(okno, QStringLiteral("ButtonOK")));
    ASSERT_TRUE(okno.OK());
    EXPECT_DOUBLE_EQ(okno.sigma(), 1.2);
    EXPECT_DOUBLE_EQ(okno.dI(), 20);
    EXPECT_DOUBLE_EQ(okno.hI(), 50);
    EXPECT_TRUE(ui.zpravy().isEmpty());
}

// One press of "OK" after typing: which message, if any, and what each edit then shows.
struct KrokCanny {
    const char* popis;
    std::array<const char*, 3> napsano; // sigma, low, high; null leaves the edit as it is
    const char* zprava;                 // null: the dialog closes
    const char* chybnyEdit;             // the edit that gets its last accepted value and the focus
    // What chybnyEdit must show after the refusal.
    const char* vEditu;
};

TEST(TFormCanny, EachRefusedValueSaysWhyAndFallsBackToItsLastAcceptedValue)
{
    // One dialog through a sequence of presses: the values accepted by earlier
    // presses are what later refusals fall back to.
    const KrokCanny kroky[] = {
        {"sigma below 1, nothing accepted yet", {"0.9", nullptr, nullptr},
         "Hodnota musí být v intervalu <1;1.4>", "EditSigma", "0"},
        {"a low threshold that is no number", {"1,3", "abc", nullptr}, "\"abc\" není reálné číslo.",
         "EditDolniIntenzita", "0"},
        {"a high threshold above 255", {nullptr, "30", "255.5"}, "Hodnota musí být v intervalu <0;255>",
         "EditHorniIntenzita", "0"},
        {"sigma above 1.4 falls back to the accepted 1.3", {"1.41", nullptr, "10"},
         "Hodnota musí být v intervalu <1;1.4>", "EditSigma", "1.3"},
        {"a negative low threshold falls back to the accepted 30", {"1.4", "-0.1", nullptr},
         "Hodnota musí být v intervalu <0;255>", "EditDolniIntenzita", "30"},
        {"the bounds themselves, low above high", {"1", "255", "0"}, nullptr, nullptr, nullptr},
    };
    test::ScriptedInteraction ui;
    TFormCanny okno(ui);
    ukaz(okno);
    const char* const jmena[3] = {"EditSigma", "EditDolniIntenzita", "EditHorniIntenzita"};
    for (const KrokCanny& k : kroky) {
        SCOPED_TRACE(k.popis);
        for (size_t i = 0; i < 3; ++i)
            if (k.napsano[i])
                napisAOdejdi(edit(okno, QLatin1String(jmena[i])), QString::fromUtf8(k.napsano[i]));
        // Messages are counted before the press, so each refusing press must add exactly one.
        const qsizetype zprav = ui.zpravy().size();
        klik(najdi<QPushButton>(okno, QStringLiteral("ButtonOK")));
        if (!k.zprava) {
            EXPECT_EQ(ui.zpravy().size(), zprav);
            // The accepting press closes the dialog, so the sequence ends here.
            break;
        }
        ASSERT_EQ(ui.zpravy().size(), zprav + 1);
        EXPECT_EQ(ui.zpravy().back(), QString::fromUtf8(k.zprava));
        EXPECT_EQ(text(okno, QLatin1String(k.chybnyEdit)), QString::fromLatin1(k.vEditu));
        EXPECT_EQ(okno.focusWidget(), edit(okno, QLatin1String(k.chybnyEdit)));
        EXPECT_FALSE(okno.OK());
        EXPECT_TRUE(okno.isVisible());
    }
    ASSERT_TRUE(okno.OK());
    EXPECT_FALSE(okno.isVisible());
    EXPECT_DOUBLE_EQ(okno.sigma(), 1);
    EXPECT_DOUBLE_EQ(okno.dI(), 255);
    // Low above high is not refused: each value is only checked against its own range.
    EXPECT_DOUBLE_EQ(okno.hI(), 0);
}

TEST(TFormCanny, GoHandsBackTheValuesOnlyWhenConfirmed)
{
    for (const bool potvrdit : {true, false}) {
        SCOPED_TRACE(potvrdit ? "Enter" : "Esc");
        test::ScriptedInteraction ui;
        kdyzSeOtevre([potvrdit](QDialog& okno) {
            QLineEdit* e = edit(okno, QStringLiteral("EditHorniIntenzita"));
            napis(e, QStringLiteral("80"));
            QTest::keyClick(e, potvrdit ? Qt::Key_Return : Qt::Key_Escape);
        });
        // Enter confirms with the defaults except the 80 typed. Esc leaves the −1 sentinels.
        double dI = -1, hI = -1, sigma = -1;
        EXPECT_EQ(TFormCanny::go(dI, hI, sigma, ui), potvrdit);
        EXPECT_DOUBLE_EQ(dI, potvrdit ? 20 : -1);
        EXPECT_DOUBLE_EQ(hI, potvrdit ? 80 : -1);
        EXPECT_DOUBLE_EQ(sigma, potvrdit ? 1.2 : -1);
    }
}

} // namespace
} // namespace fravo
