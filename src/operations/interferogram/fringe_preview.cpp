/*
 * Returns a copy of the bitmap in which the mask's zero pixels become fringe levels. Each run of
 * such pixels in a row goes through HladinyInterferogramu's row form. Only the overlap of bitmap
 * and mask is visited.
 */
#include "operations/interferogram/fringe_preview.h"

#include <algorithm>

namespace fravo {

Bitmap nahledInterferogramu(const Bitmap& bmp, const Bitmap& maska, const ParametryInterferogramu& p)
{
    Bitmap n = bmp;
    if (n.prazdna())
        return n;
    // The box starts at (0, 0) and spans the whole bitmap, even where maska is smaller.
    const HladinyInterferogramu h(p, 0, 0, n.sirka(), n.vyska());
    const int sirka = std::min(n.sirka(), maska.sirka());
    const int vyska = std::min(n.vyska(), maska.vyska());
    for (int y = 0; y < vyska; ++y) {
        TColor* radek = n.radek(y);
        const TColor* m = maska.radek(y);
        // Runs of region pixels go through the row form, as in the worker.
        for (int x = 0; x < sirka;) {
            if (m[x] != 0) {
                ++x;
                continue;
            }
            // konec grows to the run's last zero pixel, so each run is handed to radek once.
            int konec = x;
            while (konec + 1 < sirka && m[konec + 1] == 0)
                ++konec;
            h.radek(y, x, konec, radek + x);
            x = konec + 1;
        }
    }
    return n;
}

} // namespace fravo
