// The Tornelo test bench: picture names, the drawing of points and outlines, and the
// window's new case, run and save driven offscreen.
#include "core/image_io.h"
#include "core/random.h"
#include "genetic/boundary_sort.h"
#include "testbench/drawing.h"
#include "testbench/form2.h"
#include "testbench/ga_run.h"
#include "testbench/picture_name.h"
#include "support/widget_finder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace fravo {
namespace {

using test::najdi;

TEST(TorneloNazevObrazku, OddelovaceCasuZmizi)
{
    struct Pripad {
        const char* text;
        const char* ocekavano;
    };
    const Pripad pripady[] = {
        {"14.12.2024 13:30:05", "14.12.2024 133005"},
        {"12/14/2024 1:30:05 PM", "12142024 13005 PM"},
        {"2024\\12\\14 13:30", "20241214 1330"},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(bezOddelovacu(QString::fromUtf8(p.text)), QString::fromUtf8(p.ocekavano)) << p.text;
}

TEST(TorneloNazevObrazku, NazevNeseGeneraciKonvergence)
{
    const QDateTime okamzik(QDate(2024, 12, 14), QTime(13, 30, 5));
    const QLocale cs(QLocale::Czech);
    EXPECT_EQ(nazevObrazkuVCase(okamzik, cs, 2),
              cs.toString(okamzik.date(), QLocale::ShortFormat) + QStringLiteral(" 133005-2.bmp"));
    // A locale with "/" in its dates and time-zone fields in its long time still gives
    // a plain file name.
    const QString us = nazevObrazkuVCase(okamzik, QLocale(QLocale::English, QLocale::UnitedStates), 0);
    EXPECT_TRUE(us.endsWith(QStringLiteral("-0.bmp"))) << us.toStdString();
    EXPECT_FALSE(us.contains(QLatin1Char('/')) || us.contains(QLatin1Char(':'))) << us.toStdString();
    EXPECT_TRUE(us.contains(QStringLiteral("3005"))) << us.toStdString();
}

TEST(TorneloObrazek, ZnackyNaOkrajiSeOriznou)
{
    Bitmap obrazek = obrazekBodu({{TBod{0, 0}}, {TBod{352, 312}}}, 353, 313);
    EXPECT_EQ(obrazek.pixel(0, 0), GbarvaBodu);
    EXPECT_EQ(obrazek.pixel(1, 1), GbarvaBodu);
    EXPECT_EQ(obrazek.pixel(2, 2), GbarvaPozadi);
    EXPECT_EQ(obrazek.pixel(351, 311), GbarvaBodu);
}

TEST(TorneloObrazek, MalyVyberBezObrysu)
{
    // Fewer than 3 selected points cannot be ordered: the marks stay, no outline.
    const auto GD = std::make_shared<const TGlobalData>(TSeznamOblasti{{TBod{10, 10}}, {TBod{50, 10}}, {TBod{30, 40}}},
                                                        100, 60, ProgramRules::Tornelo);
    TSeznamInt poradi;
    const Bitmap jenBody = obrazekHranice(*GD, TSeznamBool{true, true, false}, poradi);
    EXPECT_TRUE(poradi.empty());
    EXPECT_EQ(jenBody, obrazekBodu(GD->SeznamOblasti(), 100, 60));

    const Bitmap trojuhelnik = obrazekHranice(*GD, TSeznamBool{true, true, true}, poradi);
    EXPECT_EQ(poradi.size(), 3u);
    EXPECT_EQ(trojuhelnik.pixel(30, 10), GbarvaObrysu); // on the top edge, between two marks
}

class TorneloOkno : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(slozka.isValid());
        zasejNahodu(20241214);
    }

    QTemporaryDir slozka;
    QStringList zpravy;
    TForm2 okno{slozka.path(), [this](const QString& z) { zpravy << z; }};
};

TEST_F(TorneloOkno, BehNakresliObrysPresVybraneBody)
{
    EXPECT_EQ(okno.GD().pocetBodu(), 20);
    EXPECT_EQ(okno.handle(), nullptr);
    najdi<QLineEdit>(okno, QStringLiteral("EditGenCount"))->setText(QStringLiteral("10"));

    ASSERT_TRUE(okno.ButtonRunGAClick());
    const TorneloHandle* handle = okno.handle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Počet generací: %1").arg(handle->pocGeneraci())});
    EXPECT_EQ(okno.lastGenCount(), handle->posledniZmenaNejlepsiho() + 1);

    TSeznamInt poradi;
    ASSERT_TRUE(seradHraniciBublin(okno.GD().body(), handle->nejlepsiJedinec()->getChromozom(), poradi,
                                   ProgramRules::Tornelo));
    ASSERT_GE(poradi.size(), 3u);
    // The outline is drawn over the marks, so every vertex is black; unselected points
    // keep their red mark centre unless an edge passes through it.
    for (const int32_t i : poradi) {
        const TBod b = okno.GD().body()[size_t(i)];
        EXPECT_EQ(okno.obrazek().pixel(b.X, b.Y), GbarvaObrysu) << b.X << "," << b.Y;
    }
}

TEST_F(TorneloOkno, ChybneCisloJenOznami)
{
    const TGlobalData* pred = &okno.GD();
    najdi<QLineEdit>(okno, QStringLiteral("EditPocetBodu"))->setText(QStringLiteral("2x"));
    EXPECT_FALSE(okno.ButtonNovyPripadClick());
    EXPECT_EQ(&okno.GD(), pred);
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("\"2x\" není celé číslo")});
}

TEST_F(TorneloOkno, UlozeniPredBehemKonciNulou)
{
    ASSERT_TRUE(okno.ButtonSaveClick());
    const QString cesta = okno.posledniObrazek();
    EXPECT_EQ(QFileInfo(cesta).dir().absolutePath(), QDir(slozka.path()).absolutePath());
    EXPECT_TRUE(cesta.endsWith(QStringLiteral("-0.bmp"))) << cesta.toStdString();
    EXPECT_EQ(nactiObrazek(cesta), okno.obrazek());
}

TEST_F(TorneloOkno, DavkaUloziObrazekZaKazdyBeh)
{
    najdi<QLineEdit>(okno, QStringLiteral("EditGenCount"))->setText(QStringLiteral("3"));
    najdi<QLineEdit>(okno, QStringLiteral("EditnuberOfTests"))->setText(QStringLiteral("3"));
    okno.ButtonRunXTimesClick();
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Hotovo")});
    // Runs finishing in one second with one generation must not overwrite each other.
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files).size(), 3);
}

} // namespace
} // namespace fravo
