// What all individuals of one boundary-ordering run share: the candidate points and
// the size of the picture they lie in. Immutable once made, so individuals hold it
// through std::shared_ptr<const TGlobalData> and it lives as long as the last of them;
// each run makes its own, so runs on different threads share nothing.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"
#include "genetic/program_rules.h"

#include <cstdint>

namespace fravo {

class TGlobalData {
public:
    // One point list per candidate point; entry 0 of list i is point P_i. Only the
    // picture's width and height are kept. Throws Chyba for an empty point list.
    TGlobalData(TSeznamOblasti aSeznamOblasti, const Bitmap& aBMP, ProgramRules pravidla = ProgramRules::Fravo);
    // The same for a picture given by its size (both ≥ 0, Chyba otherwise).
    TGlobalData(TSeznamOblasti aSeznamOblasti, int32_t sirka, int32_t vyska,
                ProgramRules pravidla = ProgramRules::Fravo);

    const TSeznamOblasti& SeznamOblasti() const { return SeznamOblasti_; }
    // P_i, the first entry of every list.
    const TSeznamBodu& body() const { return body_; }
    // The chromosome length of the run's individuals.
    int32_t pocetBodu() const { return int32_t(body_.size()); }
    int32_t sirka() const { return sirka_; }
    int32_t vyska() const { return vyska_; }
    ProgramRules pravidla() const { return pravidla_; }

private:
    TSeznamOblasti SeznamOblasti_;
    TSeznamBodu body_;
    int32_t sirka_;
    int32_t vyska_;
    ProgramRules pravidla_;
};

} // namespace fravo
