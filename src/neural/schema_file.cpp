/*
 * Saves a schema as its text lines and loads one back, turning schema text errors and size errors
 * into ChybaSouboru that names the file.
 */
#include "neural/schema_file.h"

#include "core/errors.h"
#include "core/text_file.h"
#include "neural/schema.h"

namespace fravo {

void ulozSchema(const TSchema& schema, const QString& cesta)
{
    TSeznamString radky;
    schema.toStringList(radky);
    zapisTextovySoubor(cesta, radky);
}

std::shared_ptr<const TSchema> nactiSchema(const QString& cesta)
{
    // A read failure here comes from outside the try block, so it propagates unchanged.
    const TSeznamString radky = nactiTextovySoubor(cesta);
    try {
        return TSchema::zTextu(radky);
    } catch (const ChybaTextuSchematu& e) {
        // The line number is kept in the file message.
        throw ChybaSouboru(cesta, QStringLiteral("soubor schématu, řádek %1: %2").arg(e.radek()).arg(e.duvod()));
    } catch (const ChybaVelikosti& e) {
        throw ChybaSouboru(cesta, QStringLiteral("soubor schématu: %1").arg(e.zprava()));
    }
}

} // namespace fravo
