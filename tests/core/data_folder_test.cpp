/*
 * Tests for the data-folder helpers. datovaSlozka follows FRAVO_DATA_DIR when it is set, otherwise
 * XDG_DATA_HOME with a Fravo subfolder, and creates the folder it returns. smazSlozku deletes one
 * folder's files, and the folder itself, without descending into subfolders. vycistiDatovouSlozku
 * removes the working subfolders but keeps the configuration, the instance folder and a link
 * together with what it points to. EnvGuard limits each environment change to one block, so later
 * blocks and tests see the environment as it was.
 */
#include "core/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fravo {
namespace {

// Sets (or, with a null value, unsets) an environment variable for one scope.
class EnvGuard {
public:
    // The old value and whether the variable existed are read before anything changes, so the
    // destructor can tell an unset variable from one that was set to empty.
    EnvGuard(const char* jmeno, const QByteArray& hodnota)
        : jmeno_(jmeno), puvodni_(qgetenv(jmeno)), bylaNastavena_(qEnvironmentVariableIsSet(jmeno))
    {
        // A null QByteArray means unset; an empty but non-null one would set the variable to an
        // empty value.
        if (hodnota.isNull())
            qunsetenv(jmeno);
        else
            qputenv(jmeno, hodnota);
    }
    ~EnvGuard()
    {
        // Restores exactly the earlier state: the saved value goes back, or the variable is
        // removed if it had none.
        if (bylaNastavena_)
            qputenv(jmeno_, puvodni_);
        else
            qunsetenv(jmeno_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard, as the string literals used
    // here do.
    const char* jmeno_;
    QByteArray puvodni_;
    bool bylaNastavena_;
};

void vytvorSoubor(const QString& cesta)
{
    QFile f(cesta);
    // ASSERT inside a void helper only returns from the helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << cesta.toStdString();
    f.write("x");
}

TEST(DatovaSlozka, FollowsTheOverrideOrTheXdgDataFolderAndCreatesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        // Three levels that do not exist yet check that the override folder is created together
        // with its parents.
        const EnvGuard prepis("FRAVO_DATA_DIR", QFile::encodeName(dir.filePath(QStringLiteral("a/b/Fravo"))));
        EXPECT_EQ(datovaSlozka(), dir.filePath(QStringLiteral("a/b/Fravo")));
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("a/b/Fravo"))).isDir());
        // The configuration path is derived from the same folder as the data.
        EXPECT_EQ(cestaKonfigurace(), dir.filePath(QStringLiteral("a/b/Fravo/Konfig.ini")));
    }
    {
        // The override is removed even if the surrounding environment had one, so the XDG branch
        // is the one taken.
        const EnvGuard bezPrepisu("FRAVO_DATA_DIR", QByteArray());
        const EnvGuard xdg("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("xdg"))));
        EXPECT_EQ(datovaSlozka(), dir.filePath(QStringLiteral("xdg/Fravo")));
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("xdg/Fravo"))).isDir());
    }
}

TEST(SmazSlozku, DeletesTheFilesAndTheFolderButNeverEntersSubFolders)
{
    QTemporaryDir dir;
    const QString plocha = dir.filePath(QStringLiteral("~1"));
    QDir().mkpath(plocha);
    vytvorSoubor(plocha + QStringLiteral("/snimek1.bmp"));
    // A hidden file must go too, or the folder could not be removed.
    vytvorSoubor(plocha + QStringLiteral("/.skryty"));
    smazSlozku(plocha);
    EXPECT_FALSE(QFileInfo::exists(plocha));

    const QString hluboka = dir.filePath(QStringLiteral("OI3"));
    // The nested file must survive, so the folder itself stays; only the top-level file is checked
    // for removal.
    QDir().mkpath(hluboka + QStringLiteral("/vnitrni"));
    vytvorSoubor(hluboka + QStringLiteral("/a.txt"));
    vytvorSoubor(hluboka + QStringLiteral("/vnitrni/b.txt"));
    smazSlozku(hluboka);
    EXPECT_FALSE(QFileInfo::exists(hluboka + QStringLiteral("/a.txt")));
    EXPECT_TRUE(QFileInfo::exists(hluboka + QStringLiteral("/vnitrni/b.txt")));

    // A missing folder is not an error.
    smazSlozku(dir.filePath(QStringLiteral("neexistuje"))); // silently nothing
}

TEST(SmazSlozku, AnEmptyPathNeverMeansTheCurrentFolder)
{
    QTemporaryDir dir;
    const QString puvodni = QDir::currentPath();
    // With the temporary folder as the current one, an empty path taken as "." would delete
    // cenny.txt.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    vytvorSoubor(dir.filePath(QStringLiteral("cenny.txt")));
    smazSlozku(QString());
    // The original folder is restored before the temporary one is removed at the end of the test.
    QDir::setCurrent(puvodni);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("cenny.txt"))));
}

TEST(VycistiDatovouSlozku, ClearsWorkingFoldersOnlyAndStaysInside)
{
    QTemporaryDir dir;
    const QString datova = dir.filePath(QStringLiteral("Fravo"));
    const QString venku = dir.filePath(QStringLiteral("venku"));
    QDir().mkpath(datova);
    QDir().mkpath(venku);
    vytvorSoubor(datova + QStringLiteral("/Konfig.ini"));
    // A tilde name, an OI name and a hidden name, each holding a file; the expected listing below
    // has none of them left.
    for (const char* jmeno : {"~1", "~2", "OI-5", ".skryta"}) {
        const QString slozka = datova + QLatin1Char('/') + QString::fromUtf8(jmeno);
        QDir().mkpath(slozka);
        vytvorSoubor(slozka + QStringLiteral("/snimek.bmp"));
    }
    QDir().mkpath(slozkaInstanci(datova));
    vytvorSoubor(slozkaInstanci(datova) + QStringLiteral("/1234.lock"));
    vytvorSoubor(venku + QStringLiteral("/cizi.txt"));
    // A symbolic link to a folder outside; cleaning must neither follow it nor delete what it
    // points to, and the link itself stays.
    ASSERT_TRUE(QFile::link(venku, datova + QStringLiteral("/odkaz")));
    const QString puvodniSlozka = QDir::currentPath();

    vycistiDatovouSlozku(datova);

    // Cleaning must leave the process's current folder unchanged.
    EXPECT_EQ(QDir::currentPath(), puvodniSlozka);
    // Only the configuration, the instance folder with its lock file and the link remain; in name
    // order the dotted .instances comes first.
    EXPECT_EQ(QDir(datova).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral(".instances"), QStringLiteral("Konfig.ini"), QStringLiteral("odkaz")}));
    EXPECT_TRUE(QFileInfo::exists(slozkaInstanci(datova) + QStringLiteral("/1234.lock")));
    EXPECT_TRUE(QFileInfo::exists(venku + QStringLiteral("/cizi.txt")));
}

} // namespace
} // namespace fravo
