// The first four stages of the Canny edge detector over the points of a region:
// Gaussian smoothing, Sobel gradients, non-maximum suppression and hysteresis.
// Both Canny workers start with them: the detector draws the edges, the edge-guided
// resize follows them.
//
// Intensity is (R + G + B) / 3 as a real number. The stages see the picture as it is
// around the region: neighbours outside the region take their smoothed intensity and
// gradient like any pixel, so the region's own outline is no edge; only pixels
// outside the picture add nothing. Region points within two pixels of the picture's
// border take no part in the suppression and carry no edge.
//
// The work arrays cover the region's bounding box (within the picture) and a margin
// of two pixels, never the whole picture.
#pragma once

#include "core/bitmap.h"
#include "core/parallel_bands.h"
#include "core/pixel_allocator.h"
#include "core/progress.h"
#include "regions/row_spans.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fravo {

struct ParametryCanny {
    double dI = 20;    // low threshold: an edge continues through magnitudes ≥ dI
    double hI = 50;    // high threshold: an edge starts at magnitudes ≥ hI
    double sigma = 1.2;
};

// The 5 × 5 Gaussian: entry [i + 2][j + 2] for the offset (i, j) is
// exp(−(i² + j²) / (2·sigma²)) / (2π·sigma²), divided by the sum of all 25 when that
// sum is not 0.
std::array<std::array<double, 5>, 5> gaussovoJadro(double sigma);

// The result: marks per pixel of the region's bounding box within the picture, with a
// border of one unmarked pixel around it so that neighbours of box pixels can be read
// without a bounds check.
class HranyCanny {
public:
    static constexpr uint8_t bod = 1;     // a point of the region
    static constexpr uint8_t silny = 2;   // suppressed magnitude ≥ hI: an edge may start here
    static constexpr uint8_t slaby = 4;   // suppressed magnitude ≥ dI: an edge may pass here
    static constexpr uint8_t hrana = 8;   // on an edge: white in the edge map
    static constexpr uint8_t vybrano = 16; // free for the callers (the resize marks collected points)

    // An empty box: no point of the region lies in the picture.
    bool prazdne() const { return sirka_ == 0; }
    int32_t x0() const { return x0_; }
    int32_t y0() const { return y0_; }
    int32_t x1() const { return x0_ + sirka_ - 1; }
    int32_t y1() const { return y0_ + vyska_ - 1; }
    bool vBoxu(int64_t x, int64_t y) const { return x >= x0_ && x <= x1() && y >= y0_ && y <= y1(); }

    // The marks of (x, y), which may lie one pixel outside the box (those are 0).
    size_t index(int64_t x, int64_t y) const
    {
        return size_t(y - y0_ + 1) * size_t(sirka_ + 2) + size_t(x - x0_ + 1);
    }
    uint8_t znacky(int64_t x, int64_t y) const { return znacky_[index(x, y)]; }
    // The index of (x, y) in row y is zacatekRadku(y) + x.
    ptrdiff_t zacatekRadku(int32_t y) const { return ptrdiff_t(index(x0_, y)) - x0_; }
    uint8_t* data() { return znacky_.data(); }
    const uint8_t* data() const { return znacky_.data(); }
    // Index steps to the eight neighbours.
    size_t radkovyKrok() const { return size_t(sirka_) + 2; }

    // Sizes the box to x0..x1 × y0..y1 (x1 < x0 for none), all marks 0.
    void nastav(int32_t x0, int32_t y0, int32_t x1, int32_t y1);

private:
    int32_t x0_ = 0, y0_ = 0, sirka_ = 0, vyska_ = 0;
    std::vector<uint8_t, AlokatorPixelu<uint8_t>> znacky_; // as large as a picture: huge pages
};

// Runs the four stages over the points of radky in obraz, each stage an upper step of
// progress ("Gausova filtrace", "Sobelova filtrace", "Maximální gradient",
// "Histerzní prahování") with pocetBodu lower steps, one per region point (points
// outside the picture take their steps and are skipped). Unless the region is the
// whole picture, the hysteresis first takes a second round of steps, one per point,
// to fence the trace into the region. Returns false when the user cancelled; hrany is
// then incomplete.
//
// A pixel is marked hrana when it is silny, or slaby and 8-connected through slaby
// points of the region to a silny one, and hI ≤ 255 (the trace writes 255).
//
// All four stages share their rows among vlakna threads, started once for the call;
// the trace runs after its round of steps. The marks are the same for any number of
// threads.
bool cannyHrany(const Bitmap& obraz, const RadkyOblasti& radky, bool celySnimek, int32_t pocetBodu,
                const ParametryCanny& par, TFormMessageDoubleProgress* progress, HranyCanny& hrany,
                int vlakna = vlaknaProPixely());

} // namespace fravo
