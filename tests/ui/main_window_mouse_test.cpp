// Gestures of the mouse modes on a document, driven with real mouse events on the
// document's view at more than one zoom.
#include "main_window_fixture.h"

#include "core/colour.h"
#include "regions/ellipse.h"
#include "regions/family.h"
#include "regions/region.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace fravo::test {
namespace {

constexpr TColor seda = 0x808080;
constexpr TColor cervena = 0x0000FF;

struct Zoom {
    const char* popis;
    int pozice; // of the zoom track bar: 100 %, 200 % and 50 %
};

void PrintTo(const Zoom& z, std::ostream* os)
{
    *os << z.popis;
}

class MouseModes : public MainWindowTest, public ::testing::WithParamInterface<Zoom> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        otevri(QStringLiteral("seda.png"), Bitmap(100, 80, seda));
        najdi<QSlider>("TrackBarZobrazeni")->setValue(GetParam().pozice);
    }

    void navrhni(const char* typ, const QString& nazev = QStringLiteral("Pole"))
    {
        najdi<QRadioButton>(typ)->click();
        najdi<QLineEdit>("EditNazevOblasti")->setText(nazev);
        klikni("BitBtnNavrhnoutOblast");
        ASSERT_NE(okno->coSeMaMalovat(), mNic);
    }

    std::shared_ptr<TOblast> aktivni() const { return okno->aktivImage()->getAktivniOblast(); }
};

// Coordinates are even so that every zoom maps them back exactly.
TEST_P(MouseModes, ARectangleRegionFollowsTheDragAndTheReleaseAndComesWithItsOutline)
{
    navrhni("RadioButtonObdelnikova");
    stisk({40, 30});
    tah({20, 50});
    tah({10, 60});
    EXPECT_TRUE(okno->malujeSe());
    pust({12, 62});

    const auto r = aktivni();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getNazev(), QStringLiteral("Pole"));
    EXPECT_LT(r->getObtainedIndex(), 0);
    EXPECT_EQ((std::array{r->PocX(), r->PocY(), r->KoncX(), r->KoncY()}), (std::array{12, 30, 40, 62}));
    EXPECT_EQ(okno->coSeMaMalovat(), mNic);
    EXPECT_FALSE(okno->malujeSe());
    // The rubber band is gone; the new region's outline is shown instead.
    const Bitmap& obraz = okno->aktivImage()->zobrazenyObraz();
    EXPECT_EQ(obraz.pixel(12, 30), inverzniBarva(seda));
    EXPECT_EQ(obraz.pixel(10, 60), seda);
    EXPECT_EQ(obraz.pixel(20, 40), seda);
}

TEST_P(MouseModes, ACircleRegionIsCentredOnThePressAndKeptInsideThePicture)
{
    navrhni("RadioButtonKruhova");
    gesto({{40, 30}, {46, 38}});
    auto kruh = std::dynamic_pointer_cast<TElypticka>(aktivni());
    ASSERT_TRUE(kruh);
    EXPECT_EQ(std::pair(kruh->sX(), kruh->sY()), std::pair(40.0, 30.0));
    EXPECT_DOUBLE_EQ(kruh->getA(), 10.0);

    // Centred 6 pixels from the left edge of the 100 × 80 picture: a circle that
    // reaches over it shrinks to touch it, unless a later rule (top, bottom) applies.
    struct Pripad {
        QPoint ukazatel;
        double polomer;
    };
    for (const auto& [ukazatel, polomer] : {Pripad{{36, 40}, 6.0}, Pripad{{66, 40}, 39.0}}) {
        navrhni("RadioButtonKruhova");
        gesto({{6, 40}, ukazatel});
        kruh = std::dynamic_pointer_cast<TElypticka>(aktivni());
        ASSERT_TRUE(kruh);
        EXPECT_DOUBLE_EQ(kruh->getA(), polomer) << ukazatel.x();
    }
    EXPECT_EQ(okno->aktivImage()->listRodin().size(), 4u);
}

TEST_P(MouseModes, AFreeFormRegionClosesOnReleaseOrAtOnceWhereItMeetsItself)
{
    navrhni("RadioButtonVolna");
    gesto({{10, 10}, {40, 10}, {40, 40}, {10, 40}});
    auto r = aktivni();
    ASSERT_TRUE(r);
    EXPECT_LT(r->getObtainedIndex(), 0);
    EXPECT_EQ((std::array{r->PocX(), r->PocY(), r->KoncX(), r->KoncY()}), (std::array{10, 10, 40, 40}));

    // Coming back up through the top edge closes the outline at the crossing while
    // the button is still down; the release then only refreshes.
    navrhni("RadioButtonVolna", QStringLiteral("Smycka"));
    stisk({10, 10});
    for (const QPoint p : {QPoint(40, 10), QPoint(40, 40), QPoint(26, 40), QPoint(26, 4)})
        tah(p);
    EXPECT_FALSE(okno->malujeSe());
    EXPECT_EQ(okno->coSeMaMalovat(), mNic);
    r = aktivni();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getNazev(), QStringLiteral("Smycka"));
    EXPECT_EQ((std::array{r->PocX(), r->PocY(), r->KoncX(), r->KoncY()}), (std::array{26, 10, 40, 40}));
    pust({26, 4});
    EXPECT_EQ(okno->aktivImage()->listRodin().size(), 3u);
    EXPECT_TRUE(ui.zpravy().isEmpty());
}

TEST_P(MouseModes, AFreeFormOutlineWhoseClosingLineCrossesItIsRefused)
{
    navrhni("RadioButtonVolna");
    // A Z: the line from its end back to its start crosses the diagonal.
    gesto({{10, 10}, {40, 10}, {10, 40}, {40, 40}});
    EXPECT_EQ(ui.zpravy(), QStringList{QStringLiteral("Nepovolená oblast")});
    EXPECT_EQ(okno->aktivImage()->listRodin().size(), 1u);
    EXPECT_TRUE(okno->aktivImage()->gHranice().empty());
    EXPECT_EQ(okno->aktivImage()->zobrazenyObraz(), stav());
}

TEST_P(MouseModes, ARightClickCancelsTheGestureAndEveryPreview)
{
    navrhni("RadioButtonObdelnikova");
    stisk({10, 10});
    tah({30, 30});
    EXPECT_NE(okno->aktivImage()->zobrazenyObraz(), stav());
    stisk({30, 30}, Qt::RightButton);
    EXPECT_FALSE(okno->malujeSe());
    EXPECT_EQ(okno->coSeMaMalovat(), mNic);
    EXPECT_EQ(okno->aktivImage()->zobrazenyObraz(), stav());
    pust({30, 30});
    pust({30, 30}, Qt::RightButton);
    EXPECT_EQ(okno->aktivImage()->listRodin().size(), 1u);

    // Without a gesture a right press starts one with the right colour.
    klikni("BitBtnPero");
    gesto({{20, 20}}, Qt::RightButton);
    EXPECT_EQ(stav().pixel(20, 20), okno->barvaPeraP());
}

TEST_P(MouseModes, AQuickPenStrokeIsUnbrokenAndUndoRedoFollowTheMenu)
{
    QTest::mousePress(najdi<QWidget>("ImageB3"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(okno->barvaPeraL(), cervena);
    klikni("BitBtnPero");
    // The mouse reports only a few positions of a quick drag; the stroke joins them.
    gesto({{10, 10}, {14, 10}, {20, 16}});

    for (const auto& [x, y] : {std::pair{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 11}, {17, 13}, {20, 16}})
        EXPECT_EQ(stav().pixel(x, y), cervena) << x << ", " << y;
    EXPECT_EQ(stav().pixel(12, 11), seda);
    EXPECT_EQ(stav().pixel(16, 10), seda);
    EXPECT_EQ(okno->aktivImage()->pocetBMP(), 2);
    // The record holds every stamped point, so a replay draws the same stroke.
    const TFravoOperace* zaznam = okno->aktivImage()->log().getPosledniOperace();
    EXPECT_EQ(zaznam->typOperace, iNamalovat);
    EXPECT_EQ(zaznam->par[0].naText().count(QLatin1Char(';')), 11);
    EXPECT_EQ(okno->coSeMaMalovat(), mNic);

    spust("Zpet");
    EXPECT_EQ(stav().pixel(12, 10), seda);
    spust("Vpred");
    EXPECT_EQ(stav().pixel(12, 10), cervena);
    EXPECT_EQ(okno->aktivImage()->zobrazenyObraz(), stav());
}

TEST_P(MouseModes, AFilledRectangleEndsAtTheLastMoveNotAtTheRelease)
{
    najdi<QRadioButton>("RadioButtonVypln")->click();
    klikni("BitBtnObdelnikM");
    stisk({10, 10});
    tah({30, 24});
    tah({20, 16});
    pust({40, 40});

    // Left button: the outline in the left colour (black), the inside in the right one.
    EXPECT_EQ(stav().pixel(10, 10), 0x000000u);
    EXPECT_EQ(stav().pixel(20, 16), 0x000000u);
    EXPECT_EQ(stav().pixel(10, 16), 0x000000u);
    EXPECT_EQ(stav().pixel(14, 12), 0xFFFFFFu);
    EXPECT_EQ(stav().pixel(22, 16), seda);
    EXPECT_EQ(stav().pixel(30, 24), seda);
    EXPECT_EQ(okno->aktivImage()->zobrazenyObraz(), stav());
}

TEST_P(MouseModes, TheBucketFillsTheTouchingAreaOfTheColourUnderThePointer)
{
    // A black wall at x = 50 splits the grey picture.
    Bitmap zed(100, 80, seda);
    for (int y = 0; y < 80; ++y)
        zed.nastavPixel(50, y, 0);
    okno->otevriSoubor(soubor(QStringLiteral("zed.png"), zed));
    najdi<QSlider>("TrackBarZobrazeni")->setValue(GetParam().pozice);
    QTest::mousePress(najdi<QWidget>("ImageB3"), Qt::RightButton, {}, QPoint(5, 5));

    klikni("BitBtnPlechovka");
    gesto({{20, 20}}, Qt::RightButton);
    EXPECT_EQ(stav().pixel(2, 2), cervena);
    EXPECT_EQ(stav().pixel(48, 78), cervena);
    EXPECT_EQ(stav().pixel(50, 20), 0u);
    EXPECT_EQ(stav().pixel(60, 20), seda);
    EXPECT_EQ(okno->coSeMaMalovat(), mNic);
}

TEST_P(MouseModes, TheEyedropperPicksThePixelIntoItsSwatchAndTheStatusRowShowsIt)
{
    Bitmap bod(100, 80, seda);
    bod.nastavPixel(30, 20, 0x123456);
    okno->otevriSoubor(soubor(QStringLiteral("bod.png"), bod));
    najdi<QSlider>("TrackBarZobrazeni")->setValue(GetParam().pozice);

    klikni("BitBtnKapatko");
    stisk({30, 20});
    tah({30, 20});
    EXPECT_EQ(najdi<QLabel>("LabelX")->text(), QStringLiteral("30"));
    EXPECT_EQ(najdi<QLabel>("LabelR")->text(), QStringLiteral("86"));  // 0x56
    EXPECT_EQ(najdi<QLabel>("LabelB")->text(), QStringLiteral("18"));  // 0x12
    pust({30, 20});
    EXPECT_EQ(najdi<Swatch>("ImageBK")->barva(), 0x123456u);

    // The pick is a colour of the palette like any other.
    QTest::mousePress(najdi<QWidget>("ImageBK"), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(okno->barvaPeraP(), 0x123456u);
    EXPECT_EQ(okno->aktivImage()->pocetBMP(), 1);
}

INSTANTIATE_TEST_SUITE_P(Zooms, MouseModes,
                         ::testing::Values(Zoom{"Zoom100", 9}, Zoom{"Zoom200", 13}, Zoom{"Zoom50", 4}),
                         [](const auto& info) { return std::string(info.param.popis); });

TEST_F(MainWindowTest, SlopeAndFloodRegionsAreMadeByTheClickItself)
{
    Bitmap bmp(100, 80, seda);
    for (int y = 30; y < 40; ++y)
        for (int x = 60; x < 75; ++x)
            bmp.nastavPixel(x, y, cervena);
    otevri(QStringLiteral("a.png"), bmp);

    // 45° counted clockwise on the screen through (10, 10): from the top edge down to
    // the left edge.
    najdi<QRadioButton>("RadioButtonSklonDeg")->click();
    najdi<QLineEdit>("EditSklon")->setText(QStringLiteral("45"));
    klikni("BitBtnNavrhnoutOblast");
    stisk({10, 10});
    EXPECT_EQ(okno->coSeMaMalovat(), mNic);
    auto r = okno->aktivImage()->getAktivniOblast();
    ASSERT_TRUE(r);
    EXPECT_LT(r->getObtainedIndex(), 0);
    EXPECT_EQ((std::array{r->PocX(), r->PocY(), r->KoncX(), r->KoncY()}), (std::array{0, 0, 20, 20}));
    pust({10, 10});

    // The red patch becomes a region of its own; the operation's index is not negative.
    klikni("ButtonPlechovkovaOblast");
    gesto({{62, 33}});
    r = okno->aktivImage()->getAktivniOblast();
    ASSERT_TRUE(r);
    EXPECT_GE(r->getObtainedIndex(), 0);
    EXPECT_EQ((std::array{r->PocX(), r->PocY(), r->KoncX(), r->KoncY()}), (std::array{60, 30, 74, 39}));
    EXPECT_EQ(okno->aktivImage()->pocetBMP(), 1);
}

TEST_F(MainWindowTest, ModeButtonsDoNothingWithoutADocument)
{
    for (const char* b : {"BitBtnPero", "BitBtnKapatko", "BitBtnPlechovka", "BitBtnObdelnikM", "BitBtnKruznice",
                          "ButtonPlechovkovaOblast", "BitBtnNavrhnoutOblast", "BitBtnVypln"}) {
        klikni(b);
        EXPECT_EQ(okno->coSeMaMalovat(), mNic) << b;
    }
    EXPECT_TRUE(ui.zpravy().isEmpty());
}

} // namespace
} // namespace fravo::test
