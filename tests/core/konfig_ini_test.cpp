/*
 * Tests reading and writing Konfig.ini, a file of CRLF-ended lines: seven colour numbers, then a
 * load folder and a save folder. The fixture gives each test a fresh temporary folder and helpers
 * to read or overwrite the file's raw bytes. nactiKonfigIni returns the values with a list of
 * problem messages. When the file is missing but its folder exists, nactiKonfigIni creates the
 * file from defaults plus the given load folder. ulozKonfigIni writes nine lines and throws
 * ChybaSouboru when it cannot.
 */
#include "core/konfig_ini.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fravo {
namespace {

class KonfigIniFile : public ::testing::Test {
protected:
    // Uses EXPECT rather than ASSERT because ASSERT only works in functions returning void; a
    // failed open is recorded and the empty read returned.
    QByteArray obsah() const
    {
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // ASSERT here returns from this helper only, not from the calling test.
    void zapis(const QByteArray& bajty) const
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    }

    QTemporaryDir dir;
    // Built after dir because members initialise in declaration order; the file itself does not
    // exist until a test creates it.
    QString cesta = dir.filePath(QStringLiteral("Konfig.ini"));
};

TEST_F(KonfigIniFile, AFreshFileHoldsSevenWhiteColoursAndTheLoadFolderOnly)
{
    const NactenaKonfigurace n = nactiKonfigIni(cesta, QStringLiteral("/data/Fravo"));

    EXPECT_TRUE(n.problemy.isEmpty());
    // 16777215 is 0xFFFFFF, white; with no save folder line a fresh file has eight lines.
    EXPECT_EQ(obsah(), QByteArray("16777215\r\n16777215\r\n16777215\r\n16777215\r\n16777215\r\n16777215\r\n"
                                  "16777215\r\n/data/Fravo\r\n"));
    KonfigIni ocekavano;
    ocekavano.vychoziAdresarLoad = QStringLiteral("/data/Fravo");
    EXPECT_EQ(n.hodnoty, ocekavano);
}

TEST_F(KonfigIniFile, NineLinesRoundTripIncludingCzechFolderNames)
{
    KonfigIni k;
    // Includes 0 and 0xFFFFFF, the ends of the colour range.
    k.vlastniBarvy = {0, 255, 0xAE290A, 0x7F7F7F, 1, 0xFFFFFF, 65280};
    k.vychoziAdresarLoad = QStringLiteral("/home/jana/Snímky");
    k.vychoziAdresarSave = QStringLiteral("/home/jana/Výsledky");
    ulozKonfigIni(cesta, k);

    // Seven colours and two folders give nine CRLF line ends.
    EXPECT_EQ(obsah().count("\r\n"), 9);
    const NactenaKonfigurace n = nactiKonfigIni(cesta, QStringLiteral("/jinde"));
    EXPECT_TRUE(n.problemy.isEmpty());
    EXPECT_EQ(n.hodnoty, k);
}

TEST_F(KonfigIniFile, ShortFilesStopQuietlyAndOldWindows1250FoldersStillRead)
{
    // Three colours only: the rest stay white and both folders empty.
    zapis("0\r\n255\r\n65280\r\n");
    NactenaKonfigurace n = nactiKonfigIni(cesta, QStringLiteral("/x"));
    EXPECT_TRUE(n.problemy.isEmpty());
    // A short file reports nothing; defaults fill every missing line.
    EXPECT_EQ(n.hodnoty.vlastniBarvy, (std::array<TColor, 7>{0, 255, 65280, GbilaBarva, GbilaBarva, GbilaBarva,
                                                              GbilaBarva}));
    EXPECT_TRUE(n.hodnoty.vychoziAdresarLoad.isEmpty());

    // "C:\Snímky" written by the older program in its code page.
    zapis("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\nC:\\Sn\xEDmky\r\n");
    n = nactiKonfigIni(cesta, QStringLiteral("/x"));
    EXPECT_EQ(n.hodnoty.vychoziAdresarLoad, QStringLiteral("C:\\Snímky"));
    EXPECT_TRUE(n.hodnoty.vychoziAdresarSave.isEmpty());
}

TEST_F(KonfigIniFile, LinesThatAreNoColourStayWhiteAndAreReportedOnce)
{
    zapis("12\r\nabc\r\n-5\r\n16777216\r\n 40 \r\n\r\n7\r\n/load\r\n/save\r\n");
    const NactenaKonfigurace n = nactiKonfigIni(cesta, QStringLiteral("/x"));

    EXPECT_EQ(n.hodnoty.vlastniBarvy, (std::array<TColor, 7>{12, GbilaBarva, GbilaBarva, GbilaBarva, 40,
                                                              GbilaBarva, 7}));
    EXPECT_EQ(n.hodnoty.vychoziAdresarLoad, QStringLiteral("/load"));
    EXPECT_EQ(n.hodnoty.vychoziAdresarSave, QStringLiteral("/save"));
    // Every bad line is gathered into one message, not one message per line.
    ASSERT_EQ(n.problemy.size(), 1);
    EXPECT_TRUE(n.problemy[0].contains(QStringLiteral("řádek 2, 3, 4, 6 není barva"))) << n.problemy[0].toStdString();
}

TEST_F(KonfigIniFile, AFileThatCannotBeReadGivesOneMessageAndTheDefaults)
{
    // A folder in the file's place can be neither created nor read.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Konfig.ini")));
    const NactenaKonfigurace n = nactiKonfigIni(cesta, QStringLiteral("/x"));
    ASSERT_EQ(n.problemy.size(), 1);
    // The failure uses the file-error prefix, and the values are KonfigIni's defaults without the
    // load folder argument.
    EXPECT_TRUE(n.problemy[0].startsWith(QStringLiteral("Chyba při práci se souborem: ")));
    EXPECT_EQ(n.hodnoty, KonfigIni{});

    const QString nikde = dir.filePath(QStringLiteral("chybi/Konfig.ini"));
    // A missing folder gives a different message from an unreadable file, and saving there throws
    // instead of reporting.
    EXPECT_EQ(nactiKonfigIni(nikde, QStringLiteral("/x")).problemy, QStringList{QStringLiteral("Soubor nenalezen!")});
    EXPECT_THROW(ulozKonfigIni(nikde, KonfigIni{}), ChybaSouboru);
}

} // namespace
} // namespace fravo
