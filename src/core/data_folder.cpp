/*
 * Finds or creates the per-user data folder on each call and builds the configuration and instance
 * paths from it. The cleanup lists the data folder's direct sub-folders, skips the instance folder
 * and empties every other one with smazSlozku.
 */
#include "core/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace fravo {

QString datovaSlozka()
{
    QString slozka = qEnvironmentVariable("FRAVO_DATA_DIR");
    if (slozka.isEmpty())
        slozka = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                 + QStringLiteral("/Fravo");
    // cleanPath drops doubled separators, a trailing slash and "." or ".." parts, so paths
    // appended to it come out in one form.
    slozka = QDir::cleanPath(slozka);
    QDir().mkpath(slozka);
    return slozka;
}

QString cestaKonfigurace()
{
    return datovaSlozka() + QStringLiteral("/Konfig.ini");
}

QString slozkaInstanci(const QString& datova)
{
    return datova + QStringLiteral("/.instances");
}

void smazSlozku(const QString& cesta)
{
    // QDir("") is the current folder; an unset path must never empty it.
    if (cesta.isEmpty())
        return;
    const QDir slozka(cesta);
    // System lists broken symbolic links too; removing a link never touches its target.
    const QFileInfoList soubory = slozka.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& soubor : soubory)
        QFile::remove(soubor.filePath());
    QDir().rmdir(cesta);
}

void vycistiDatovouSlozku(const QString& datova)
{
    // Made absolute so it matches the listed sub-folders' absolute paths even when datova is
    // relative.
    const QString instance = QFileInfo(slozkaInstanci(datova)).absoluteFilePath();
    const QFileInfoList podslozky = QDir(datova).entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& podslozka : podslozky) {
        if (podslozka.absoluteFilePath() == instance)
            continue;
        smazSlozku(podslozka.filePath());
    }
}

} // namespace fravo
