// Tool files: one tool text per line (see TFravoPerceptronova::toStr), written as
// UTF-8 with CR LF, read as UTF-8 or as Windows-1250 (older files).
#pragma once

#include <QString>

namespace fravo {

// The name a tool file is exported under: the chosen one when its extension is "txt"
// in any letter case, otherwise the chosen one with ".txt" appended.
QString cestaExportuNastroju(const QString& zvolena);

// Only a file whose extension is exactly "txt" (lower case) is imported.
bool lzeImportovatNastroje(const QString& cesta);

} // namespace fravo
