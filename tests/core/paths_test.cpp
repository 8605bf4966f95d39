#include "core/paths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fravo {
namespace {

TEST(RozdelCestu, SplitsNameFolderAndExtensionWithEitherSeparator)
{
    struct Case { const char* cesta; const char* jmeno; const char* adresar; const char* pripona; };
    // An extension starts only at a dot inside the last component, never at a dot in a folder
    // name.
    const Case cases[] = {
        {"C:\\data\\img.1.bmp", "img.1", "C:/data", "bmp"},
        {"/home/eva/snimky/bublina.jpg", "bublina", "/home/eva/snimky", "jpg"},
        {"obrazek", "obrazek", "", ""},
        {"obrazek.bmp", "obrazek", "", "bmp"},
        {"/x.bmp", "x", "", "bmp"},
        {"a/b\\c.png", "c", "a/b", "png"},
        // A dot in a folder name does not start an extension.
        {"/data/v1.2/snimek", "snimek", "/data/v1.2", ""},
        {"/data/v1.2/snimek.bmp", "snimek", "/data/v1.2", "bmp"},
        {"soubor.", "soubor", "", ""},
    };
    // A file in the root gets an empty folder like a bare name, and a trailing dot gives an empty
    // extension and is dropped from the name.
    for (const Case& c : cases) {
        const CastiCesty casti = rozdelCestu(QString::fromUtf8(c.cesta));
        EXPECT_EQ(casti.jmeno, QString::fromUtf8(c.jmeno)) << c.cesta;
        EXPECT_EQ(casti.adresar, QString::fromUtf8(c.adresar)) << c.cesta;
        EXPECT_EQ(casti.pripona, QString::fromUtf8(c.pripona)) << c.cesta;
        // adresarSouboru must agree with the folder part in every case.
        EXPECT_EQ(adresarSouboru(QString::fromUtf8(c.cesta)), QString::fromUtf8(c.adresar)) << c.cesta;
    }
}

TEST(PriponaSouboru, IsTheTextAfterTheLastDotOfTheNameOrTheWholePath)
{
    struct Case { const char* cesta; const char* pripona; };
    // With no dot in the last component the whole path comes back with forward slashes, not an
    // empty string.
    const Case cases[] = {
        {"a.b.JPEG", "JPEG"},
        {"C:\\data\\x.xlsx", "xlsx"},
        {"obrazek", "obrazek"},
        {"C:\\v1.2\\graf", "C:/v1.2/graf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(priponaSouboru(QString::fromUtf8(c.cesta)), QString::fromUtf8(c.pripona)) << c.cesta;
}

TEST(JmenoZCesty, IsTheLastComponent)
{
    EXPECT_EQ(jmenoZCesty(QStringLiteral("C:\\data\\snimky")), QStringLiteral("snimky"));
    EXPECT_EQ(jmenoZCesty(QStringLiteral("/data/a.bmp")), QStringLiteral("a.bmp"));
    EXPECT_EQ(jmenoZCesty(QStringLiteral("a.bmp")), QStringLiteral("a.bmp"));
    // A trailing separator leaves an empty last component.
    EXPECT_EQ(jmenoZCesty(QStringLiteral("/data/")), QString());
}

TEST(PridejKJmenu, InsertsBeforeTheExtensionKeepingTheFolder)
{
    struct Case { const char* cesta; const char* vysledek; };
    // The suffix goes before the last dot of the name, so img.1.bmp becomes img.1_n.bmp;
    // backslashes come out as slashes.
    const Case cases[] = {
        {"C:\\a\\b.bmp", "C:/a/b_n.bmp"},
        {"b.bmp", "b_n.bmp"},     // a bare name stays relative
        {"/b.bmp", "/b_n.bmp"},   // the root stays
        {"/a.b/c", "/a.b/c_n"},   // no extension: appended
        {"/a/img.1.bmp", "/a/img.1_n.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pridejKJmenu(QString::fromUtf8(c.cesta), QStringLiteral("_n")), QString::fromUtf8(c.vysledek))
            << c.cesta;
}

TEST(VolnaCesta, AddsSuffixesUntilTheNameIsFree)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a.jpg"));
    // A path naming no file is returned unchanged.
    EXPECT_EQ(volnaCesta(a), a);
    for (const QString& jmeno : {QStringLiteral("a.jpg"), QStringLiteral("a_n.jpg")}) {
        QFile f(dir.filePath(jmeno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // a.jpg and a_n.jpg both exist, so _n is added to the already suffixed name, giving the free
    // a_n_n.jpg.
    EXPECT_EQ(volnaCesta(a), dir.filePath(QStringLiteral("a_n_n.jpg")));
}

} // namespace
} // namespace fravo
