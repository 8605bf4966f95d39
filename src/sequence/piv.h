// "PIV cross corelation": the displacement field between two frames by the
// correlation of 20 × 20 windows over shifts of up to ±10 pixels.
//
// Correlations are whole numbers: with F = R + G + B of a pixel of the first frame
// and G' that of the second, the term f·g + (255 − f)(255 − g) of the means is
// (F·G' + (765 − F)(765 − G')) / 9, so korelaceOken returns 9 × the sum and sums of
// different shifts compare exactly. A pixel counts only where both pixels lie
// inside their own pictures, so frames of unequal size are read in bounds.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"
#include "sequence/piv_kernels.h"

#include <cstdint>
#include <vector>

namespace fravo {

class TFravoSekvence;


// One window: origin, displacement, and its correlation (9 × the sum).
struct VektorPIV {
    int x0 = 0;
    int y0 = 0;
    int u = 0;
    int v = 0;
    int64_t skore = 0;
    // (u, v) refined by a three-point Gaussian fit of the scores along each axis;
    // u or v itself where the peak is on the search border or the fit is undefined.
    double uPresne = 0;
    double vPresne = 0;
    friend bool operator==(const VektorPIV&, const VektorPIV&) = default;
};

// 9 × the correlation of bmp1's n × n window at (x1, y1) with bmp2's at (x2, y2).
int64_t korelaceOken(const Bitmap& bmp1, const Bitmap& bmp2, int n, int x1, int y1, int x2, int y2);

// The vectors of every window, rows of windows top to bottom, each left to right;
// a window keeps zero displacement unless a shift correlates strictly better, and
// among better shifts the first in u-then-v order wins. bmpCil becomes bmp1 with a
// red line from each window's centre along its vector and a dot at its end.
// Windows are evaluated on vlakna threads (0: one per core), all drawn afterwards;
// the result does not depend on the number of threads.
std::vector<VektorPIV> vektoryPIV(const Bitmap& bmp1, const Bitmap& bmp2, Bitmap& bmpCil, int vlakna = 0);

// The vectors as comma-separated lines (header x,y,u,v,score,u_subpixel,v_subpixel):
// window centre, displacement, the correlation sum (read back to the same double)
// and the refined displacement.
TSeznamString textCsvPIV(const std::vector<VektorPIV>& vektory);

// The field between frames i and i + 1 of the sequence (unprocessed); false when
// there is no such pair. vektory, when given, receives the vectors.
bool PIV(const TFravoSekvence& sekvence, int indexSnimku, Bitmap& bmpCil,
         std::vector<VektorPIV>* vektory = nullptr);

} // namespace fravo
