/*
 * Tests four small dialogs: the TFormDotazNaCislo number prompt, the TFormOvereniExistence
 * overwrite question, the TFormSeznam document picker and the TFormBmp picture viewer. Some tests
 * call a dialog's static go() after registering a script with kdyzSeOtevre. That script receives
 * the dialog once it opens and must close it, otherwise go() would not return. Other tests build
 * the dialog, show it and work its widgets, found by object name with najdi. Table-driven cases
 * run in a loop under SCOPED_TRACE so a failure names its case, and each pass registers its own
 * script before its go() call.
 */
#include "ui/bmp_dialog.h"
#include "ui/dotaz_na_cislo_dialog.h"
#include "ui/overeni_existence_dialog.h"
#include "ui/seznam_dialog.h"

#include "support/modal_script.h"
#include "support/widget_finder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>

// Readable failure messages for Qt strings (found by argument-dependent lookup).
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace fravo {
namespace {

using test::kdyzSeOtevre;
using test::najdi;

// Double click as the mouse delivers it: the first press selects, the second one
// arrives as a double click.
void dvojklik(QListWidget& list, QPoint kde)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, kde);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, kde);
}

// ---- TFormDotazNaCislo ----

enum class Potvrzeni { Enter, Return, KlikOK };

// One row of the number-prompt table. It holds the case label, whether the prompt wants a whole
// number, the bounds, the keys typed and how they are confirmed, the value go() must write back,
// and the text the edit must hold afterwards.
struct PripadCisla {
    const char* popis;
    bool cele;
    double min;
    double max;
    std::string napsano;
    Potvrzeni potvrzeni;
    double ocekavano;
    // nullptr skips the edit-text check. The three out-of-range rows use it.
    const char* vEditu;
};

TEST(TFormDotazNaCislo, ConfirmsTheCleanedClampedValueWhileTheEditKeepsTheTypedOne)
{
    // 10^400 lies beyond the largest double (about 1.8 × 10^308). drobne is 10^-401, below the
    // smallest positive double, so it reads as 0, which falls inside [-3, 10].
    const std::string obrovske = "1" + std::string(400, '0');
    const std::string drobne = "0." + std::string(400, '0') + "1";
    // Worked rows: in whole mode, "12" against max 9.9 gives 9 because the bound is truncated, and
    // "abc" becomes 0, which is below min 1.7 truncated to 1, so the result is 1. In real mode,
    // "1" is raised to 1.7 while the edit still shows "1".
    const PripadCisla pripady[] = {
        {"whole, above the max truncated from 9.9", true, 1.7, 9.9, "12", Potvrzeni::Enter, 9, "12"},
        {"whole, inside the bounds", true, 1.7, 9.9, "7", Potvrzeni::Return, 7, "7"},
        {"whole, text becomes 0, below the min truncated from 1.7", true, 1.7, 9.9, "abc", Potvrzeni::Return, 1, "0"},
        {"whole, text becomes 0 inside the bounds", true, -5, 5, "abc", Potvrzeni::Enter, 0, "0"},
        {"whole, empty edit", true, -9.9, -1.5, "", Potvrzeni::KlikOK, -1, "0"},
        {"whole, negative bounds truncated toward zero", true, -9.9, -1.5, "-12", Potvrzeni::Enter, -9, "-12"},
        {"whole, a separator is dropped, not read", true, 0, 100, "3.7", Potvrzeni::Enter, 37, "37"},
        {"real, comma separator", false, 0, 10, "2,5", Potvrzeni::Enter, 2.5, "2.5"},
        {"real, bare negative fraction", false, -1, 1, "-.5", Potvrzeni::KlikOK, -0.5, "-0.5"},
        {"real, bounds are not truncated", false, 1.7, 9.9, "1", Potvrzeni::Return, 1.7, "1"},
        {"real, beyond the range of a double", false, 0, 10, obrovske, Potvrzeni::Enter, 10, nullptr},
        {"real, negative beyond the range", false, -3, 10, "-" + obrovske, Potvrzeni::Enter, -3, nullptr},
        {"real, fraction below the range", false, -3, 10, drobne, Potvrzeni::Enter, 0, nullptr},
    };
    for (const PripadCisla& p : pripady) {
        SCOPED_TRACE(p.popis);
        QString vEditu;
        // The script captures p and vEditu by reference, so it runs against the current row and
        // hands the edit text back to the loop.
        kdyzSeOtevre([&](QDialog& okno) {
            QLineEdit* edit = najdi<QLineEdit>(okno, "EditCislo");
            QTest::keyClicks(edit, QString::fromStdString(p.napsano));
            if (p.potvrzeni == Potvrzeni::KlikOK)
                QTest::mouseClick(najdi<QPushButton>(okno, "ButtonOK"), Qt::LeftButton);
            else
                QTest::keyClick(edit, p.potvrzeni == Potvrzeni::Enter ? Qt::Key_Enter : Qt::Key_Return);
            // Read after confirming, so it captures the edit as the confirmation left it, for
            // example "2.5" for a typed "2,5".
            vEditu = edit->text();
        });
        // 42 matches no row's expected value, so a go() that wrote nothing would fail the check.
        double cislo = 42;
        EXPECT_TRUE(TFormDotazNaCislo::go(cislo, p.cele, p.min, p.max, QStringLiteral("Počet")));
        EXPECT_DOUBLE_EQ(cislo, p.ocekavano);
        if (p.vEditu) {
            EXPECT_EQ(vEditu, QString::fromUtf8(p.vEditu));
        }
    }
}

TEST(TFormDotazNaCislo, OpensWithItsCaptionThePromptAndAnEmptyFocusedEdit)
{
    kdyzSeOtevre([](QDialog& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Zadání hodnoty"));
        EXPECT_EQ(najdi<QLabel>(okno, "LabelInfo")->text(), QStringLiteral("Časová diference"));
        QLineEdit* edit = najdi<QLineEdit>(okno, "EditCislo");
        EXPECT_EQ(edit->text(), QString());
        EXPECT_EQ(okno.focusWidget(), edit);
        EXPECT_EQ(najdi<QPushButton>(okno, "ButtonStorno")->text(), QStringLiteral("Storno"));
        // Rejecting ends the modal loop so that go() returns and the test can finish.
        okno.reject();
    });
    double cislo = 0;
    TFormDotazNaCislo::go(cislo, false, 0, 1, QStringLiteral("Časová diference"));
}

TEST(TFormDotazNaCislo, CancellingLeavesTheCallersValueAlone)
{
    struct Zruseni {
        const char* popis;
        std::function<void(QDialog&)> akce;
    };
    const Zruseni zpusoby[] = {
        {"Esc in the edit", [](QDialog& o) { QTest::keyClick(najdi<QLineEdit>(o, "EditCislo"), Qt::Key_Escape); }},
        {"Storno", [](QDialog& o) { QTest::mouseClick(najdi<QPushButton>(o, "ButtonStorno"), Qt::LeftButton); }},
        {"title bar", [](QDialog& o) { o.close(); }},
    };
    for (const Zruseni& z : zpusoby) {
        SCOPED_TRACE(z.popis);
        kdyzSeOtevre([&](QDialog& okno) {
            // Typing 5 first means a cancel that still took the entry would leave 5 instead of 42.
            QTest::keyClicks(najdi<QLineEdit>(okno, "EditCislo"), QStringLiteral("5"));
            z.akce(okno);
        });
        double cislo = 42;
        EXPECT_FALSE(TFormDotazNaCislo::go(cislo, true, 0, 10, QStringLiteral("Počet")));
        EXPECT_EQ(cislo, 42);
    }
}

TEST(TFormDotazNaCislo, LeavingTheEditCleansItButAContextMenuDoesNot)
{
    TFormDotazNaCislo f(true, 1.7, 9.9, QStringLiteral("Počet"));
    f.show();
    QLineEdit* edit = najdi<QLineEdit>(f, "EditCislo");

    QTest::keyClicks(edit, QStringLiteral("-"));
    QFocusEvent menu(QEvent::FocusOut, Qt::PopupFocusReason);
    // A focus loss for a popup, as a context menu causes, must not clean the edit.
    QApplication::sendEvent(edit, &menu);
    EXPECT_EQ(edit->text(), QStringLiteral("-"));

    // The edit now holds "-abc".
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &tab);
    // Leaving by Tab cleans "-abc" to 0. The value is then held at min 1.7 truncated to 1, while
    // the edit keeps "0".
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
    EXPECT_EQ(f.cislo(), 1);
    // Cleaning alone does not confirm the dialog.
    EXPECT_FALSE(f.ok());
}

// ---- TFormOvereniExistence ----

TEST(TFormOvereniExistence, EachAnswerGivesItsResult)
{
    // ok is what go() must return, and prepisovat is the value it must write to its out argument.
    struct Odpoved {
        const char* popis;
        std::function<void(QDialog&)> akce;
        bool ok;
        bool prepisovat;
    };
    const auto klik = [](const char* tlacitko) {
        return [tlacitko](QDialog& o) { QTest::mouseClick(najdi<QPushButton>(o, tlacitko), Qt::LeftButton); };
    };
    const Odpoved odpovedi[] = {
        {"Přepsat", klik("ButtonPrepsat"), true, true},
        {"Zachovat obojí", klik("ButtonZachovat"), true, false},
        {"Storno", klik("ButtonStorno"), false, true},
        {"title bar", [](QDialog& o) { o.close(); }, false, true},
        {"Esc", [](QDialog& o) { QTest::keyClick(&o, Qt::Key_Escape); }, false, true},
    };
    for (const Odpoved& o : odpovedi) {
        SCOPED_TRACE(o.popis);
        kdyzSeOtevre(o.akce);
        // For Storno, for example, the flag starts false, so a true afterwards can only come from
        // go().
        bool prepisovat = !o.prepisovat; // the answer must always be written
        EXPECT_EQ(TFormOvereniExistence::go(QStringLiteral("Soubor \"a.bmp\" už existuje."), prepisovat), o.ok);
        EXPECT_EQ(prepisovat, o.prepisovat);
    }
}

TEST(TFormOvereniExistence, ShowsTheQuestionWithThreeButtonsInARowAndNoCaption)
{
    const QString otazka = QStringLiteral("Soubor \"C:/data/snímek_001.bmp\" už existuje.");
    TFormOvereniExistence f(otazka);
    f.show();
    EXPECT_EQ(f.windowTitle(), QString());
    EXPECT_EQ(najdi<QLabel>(f, "LabelPopis")->text(), otazka);

    const char* jmena[] = {"ButtonPrepsat", "ButtonZachovat", "ButtonStorno"};
    const char* texty[] = {"Přepsat", "Zachovat obojí", "Storno"};
    int vlevo = -1;
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = najdi<QPushButton>(f, jmena[i]);
        EXPECT_EQ(b->text(), QString::fromUtf8(texty[i]));
        // Each button is 99 × 25, so three of them take 297 px and the check at 415 leaves at
        // least 28 px for margins and gaps.
        EXPECT_EQ(b->size(), QSize(99, 25)) << jmena[i];
        // Each button must lie right of the one before, in the order Přepsat, Zachovat obojí,
        // Storno.
        EXPECT_GT(b->x(), vlevo) << jmena[i];
        EXPECT_EQ(b->y(), najdi<QPushButton>(f, jmena[0])->y()) << jmena[i];
        vlevo = b->x();
    }
    EXPECT_GE(f.width(), 325);
}

TEST(TFormOvereniExistence, EnterAnswersNothing)
{
    TFormOvereniExistence f(QStringLiteral("Soubor \"a.bmp\" už existuje."));
    f.show();
    for (const char* jmeno : {"ButtonPrepsat", "ButtonZachovat", "ButtonStorno"}) {
        QPushButton* b = najdi<QPushButton>(f, jmeno);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
        QTest::keyClick(b, Qt::Key_Enter);
        EXPECT_TRUE(f.isVisible()) << jmeno;
    }
    EXPECT_FALSE(f.ok());
    // With no answer given, the dialog reports not ok and prepisovat true, as the cancel rows in
    // the table expect.
    EXPECT_TRUE(f.prepisovat());
}

TEST(TFormOvereniExistence, ALongFileNameIsShownWhole)
{
    const QString otazka = QStringLiteral("Soubor \"%1.bmp\" už existuje.").arg(QString(60, QLatin1Char('x')));
    TFormOvereniExistence f(otazka);
    f.show();
    const QLabel* label = najdi<QLabel>(f, "LabelPopis");
    // The label is at least as wide as its size hint, so the 60-character name is not cut off.
    EXPECT_GE(label->width(), label->sizeHint().width());
}

// ---- TFormSeznam ----

const QStringList triDokumenty = {QStringLiteral("C:/a.bmp"), QStringLiteral("Snímek 2"), QStringLiteral("c.jpg")};

// Collects the item texts in row order for comparing against the expected list.
QStringList polozky(const QListWidget& list)
{
    QStringList texty;
    for (int i = 0; i < list.count(); ++i)
        texty << list.item(i)->text();
    return texty;
}

TEST(TFormSeznam, DoubleClickPicksTheDocumentByItsPositionInTheCallersList)
{
    // vyloucit is the caller's index left out of the list, radek the row double-clicked, nabidka
    // the list shown and index the position go() must report.
    struct Pripad {
        int vyloucit;
        int radek;
        QStringList nabidka;
        int index;
    };
    // Worked row: with 0 left out, row 0 shows "Snímek 2", which is position 1 in triDokumenty.
    // Excluding 7 matches no document, so all three are shown.
    const Pripad pripady[] = {
        {-1, 1, triDokumenty, 1},
        {-1, 2, triDokumenty, 2},
        {0, 0, {triDokumenty[1], triDokumenty[2]}, 1},
        {1, 1, {triDokumenty[0], triDokumenty[2]}, 2},
        {2, 1, {triDokumenty[0], triDokumenty[1]}, 1},
        {7, 0, triDokumenty, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << "excluded " << p.vyloucit << ", row " << p.radek);
        kdyzSeOtevre([&](QDialog& okno) {
            EXPECT_EQ(okno.windowTitle(), QStringLiteral("Seznam zdrojů"));
            QListWidget* list = najdi<QListWidget>(okno, "ListBox");
            EXPECT_EQ(polozky(*list), p.nabidka);
            dvojklik(*list, list->visualItemRect(list->item(p.radek)).center());
        });
        // -5 is no valid position, so a go() that skipped the write would fail.
        int index = -5;
        EXPECT_TRUE(TFormSeznam::go(triDokumenty, p.vyloucit, index));
        EXPECT_EQ(index, p.index);
    }
}

TEST(TFormSeznam, DoubleClickOutsideTheItemsKeepsTheWindowOpen)
{
    for (const QStringList& seznam : {triDokumenty, QStringList()}) {
        SCOPED_TRACE(seznam.size());
        TFormSeznam f(seznam, -1);
        f.show();
        QListWidget* list = najdi<QListWidget>(f, "ListBox");
        // 3 px above the bottom of the viewport. The assertion below confirms it lies under no
        // item, for three short items and for an empty list alike.
        const QPoint podPolozkami(list->viewport()->width() / 2, list->viewport()->height() - 3);
        ASSERT_EQ(list->itemAt(podPolozkami), nullptr);
        dvojklik(*list, podPolozkami);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(list->selectedItems().isEmpty());
        f.close();
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
}

TEST(TFormSeznam, ClosingWithoutAPickLeavesTheIndexAlone)
{
    kdyzSeOtevre([](QDialog& okno) {
        QListWidget* list = najdi<QListWidget>(okno, "ListBox");
        // A single click only selects. Without a double click, closing still counts as no pick.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        okno.close();
    });
    int index = -5;
    EXPECT_FALSE(TFormSeznam::go(triDokumenty, -1, index));
    EXPECT_EQ(index, -5);
}

// ---- TFormBmp ----

// The shown picture fits the label, touches two of its opposite sides and keeps the
// aspect ratio of the original (to within a pixel of rounding).
void ocekavejVepsanyObrazek(const QLabel& label, const QImage& original, QRgb barva)
{
    const QPixmap p = label.pixmap();
    ASSERT_FALSE(p.isNull());
    // deviceIndependentSize divides by the device pixel ratio, so the pixmap is compared with the
    // label in the same units on high-DPI screens.
    const QSize s = p.deviceIndependentSize().toSize();
    const QSize misto = label.size();
    EXPECT_TRUE(s.width() <= misto.width() && s.height() <= misto.height()) << s.width() << "x" << s.height();
    EXPECT_TRUE(s.width() == misto.width() || s.height() == misto.height()) << s.width() << "x" << s.height();
    // The cross product is zero when the aspect ratios match. The tolerance of max(width, height)
    // allows a pixel of rounding; for example, 200 × 100 shown as 301 × 150 gives 301·100 −
    // 150·200 = 100 ≤ 200.
    const qint64 krizove = qint64(s.width()) * original.height() - qint64(s.height()) * original.width();
    EXPECT_LE(std::abs(krizove), qMax(original.width(), original.height())) << s.width() << "x" << s.height();
    // The sources are solid fills, so the centre pixel shows whether the picture itself is drawn.
    EXPECT_EQ(p.toImage().pixel(p.width() / 2, p.height() / 2), barva);
}

TEST(TFormBmp, ShowsTheTitledPictureScaledToFitAsTheWindowResizes)
{
    struct Pripad {
        QSize obrazek;
        QRgb barva;
    };
    const Pripad pripady[] = {
        {{200, 100}, qRgb(200, 30, 30)}, // wide, scaled up to the window
        {{20, 10}, qRgb(30, 200, 30)},   // tiny, scaled far up
        {{30, 900}, qRgb(30, 30, 200)},  // tall, scaled down
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.obrazek.width() << "x" << p.obrazek.height());
        QImage obrazek(p.obrazek, QImage::Format_RGB32);
        obrazek.fill(p.barva);
        kdyzSeOtevre([&](QDialog& okno) {
            EXPECT_EQ(okno.windowTitle(), QStringLiteral("Vzor 3"));
            const QLabel* label = najdi<QLabel>(okno, "Image1");
            ocekavejVepsanyObrazek(*label, obrazek, p.barva);
            // The sizes cover tall, wide and small windows, so first one side and then the other
            // limits the picture.
            for (const QSize velikost : {QSize(600, 700), QSize(900, 150), QSize(160, 120)}) {
                okno.resize(velikost);
                // Lets the resize events reach the dialog before the pixmap is checked.
                QApplication::processEvents();
                ocekavejVepsanyObrazek(*label, obrazek, p.barva);
            }
            okno.close();
        });
        TFormBmp::go(obrazek, QStringLiteral("Vzor 3"));
    }
}

TEST(TFormBmp, KeepsItsOwnCopy)
{
    QImage obrazek(40, 40, QImage::Format_RGB32);
    obrazek.fill(qRgb(10, 20, 30));
    TFormBmp f(obrazek, QStringLiteral("Vzor"));
    // Refilling and then clearing the caller's image after construction must not change what the
    // dialog shows.
    obrazek.fill(qRgb(250, 250, 250));
    obrazek = QImage();
    f.show();
    EXPECT_EQ(f.obrazek().pixel(5, 5), qRgb(10, 20, 30));
    ocekavejVepsanyObrazek(*najdi<QLabel>(f, "Image1"), f.obrazek(), qRgb(10, 20, 30));
}

} // namespace
} // namespace fravo
