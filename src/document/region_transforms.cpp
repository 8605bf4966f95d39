/*
 * Defines the four region-transform descriptors. Each one pairs an optional slot check, a replay
 * function that builds a region's counterpart from a record's slots, and an optional history
 * function that carries a region forward or back. The rotation's replay writes the centre it
 * obtained into slots 1 and 2. Its history function reads that centre back from the same slots, so
 * the history path relies on the replay having filled them.
 */
#include "document/region_transforms.h"

#include "core/errors.h"
#include "regions/family.h"
#include "regions/region.h"

#include <cmath>

namespace fravo {
namespace {

// The factors are slots 0 and 1. NaN fails the !(k > 0) tests and infinity fails isfinite, so both
// are refused.
void overKoeficienty(const TParametry& par)
{
    const double kx = par[0].naRealne();
    const double ky = par[1].naRealne();
    // The history divides by them to carry regions back on an undo.
    if (!(kx > 0) || !(ky > 0) || !std::isfinite(kx) || !std::isfinite(ky))
        throw Chyba(QStringLiteral("Koeficienty změny velikosti musí být kladná konečná čísla (%1, %2).")
                        .arg(par[0].naText(), par[1].naText()));
}

std::shared_ptr<TOblast> roztazena(const TOblast& o, TParametry& par, int, int)
{
    return o.newOblastRoztazena(par[0].naRealne(), par[1].naRealne(), false);
}

std::shared_ptr<TOblast> roztazenaVHistorii(const TOblast& R, const TParametry& par, bool vpred, int, int)
{
    const double kx = par[0].naRealne();
    const double ky = par[1].naRealne();
    // Going back applies the reciprocal factors: a forward scale of 2 × 0.5 returns as 0.5 × 2.
    return vpred ? R.newOblastRoztazena(kx, ky, true) : R.newOblastRoztazena(1 / kx, 1 / ky, true);
}

std::shared_ptr<TOblast> posunuta(const TOblast& o, TParametry& par, int, int)
{
    return o.newOblastPosunuta(par[0].naCele(), par[1].naCele());
}

std::shared_ptr<TOblast> preklopena(const TOblast& o, TParametry& par, int sirka, int vyska)
{
    return o.newOblastPreklopena(par[0].naBool(), o.rodina()->celySnimek(), sirka, vyska);
}

std::shared_ptr<TOblast> preklopenaVHistorii(const TOblast& R, const TParametry& par, bool, int sirka, int vyska)
{
    // A flip undoes itself, so both directions make the same call. True stands where the replay
    // passes the family's whole-image flag.
    return R.newOblastPreklopena(par[0].naBool(), true, sirka, vyska);
}

std::shared_ptr<TOblast> otocena(const TOblast& o, TParametry& par, int, int)
{
    double stredX = 0;
    double stredY = 0;
    auto oblast = o.newOblastOtocenaLib(par[0].naRealne(), stredX, stredY, false);
    par[1] = stredX;
    par[2] = stredY;
    return oblast;
}

std::shared_ptr<TOblast> otocenaVHistorii(const TOblast& R, const TParametry& par, bool vpred, int, int)
{
    double sx = par[1].naRealne();
    double sy = par[2].naRealne();
    const double uhel = par[0].naRealne();
    // Going back turns by the negated angle about the same stored centre.
    return R.newOblastOtocenaLib(vpred ? uhel : -uhel, sx, sy, true);
}

} // namespace

const PrevodOblasti prevodRoztazeni{&overKoeficienty, &roztazena, &roztazenaVHistorii};
// Shifts have no slot check and no history function, so history keeps regions where they are.
const PrevodOblasti prevodPosunu{nullptr, &posunuta, nullptr};
const PrevodOblasti prevodPreklopeni{nullptr, &preklopena, &preklopenaVHistorii};
const PrevodOblasti prevodOtoceni{nullptr, &otocena, &otocenaVHistorii};

} // namespace fravo
