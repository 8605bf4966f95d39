/*
 * Refuses a transform target whose picture would be too large or would hold no pixel, then records
 * the target as the next history state and returns the recorded region for the worker to fill.
 */
#include "operations/geometry/operation_target.h"

#include "core/constants.h"
#include "core/errors.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "regions/region.h"

#include <algorithm>
#include <cstdint>

namespace fravo::detail {

void overCilovouOblast(const TFravoImage& doc, const TOblast& cil)
{
    const Bitmap& bmp = doc.aktivBitmap().bmp;
    int64_t sirka = 0;
    int64_t vyska = 0;
    if (cil.rodina()->celySnimek()) {
        // KoncX is the last column, so a whole-image picture from column 0 is KoncX + 1 wide;
        // KoncX 99 gives 100, and 64 bits keep the + 1 from overflowing.
        sirka = int64_t(cil.KoncX()) + 1;
        vyska = int64_t(cil.KoncY()) + 1;
        if (sirka < 1 || vyska < 1)
            throw ChybaVelikosti(
                QStringLiteral("Po operaci by z obrázku nezůstal žádný pixel (oblast končí na %1, %2).")
                    .arg(cil.KoncX())
                    .arg(cil.KoncY()));
    } else {
        sirka = std::max<int64_t>(bmp.sirka(), int64_t(cil.KoncX()) + 1);
        vyska = std::max<int64_t>(bmp.vyska(), int64_t(cil.KoncY()) + 1);
    }
    // The product is taken in 64 bits: 100000 × 100000 fits there but not in 32.
    if (sirka * vyska > GmaxPixelu)
        throw ChybaVelikosti(QStringLiteral("Obrázek po operaci by měl %1 × %2 pixelů, nejvýše lze %3 pixelů.")
                                 .arg(sirka)
                                 .arg(vyska)
                                 .arg(GmaxPixelu));
}

std::shared_ptr<TOblast> zaznamenejTransformaci(TFravoImage& doc, std::shared_ptr<TOblast> cil, TTypOperace typ,
                                                const TParametry& par)
{
    // The check runs before recording, so a throw leaves the history unchanged.
    overCilovouOblast(doc, *cil);
    TFravoOperace* op = doc.zaznamenejOperaci(std::make_unique<TFravoOperace>(std::move(cil), nullptr, typ, par));
    // cil was moved into the record, so the region is read back from it.
    return op->oblast;
}

} // namespace fravo::detail
