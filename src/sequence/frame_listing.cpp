/*
 * Picks the picture files out of one folder and sorts them with predchaziSnimek. Only file names
 * are compared, first ignoring case and then exactly, so the listing order is fixed whatever order
 * the file system returns.
 */
#include "sequence/frame_listing.h"

#include "core/paths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace fravo {

bool jeSnimek(const QString& jmeno)
{
    const QString pripona = rozdelCestu(jmeno).pripona.toUpper();
    return pripona == QLatin1String("BMP") || pripona == QLatin1String("JPG") || pripona == QLatin1String("PNG");
}

bool predchaziSnimek(const QString& a, const QString& b)
{
    const QString ja = jmenoZCesty(a);
    const QString jb = jmenoZCesty(b);
    const int c = ja.compare(jb, Qt::CaseInsensitive);
    if (c != 0)
        return c < 0;
    return ja < jb;
}

TSeznamString seznamSnimkuSlozky(const QString& slozka)
{
    TSeznamString seznam;
    if (slozka.isEmpty())
        return seznam;
    const QDir dir(slozka);
    // QDir::Files leaves folders out, and Hidden and System keep such frame files in the list.
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (jeSnimek(f.fileName()))
            seznam.push_back(QDir::cleanPath(dir.filePath(f.fileName())));
    std::sort(seznam.begin(), seznam.end(), predchaziSnimek);
    return seznam;
}

} // namespace fravo
