// "Počítání pixelů": in how many processed frames of a sequence each pixel has the
// counted colour, turned into a two-colour picture by a percentage of the frames.
//
// Counts are kept apart from any picture, so a frame of another size than the
// reference is counted over the area both share and nothing outside either picture
// is read or written. The threshold compares whole numbers, so a pixel present in
// exactly the asked share of frames is never lost to rounding.
#pragma once

#include "core/bitmap.h"

#include <cstdint>
#include <vector>

namespace fravo {

class TFravoSekvence;

class PocitadloPixelu {
public:
    // Counts for a w × h picture, all zero.
    PocitadloPixelu(int w, int h);

    int sirka() const { return sirka_; }
    int vyska() const { return vyska_; }
    int pocetSnimku() const { return snimky_; }
    int32_t pocet(int x, int y) const { return pocty_[size_t(y) * size_t(sirka_) + size_t(x)]; }

    // Counts the pixels of snimek equal to barvaTrue, over the area both share.
    void pridej(const Bitmap& snimek, TColor barvaTrue);
    // Rows y0 … y1 − 1 of snimek only (the caller reports progress per row).
    void pridejRadky(const Bitmap& snimek, TColor barvaTrue, int y0, int y1);
    // A frame with nothing counted in it still counts towards the percentage.
    void dalsiSnimek() { ++snimky_; }

    // barvaTrue where count ≥ procento × frames / 100, otherwise barvaFalse.
    Bitmap vysledek(TColor barvaTrue, TColor barvaFalse, int procento) const;

private:
    int sirka_ = 0;
    int vyska_ = 0;
    int snimky_ = 0;
    std::vector<int32_t> pocty_;
};

// Replays the sequence's procedure on every frame, counts barvaTrue in the processed
// frames and puts the result, of the current picture's size, into bmpCil. False
// when the replay fails or the user cancels (bmpCil is then left alone).
bool pocitaniPixelu(TFravoSekvence& sekvence, TColor barvaTrue, TColor barvaFalse, int procento, Bitmap& bmpCil);

} // namespace fravo
