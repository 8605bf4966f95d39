// The active tool at work from the window: the three buttons of "Nástroje" and the
// "Nástrojově" choice of "Změnit velikost", with and without a tool.
#include "main_window_fixture.h"
#include "operations/tool_fixture.h"

#include "core/text_file.h"
#include "document/operation.h"
#include "neural/tool_list.h"
#include "operations/tool/tool_ops.h"
#include "regions/family.h"
#include "regions/region.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace fravo::test {
namespace {

// Pure white as a TColor without an alpha byte, compared against pixels such as stav().pixel(5,
// 4).
constexpr TColor Bila = 0xFFFFFF;

// A dark picture with a white square of 3 × 3 at (4, 3) and one white pixel at (1, 1).
Bitmap obrazekSeCtvercem()
{
    // 10 × 8 in 0x202020, with the square filling x 4–6 and y 3–5, which is 9 pixels.
    Bitmap b(10, 8, 0x202020);
    for (int y = 3; y < 6; ++y)
        for (int x = 4; x < 7; ++x)
            b.nastavPixel(x, y, Bila);
    // A lone white pixel apart from the square. The detection test expects a region of only the
    // square's 9 points.
    b.nastavPixel(1, 1, Bila);
    return b;
}

class ToolOpsTest : public MainWindowTest {
protected:
    // Imports the tool true where the centre pixel is bright.
    void nactiNastroj()
    {
        // Writes a one-line tool file holding the centre tool named Jas, answers the open prompt
        // with that file and imports it.
        const QString soubor = data.filePath(QStringLiteral("nastroje.txt"));
        zapisTextovySoubor(soubor, {nastroje::stredovyNastroj(QStringLiteral("Jas"))->toStr()});
        ui.odpovedOtevreni(soubor);
        klikni("ButtonImportNastroju");
        ASSERT_NE(okno->nastroje().aktivNastroj(), nullptr);
    }
    // The page currently shown in the operations tab, used to check whether a detection switches
    // pages.
    QWidget* stranka() const { return najdi<QTabWidget>("PageControlMenuOperace")->currentWidget(); }
    // Sets the same percentage both ways, chooses the tool mode and runs the resize.
    void zmenitVelikostNastrojove(const char* procent)
    {
        najdi<QLineEdit>("EditRoztahnoutVodorovne")->setText(QString::fromLatin1(procent));
        najdi<QLineEdit>("EditRoztahnoutSvisle")->setText(QString::fromLatin1(procent));
        najdi<QRadioButton>("RadioButtonNastrojove")->click();
        klikni("BitBtnZmenitVelikost");
    }
};

TEST_F(ToolOpsTest, WithoutAToolTheButtonsDoNothingAndTheResizeSaysSo)
{
    const Bitmap puvodni = obrazekSeCtvercem();
    TFravoImage& doc = otevri(QStringLiteral("a.png"), puvodni);
    for (const char* tlacitko : {"BitBtnAplikovatNastroj", "BitBtnNastrojovaDetekce", "ButtonSpojitaDetekce"}) {
        SCOPED_TRACE(tlacitko);
        EXPECT_TRUE(najdi<QPushButton>(tlacitko)->isEnabled());
        klikni(tlacitko);
    }
    EXPECT_TRUE(najdi<QRadioButton>("RadioButtonNastrojove")->isEnabled());
    zmenitVelikostNastrojove("200");
    EXPECT_EQ(ui.zpravy(), QStringList{QStringLiteral("Není vybraný žádný nástroj")});
    // The log still holds one entry, so none of the three buttons changed the picture.
    EXPECT_EQ(doc.log().size(), 1u);
    EXPECT_TRUE(stav() == puvodni);
}

TEST_F(ToolOpsTest, TheButtonsRunTheOperationsWithTheActiveToolAndThePenColours)
{
    nactiNastroj();
    const Bitmap puvodni = obrazekSeCtvercem();
    TFravoImage& doc = otevri(QStringLiteral("a.png"), puvodni);

    // The left pen colour (black) for true, the right one (white) for false.
    klikni("BitBtnAplikovatNastroj");
    // White (the right pen) where the tool is false, and black, 0, on the square and on the lone
    // pixel.
    Bitmap ocekavany(10, 8, Bila);
    for (int y = 3; y < 6; ++y)
        for (int x = 4; x < 7; ++x)
            ocekavany.nastavPixel(x, y, 0);
    ocekavany.nastavPixel(1, 1, 0);
    EXPECT_TRUE(stav() == ocekavany);
    EXPECT_EQ(doc.log().getPosledniOperace()->typOperace, iAplikovatNastroj);
    EXPECT_EQ(doc.log().getPosledniOperace()->nastroj.get(), okno->nastroje().aktivNastroj());

    // Undoing first makes the continuous detection run on the original picture, not on the
    // black-and-white result.
    spust("Zpet");
    klikni("ButtonSpojitaDetekce");
    EXPECT_EQ(doc.log().getPosledniOperace()->typOperace, iSpojitaDetekce);
    // (5, 4) lies inside the square and (0, 0) in the dark background.
    EXPECT_EQ(stav().pixel(5, 4), Bila);
    EXPECT_EQ(stav().pixel(0, 0), 0u);

    // The detection outlines the square and shows the page of regions.
    QWidget* pred = stranka();
    klikni("BitBtnNastrojovaDetekce");
    EXPECT_EQ(doc.aktivRodina()->GetNazev(), QStringLiteral("Nastroj Jas"));
    EXPECT_EQ(doc.getAktivniOblast()->pocetBodu(), 9);
    // Checks that the regions page was not already showing before the detection.
    EXPECT_NE(pred, najdi<QWidget>("TabSheetOblasti"));
    EXPECT_EQ(stranka(), najdi<QWidget>("TabSheetOblasti"));
    EXPECT_TRUE(ui.zpravy().isEmpty()) << ui.zpravy().join(QLatin1Char('|')).toStdString();
}

TEST_F(ToolOpsTest, ADetectionThatFindsNothingStaysOnItsPage)
{
    nactiNastroj();
    TFravoImage& doc = otevri(QStringLiteral("a.png"), Bitmap(6, 5, 0x101010));
    QWidget* pred = stranka();
    klikni("BitBtnNastrojovaDetekce");
    // The detection is logged as a second entry, but on a picture with no bright pixel the list of
    // families still holds one entry.
    EXPECT_EQ(doc.log().size(), 2u);
    EXPECT_EQ(doc.listRodin().size(), 1u);
    EXPECT_EQ(stranka(), pred);
}

TEST_F(ToolOpsTest, TheToolResizeGivesWhatTheOperationGives)
{
    nactiNastroj();
    const Bitmap puvodni = obrazekSeCtvercem();
    TFravoImage& doc = otevri(QStringLiteral("a.png"), puvodni);
    zmenitVelikostNastrojove("150");

    // A separate document, built directly from the same picture, gets the same 1.5 scale through
    // the operation with the shared active tool. The window's result must match it pixel for
    // pixel.
    TFravoImage primo(ui, puvodni, QStringLiteral("b.png"));
    roztahnoutNastrojoveUV(primo, 1.5, 1.5, okno->nastroje().sdileny(okno->nastroje().aktivNastroj()));
    EXPECT_EQ(doc.log().getPosledniOperace()->typOperace, iRoztahnoutNastrojove);
    EXPECT_TRUE(stav() == primo.aktivBitmap().bmp);
    EXPECT_TRUE(ui.zpravy().isEmpty()) << ui.zpravy().join(QLatin1Char('|')).toStdString();
}

} // namespace
} // namespace fravo::test
