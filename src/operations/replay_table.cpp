/*
 * Maps each operation type to the function that replays it, through a table built at compile time.
 * radky lists the types that have a replayer. tabulka turns that list into an array indexed by the
 * type's value, and prehravacOperace reads from that array.
 */
#include "operations/replay_table.h"

#include "genetic/bubbles/bubble_detection.h"
#include "operations/colour/colour_ops.h"
#include "operations/edges/edges_ops.h"
#include "operations/filter/filter_ops.h"
#include "operations/geometry/geometry_ops.h"
#include "operations/painting/painting_ops.h"
#include "operations/threshold/threshold_ops.h"

#include <array>
#include <utility>

namespace fravo {
namespace {

// One row per replayable type; a family adds its rows here and nothing else.
constexpr std::pair<TTypOperace, Prehravac> radky[] = {
    {iNeni, nullptr},
    {iRoztahnout, &prehrajRoztahnout},
    {iPosunout, &prehrajPosunout},
    {iPreklopit, &prehrajPreklopit},
    {iOtocitLib, &prehrajOtocitLib},
    {iInvertujBarvy, &prehrajInvertujBarvy},
    {iCernobile, &prehrajCernobile},
    {iStaraFotka, &prehrajStaraFotka},
    {iUpravJasKontrast, &prehrajUpravJasKontrast},
    {iRedukceBarev, &prehrajRedukceBarev},
    {iZmenaRGBIntenzit, &prehrajZmenaRGBIntenzit},
    {iKonvoluce, &prehrajKonvoluce},
    {iLinearniFiltr, &prehrajLinearniFiltr},
    {iNelinearniFiltr, &prehrajNelinearniFiltr},
    {iPrahovat, &prehrajPrahovat},
    {iPodmPrah, &prehrajPodmPrah},
    {iEkvalizace, &prehrajEkvalizace},
    {iDetekceHEBublin, &prehrajDetekceHEBublin},
    {iCanny, &prehrajCanny},
    {iRoztahnoutCanny, &prehrajRoztahnoutCanny},
    {iNelinHranDet, &prehrajNelinHranDet},
    {iRoztahnoutNelinDetek, &prehrajRoztahnoutNelinDetek},
    {iNamalovat, &prehrajNamalovat},
    {iNamalovatObdelnik, &prehrajNamalovatObdelnik},
    {iNamalovatKruh, &prehrajNamalovatKruh},
    {iPlechovka, &prehrajPlechovka},
    {iPlechovkovaOblast, &prehrajPlechovkovaOblast},
    {iVypln, &prehrajVypln},
    {iNahradBarvu, &prehrajNahradBarvu},
    {iVypichniBarvu, &prehrajVypichniBarvu},
    {iOhranicBarvu, &prehrajOhranicBarvu},
    {iOhraniceni, &prehrajOhraniceni},
    {iBarevnyOrez, &prehrajBarevnyOrez},
};

// Entries not named in radky stay null from the value-initialised array. If a type is listed
// twice, its later row wins.
constexpr std::array<Prehravac, pocetTypuOperaci> tabulka()
{
    std::array<Prehravac, pocetTypuOperaci> t{};
    for (const auto& [typ, prehravac] : radky)
        t[size_t(typ)] = prehravac;
    return t;
}

constexpr auto prehravace = tabulka();

} // namespace

Prehravac prehravacOperace(TTypOperace typ)
{
    // A value that fails jePlatnyTypOperace is never used as an index and gets null, the same
    // answer as a type without a row.
    return jePlatnyTypOperace(typ) ? prehravace[size_t(typ)] : nullptr;
}

} // namespace fravo
