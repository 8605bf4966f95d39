// A synthetic interferogram for tests and benchmarks: fringes (straight, or bent
// into arcs) of a chosen period and contrast, dark round bubbles rising from a source
// in a wedge-shaped stream, and seeded noise. The bubble centres are returned so that
// a detection can be checked against them. Header-only; deterministic for a seed.
#pragma once

#include "core/bitmap.h"
#include "core/types.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace fravo::test {

struct SyntetickyInterferogram {
    int sirka = 256;
    int vyska = 256;
    double perioda = 16;     // fringe period in pixels
    double kontrast = 0.35;  // fringe amplitude as a fraction of the mean grey level
    double stredniJas = 200; // mean grey level of the fringes
    double ohyb = 0;         // 0 straight vertical fringes; > 0 arcs of that curvature (1/pixels)
    int pocetBublin = 10;
    double polomerBubliny = 4;
    int jasBubliny = 20;     // grey level inside a bubble
    TBod zdroj{128, 240};    // where the stream starts (the wedge's apex)
    double delkaProudu = 200; // how far up the stream reaches
    double rozevreni = 0.35;  // half-width of the wedge per pixel of height
    double sum = 4;           // standard deviation of the noise, grey levels
    uint32_t semeno = 1;
};

struct VysledekSyntezy {
    Bitmap obraz;
    std::vector<TPresnyBod> stredy; // bubble centres, in the order they were drawn
};

// Bubbles are placed at evenly spread heights along the stream with a seeded
// sideways offset inside the wedge, and never closer than three radii to each other
// (a placement that cannot keep that distance after a few tries is skipped, so fewer
// bubbles than asked may come back).
inline VysledekSyntezy vytvorSyntetickyInterferogram(const SyntetickyInterferogram& p)
{
    VysledekSyntezy v;
    v.obraz = Bitmap(p.sirka, p.vyska);
    std::mt19937 gen(p.semeno);
    std::normal_distribution<double> sum(0, p.sum > 0 ? p.sum : 1);
    std::uniform_real_distribution<double> jednotkove(-1, 1);

    const double k = 2 * M_PI / p.perioda;
    for (int y = 0; y < p.vyska; ++y) {
        TColor* radek = v.obraz.radek(y);
        for (int x = 0; x < p.sirka; ++x) {
            // Bent fringes: the phase follows x shifted by a parabola in y.
            const double dy = y - p.vyska / 2.0;
            const double faze = k * (x + p.ohyb * dy * dy);
            double I = p.stredniJas * (1 + p.kontrast * std::cos(faze));
            if (p.sum > 0)
                I += sum(gen);
            const int g = std::clamp(int(std::lround(I)), 0, 255);
            radek[x] = TColor(g) | TColor(g) << 8 | TColor(g) << 16;
        }
    }

    const double minVzdalenost = 3 * p.polomerBubliny;
    for (int i = 0; i < p.pocetBublin; ++i) {
        const double t = (i + 0.5) / p.pocetBublin;
        const double vyskaVProudu = t * p.delkaProudu;
        for (int pokus = 0; pokus < 20; ++pokus) {
            const double cx = p.zdroj.X + jednotkove(gen) * p.rozevreni * vyskaVProudu;
            const double cy = p.zdroj.Y - vyskaVProudu;
            const bool volno = std::all_of(v.stredy.begin(), v.stredy.end(), [&](const TPresnyBod& s) {
                return std::hypot(s.X - cx, s.Y - cy) >= minVzdalenost;
            });
            if (!volno)
                continue;
            v.stredy.push_back(TPresnyBod{cx, cy});
            break;
        }
    }
    const int r = int(std::ceil(p.polomerBubliny));
    for (const TPresnyBod& s : v.stredy) {
        for (int y = int(std::floor(s.Y)) - r; y <= int(std::ceil(s.Y)) + r; ++y) {
            if (y < 0 || y >= p.vyska)
                continue;
            TColor* radek = v.obraz.radek(y);
            for (int x = int(std::floor(s.X)) - r; x <= int(std::ceil(s.X)) + r; ++x) {
                if (x < 0 || x >= p.sirka)
                    continue;
                if (std::hypot(x - s.X, y - s.Y) > p.polomerBubliny)
                    continue;
                const int g = p.jasBubliny;
                radek[x] = TColor(g) | TColor(g) << 8 | TColor(g) << 16;
            }
        }
    }
    return v;
}

} // namespace fravo::test
