/*
 * Builds operation records and turns them into text. The constructor stores the region, tool,
 * type, slots and schema exactly as passed. toStr writes the type's ordinal and each slot's text,
 * each followed by a colon.
 */
#include "document/operation.h"

#include "regions/region.h"

namespace fravo {

TFravoOperace::TFravoOperace(std::shared_ptr<TOblast> aoblast, std::shared_ptr<const TFravoPerceptronova> anastroj,
                             TTypOperace atypOperace, const TParametry& apar, std::shared_ptr<const TSchema> aschema)
    : oblast(std::move(aoblast)), nastroj(std::move(anastroj)), schema(std::move(aschema)), typOperace(atypOperace),
      par(apar)
{
}

QString TFravoOperace::toStr() const
{
    QString s = QStringLiteral("z:") + QString::number(int(typOperace)) + QLatin1Char(':');
    for (const Parametr& p : par)
        s += p.naText() + QLatin1Char(':');
    return s;
}

} // namespace fravo
