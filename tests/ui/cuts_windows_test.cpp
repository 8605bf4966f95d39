// The cuts from the window: the detection dialog and its values, the button that
// runs the detection with the dialog's angle turned, and the cut window with its
// graph, read-out and exports.
#include "main_window_fixture.h"

#include "support/modal_script.h"

#include "ui/detekce_v_rezech_dialog.h"
#include "ui/rez_window.h"

#include "core/colour.h"
#include "core/text.h"
#include "operations/cuts/cut_profile.h"
#include "operations/cuts/cuts_ops.h"
#include "regions/family.h"
#include "regions/region.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <numbers>

namespace fravo::test {
namespace {

// The angle is handed back in radians, so the expected values below are written with π.
constexpr double pi = std::numbers::pi;

// Typed into the edit as a user would, then left by pressing Tab.
void napisAOpust(QDialog& d, const char* jmeno, const QString& text)
{
    auto* e = test::najdi<QLineEdit>(d, QLatin1String(jmeno));
    // Inside a modal script the dialog is usually already active. The wait is needed only when it
    // is not.
    if (!d.isActiveWindow()) {
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
}

// Each output starts at a value the dialog never writes, so a field that go did not set can be
// seen.
struct Hodnoty {
    TTypDetekceVRezu typ = tdvrUroven;
    double step = -1;
    double parametr = -1;
    double uhel = -1;
    bool ok = false;
};

Hodnoty spustDialog(ScriptedInteraction& ui, std::function<void(QDialog&)> skript)
{
    Hodnoty h;
    // The script is registered before go, because go blocks in the dialog's own event loop until
    // the script closes it.
    kdyzSeOtevre(std::move(skript));
    h.ok = TFormDetekceZmenaUroven::go(h.typ, h.step, h.parametr, h.uhel, ui);
    return h;
}

TEST(DetekceDialog, ReadsTheKindTheValuesAndTheAngleInEitherUnit)
{
    ScriptedInteraction ui;
    // The defaults, confirmed at once.
    Hodnoty h = spustDialog(ui, [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Detekce v postupných řezech"));
        EXPECT_TRUE(test::najdi<QRadioButton>(d, QStringLiteral("RadioButtonZmena"))->isChecked());
        test::najdi<QPushButton>(d, QStringLiteral("ButtonOK"))->click();
    });
    EXPECT_TRUE(h.ok);
    EXPECT_EQ(h.typ, tdvrZmena);
    // The defaults are kind tdvrZmena, step 10, parameter 128 and angle 0.
    EXPECT_EQ(h.step, 10);
    EXPECT_EQ(h.parametr, 128);
    EXPECT_EQ(h.uhel, 0);

    struct Pripad {
        const char* popis;
        const char* radio;
        std::vector<std::pair<const char*, const char*>> edity;
        TTypDetekceVRezu typ;
        double parametr;
        double uhel;
        const char* stupne;
        const char* radiany;
    };
    const std::vector<Pripad> pripady = {
        {"degrees give radians", "RadioButtonUroven", {{"EditUhelStupne", "90"}}, tdvrUroven, 128, pi / 2, "90", "0.5"},
        {"radians give degrees", "RadioButtonPata", {{"EditUhelRadiany", "-0.25"}}, tdvrPata, 128, -pi / 4, "-45",
         "-0.25"},
        {"a ratio above 100 is 100", "RadioButtonPomer", {{"EditParametr", "150"}}, tdvrPomer, 100, 0, "0", "0"},
        {"a negative parameter is 0", "RadioButtonUroven", {{"EditParametr", "-5"}}, tdvrUroven, 0, 0, "0", "0"},
        {"typed text is cleaned on leaving", "RadioButtonZmena", {{"EditParametr", "1,5x"}, {"EditStep", "abc"}},
         tdvrZmena, 1.5, 0, "0", "0"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // The angle edits are read inside the script, before OK closes the dialog.
        QString stupne;
        QString radiany;
        h = spustDialog(ui, [&](QDialog& d) {
            test::najdi<QRadioButton>(d, QLatin1String(p.radio))->click();
            for (const auto& [edit, text] : p.edity)
                napisAOpust(d, edit, QString::fromUtf8(text));
            stupne = test::najdi<QLineEdit>(d, QStringLiteral("EditUhelStupne"))->text();
            radiany = test::najdi<QLineEdit>(d, QStringLiteral("EditUhelRadiany"))->text();
            test::najdi<QPushButton>(d, QStringLiteral("ButtonOK"))->click();
        });
        EXPECT_TRUE(h.ok);
        EXPECT_EQ(h.typ, p.typ);
        EXPECT_DOUBLE_EQ(h.parametr, p.parametr);
        EXPECT_DOUBLE_EQ(h.uhel, p.uhel);
        EXPECT_EQ(stupne, QLatin1String(p.stupne));
        EXPECT_EQ(radiany, QLatin1String(p.radiany));
    }

    // The edit still being typed in counts when OK is clicked without leaving it.
    h = spustDialog(ui, [](QDialog& d) {
        auto* e = test::najdi<QLineEdit>(d, QStringLiteral("EditUhelStupne"));
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("8")); // "08"
        test::najdi<QPushButton>(d, QStringLiteral("ButtonOK"))->click();
    });
    // Through the radians edit, which keeps 15 digits.
    EXPECT_DOUBLE_EQ(h.uhel, textNaReal(realNaText(8.0 / 180)) * pi);
}

TEST(DetekceDialog, ExplainsEachKindAndStornoChangesNothing)
{
    ScriptedInteraction ui;
    const Hodnoty h = spustDialog(ui, [](QDialog& d) {
        for (const char* napoveda : {"ButtonNapovedaZmena", "ButtonNapovedaUroven", "ButtonNapovedaPomer",
                                     "ButtonNapovedaPata"})
            test::najdi<QPushButton>(d, QLatin1String(napoveda))->click();
        test::najdi<QPushButton>(d, QStringLiteral("ButtonStorno"))->click();
    });
    EXPECT_FALSE(h.ok);
    // Storno writes nothing, so the sentinels of Hodnoty are still there.
    EXPECT_EQ(h.step, -1);
    EXPECT_EQ(h.typ, tdvrUroven);
    ASSERT_EQ(ui.zpravy().size(), 4);
    EXPECT_TRUE(ui.zpravy()[0].startsWith(QStringLiteral("Parametrem detekce je změna intenzity okolí")));
    EXPECT_TRUE(ui.zpravy()[1].startsWith(QStringLiteral("Parametrem detekce je práh intenzity")));
    EXPECT_TRUE(ui.zpravy()[2].contains(QStringLiteral("(0-100)")));
    EXPECT_TRUE(ui.zpravy()[3].startsWith(QStringLiteral("Parametrem detekce je intenzita bodu")));
}

// A bright band of rows 8 … 13 on a dark picture.
Bitmap pas()
{
    Bitmap b(30, 24, slozBarvu(30, 30, 30));
    for (int y = 8; y <= 13; ++y)
        for (int x = 0; x < b.sirka(); ++x)
            b.nastavPixel(x, y, slozBarvu(200, 180 + x, 220));
    return b;
}

class CutsWindowTest : public MainWindowTest {
protected:
    void naVyhodnoceni()
    {
        // Switching to the evaluation page, where the cut buttons sit.
        auto* stranky = najdi<QTabWidget>("PageControlMenuOperace");
        stranky->setCurrentWidget(najdi<QWidget>("TabSheetVyhodnoceni"));
    }
    QWidget* stranka() const { return najdi<QTabWidget>("PageControlMenuOperace")->currentWidget(); }
};

TEST_F(CutsWindowTest, TheDetectionButtonTurnsTheDialogsAngleAndShowsTheNewRegion)
{
    TFravoImage& doc = otevri(QStringLiteral("pas.png"), pas());
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 2, 27, 21, 7);
    // A second document with the same picture and region. The detection is run on it directly, and
    // its result is what the button must produce.
    TFravoImage dvojce(ui, pas(), QString());
    dvojce.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 2, 27, 21, 7);
    naVyhodnoceni();

    // 20° counter-clockwise on the screen is −20° in image coordinates.
    kdyzSeOtevre([](QDialog& d) {
        test::najdi<QRadioButton>(d, QStringLiteral("RadioButtonUroven"))->click();
        napisAOpust(d, "EditParametr", QStringLiteral("150"));
        napisAOpust(d, "EditStep", QStringLiteral("4"));
        napisAOpust(d, "EditUhelStupne", QStringLiteral("20"));
        test::najdi<QPushButton>(d, QStringLiteral("ButtonOK"))->click();
    });
    klikni("ButtonDetekceVRezech");
    // The dialog hands back −π times the radians text of 20/180. The twin gets the same number, so
    // both regions can be compared point for point.
    detekceHranVPostupnychRezechUV(dvojce, -pi * textNaReal(realNaText(20.0 / 180)), 4, tdvrUroven, 150);

    const TFravoOperace& op = *doc.log().getPosledniOperace();
    ASSERT_EQ(op.typOperace, iDetekceVRezech);
    // par[1] of the logged operation is the angle. par[0] is compared below with the index of the
    // new region.
    EXPECT_DOUBLE_EQ(op.par[1].naRealne(), dvojce.log().getPosledniOperace()->par[1].naRealne());
    ASSERT_EQ(doc.getAktivniOblast()->getNazev(), QStringLiteral("Tvar proudu"));
    EXPECT_EQ(doc.getAktivniOblast()->getObtainedIndex(), op.par[0].naCele());
    EXPECT_EQ(doc.getAktivniOblast()->radky().seznam(), dvojce.getAktivniOblast()->radky().seznam());
    // A successful detection leaves the evaluation page and shows the regions page with the new
    // region.
    EXPECT_EQ(stranka(), najdi<QWidget>("TabSheetOblasti"));

    // A step of 0 is refused with a message; nothing is recorded and the page stays.
    naVyhodnoceni();
    const size_t zaznamu = doc.log().size();
    kdyzSeOtevre([](QDialog& d) {
        napisAOpust(d, "EditStep", QStringLiteral("0"));
        test::najdi<QPushButton>(d, QStringLiteral("ButtonOK"))->click();
    });
    klikni("ButtonDetekceVRezech");
    EXPECT_EQ(doc.log().size(), zaznamu);
    EXPECT_EQ(ui.zpravy().back(), QStringLiteral("Krok mezi řezy musí být kladné číslo."));
    EXPECT_EQ(stranka(), najdi<QWidget>("TabSheetVyhodnoceni"));
}

void pohyb(QWidget* w, int x)
{
    // A synthetic move with no button pressed at (x, 100), so the graph's mouse tracking runs
    // without a real cursor.
    QMouseEvent e(QEvent::MouseMove, QPointF(x, 100), w->mapToGlobal(QPointF(x, 100)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(CutsWindowTest, TheCutWindowDrawsReadsOutAndExports)
{
    TFravoImage& doc = otevri(QStringLiteral("pas.png"), pas());
    naVyhodnoceni();
    // The whole image has no outline of its own: no window opens.
    QTimer::singleShot(1000, qApp, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "a window opened";
            d->reject();
        }
    });
    klikni("BitBtnVyhodnoceniRezu");

    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 5, 11, 16, 7);
    // The outline of the active region is the cut: the graph has one column for each of its
    // points.
    const TSeznamBodu obrys = *hraniceAktivniOblasti(doc);
    const QString slozka = data.filePath(QStringLiteral("rezy"));
    QDir().mkpath(slozka);
    // Scripted answer to the save request: the CSV path the export will write to.
    ui.odpovedSoubor({slozka + QStringLiteral("/profil.csv"), 0});
    kdyzSeOtevre([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Vyhodnocení řezu"));
        EXPECT_GE(d.width(), TFormRez::minimalniSirka); // a short outline still gets the full width
        auto* obraz = test::najdi<QLabel>(d, QStringLiteral("ImageRez"));
        EXPECT_EQ(obraz->pixmap().size(), QSize(int(obrys.size()), 256));
        auto* I = test::najdi<QLabel>(d, QStringLiteral("LabelI"));
        auto* index = test::najdi<QLabel>(d, QStringLiteral("LabelIndexBodu"));
        EXPECT_EQ(I->text(), QStringLiteral("..."));

        // Moving to column 3 must show exactly what bodRezu reads for point 3 of the outline.
        pohyb(obraz, 3);
        const BodRezu b = bodRezu(doc.aktivBitmap().bmp, obrys, 3);
        EXPECT_EQ(I->text(), QString::number(b.I));
        EXPECT_EQ(test::najdi<QLabel>(d, QStringLiteral("LabelG"))->text(), QString::number(b.G));
        EXPECT_EQ(test::najdi<QLabel>(d, QStringLiteral("LabelX"))->text(), QString::number(b.X));
        EXPECT_EQ(test::najdi<QLabel>(d, QStringLiteral("LabelY"))->text(), QString::number(b.Y));
        EXPECT_EQ(index->text(), QStringLiteral("3"));
        // A column past the last point shows "..." again, and so does leaving the label.
        pohyb(obraz, int(obrys.size()) + 5);
        EXPECT_EQ(index->text(), QStringLiteral("..."));
        pohyb(obraz, 0);
        QEvent odchod(QEvent::Leave);
        QApplication::sendEvent(obraz, &odchod);
        EXPECT_EQ(I->text(), QStringLiteral("..."));

        // The two clicks toggle R and I. The pixmap must then equal what grafRezu draws for the
        // flags the test expects.
        test::najdi<QCheckBox>(d, QStringLiteral("CheckBoxR"))->click();
        test::najdi<QCheckBox>(d, QStringLiteral("CheckBoxI"))->click();
        EXPECT_EQ(obraz->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  grafRezu(doc.aktivBitmap().bmp, obrys, {false, false, true, true}).naQImage());

        test::najdi<QPushButton>(d, QStringLiteral("ButtonExportCSV"))->click();
        // Rejecting closes the cut window, so klikni returns.
        d.reject();
    });
    klikni("BitBtnVyhodnoceniRezu");
    // Exporting makes the export's folder the default folder for later saves.
    EXPECT_EQ(okno->vychoziAdresarSave(), slozka);
    EXPECT_EQ(ui.zpravy().back(), QStringLiteral("Hodnoty řezu byly uloženy."));
    QFile csv(slozka + QStringLiteral("/profil.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The CSV has one line more than the outline has points.
    EXPECT_EQ(csv.readAll().count('\n'), qsizetype(obrys.size() + 1));
}

TEST(TFormRez, ALongOutlineScrollsInsteadOfWideningPastTheScreen)
{
    Bitmap bmp(4000, 2, 0x808080);
    TSeznamBodu dlouhy;
    for (int x = 0; x < bmp.sirka(); ++x)
        dlouhy.push_back({x, x % 2});
    ScriptedInteraction ui;
    TFormRez okno(bmp, dlouhy, QString(), ui, QString());
    okno.show();
    QApplication::processEvents();
    // The window may not be wider than the screen's available width, or than minimalniSirka where
    // that is larger.
    EXPECT_LE(okno.width(), std::max(TFormRez::minimalniSirka, okno.screen()->availableGeometry().width()));
    auto* posuv = test::najdi<QScrollArea>(okno, QStringLiteral("ScrollBoxRez"))->horizontalScrollBar();
    EXPECT_GT(posuv->maximum(), 0);
    // The graph keeps one column for each point. The scroll area, not shrinking, keeps it in view.
    EXPECT_EQ(okno.graf().sirka(), 4000);
}

} // namespace
} // namespace fravo::test
