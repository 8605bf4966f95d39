// A second way of ordering the selected points into an outline: two chains grown from
// the two leftmost points, each next point joining the chain whose new segment does not
// run over a segment already drawn and leaves fewer points on its far side. Offered
// beside seradHraniciBublin; the fitness does not use it.
#pragma once

#include "core/lists.h"
#include "core/types.h"
#include "genetic/program_rules.h"

#include <cstdint>
#include <vector>

namespace fravo {

// One flag per pixel of the picture: the raster points of the segments drawn so far.
class ZnackyUsecek {
public:
    // All clear. Throws ChybaVelikosti for more than GmaxPixelu pixels.
    ZnackyUsecek(int32_t sirka, int32_t vyska);

    // False outside the picture.
    bool oznaceno(TBod p) const;
    // Ignored outside the picture.
    void oznac(TBod p);

private:
    int32_t sirka_;
    int32_t vyska_;
    std::vector<bool> znacky_; // row-major
};

// Whether vysetrovany lies on the same side of the line through bodPrimky1 and
// bodPrimky2 as bodPoloroviny: the line through the two points must not cross that line
// strictly between them (measured on y when they share x, otherwise on x). True when the
// lines do not meet in one point.
bool jeBodVPolorovine(TBod bodPrimky1, TBod bodPrimky2, TBod bodPoloroviny, TBod vysetrovany,
                      ProgramRules pravidla = ProgramRules::Fravo);

// Takes the last entry of seznamTrueIndexu off and appends it to chain 0 or chain 1
// (both non-empty), marking the segment to it when one was computed.
void zaradDoHranice(const TSeznamBodu& body, TSeznamInt& seznamTrueIndexu, TSeznamInt& seznamIndexu0,
                    TSeznamInt& seznamIndexu1, ZnackyUsecek& matice, ProgramRules pravidla = ProgramRules::Fravo);

// The selected points in outline order: chain 0, then chain 1 backwards. The marks are
// added to matice and stay there. With fewer than two selected points the result is
// just those points.
void seradHranici(const TSeznamBodu& body, const TSeznamBool& chromozom, TSeznamInt& serazenySeznamIndexu,
                  ZnackyUsecek& matice, ProgramRules pravidla = ProgramRules::Fravo);

} // namespace fravo
