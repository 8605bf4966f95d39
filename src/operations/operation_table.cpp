/*
 * Builds a compile-time table with one description per operation type. Each row holds the type's
 * name, the kinds of its recorded slots, the nastroj, schema and oblastni flags, and where present
 * the replay function and the region conversion. radkyVPoradi checks the table's order and
 * consistency inside a static_assert, so a bad row stops the build rather than failing at run
 * time. popisTypu is the run-time lookup; it rejects invalid types before indexing. Because rows
 * are found by the type's value, every type in TTypOperace needs its row at its own place.
 */
#include "document/operation_type.h"

#include "core/errors.h"
#include "document/region_transforms.h"
#include "genetic/bubbles/bubble_detection.h"
#include "operations/colour/colour_ops.h"
#include "operations/cuts/cuts_ops.h"
#include "operations/edges/edges_ops.h"
#include "operations/filter/filter_ops.h"
#include "operations/geometry/geometry_ops.h"
#include "operations/interferogram/interferogram_ops.h"
#include "operations/painting/painting_ops.h"
#include "operations/schema/schema_ops.h"
#include "operations/threshold/threshold_ops.h"
#include "operations/tool/tool_ops.h"

#include <QString>

namespace fravo {
namespace {

// Short aliases for the slot kinds keep each row's .sloty list on one line. The list order is the
// order in which replay reads the slots.
constexpr DruhSlotu C = DruhSlotu::cele;
constexpr DruhSlotu R = DruhSlotu::realne;
constexpr DruhSlotu B = DruhSlotu::logicka;
constexpr DruhSlotu T = DruhSlotu::text;
constexpr DruhSlotu LC = DruhSlotu::seznamCelych;
constexpr DruhSlotu LR = DruhSlotu::seznamRealnych;
constexpr DruhSlotu M = DruhSlotu::maticeFiltru;

// One row per type, in the order of TTypOperace. The slots are those the replay
// reads; a row without .prehraj makes replay leave such records out with a message.
constexpr std::array<PopisTypu, pocetTypuOperaci> popisy = {{
    {.typ = iNeni, .nazev = "iNeni"},
    {.typ = iZpet, .nazev = "iZpet"},
    {.typ = iVpred, .nazev = "iVpred"},
    {.typ = iRoztahnout, .nazev = "iRoztahnout", .sloty = {R, R, B}, .prehraj = &prehrajRoztahnout,
     .prevod = &prevodRoztazeni},
    {.typ = iRoztahnoutNastrojove, .nazev = "iRoztahnoutNastrojove", .sloty = {R, R}, .nastroj = true,
     .prehraj = &prehrajRoztahnoutNastrojove, .prevod = &prevodRoztazeni},
    {.typ = iRoztahnoutNelinDetek, .nazev = "iRoztahnoutNelinDetek", .sloty = {R, R, R},
     .prehraj = &prehrajRoztahnoutNelinDetek, .prevod = &prevodRoztazeni},
    {.typ = iRoztahnoutCanny, .nazev = "iRoztahnoutCanny", .sloty = {R, R, R, R, R},
     .prehraj = &prehrajRoztahnoutCanny, .prevod = &prevodRoztazeni},
    {.typ = iPosunout, .nazev = "iPosunout", .sloty = {C, C}, .prehraj = &prehrajPosunout, .prevod = &prevodPosunu},
    {.typ = iPreklopit, .nazev = "iPreklopit", .sloty = {B}, .prehraj = &prehrajPreklopit,
     .prevod = &prevodPreklopeni},
    {.typ = iOtocitLib, .nazev = "iOtocitLib", .sloty = {R, R, R, B}, .prehraj = &prehrajOtocitLib,
     .prevod = &prevodOtoceni},
    {.typ = iInvertujBarvy, .nazev = "iInvertujBarvy", .prehraj = &prehrajInvertujBarvy},
    {.typ = iKonvoluce, .nazev = "iKonvoluce", .prehraj = &prehrajKonvoluce},
    {.typ = iLinearniFiltr, .nazev = "iLinearniFiltr", .sloty = {M}, .prehraj = &prehrajLinearniFiltr},
    {.typ = iNelinearniFiltr, .nazev = "iNelinearniFiltr", .sloty = {C, C}, .prehraj = &prehrajNelinearniFiltr},
    {.typ = iCernobile, .nazev = "iCernobile", .prehraj = &prehrajCernobile},
    {.typ = iStaraFotka, .nazev = "iStaraFotka", .prehraj = &prehrajStaraFotka},
    {.typ = iUpravJasKontrast, .nazev = "iUpravJasKontrast", .sloty = {C, R}, .prehraj = &prehrajUpravJasKontrast},
    {.typ = iPrahovat, .nazev = "iPrahovat", .sloty = {T}, .prehraj = &prehrajPrahovat},
    {.typ = iPodmPrah, .nazev = "iPodmPrah", .sloty = {C, C, C, C, B}, .prehraj = &prehrajPodmPrah},
    {.typ = iEkvalizace, .nazev = "iEkvalizace", .prehraj = &prehrajEkvalizace},
    {.typ = iVytvorInterferogram, .nazev = "iVytvorInterferogram", .sloty = {B, B, R, R, R},
     .prehraj = &prehrajVytvorInterferogram},
    {.typ = iNamalovat, .nazev = "iNamalovat", .sloty = {LC, LC, C}, .prehraj = &prehrajNamalovat},
    {.typ = iNamalovatObdelnik, .nazev = "iNamalovatObdelnik", .sloty = {C, C, C, C, C, C, C, B},
     .prehraj = &prehrajNamalovatObdelnik},
    {.typ = iNamalovatKruh, .nazev = "iNamalovatKruh", .sloty = {C, C, C, C, C, C, C, B},
     .prehraj = &prehrajNamalovatKruh},
    {.typ = iVypln, .nazev = "iVypln", .sloty = {C}, .prehraj = &prehrajVypln},
    {.typ = iNahradBarvu, .nazev = "iNahradBarvu", .sloty = {C, C}, .prehraj = &prehrajNahradBarvu},
    {.typ = iOhranicBarvu, .nazev = "iOhranicBarvu", .sloty = {C, C}, .prehraj = &prehrajOhranicBarvu},
    {.typ = iVypichniBarvu, .nazev = "iVypichniBarvu", .sloty = {C, C}, .prehraj = &prehrajVypichniBarvu},
    {.typ = iPlechovka, .nazev = "iPlechovka", .sloty = {C, C, C}, .prehraj = &prehrajPlechovka},
    {.typ = iRedukceBarev, .nazev = "iRedukceBarev", .sloty = {C, C, C}, .prehraj = &prehrajRedukceBarev},
    {.typ = iNelinHranDet, .nazev = "iNelinHranDet", .sloty = {R, C}, .prehraj = &prehrajNelinHranDet},
    {.typ = iZmenaRGBIntenzit, .nazev = "iZmenaRGBIntenzit", .sloty = {R, R, R, B, B, B, B, B},
     .prehraj = &prehrajZmenaRGBIntenzit},
    {.typ = iInterferogramGA, .nazev = "iInterferogramGA", .sloty = {B, B, R, R, R, R, LR, C, C, C, C, C, C},
     .prehraj = &prehrajInterferogramGA},
    {.typ = iAplikovatNastroj, .nazev = "iAplikovatNastroj", .sloty = {C, C}, .nastroj = true,
     .prehraj = &prehrajAplikovatNastroj},
    {.typ = iAplikovatSchema, .nazev = "iAplikovatSchema", .sloty = {C, C}, .schema = true,
     .prehraj = &prehrajAplikovatSchema},
    {.typ = iCanny, .nazev = "iCanny", .sloty = {R, R, R}, .prehraj = &prehrajCanny},
    {.typ = iDetekceHEBublin, .nazev = "iDetekceHEBublin", .sloty = {C, C, C, C, C, C, C, C, LR, C, C},
     .prehraj = &prehrajDetekceHEBublin, .oblastni = true},
    {.typ = iDetekceVRezech, .nazev = "iDetekceVRezech", .sloty = {C, R, R, C, R},
     .prehraj = &prehrajDetekceVRezech, .oblastni = true},
    {.typ = iNastrojovaDetekce, .nazev = "iNastrojovaDetekce", .sloty = {C}, .nastroj = true,
     .prehraj = &prehrajNastrojovaDetekce, .oblastni = true},
    {.typ = iPlechovkovaOblast, .nazev = "iPlechovkovaOblast", .sloty = {C, C, C},
     .prehraj = &prehrajPlechovkovaOblast, .oblastni = true},
    {.typ = iUpravitPodlePostupu, .nazev = "iUpravitPodlePostupu", .oblastni = true},
    {.typ = iOhraniceni, .nazev = "iOhraniceni", .sloty = {C, LC}, .prehraj = &prehrajOhraniceni},
    {.typ = iBarevnyOrez, .nazev = "iBarevnyOrez", .sloty = {C}, .prehraj = &prehrajBarevnyOrez},
    {.typ = iSpojitaDetekce, .nazev = "iSpojitaDetekce", .nastroj = true, .prehraj = &prehrajSpojitaDetekce},
}};

// Row i describes type i, so no row is missing, doubled or out of place.
constexpr bool radkyVPoradi()
{
    // The loop runs while compiling, since the static_assert below calls this function, and it
    // covers every index up to pocetTypuOperaci.
    for (int i = 0; i < pocetTypuOperaci; ++i) {
        const PopisTypu& p = popisy[size_t(i)];
        // Comparing typ with the index catches rows that are swapped, doubled or skipped: after
        // such a mistake some row carries another type's value at its index. The name must be
        // present and start with 'i', like every enumerator name in the table.
        if (p.typ != i || p.nazev == nullptr || p.nazev[0] != 'i')
            return false;
        // A type that makes regions leaves the picture, and so its regions, alone.
        if (p.oblastni && p.prevod)
            return false;
    }
    return true;
}

// Any row that breaks the order or the oblastni/prevod rule turns into a compile error that
// carries this message.
static_assert(radkyVPoradi(), "one complete row per operation type, in the order of TTypOperace");

} // namespace

// Every caller goes through this lookup rather than indexing popisy directly, so the validity
// check below applies to each of them.
const PopisTypu& popisTypu(TTypOperace typ)
{
    // Values outside the table, such as an integer cast to TTypOperace, throw Chyba with the
    // number instead of reading past the end of popisy.
    if (!jePlatnyTypOperace(typ))
        throw Chyba(QStringLiteral("Neznámý typ operace %1.").arg(int(typ)));
    // popisy has static storage, so the returned reference stays valid for the whole run and
    // callers may keep it.
    return popisy[size_t(typ)];
}

} // namespace fravo
