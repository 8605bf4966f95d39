#include "operations/procedure/operation_kinds.h"

#include "core/errors.h"
#include "core/lists.h"
#include "core/text.h"

#include <cassert>
#include <initializer_list>

namespace fravo {
namespace {

constexpr DruhSlotu _ = DruhSlotu::nepouzity;
constexpr DruhSlotu C = DruhSlotu::cele;
constexpr DruhSlotu R = DruhSlotu::realne;
constexpr DruhSlotu B = DruhSlotu::logicka;
constexpr DruhSlotu T = DruhSlotu::text;
constexpr DruhSlotu LC = DruhSlotu::seznamCelych;
constexpr DruhSlotu LR = DruhSlotu::seznamRealnych;
constexpr DruhSlotu M = DruhSlotu::maticeFiltru;

constexpr std::array<DruhSlotu, 16> sloty(std::initializer_list<DruhSlotu> prvni)
{
    std::array<DruhSlotu, 16> s{};
    size_t i = 0;
    for (const DruhSlotu d : prvni)
        s[i++] = d;
    return s;
}

constexpr PopisTypu popis(const char* nazev, std::initializer_list<DruhSlotu> s = {}, bool nastroj = false,
                          bool schema = false)
{
    return PopisTypu{nazev, sloty(s), nastroj, schema};
}

// In the order of TTypOperace; the slots are those each operation's replay reads.
constexpr std::array<PopisTypu, pocetTypuOperaci> popisy = {
    popis("iNeni"),
    popis("iZpet"),
    popis("iVpred"),
    popis("iRoztahnout", {R, R, B}),
    popis("iRoztahnoutNastrojove", {R, R}, true),
    popis("iRoztahnoutNelinDetek", {R, R, R}),
    popis("iRoztahnoutCanny", {R, R, R, R, R}),
    popis("iPosunout", {C, C}),
    popis("iPreklopit", {B}),
    popis("iOtocitLib", {R, R, R, B}),
    popis("iInvertujBarvy"),
    popis("iKonvoluce"),
    popis("iLinearniFiltr", {M}),
    popis("iNelinearniFiltr", {C, C}),
    popis("iCernobile"),
    popis("iStaraFotka"),
    popis("iUpravJasKontrast", {C, R}),
    popis("iPrahovat", {T}),
    popis("iPodmPrah", {C, C, C, C, B}),
    popis("iEkvalizace"),
    popis("iVytvorInterferogram", {B, B, R, R, R}),
    popis("iNamalovat", {LC, LC, C}),
    popis("iNamalovatObdelnik", {C, C, C, C, C, C, C, B}),
    popis("iNamalovatKruh", {C, C, C, C, C, C, C, B}),
    popis("iVypln", {C}),
    popis("iNahradBarvu", {C, C}),
    popis("iOhranicBarvu", {C, C}),
    popis("iVypichniBarvu", {C, C}),
    popis("iPlechovka", {C, C, C}),
    popis("iRedukceBarev", {C, C, C}),
    popis("iNelinHranDet", {R, C}),
    popis("iZmenaRGBIntenzit", {R, R, R, B, B, B, B, B}),
    popis("iInterferogramGA", {B, B, R, R, R, R, LR, C, C, C, C, C, C}),
    popis("iAplikovatNastroj", {C, C}, true),
    popis("iAplikovatSchema", {C, C}, false, true),
    popis("iCanny", {R, R, R}),
    popis("iDetekceHEBublin", {C, C, C, C, C, C, C, C, LR, C, C}),
    popis("iDetekceVRezech", {C, R, R, C, R}),
    popis("iNastrojovaDetekce", {C}, true),
    popis("iPlechovkovaOblast", {C, C, C}),
    popis("iUpravitPodlePostupu"),
    popis("iOhraniceni", {C, LC}),
    popis("iBarevnyOrez", {C}),
    popis("iSpojitaDetekce", {}, true),
};

static_assert(popisy.back().nazev != nullptr, "one description per operation type");

void overSeznam(const QString& text, DruhSlotu druh)
{
    TSeznamString kusy;
    rozdelText(kusy, text, QLatin1Char(';'));
    for (const QString& kus : kusy)
        if (druh == DruhSlotu::seznamCelych)
            textNaCele(kus);
        else
            textNaReal(kus);
    if (druh == DruhSlotu::maticeFiltru && kusy.size() != 25)
        throw Chyba(QStringLiteral("matice filtru má %1 prvků místo 25").arg(kusy.size()));
}

} // namespace

const PopisTypu& popisTypu(TTypOperace typ)
{
    assert(jePlatnyTypOperace(typ));
    return popisy[size_t(typ)];
}

void overSlot(const Parametr& slot, DruhSlotu druh)
{
    switch (druh) {
    case DruhSlotu::nepouzity:
    case DruhSlotu::text:
        return;
    case DruhSlotu::cele:
        slot.naCele();
        return;
    case DruhSlotu::realne:
        slot.naRealne();
        return;
    case DruhSlotu::logicka:
        slot.naBool();
        return;
    case DruhSlotu::seznamCelych:
    case DruhSlotu::seznamRealnych:
    case DruhSlotu::maticeFiltru:
        overSeznam(slot.naText(), druh);
        return;
    }
}

} // namespace fravo
