// The stages of helium bubble detection, each a pure function over plain lists so
// that the detection and the bubble-direction analysis of sequences can share them
// and tests can drive them one by one. Nothing here touches a document.
//
// A bubble is a TSeznamBodu of its pixels; entry 0 is its representative point.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"
#include "core/types.h"
#include "genetic/ga_enums.h"

#include <cstdint>

namespace fravo {

class RadkyOblasti;
class Interaction;

// --- growth
// The dark (R + G + B < 3 × prah), 4-connected blobs of the region's pixels inside
// bmp, in the order their first pixel comes in the region's raster walk, each in
// breadth-first discovery order (neighbours left, below, right, above). Blobs of at
// most minimalniVelikost pixels are dropped; a kept blob has its middle pixel in
// discovery order (zaokrouhli((count − 1) / 2)) swapped to entry 0. Pixels of the
// region outside bmp are never dark.
//
// Blobs are found in the order of their first pixel in the region's own point
// order: poradiBodu when the region keeps its points as a list (free-form regions
// and curves, whose iteration is not raster order), otherwise the raster order of
// radky.
TSeznamOblasti najdiBubliny(const RadkyOblasti& radky, const Bitmap& bmp, int32_t prah, int32_t minimalniVelikost,
                            const TSeznamBodu* poradiBodu = nullptr);

// Replaces every bubble by one single-pixel bubble per local intensity minimum of
// its pixels (8-neighbourhood inside bmp, neighbours outside the bubble included);
// of a flat minimum only the pixel with no equal neighbour left of it or directly
// above survives.
void rozdelNaJednotliveBubliny(TSeznamOblasti& bubliny, const Bitmap& bmp);

// --- the spanning tree of the representatives
// Prim's tree rooted at bubble 0; ties keep the pair that comes first (tree side,
// then outside). bubliny is reordered to the order in which bubbles joined the tree;
// usecky[i] joins bubble i + 1. prumer is the sum of lengths over (n − 2), the
// number of segments minus one (0 for fewer than three bubbles, where it would be
// undefined).
void kostraBublin(TSeznamOblasti& bubliny, double& prumer, TSeznamUsecek& usecky);

// The bounding box the source side is judged against.
struct Ohraniceni {
    int32_t PocX = 0;
    int32_t PocY = 0;
    int32_t KoncX = 0;
    int32_t KoncY = 0;
    int32_t sirka() const { return KoncX - PocX + 1; }
    int32_t vyska() const { return KoncY - PocY + 1; }
};

// The side of the box nearest the largest bubble (first of equal ones): 0 left,
// 1 right, 2 top, 3 bottom; ties prefer left, then top over right. bubliny is not
// empty.
int32_t zdrojovaStrana(const Ohraniceni& box, const TSeznamOblasti& bubliny);

// Positions of the segments reachable from end point P without using the segment
// P–Q, depth first, each level in list order.
TSeznamInt vetevKostry(const TSeznamUsecek& usecky, TBod P, TBod Q);

// Cuts the tree at segments too long for their distance from the source side and
// drops the smaller part each time (on a tie, the part of the segment's B end, the
// one that joined the tree later). Below three bubbles there is no mean length and
// nothing is removed.
void odstranNeplatneBubliny(const Ohraniceni& box, int32_t strana, TSeznamOblasti& bubliny, TSeznamUsecek& usecky,
                            double prumer);

// --- outlines around the representatives
// Gift wrapping: the positions of the hull's bubbles in order, starting with the
// leftmost (then topmost). Empty for no bubble, [0] for one.
TSeznamInt konvexniObal(const TSeznamOblasti& bubliny);

struct NastaveniGA {
    int32_t velikostPopulace = 200;
    int32_t pocDetiVGeneraci = 30;
    TTypVyberuRodicu typVyberuRodicu = tvRuletovy;
    TTypKrizeni typKrizeni = tkDiskretni;
    TTypMutace TypMutace{0.8, 0.15, 0.05};
    TTypZmenyPopulace typZmenyPopulace = tzNejhorsi;
    int32_t pocetGeneraci = 100; // generations without improvement
};

// The concave outline chosen by the boundary-ordering genetic algorithm. Shows its
// own progress window ("Inicializace populace") through ui while the population is
// built; false when the user closed it. poradi is empty when the best individual
// gives no valid ordering.
bool seradBublinyGA(Interaction& ui, const TSeznamOblasti& bubliny, const Bitmap& bmp, const NastaveniGA& ga,
                    TSeznamInt& poradi);

// The closed polyline through the representatives in the given order, every raster
// point once (each segment without its last point).
TSeznamBodu hraniceZReprezentantu(const TSeznamOblasti& bubliny, const TSeznamInt& poradi);

} // namespace fravo
