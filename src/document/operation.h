// One recorded operation: its type, its 16 parameter slots, the region it worked in
// and, for the tool-driven ones, the tool or schema it used.
#pragma once

#include "core/enums.h"
#include "core/parametry.h"

#include <QString>

#include <memory>

namespace fravo {

class TOblast;
class TFravoPerceptronova;
class TSchema;

class TFravoOperace {
public:
    TFravoOperace(std::shared_ptr<TOblast> aoblast, std::shared_ptr<const TFravoPerceptronova> anastroj,
                  TTypOperace atypOperace, const TParametry& apar = {},
                  std::shared_ptr<const TSchema> aschema = nullptr);

    // The region is shared with history states and other records.
    std::shared_ptr<TOblast> oblast;
    // Shared with the tool list (or a batch job's tools) that made it: a record keeps
    // its tool alive, and never changes it.
    std::shared_ptr<const TFravoPerceptronova> nastroj;
    std::shared_ptr<const TSchema> schema;
    TTypOperace typOperace = iNeni;
    TParametry par;

    // "z:", the type's ordinal, ":", then each of the 16 slots' text and ":"; reals
    // follow the user's locale.
    QString toStr() const;
};

} // namespace fravo
