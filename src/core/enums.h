// Enumerations shared across subsystems. Their ordinal values are written into
// procedure files and region texts, so the order is binding: append, never insert.
#pragma once

#include <cstdint>

namespace fravo {

enum TTypOperace : int32_t {
    iNeni,
    iZpet,
    iVpred,
    iRoztahnout,
    iRoztahnoutNastrojove,
    iRoztahnoutNelinDetek,
    iRoztahnoutCanny,
    iPosunout,
    iPreklopit,
    iOtocitLib,
    iInvertujBarvy,
    iKonvoluce,
    iLinearniFiltr,
    iNelinearniFiltr,
    iCernobile,
    iStaraFotka,
    iUpravJasKontrast,
    iPrahovat,
    iPodmPrah,
    iEkvalizace,
    iVytvorInterferogram,
    iNamalovat,
    iNamalovatObdelnik,
    iNamalovatKruh,
    iVypln,
    iNahradBarvu,
    iOhranicBarvu,
    iVypichniBarvu,
    iPlechovka,
    iRedukceBarev,
    iNelinHranDet,
    iZmenaRGBIntenzit,
    iInterferogramGA,
    iAplikovatNastroj,
    iAplikovatSchema,
    iCanny,
    iDetekceHEBublin,
    iDetekceVRezech,
    iNastrojovaDetekce,
    iPlechovkovaOblast,
    iUpravitPodlePostupu,
    iOhraniceni,
    iBarevnyOrez,
    iSpojitaDetekce,
};

inline constexpr int pocetTypuOperaci = iSpojitaDetekce + 1; // 44

// Whether an ordinal read from a file names an operation type.
constexpr bool jePlatnyTypOperace(int32_t ordinal)
{
    return ordinal >= 0 && ordinal < pocetTypuOperaci;
}

// The mouse mode of the main window.
enum TCoSeMaMalovat : int32_t {
    mNic,
    mObdelnikovaO,
    mKruhovaO,
    mVolnaO,
    mKrivkaO,
    mSklonDeg,
    mSklonPiRad,
    mPero,
    mKapatko,
    mObdelnik,
    mPlechovka,
    mKruh,
    mZadaniVzoru,
    mPlechovkovaO,
};

enum TTypNelinearniDetekce : int32_t { tnldMaximum, tnldMinimum, tnldCombined };

enum TTypDetekceVRezu : int32_t { tdvrZmena, tdvrUroven, tdvrPomer, tdvrPata };

enum TTypBublinoveOblasti : int32_t {
    tboBubliny,
    tboReprezentanti,
    tboKonvexni,
    tboKonkavniGA,
    tboReprezentantiJB,
    tboKonvexniJB,
    tboKonkavniGAJB,
};

} // namespace fravo
