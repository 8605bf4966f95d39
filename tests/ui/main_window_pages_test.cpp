// The operation pages pressed as a user would: every wired button runs its engine
// operation with the values of the page or of its dialog, records it, and leaves the
// same picture as the engine function called directly on a twin document.
#include "main_window_fixture.h"

#include "support/modal_script.h"

#include "genetic/bubbles/bubble_detection.h"
#include "genetic/ga_enums.h"
#include "operations/colour/colour_ops.h"
#include "operations/edges/edges_ops.h"
#include "operations/filter/filter_ops.h"
#include "operations/filter/linear_presets.h"
#include "operations/geometry/geometry_ops.h"
#include "operations/threshold/threshold_ops.h"
#include "regions/family.h"
#include "regions/region.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <numbers>

namespace fravo::test {
namespace {

// Something in every channel and no two neighbours alike, so that every operation
// changes the picture.
Bitmap vzor(int sirka = 12, int vyska = 10)
{
    // Every pixel is then set from its own coordinates. For example, (2, 3) gets low byte 2·21 =
    // 42, middle byte 3·25 = 75 and high byte 2·3·7 + 30 = 72. With the default 12 × 10 the first
    // two never pass 255, so the masks only matter for larger sizes.
    Bitmap bmp(sirka, vyska, 0);
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x)
            bmp.nastavPixel(x, y, TColor(((x * 21) & 255) | (((y * 25) & 255) << 8) | (((x * y * 7 + 30) & 255) << 16)));
    return bmp;
}

// Types text into a dialog's edit as a user would, so that its leaving rules run.
void napis(QDialog& d, const char* jmeno, const QString& text)
{
    // The edit is looked up by object name among all of the dialog's descendants. A failed
    // assertion here returns from napis only, and the calling script goes on.
    auto* e = d.findChild<QLineEdit*>(QLatin1String(jmeno));
    ASSERT_NE(e, nullptr) << jmeno;
    // Focus moves, and edits are left, only in the active window.
    if (!d.isActiveWindow()) {
        // The wait below fails after its timeout if the dialog never becomes active, and no text
        // is typed then.
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    // A mouse focus reason behaves like clicking into the edit, so the edit loses focus, and its
    // leaving rules run, once focus moves on.
    e->setFocus(Qt::MouseFocusReason);
    // Selecting everything and sending one Backspace replaces the old text instead of appending to
    // it.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    // Each character arrives as its own key event, as from a keyboard.
    QTest::keyClicks(e, text);
}

// Clicks a named button of the dialog. A check box is toggled by this, not set.
void klikniV(QDialog& d, const char* jmeno)
{
    auto* b = d.findChild<QAbstractButton*>(QLatin1String(jmeno));
    ASSERT_NE(b, nullptr) << jmeno;
    b->click();
}

// The next dialog gets these edits typed and is confirmed.
void potvrd(std::vector<std::pair<const char*, QString>> edity = {}, const char* predOK = nullptr)
{
    // The script runs later, when the next dialog opens, so the edits are moved into the lambda to
    // outlive this call. It always types first, then presses the optional extra button, and clicks
    // OK last.
    kdyzSeOtevre([edity = std::move(edity), predOK](QDialog& d) {
        for (const auto& [jmeno, text] : edity)
            napis(d, jmeno, text);
        if (predOK)
            klikniV(d, predOK);
        // With no edits and no extra button, the dialog is confirmed with its own defaults, as the
        // single threshold at 127 in the colour test relies on.
        klikniV(d, "ButtonOK");
    });
}

// Compares each page button with a direct engine call on a second document built from the same
// bitmap.
class PagesTest : public MainWindowTest {
protected:
    // Opens the picture in the window and as a twin that the engine works on directly.
    void otevriOba(const Bitmap& bmp = vzor())
    {
        // Calling otevriOba again gives both the window and the twin a fresh start from the same
        // pixels.
        otevri(QStringLiteral("a.png"), bmp);
        // The twin shares the fixture's ui, the same object whose zpravy() the tests check for
        // messages.
        dvojce = std::make_unique<TFravoImage>(ui, bmp, QString());
    }

    // Switches the operation tab control to the page widget with this object name.
    void strankou(const char* jmeno)
    {
        auto* stranky = najdi<QTabWidget>("PageControlMenuOperace");
        stranky->setCurrentWidget(najdi<QWidget>(jmeno));
    }

    // Sets the text directly, without focus or key events, so no leaving rules run. The page reads
    // the value when its button is pressed.
    void napisDo(const char* edit, const QString& text) { najdi<QLineEdit>(edit)->setText(text); }
    // A click toggles, so calling this twice on a check box unchecks it again, as the geometry
    // test does with the keep-ratio box.
    void zaskrtni(const char* jmeno) { najdi<QAbstractButton>(jmeno)->click(); }

    // An opened document's log already holds one entry (the refusal test expects a size of 1 after
    // opening), so there is always a last operation to read.
    TTypOperace posledni() const { return okno->aktivImage()->log().getPosledniOperace()->typOperace; }

    // The window recorded typ and shows the twin's picture after prace.
    void ocekavej(TTypOperace typ, const std::function<void(TFravoImage&)>& prace, const char* co)
    {
        // The twin runs its operation only now, after the window's button. The three checks cover
        // the recorded type, the pixels, and that the window added exactly as many log entries as
        // the engine call.
        prace(*dvojce);
        EXPECT_EQ(posledni(), typ) << co;
        EXPECT_TRUE(stav() == dvojce->aktivBitmap().bmp) << co;
        EXPECT_EQ(okno->aktivImage()->log().size(), dvojce->log().size()) << co;
    }

    std::unique_ptr<TFravoImage> dvojce;
};

// ---- "Úpravy geometrie"

TEST_F(PagesTest, GeometryPageResizesRotatesFlipsAndShiftsLikeTheEngine)
{
    otevriOba();

    // With the keep-ratio box checked only the width edit counts, so the height edit's content
    // does not matter.
    napisDo("EditRoztahnoutVodorovne", QStringLiteral("200"));
    klikni("BitBtnZmenitVelikost"); // the width leads: 200 % both ways
    ocekavej(iRoztahnout, [](TFravoImage& d) { roztahnoutUV(d, 2, 2, false); }, "sharp");
    EXPECT_EQ(najdi<QLineEdit>("EditRoztahnoutSvisle")->text(), QStringLiteral("100")) << "refreshed";

    // Chooses smoothed resizing, which becomes the final true passed to roztahnoutUV.
    zaskrtni("RadioButtonVyhlazene");
    zaskrtni("CheckBoxZachovatPomerStran"); // unchecked: each edit its own
    napisDo("EditRoztahnoutVodorovne", QStringLiteral("50"));
    napisDo("EditRoztahnoutSvisle", QStringLiteral("75"));
    klikni("BitBtnZmenitVelikost");
    ocekavej(iRoztahnout, [](TFravoImage& d) { roztahnoutUV(d, 0.5, 0.75, true); }, "smoothed");

    // Dimensions: the size edits show the active region's, the whole picture's.
    zaskrtni("CheckBoxZachovatPomerStran");
    zaskrtni("RadioButtonRozmery");
    // The twin's region stands for the window's, because both have gone through the same two
    // resizes.
    const int sirka = dvojce->getAktivniOblast()->sirka();
    const int vyska = dvojce->getAktivniOblast()->vyska();
    EXPECT_EQ(najdi<QLineEdit>("EditRoztahnoutVodorovne")->text(), QString::number(sirka));
    EXPECT_EQ(najdi<QLineEdit>("EditRoztahnoutSvisle")->text(), QString::number(vyska));
    napisDo("EditRoztahnoutVodorovne", QString::number(sirka + 6));
    zaskrtni("RadioButtonHranovouDetekci");
    napisDo("EditKoefZvyHranNHF", QStringLiteral("1.5"));
    klikni("BitBtnZmenitVelikost"); // the height follows the width
    // The window keeps the ratio and rounds half up. A 12 × 15 region widened to 18 gets 18 · 15 /
    // 12 = 22.5, which rounds to 23.
    const int novaVyska = int(std::floor((sirka + 6) * double(vyska) / sirka + 0.5));
    ocekavej(iRoztahnoutNelinDetek, [&](TFravoImage& d) {
        // The engine takes scale ratios, new size over old, not pixel sizes or percents.
        roztahnoutNelinDetekUV(d, double(sirka + 6) / sirka, double(novaVyska) / vyska, 1.5);
    }, "edges");
    // The refresh shows the new size.
    EXPECT_EQ(najdi<QLineEdit>("EditRoztahnoutVodorovne")->text(),
              QString::number(dvojce->getAktivniOblast()->sirka()));

    zaskrtni("RadioButtonProcenta");
    zaskrtni("RadioButtonCanny");
    napisDo("EditRoztahnoutVodorovne", QStringLiteral("80"));
    // The script is registered before the click, because the dialog opens during the click.
    potvrd({{"EditSigma", QStringLiteral("1.3")}, {"EditDolniIntenzita", QStringLiteral("10")}});
    klikni("BitBtnZmenitVelikost");
    // 80 % applies both ways with the ratio kept. The 50 is the dialog's upper value, left
    // untouched.
    ocekavej(iRoztahnoutCanny, [](TFravoImage& d) { roztahnoutCannyUV(d, 0.8, 0.8, 10, 50, 1.3); }, "Canny");

    napisDo("EditUhel", QStringLiteral("0.5"));
    klikni("ButtonOtocitLib"); // a quarter turn counter-clockwise
    // The default unit multiplies by π. A counter-clockwise 0.5π reaches the engine measured the
    // other way, as 2π − 0.5π = 1.5π.
    ocekavej(iOtocitLib, [](TFravoImage& d) { otocitLibUV(d, 1.5 * std::numbers::pi, false); }, "PI Rad");
    zaskrtni("RadioButtonStupne");
    zaskrtni("CheckBoxZahladitOtoc");
    napisDo("EditUhel", QStringLiteral("-750")); // two turns and 30 degrees clockwise
    klikni("ButtonOtocitLib");
    // Whole turns are dropped and the direction flipped as in radians: −750° becomes −30°, then
    // 30°, passed in radians with smoothing on.
    ocekavej(iOtocitLib, [](TFravoImage& d) { otocitLibUV(d, 30 * std::numbers::pi / 180, true); }, "degrees");

    klikni("BitBtnPreklopit");
    // The default axis gives preklopitUV true. The radio below switches it to false.
    ocekavej(iPreklopit, [](TFravoImage& d) { preklopitUV(d, true); }, "horizontal axis");
    zaskrtni("RadioButtonSO");
    klikni("BitBtnPreklopit");
    ocekavej(iPreklopit, [](TFravoImage& d) { preklopitUV(d, false); }, "vertical axis");

    napisDo("EditPosunoutVodorovne", QStringLiteral("3"));
    napisDo("EditPosunoutSvisle", QStringLiteral("-2"));
    klikni("ButtonPosunout");
    // Both offsets pass through as integers, and the negative one is kept.
    ocekavej(iPosunout, [](TFravoImage& d) { PosunoutUV(d, 3, -2); }, "shift");
    // Joining the messages prints everything collected if the check fails.
    EXPECT_TRUE(ui.zpravy().isEmpty()) << ui.zpravy().join(QLatin1Char('|')).toStdString();
}

TEST_F(PagesTest, EnterInAGeometryEditStartsItsGroupsOperation)
{
    otevriOba();
    auto* uhel = najdi<QLineEdit>("EditUhel");
    uhel->setFocus();
    uhel->setText(QStringLiteral("1"));
    // Return in an edit runs its group's button. In the π unit, 1 turned the other way is still π.
    QTest::keyClick(uhel, Qt::Key_Return);
    ocekavej(iOtocitLib, [](TFravoImage& d) { otocitLibUV(d, std::numbers::pi, false); }, "rotate");

    auto* svisle = najdi<QLineEdit>("EditPosunoutSvisle");
    svisle->setFocus();
    svisle->setText(QStringLiteral("4"));
    QTest::keyClick(svisle, Qt::Key_Return);
    // Only the vertical edit was changed, so the horizontal offset stays at its default of 0.
    ocekavej(iPosunout, [](TFravoImage& d) { PosunoutUV(d, 0, 4); }, "shift");

    auto* vyska = najdi<QLineEdit>("EditRoztahnoutSvisle");
    vyska->setFocus();
    vyska->setText(QStringLiteral("150")); // the edit left leads: 150 % both ways
    QTest::keyClick(vyska, Qt::Key_Return);
    ocekavej(iRoztahnout, [](TFravoImage& d) { roztahnoutUV(d, 1.5, 1.5, false); }, "resize");
}

// ---- "Úpravy barev"

TEST_F(PagesTest, ColourPageRunsEveryOperationWithItsDialogsValues)
{
    otevriOba();
    strankou("TabSheetBarvy");

    klikni("BitBtnInvertujBarvy");
    // Operations without parameters are handed over as plain functions taking the document.
    ocekavej(iInvertujBarvy, InvertujBarvyUV, "Negativ");
    klikni("BitBtnCernobile");
    ocekavej(iCernobile, CernobileUV, "Černobíle");
    klikni("BitBtnStaraFotka");
    ocekavej(iStaraFotka, StaraFotkaUV, "Stará fotka");
    klikni("BitBtnEkvalizace");
    ocekavej(iEkvalizace, EkvalizaceUV, "Ekvalizace");

    potvrd(); // one threshold at 127
    klikni("BitBtnPrahovat");
    // The thresholds are read back from the recorded parameter text, so the test compares pixels
    // and needs no knowledge of that text's format.
    const QString prahy = okno->aktivImage()->log().getPosledniOperace()->par[0].naText();
    ocekavej(iPrahovat, [&](TFravoImage& d) { PrahovatUV(d, prahy); }, "Prahovat");

    otevriOba(); // thresholds leave little to work on: a fresh picture
    strankou("TabSheetBarvy");
    potvrd({{"EditP1", QStringLiteral("60")}, {"EditP2", QStringLiteral("180")}, {"EditH1", QStringLiteral("10")},
            {"EditH2", QStringLiteral("240")}});
    klikni("BitBtnPodmPrah");
    // The four typed limits reach the engine in the order the edits were filled.
    ocekavej(iPodmPrah, [](TFravoImage& d) { PodmPrahUV(d, 60, 180, 10, 240, true); }, "Podm. prah.");

    otevriOba();
    strankou("TabSheetBarvy");
    potvrd({}, "ButtonPredvolba1");
    klikni("BitBtnLinearniFiltr");
    // The test expects the dialog's preset button 1 to give entry 1 of predvolbyFiltru.
    const TMatice matice = predvolbyFiltru()[1].matice();
    ocekavej(iLinearniFiltr, [&](TFravoImage& d) { LinearniFiltrUV(d, matice); }, "Lineární filtr");

    potvrd({{"EditPolomerOkoli", QStringLiteral("1")}}, "RadioButtonMaximum");
    klikni("BitBtnNelinearniFiltr");
    // The typed radius 1 and the Maximum choice become the engine's two arguments.
    ocekavej(iNelinearniFiltr, [](TFravoImage& d) { NelinearniFiltrUV(d, 1, 1); }, "Nelineární filtr");

    // Each channel its own count: "Vyrovnat" off.
    kdyzSeOtevre([](QDialog& d) {
        klikniV(d, "CheckBoxVyrovnat");
        napis(d, "EditR", QStringLiteral("4"));
        napis(d, "EditG", QStringLiteral("3"));
        napis(d, "EditB", QStringLiteral("2"));
        klikniV(d, "ButtonOK");
    });
    klikni("BitBtnRedukceBarev");
    // Each channel keeps its own typed count: 4, 3 and 2.
    ocekavej(iRedukceBarev, [](TFravoImage& d) { redukceBarevUV(d, 4, 3, 2); }, "Redukce barev");

    otevriOba();
    strankou("TabSheetBarvy");
    kdyzSeOtevre([](QDialog& d) {
        klikniV(d, "CheckBoxR");
        napis(d, "EditkR", QStringLiteral("150"));
        klikniV(d, "ButtonOK");
    });
    klikni("ButtonZmenaRGB");
    const TParametry rgb = okno->aktivImage()->log().getPosledniOperace()->par;
    // Only R is checked, so its 150 becomes a factor of 1.5, and the other two stay at 1.
    EXPECT_DOUBLE_EQ(rgb[0].naRealne(), 1.5);
    ocekavej(iZmenaRGBIntenzit, [&](TFravoImage& d) {
        // The flags in slots 4 to 7 are taken from the record itself, so the test does not depend
        // on the dialog's defaults for them.
        zmenaRGBIntenzitUV(d, 1.5, 1, 1, true, rgb[4].naBool(), rgb[5].naBool(), rgb[6].naBool(), rgb[7].naBool());
    }, "Změna RGB");

    napisDo("EditJas", QStringLiteral("-20"));
    napisDo("EditKontrast", QStringLiteral("150"));
    klikni("BitBtnUpravJasKontrast");
    // A contrast of 150 reaches the engine as 1.5.
    ocekavej(iUpravJasKontrast, [](TFravoImage& d) { UpravJasKontrastUV(d, -20, 1.5); }, "Uprav");
    // After a run, both edits return to their neutral values.
    EXPECT_EQ(najdi<QLineEdit>("EditJas")->text(), QStringLiteral("0"));
    EXPECT_EQ(najdi<QLineEdit>("EditKontrast")->text(), QStringLiteral("100"));

    // Undo and redo work on what the page did.
    spust("Zpet");
    // The twin is not undone. Its stored state at pocetBMPprev() − 1 is the expected picture.
    EXPECT_TRUE(stav() == dvojce->stav(dvojce->pocetBMPprev() - 1).bmp);
    spust("Vpred");
    EXPECT_TRUE(stav() == dvojce->aktivBitmap().bmp);
    EXPECT_TRUE(ui.zpravy().isEmpty()) << ui.zpravy().join(QLatin1Char('|')).toStdString();
}

TEST_F(PagesTest, ACancelledDialogRunsNothing)
{
    otevriOba();
    const size_t zaznamu = okno->aktivImage()->log().size();
    // Buttons from both the colour and the evaluation page are pressed without switching pages.
    for (const char* tlacitko : {"BitBtnPrahovat", "BitBtnPodmPrah", "BitBtnLinearniFiltr", "BitBtnNelinearniFiltr",
                                 "BitBtnRedukceBarev", "ButtonZmenaRGB", "BitBtnCanny", "ButtondetekceBublinky"}) {
        kdyzSeOtevre([](QDialog& d) { klikniV(d, "ButtonStorno"); });
        klikni(tlacitko);
        // A cancel must leave the log at the size it had after opening.
        EXPECT_EQ(okno->aktivImage()->log().size(), zaznamu) << tlacitko;
    }
    EXPECT_TRUE(stav() == dvojce->aktivBitmap().bmp);
}

// ---- "Vyhodnocení"

TEST_F(PagesTest, EvaluationPageRunsTheDetectorsAndShowsTheHistogram)
{
    otevriOba();
    strankou("TabSheetVyhodnoceni");

    klikni("BitBtnKonvoluce");
    ocekavej(iKonvoluce, konvoluceUV, "Konvoluce");

    potvrd({{"EditSigma", QStringLiteral("1")}});
    klikni("BitBtnCanny");
    // Only sigma was typed, so 20 and 50 are the dialog's untouched thresholds.
    ocekavej(iCanny, [](TFravoImage& d) { CannyUV(d, 20, 50, 1); }, "Canny");

    otevriOba();
    strankou("TabSheetVyhodnoceni");
    zaskrtni("RadioButtonNHDCom");
    napisDo("EditKoefZvyHranNHF", QStringLiteral("2"));
    klikni("BitBtnNelinearniHranovyDetektor");
    ocekavej(iNelinHranDet, [](TFravoImage& d) { NelinearniHranovyDetektorUV(d, 2, tnldCombined); }, "Spusť");
    // The factor 2 stays in the edit, so only the variant changes between the two runs.
    zaskrtni("RadioButtonNHDMin");
    klikni("BitBtnNelinearniHranovyDetektor");
    ocekavej(iNelinHranDet, [](TFravoImage& d) { NelinearniHranovyDetektorUV(d, 2, tnldMinimum); }, "Minimum");

    QString titulek;
    // The script records the histogram dialog's title and closes it.
    kdyzSeOtevre([&](QDialog& d) {
        titulek = d.windowTitle();
        d.accept();
    });
    zaskrtni("RadioButtonTriSlozky");
    klikni("BitBtnHistogramCernobily");
    EXPECT_EQ(titulek, QStringLiteral("Histogram"));
    EXPECT_EQ(posledni(), iNelinHranDet) << "the histogram records nothing";
}

TEST_F(PagesTest, BubbleDetectionMakesARegionAndShowsTheRegionPage)
{
    // Three dark blobs on white.
    Bitmap bmp(40, 20, 0xFFFFFF);
    // Three 5 × 5 blobs over rows 8 to 12, at columns 5–9, 17–21 and 29–33.
    for (int b = 0; b < 3; ++b)
        for (int y = 8; y < 13; ++y)
            for (int x = 5 + b * 12; x < 10 + b * 12; ++x)
                bmp.nastavPixel(x, y, 0x101010);
    otevriOba(bmp);
    strankou("TabSheetVyhodnoceni");

    potvrd({}, "RadioButtonReprezentanti");
    klikni("ButtondetekceBublinky");
    // These are the dialog's values with only the representatives choice changed, so the twin runs
    // the same detection.
    detekceHEBublinUV(*dvojce, 127, tboReprezentanti, 12, 200, 30, tvRuletovy, tkDiskretni, {0.8, 0.15, 0.05},
                      tzNejhorsi, 100);
    EXPECT_EQ(posledni(), iDetekceHEBublin);
    // Slot 0 is the family's random identity; the rest are the settings.
    const TParametry& par = okno->aktivImage()->log().getPosledniOperace()->par;
    const TParametry& ocekavane = dvojce->log().getPosledniOperace()->par;
    for (size_t i = 1; i < par.size(); ++i)
        EXPECT_EQ(par[i], ocekavane[i]) << "slot " << i;
    // Families and regions are compared by count, name and number of points, not by pixels.
    ASSERT_EQ(okno->aktivImage()->listRodin().size(), dvojce->listRodin().size());
    EXPECT_EQ(okno->aktivImage()->aktivRodina()->GetNazev(), dvojce->aktivRodina()->GetNazev());
    EXPECT_EQ(okno->aktivImage()->getAktivniOblast()->pocetBodu(), dvojce->getAktivniOblast()->pocetBodu());
    EXPECT_EQ(najdi<QTabWidget>("PageControlMenuOperace")->currentWidget(), najdi<QWidget>("TabSheetOblasti"));

    // A detection that finds nothing leaves the page alone.
    otevriOba(Bitmap(20, 20, 0xFFFFFF));
    strankou("TabSheetVyhodnoceni");
    potvrd();
    klikni("ButtondetekceBublinky");
    // With nothing found, the tab stays on the evaluation page.
    EXPECT_EQ(najdi<QTabWidget>("PageControlMenuOperace")->currentWidget(), najdi<QWidget>("TabSheetVyhodnoceni"));
}

// ---- messages and refusals

TEST_F(PagesTest, BadInputGivesTheMessageAndChangesNothing)
{
    struct Pripad {
        const char* nazev;
        std::vector<std::pair<const char*, const char*>> edity;
        std::vector<const char*> zaskrtnout;
        const char* tlacitko;
        // For a refused case this is the one new message expected. Without a message, nothing must
        // change and nothing is recorded, as with 100 % both ways or a 720° turn.
        const char* zprava; // nullptr: none
        // For example, a bad brightness resets only that edit to 0 and keeps the typed contrast.
        std::vector<std::pair<const char*, const char*>> potom; // the edits afterwards
    };
    const std::vector<Pripad> pripady{
        {"bad brightness", {{"EditJas", "x"}, {"EditKontrast", "150"}}, {}, "BitBtnUpravJasKontrast",
         "\"x\" není celé číslo.", {{"EditJas", "0"}, {"EditKontrast", "150"}}},
        {"bad contrast", {{"EditJas", "5"}, {"EditKontrast", "1,2,3"}}, {}, "BitBtnUpravJasKontrast",
         "\"1,2,3\" není reálné číslo.", {{"EditJas", "5"}, {"EditKontrast", "100"}}},
        {"100 % both ways", {{"EditRoztahnoutVodorovne", "100"}, {"EditRoztahnoutSvisle", "100"}}, {},
         "BitBtnZmenitVelikost", nullptr, {}},
        {"size of zero", {{"EditRoztahnoutVodorovne", "0"}}, {}, "BitBtnZmenitVelikost",
         "Nová velikost musí být kladné číslo.", {}},
        {"negative size", {{"EditRoztahnoutSvisle", "-50"}}, {"CheckBoxZachovatPomerStran"}, "BitBtnZmenitVelikost",
         "Nová velikost musí být kladné číslo.", {}},
        {"bad edge factor", {{"EditKoefZvyHranNHF", "abc"}, {"EditRoztahnoutVodorovne", "200"}},
         {"RadioButtonHranovouDetekci"}, "BitBtnZmenitVelikost",
         "Nesprávná hodnota koeficientu zvýraznění hran (nelineární hranový detektor)", {}},
        {"bad detector factor", {{"EditKoefZvyHranNHF", "1e999"}}, {}, "BitBtnNelinearniHranovyDetektor",
         "\"1e999\" není reálné číslo.", {{"EditKoefZvyHranNHF", "1"}}},
        {"infinite angle", {{"EditUhel", "1e999"}}, {}, "ButtonOtocitLib", "\"1e999\" není reálné číslo.", {}},
        {"angle of whole turns", {{"EditUhel", "720"}}, {"RadioButtonStupne"}, "ButtonOtocitLib", nullptr, {}},
        {"shift beyond coordinates", {{"EditPosunoutVodorovne", "2000000000"}}, {}, "ButtonPosunout",
         "Posun je mimo rozsah souřadnic obrázku.", {{"EditPosunoutVodorovne", "0"}}},
    };
    for (const Pripad& p : pripady) {
        // Each case starts on a fresh pair of documents, so the log size of 1 and the unchanged
        // pixels hold per case.
        otevriOba();
        // The page's defaults, then the case's choices.
        zaskrtni("RadioButtonProcenta");
        // setChecked sets the page's defaults without toggling. A case's own click then unchecks
        // the keep-ratio box, as "negative size" needs so that the height edit is read alone.
        for (const char* jmeno : {"RadioButtonOstre", "RadioButtonPiRad", "CheckBoxZachovatPomerStran"})
            najdi<QAbstractButton>(jmeno)->setChecked(true);
        napisDo("EditKoefZvyHranNHF", QStringLiteral("1"));
        for (const char* z : p.zaskrtnout)
            zaskrtni(z);
        for (const auto& [edit, text] : p.edity)
            napisDo(edit, QString::fromUtf8(text));
        // Only messages added after this count are compared.
        const qsizetype zprav = ui.zpravy().size();
        klikni(p.tlacitko);
        if (p.zprava)
            EXPECT_EQ(ui.zpravy().mid(zprav), QStringList{QString::fromUtf8(p.zprava)}) << p.nazev;
        else
            EXPECT_EQ(ui.zpravy().size(), zprav) << p.nazev;
        EXPECT_EQ(okno->aktivImage()->log().size(), 1u) << p.nazev;
        EXPECT_TRUE(stav() == dvojce->aktivBitmap().bmp) << p.nazev;
        for (const auto& [edit, text] : p.potom)
            EXPECT_EQ(najdi<QLineEdit>(edit)->text(), QString::fromUtf8(text)) << p.nazev;
    }
}

// Unlike the other edits, a wrong shift value is taken as 0 without a message, and after the shift
// both edits show 0.
TEST_F(PagesTest, AShiftReadsAWrongNumberAsZeroAndResetsBothEdits)
{
    otevriOba();
    napisDo("EditPosunoutVodorovne", QStringLiteral("abc"));
    napisDo("EditPosunoutSvisle", QStringLiteral("5"));
    klikni("ButtonPosunout");
    ocekavej(iPosunout, [](TFravoImage& d) { PosunoutUV(d, 0, 5); }, "abc, 5");
    EXPECT_EQ(najdi<QLineEdit>("EditPosunoutVodorovne")->text(), QStringLiteral("0"));
    EXPECT_EQ(najdi<QLineEdit>("EditPosunoutSvisle")->text(), QStringLiteral("0"));
}

TEST_F(PagesTest, WithoutADocumentTheButtonsDoNothingAndOpenNoDialog)
{
    // A dialog opened here would stay open and fail the test through the script.
    for (const char* tlacitko :
         {"BitBtnZmenitVelikost", "ButtonOtocitLib", "BitBtnPreklopit", "ButtonPosunout", "BitBtnInvertujBarvy",
          "BitBtnCernobile", "BitBtnStaraFotka", "BitBtnEkvalizace", "BitBtnPrahovat", "BitBtnPodmPrah",
          "BitBtnLinearniFiltr", "BitBtnNelinearniFiltr", "BitBtnRedukceBarev", "ButtonZmenaRGB",
          "BitBtnUpravJasKontrast", "BitBtnHistogramCernobily", "BitBtnKonvoluce", "ButtondetekceBublinky",
          "BitBtnCanny", "BitBtnNelinearniHranovyDetektor"}) {
        klikni(tlacitko);
        // A modal dialog still open here would mean the button opened one without a document.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << tlacitko;
    }
    EXPECT_TRUE(ui.zpravy().isEmpty());
    // The size edits need no document in percent, and show 0 × 0 as dimensions.
    zaskrtni("RadioButtonRozmery");
    // In dimension mode, with no document, both edits show 0.
    EXPECT_EQ(najdi<QLineEdit>("EditRoztahnoutVodorovne")->text(), QStringLiteral("0"));
    EXPECT_EQ(najdi<QLineEdit>("EditRoztahnoutSvisle")->text(), QStringLiteral("0"));
    zaskrtni("RadioButtonProcenta");
    // Switching back to percent shows 100, which needs no document.
    EXPECT_EQ(najdi<QLineEdit>("EditRoztahnoutVodorovne")->text(), QStringLiteral("100"));
}

} // namespace
} // namespace fravo::test
