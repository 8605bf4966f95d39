// How a geometric operation carries regions with the picture it changes. A type's
// descriptor row points at one of these; types without one leave regions in place.
#pragma once

#include "core/parametry.h"

#include <memory>

namespace fravo {

class TOblast;

struct PrevodOblasti {
    // Refuses, before anything is recorded, slots the transform cannot work with.
    void (*overSloty)(const TParametry& par) = nullptr;
    // The counterpart of protejsek in a replayed record (celySnimek: the counterpart's
    // family is the whole image; sirka × vyska: the picture). May write what it chose
    // back into the record's slots (a rotation's centre).
    std::shared_ptr<TOblast> (*protejsek)(const TOblast& protejsek, TParametry& par, int sirka, int vyska) = nullptr;
    // A region of the state before (vpred) or after (!vpred) a whole-image operation,
    // carried to the other state; null leaves the region as it is.
    std::shared_ptr<TOblast> (*historie)(const TOblast& R, const TParametry& par, bool vpred, int sirka,
                                         int vyska) = nullptr;
};

extern const PrevodOblasti prevodRoztazeni;
extern const PrevodOblasti prevodPosunu;
extern const PrevodOblasti prevodPreklopeni;
extern const PrevodOblasti prevodOtoceni;

} // namespace fravo
