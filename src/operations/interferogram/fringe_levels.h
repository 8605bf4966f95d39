// The grey level of a synthetic fringe: the pixel's intensity sum plus a linear
// wedge across the region's box, turned into a sinusoidal grey level (harmonic
// fringes) or its thresholded black and white (binary fringes). One rule for the
// worker and the dialog's preview, so both give the same pixels.
#pragma once

#include "core/types.h"
#include "operations/channel_sum.h"

#include <cstddef>
#include <cstdint>
#include <climits>
#include <cstring>
#include <vector>

namespace fravo {

struct ParametryInterferogramu {
    bool harmonicky = true; // false: binary fringes (0 or 255)
    bool vodorovne = true;  // the wedge runs along x (else along y)
    double pocedPeriod = 6; // fringes per unit of the wedge
    double pomerPrechodOD = 1; // the wedge at the left (top) edge, as a fraction of 765
    double pomerPrechodDO = 0; // the wedge at the right (bottom) edge
};

// For a box of sirka × vyska pixels whose top-left pixel is (pocX, pocY):
//   t = (x − pocX) / (sirka − 1) along x (vodorovne) or (y − pocY) / (vyska − 1),
//       0 when that extent is 1;
//   w = (od + (do − od) · t) · 765;
//   p = S + w rounded to the nearest integer, halves to even (S = R + G + B);
//   l = zaokrouhli(sin(n · 6.28 · p / 765) · 127.5 + 127.5), halves up;
// harmonic fringes give grey l, binary ones 255 when l ≥ 127, else 0.
//
// The wedge depends only on the column (or row) and the level only on the integer
// p, so both come from tables built here; each table entry is the formula itself,
// so the tables change no result. Huge wedges stay in doubles (no integer ever
// holds the phase) and fall back to the formula where a table would not pay.
class HladinyInterferogramu {
public:
    HladinyInterferogramu(const ParametryInterferogramu& p, int32_t pocX, int32_t pocY, int32_t sirka,
                          int32_t vyska);

    // The formula, without tables: the grey level (0 … 255) of phase p.
    static int32_t uroven(const ParametryInterferogramu& par, double p);
    // The phase S + w rounded half to even, without tables.
    static double faze(int32_t S, double w);

    // The new colour of the pixel (x, y) (inside the box) of colour c.
    TColor operator()(int32_t x, int32_t y, TColor c) const
    {
        const int32_t S = int32_t(soucetSlozek(c));
        const int32_t l = hladina(S, klin(x, y));
        return TColor(l) * 0x010101u;
    }

    // Pixels x0 … x1 of row y (all inside the box), in place.
    void radek(int32_t y, int32_t x0, int32_t x1, TColor* pixely) const;

private:
    double klin(int32_t x, int32_t y) const
    {
        const int32_t i = par_.vodorovne ? x - pocX_ : y - pocY_;
        return klinZTabulky_ ? klin_[size_t(i)] : klinVzorcem(i);
    }
    double klinVzorcem(int32_t i) const;

    int32_t hladina(int32_t S, double w) const
    {
        if (!urovne_.empty()) {
            // Round half to even in the default rounding mode without a library
            // call: adding 1.5 · 2^52 leaves the rounded phase, exactly, in the low
            // bits of the sum (the table exists only for phases below 2^30).
            constexpr double posun = 6755399441055744.0;
            const double q = (double(S) + w) + posun;
            uint64_t bity;
            std::memcpy(&bity, &q, sizeof bity);
            const uint32_t i = uint32_t(bity) - uint32_t(nejmensiFaze_);
            if (i < uint32_t(urovne_.size()))
                return urovne_[i];
        }
        return hotovaUroven(faze(S, w));
    }
    int32_t hotovaUroven(double p) const;
    // The level of sum S in column (row) i of the box.
    int32_t hladinaVeSloupci(int32_t S, int32_t i) const
    {
        const int32_t z = zaklad_[size_t(i)];
        return z != jistaFazeNeni ? urovne_[size_t(S + z)] : hladina(S, klin_[size_t(i)]);
    }
    void pripravZaklad();

    static constexpr int32_t jistaFazeNeni = INT32_MIN;

    ParametryInterferogramu par_;
    int32_t pocX_ = 0;
    int32_t pocY_ = 0;
    int32_t delka_ = 1; // the box's extent along the wedge
    bool klinZTabulky_ = false;
    std::vector<double> klin_;       // w of each column (row) of the box
    // For each column (row), p − nejmensiFaze_ − S: the phase's index in urovne_ less
    // the pixel's sum, or jistaFazeNeni where the wedge's fraction lies so near ½
    // that the rounding of S + w can go either way and the phase must be computed.
    std::vector<int32_t> zaklad_;
    bool zakladVsude_ = false; // no jistaFazeNeni in zaklad_
    int32_t nejmensiFaze_ = 0;
    std::vector<uint8_t> urovne_;    // the final grey of each phase from nejmensiFaze_
};

} // namespace fravo
