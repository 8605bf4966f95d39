/*
 * Composes track paths: a folder named "OI" plus the obtained index inside the working folder,
 * then one ".txt" file per frame.
 */
#include "document/region_track.h"

#include <QDir>
#include <QFileInfo>

namespace fravo {

QString nazevStopyOblasti(int obtainedIndex)
{
    return QStringLiteral("OI") + QString::number(obtainedIndex);
}

QString slozkaStopyOblasti(const QString& pracovniSlozka, int obtainedIndex)
{
    return QDir(pracovniSlozka).filePath(nazevStopyOblasti(obtainedIndex));
}

QString souborStopyOblasti(const QString& slozkaStopy, const QString& cestaSnimku)
{
    // completeBaseName drops only the last suffix, so frame "a.b.png" gives "a.b.txt".
    return QDir(slozkaStopy).filePath(QFileInfo(cestaSnimku).completeBaseName() + QStringLiteral(".txt"));
}

} // namespace fravo
