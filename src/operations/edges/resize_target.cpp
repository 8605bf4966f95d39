#include "operations/edges/resize_target.h"

#include "core/errors.h"
#include "document/fravo_image.h"
#include "operations/geometry/operation_target.h"
#include "regions/region.h"

#include <cmath>

namespace fravo {

std::shared_ptr<TOblast> zaznamenejZmenuVelikosti(TFravoImage& doc, TTypOperace typ, const TParametry& par)
{
    const double koefX = par[0].naRealne();
    const double koefY = par[1].naRealne();
    // A factor of 0 would divide by zero in the worker and leave the history unable to
    // carry other regions back (it scales them by 1/koef).
    if (!(koefX > 0 && koefY > 0 && std::isfinite(koefX) && std::isfinite(koefY)))
        throw Chyba(QStringLiteral("Koeficienty změny velikosti musí být kladná konečná čísla (%1, %2).")
                        .arg(koefX)
                        .arg(koefY));
    const std::shared_ptr<TOblast> aktivni = doc.getAktivniOblast();
    if (!aktivni)
        return nullptr;
    return detail::zaznamenejTransformaci(doc, aktivni->newOblastRoztazena(koefX, koefY, false), typ, par);
}

std::shared_ptr<const TOblast> zdrojovaOblast(const TFravoImage& doc, const TOblast& cil)
{
    for (const auto& o : doc.oldBitmap().listOblasti)
        if (o->rodina() == cil.rodina())
            return o;
    return nullptr;
}

} // namespace fravo
