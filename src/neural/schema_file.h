// Schema files: a schema's text form (TSchema::toStringList) as a text file, written
// as UTF-8 with CR LF through a temporary name, read as UTF-8 or Windows-1250.
#pragma once

#include <QString>

#include <memory>

namespace fravo {

class TSchema;

// Throws ChybaSouboru when the file cannot be written; an old file then stays.
void ulozSchema(const TSchema& schema, const QString& cesta);

// The schema of the file. Throws Chyba naming the file (and for a bad text the line)
// when it cannot be read; nothing is made then.
std::shared_ptr<const TSchema> nactiSchema(const QString& cesta);

} // namespace fravo
