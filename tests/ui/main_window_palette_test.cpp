// The palette, the pen and Konfig.ini as the window keeps them.
#include "main_window_fixture.h"

#include "core/data_folder.h"
#include "core/text_file.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace fravo::test {
namespace {

// Sends only a mouse press at (5, 5) inside the widget, with no release. The tests below expect
// that press alone to pick a swatch's colour, and the button decides which pen gets it.
void klikniNa(QWidget* w, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mousePress(w, b, {}, QPoint(5, 5));
}

TEST_F(MainWindowTest, SwatchesStartWithTheirColoursAndGiveThemToEitherButton)
{
    // The expected starting colours of ImageB1 to ImageB10, in that order. For example, i = 9
    // names ImageB10 and expects 0x0A29AE.
    const std::array<TColor, 10> standardni{0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000,
                                            0x00FFFF, 0xFF00FF, 0xFFFF00, 0x7F7F7F, 0x0A29AE};
    for (size_t i = 0; i < standardni.size(); ++i) {
        // Swatch names are 1-based, so index 0 checks ImageB1.
        const QByteArray jmeno = "ImageB" + QByteArray::number(int(i) + 1);
        Swatch* s = najdi<Swatch>(jmeno.constData());
        EXPECT_EQ(s->barva(), standardni[i]) << jmeno.constData();
        // A black frame around the colour.
        EXPECT_EQ(s->bitmapa().pixel(0, 0), qRgb(0, 0, 0));
        // A second frame check at column 19, row 10, away from the top-left corner.
        EXPECT_EQ(s->bitmapa().pixel(19, 10), qRgb(0, 0, 0));
    }
    // The left-pen swatch starts black, and the right-pen and ImageBK swatches start white.
    EXPECT_EQ(najdi<Swatch>("ImageBL")->barva(), 0u);
    EXPECT_EQ(najdi<Swatch>("ImageBR")->barva(), 0xFFFFFFu);
    EXPECT_EQ(najdi<Swatch>("ImageBK")->barva(), 0xFFFFFFu);

    // A left press on ImageB10 sets the left pen and repaints ImageBL with it.
    klikniNa(najdi<QWidget>("ImageB10"));
    EXPECT_EQ(okno->barvaPeraL(), 0x0A29AEu);
    EXPECT_EQ(najdi<Swatch>("ImageBL")->barva(), 0x0A29AEu);
    klikniNa(najdi<QWidget>("ImageB4"), Qt::RightButton);
    EXPECT_EQ(okno->barvaPeraP(), 0x00FF00u);
    EXPECT_EQ(najdi<Swatch>("ImageBR")->barva(), 0x00FF00u);
    EXPECT_EQ(okno->barvaPeraL(), 0x0A29AEu);
}

// A value is checked only when focus leaves the edit. Rejected text brings back the last accepted
// thickness and adds exactly one message.
TEST_F(MainWindowTest, AnOutlineThicknessMustBeAWholeNumberFromOneToFive)
{
    auto* edit = najdi<QLineEdit>("EditTloustkaObrysu");
    struct Pripad {
        const char* text;
        int tloustka;
        const char* zprava; // nullptr: accepted
    };
    // The order matters. Each rejected case runs after "3" was accepted, so it expects 3 back. The
    // final "5" shows that a later valid value replaces it.
    for (const Pripad& p : {Pripad{"3", 3, nullptr}, Pripad{"7", 3, "Číslo musí být v intervalu <1-5>."},
                            Pripad{"0", 3, "Číslo musí být v intervalu <1-5>."},
                            Pripad{"dva", 3, "\"dva\" není celé číslo v intervalu <1-5>."},
                            Pripad{"5", 5, nullptr}}) {
        // Counts the messages before this case. A new message is then expected at exactly that
        // index, and value() gives an empty string if none was added, so the check fails.
        const qsizetype zprav = ui.zpravy().size();
        edit->setFocus(Qt::MouseFocusReason);
        edit->setText(QString::fromUtf8(p.text));
        // Moving focus to another edit is what triggers the check of the thickness text.
        najdi<QLineEdit>("EditNazevOblasti")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(okno->tloustkaPera(), p.tloustka) << p.text;
        // The edit's text is rewritten to the thickness that was kept, for example "7" becomes
        // "3".
        EXPECT_EQ(edit->text(), QString::number(p.tloustka)) << p.text;
        if (p.zprava)
            EXPECT_EQ(ui.zpravy().value(zprav), QString::fromUtf8(p.zprava));
        else
            EXPECT_EQ(ui.zpravy().size(), zprav) << p.text;
    }
}

TEST_F(MainWindowTest, ThePenShapeComesFromThePickerAndPaintsEveryOffset)
{
    // The default pen shape is a single point at offset (0, 0).
    EXPECT_EQ(okno->tvarPera(), (TSeznamBodu{{0, 0}}));
    const TSeznamBodu kriz{{0, 0}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    // Stubs the shape picker with a five-point cross. The press on ImageTvarPera below calls the
    // stub, and its answer becomes the pen shape.
    okno->nastavVyberTvaruPera([&] { return std::optional<TSeznamBodu>(kriz); });
    klikniNa(najdi<QWidget>("ImageTvarPera"));
    EXPECT_EQ(okno->tvarPera(), kriz);

    otevri(QStringLiteral("a.png"), Bitmap(20, 20, 0xFFFFFF));
    klikni("BitBtnPero");
    // A one-point gesture at (10, 10) paints every offset of the cross with the default left
    // colour 0. The diagonal pixel (11, 11) is not in the cross and stays white.
    gesto({{10, 10}});
    for (const TBod& d : kriz)
        EXPECT_EQ(stav().pixel(10 + d.X, 10 + d.Y), 0u);
    EXPECT_EQ(stav().pixel(11, 11), 0xFFFFFFu);

    // A cancelled picker keeps the shape.
    okno->nastavVyberTvaruPera([] { return std::optional<TSeznamBodu>(); });
    klikniNa(najdi<QWidget>("ImageTvarPera"));
    EXPECT_EQ(okno->tvarPera(), kriz);
}

TEST_F(MainWindowTest, TheColourToolsOfThePageUseTheLeftAndRightColours)
{
    Bitmap bmp(10, 10, 0xFFFFFF);
    // 0x0000FF is the value of swatch ImageB3, which the comments below call red.
    bmp.nastavPixel(3, 3, 0x0000FF);
    otevri(QStringLiteral("a.png"), bmp);
    klikniNa(najdi<QWidget>("ImageB3"), Qt::RightButton); // right: red
    klikniNa(najdi<QWidget>("ImageB4"));                  // left: green

    // Replaces every pixel of the right colour with the left colour. (4, 4) was white and stays
    // white.
    klikni("BitBtnNahradBarvu"); // red becomes green
    EXPECT_EQ(stav().pixel(3, 3), 0x00FF00u);
    EXPECT_EQ(stav().pixel(4, 4), 0xFFFFFFu);
    // The fill then paints (4, 4) with the left colour.
    klikni("BitBtnVypln");
    EXPECT_EQ(stav().pixel(4, 4), 0x00FF00u);
    // Three bitmaps: the opened one plus one for each of the two operations.
    EXPECT_EQ(okno->aktivImage()->pocetBMP(), 3);
}

// ---- Konfig.ini

QStringList radky(const QString& cesta)
{
    // Copies the reader's result into a QStringList so it compares directly with the expected
    // lines.
    QStringList r;
    for (const QString& s : nactiTextovySoubor(cesta))
        r.push_back(s);
    return r;
}

TEST_F(MainWindowTest, AFreshKonfigIniOffersTheDataFolderAndExitWritesAllNineLines)
{
    const QString konfig = data.filePath(QStringLiteral("Konfig.ini"));
    EXPECT_EQ(okno->nazevSouboru(), konfig);
    // A fresh file holds eight lines: seven white custom swatches (16777215 is 0xFFFFFF) and the
    // data folder. Exit adds a ninth line.
    QStringList ocekavano(7, QStringLiteral("16777215"));
    ocekavano.push_back(datovaSlozka());
    EXPECT_EQ(radky(konfig), ocekavano);
    EXPECT_EQ(okno->vychoziAdresarLoad(), datovaSlozka());
    EXPECT_TRUE(okno->vychoziAdresarSave().isEmpty());

    // A custom swatch takes the colour dialog's answer; a cancelled dialog changes nothing.
    okno->nastavVyberBarvy([](TColor) { return std::optional<TColor>(0x123456); });
    // A double click on a custom swatch opens the stubbed colour dialog. ImageBV2 gets 0x123456,
    // while the cancelled dialog for ImageBV3 leaves white.
    QTest::mouseDClick(najdi<QWidget>("ImageBV2"), Qt::LeftButton, {}, QPoint(5, 5));
    okno->nastavVyberBarvy([](TColor) { return std::optional<TColor>(); });
    QTest::mouseDClick(najdi<QWidget>("ImageBV3"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(najdi<Swatch>("ImageBV2")->barva(), 0x123456u);
    EXPECT_EQ(najdi<Swatch>("ImageBV3")->barva(), 0xFFFFFFu);

    const QString slozka = data.filePath(QStringLiteral("snimky"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    // Opening a file from the subfolder makes that subfolder the load folder written on close.
    ASSERT_TRUE(okno->otevriSoubor(ulozObrazek(slozka + QStringLiteral("/a.png"), Bitmap(4, 4), true)));
    okno->close();

    ocekavano = QStringList(7, QStringLiteral("16777215"));
    // The second swatch line holds 0x123456 in decimal: 1193046. The ninth line is the still empty
    // save folder.
    ocekavano[1] = QStringLiteral("1193046");
    ocekavano << slozka << QString();
    EXPECT_EQ(radky(konfig), ocekavano);

    // The next start reads them back.
    okno.reset();
    otevriOkno();
    EXPECT_EQ(najdi<Swatch>("ImageBV2")->barva(), 0x123456u);
    EXPECT_EQ(okno->vychoziAdresarLoad(), slozka);
    EXPECT_TRUE(ui.zpravy().isEmpty());
}

TEST_F(MainWindowTest, AKonfigIniLineThatIsNoColourIsReportedOnceAndLeftWhite)
{
    okno.reset();
    zapisTextovySoubor(data.filePath(QStringLiteral("Konfig.ini")),
                       {QStringLiteral("255"), QStringLiteral("cervena"), QStringLiteral("x"), QStringLiteral("3"),
                        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("/a"),
                        QStringLiteral("/b")});
    otevriOkno();
    EXPECT_EQ(ui.zpravy().size(), 1);
    EXPECT_EQ(najdi<Swatch>("ImageBV1")->barva(), 255u);
    EXPECT_EQ(najdi<Swatch>("ImageBV2")->barva(), 0xFFFFFFu);
    EXPECT_EQ(najdi<Swatch>("ImageBV4")->barva(), 3u);
    EXPECT_EQ(okno->vychoziAdresarSave(), QStringLiteral("/b"));
}

} // namespace
} // namespace fravo::test
