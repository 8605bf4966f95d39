/*
 * Picks tool file names. Export accepts "txt" in any letter case, while import accepts only
 * lower-case "txt".
 */
#include "neural/tool_file.h"

#include <QFileInfo>

namespace fravo {

QString cestaExportuNastroju(const QString& zvolena)
{
    if (QFileInfo(zvolena).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return zvolena;
    // For example, "a.TXT" stays as it is and "a" becomes "a.txt".
    return zvolena + QStringLiteral(".txt");
}

bool lzeImportovatNastroje(const QString& cesta) { return QFileInfo(cesta).suffix() == QLatin1String("txt"); }

} // namespace fravo
