// How the smoothed resize weighs source pixels: along one axis, the box a target
// position maps back to covers some source pixels, each by part of its width. Shared
// by every resize that must give the same pixels as the smoothed one.
#pragma once

#include "core/bitmap.h"
#include "core/colour.h"
#include "core/rounding.h"
#include "core/types.h"
#include "operations/geometry/pixel_rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace fravo::detail {

// The source pixels that target positions cover along one axis, and by how much:
// the entries of position k are [zacatek[k], zacatek[k + 1]).
struct Pokryti {
    std::vector<int32_t> zacatek{0};
    std::vector<int32_t> index;
    std::vector<double> vaha;

    void vymaz()
    {
        zacatek.assign(1, 0);
        index.clear();
        vaha.clear();
    }

    // Appends the position t: the box [u, u + d) with u = P + (t − P)/koef covers the
    // source pixels Trunc(u) … Trunc(u + d) by min(i + 1, u + d) − max(i, u) each.
    // Pixels off the source (0 … n − 1) read black and so add nothing; neither do
    // weights of 0, so both are left out.
    void pridej(int64_t t, int32_t P, double koef, double d, int32_t n)
    {
        const double u = double(P) + double(t - P) / koef;
        const double konec = u + d;
        const int64_t od = std::max<int64_t>(orizni(u), 0);
        const int64_t po = std::min<int64_t>(orizni(konec), int64_t(n) - 1);
        for (int64_t i = od; i <= po; ++i) {
            const double w = std::min(double(i + 1), konec) - std::max(double(i), u);
            if (w != 0) {
                index.push_back(int32_t(i));
                vaha.push_back(w);
            }
        }
        zacatek.push_back(int32_t(index.size()));
    }
};

// The source rows under one target row with their weights. The runs of one target
// row follow each other, so the rows are looked up again only when the row changes.
struct RadkyPodCilovym {
    Pokryti pokryti;
    std::vector<const TColor*> vstupy;
    int64_t y = INT64_MIN;

    // Prepares target row ay of the box [v, v + dy) with v = Q + (ay − Q)/koefY; false
    // when that row is prepared already.
    bool priprav(const Bitmap& zdroj, int32_t ay, int32_t Q, double koefY, double dy)
    {
        if (ay == y)
            return false;
        y = ay;
        pokryti.vymaz();
        pokryti.pridej(ay, Q, koefY, dy, zdroj.vyska());
        vstupy.clear();
        for (const int32_t j : pokryti.index)
            vstupy.push_back(zdroj.radek(j));
        return true;
    }
};

// The smoothed colour of target pixels: the source pixels a target box covers, each
// weighted by the part of it the box covers, summed per channel and divided by the
// box's area.
class HladkaBarva {
public:
    // dx, dy: the box's size in source pixels.
    HladkaBarva(double dx, double dy)
        : A_(dx * dy)
        , prevracena_(1 / A_)
    {
        // Dividing by a power of two (A is 1 for every enlargement) is multiplying by
        // its reciprocal, exactly, and a division per channel and pixel is dear.
        int exponent = 0;
        mocninaDvou_ = std::frexp(A_, &exponent) == 0.5;
    }

    // The colour of target column k under the rows vstup[0 … pocetRadku − 1] with
    // their weights vahaY.
    TColor operator()(const Pokryti& sloupce, size_t k, const TColor* const* vstup, const double* vahaY,
                      size_t pocetRadku) const
    {
        double r = 0, g = 0, b = 0;
        for (int32_t e = sloupce.zacatek[k]; e < sloupce.zacatek[k + 1]; ++e) {
            const int32_t i = sloupce.index[size_t(e)];
            const double wx = sloupce.vaha[size_t(e)];
            for (size_t m = 0; m < pocetRadku; ++m) {
                const double w = wx * vahaY[m];
                const TColor c = vstup[m][i];
                r += w * double(c & 0xFFu);
                g += w * double((c >> 8) & 0xFFu);
                b += w * double(c >> 16);
            }
        }
        if (mocninaDvou_) {
            r *= prevracena_;
            g *= prevracena_;
            b *= prevracena_;
        } else {
            r /= A_;
            g /= A_;
            b /= A_;
        }
        return slozBarvu(kanalZaokrouhleny(r), kanalZaokrouhleny(g), kanalZaokrouhleny(b));
    }

private:
    double A_;
    double prevracena_;
    bool mocninaDvou_ = false;
};

} // namespace fravo::detail
