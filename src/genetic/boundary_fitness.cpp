#include "genetic/boundary_fitness.h"

#include "core/constants.h"
#include "core/geometry.h"
#include "genetic/boundary_sort.h"
#include "genetic/outline_escape.h"

#include <cassert>
#include <cmath>

namespace fravo {

double ohybObrysu(const TSeznamBodu& body, const TSeznamInt& poradi)
{
    const size_t n = poradi.size();
    const auto Q = [&](size_t k) { return body[size_t(poradi[k % n])]; };
    double ohyb = 0;
    for (size_t k = 0; k < n; ++k) {
        const TBod vrchol = Q(k);
        const TBod predchozi = Q(k + n - 1);
        if (predchozi == vrchol)
            continue; // not the first of a run of equal points
        size_t j = 1;
        while (Q(k + j) == vrchol)
            ++j; // ends: the previous point differs
        const TBod dalsi = Q(k + j);
        const double kPredchozimu = sklonUsecky(predchozi.X, predchozi.Y, vrchol.X, vrchol.Y);
        const double kDalsimu = sklonUsecky(dalsi.X, dalsi.Y, vrchol.X, vrchol.Y);
        ohyb += std::fabs(GpiD - deltaUhel(kPredchozimu, kDalsimu));
    }
    return ohyb;
}

double fitnessHranice(const TGlobalData& GD, const TSeznamBool& chromozom)
{
    assert(int32_t(chromozom.size()) == GD.pocetBodu());
    const TSeznamBodu& body = GD.body();
    TSeznamInt poradi;
    if (!seradHraniciBublin(body, chromozom, poradi, GD.pravidla()))
        return 0.1;

    const double n = double(poradi.size());
    const double pocetBodu = double(chromozom.size());
    double chyba = 2.2 * ohybObrysu(body, poradi) / n + 0.07 * (1 - n / pocetBodu);

    // The scans of existujeCestaVen over the drawn outline only ever ask for the
    // outermost outline pixel of a row or column, so that is all that is drawn.
    OutlineExtents obrys(GD.sirka(), GD.vyska());
    obrys.pridejObrys(body, poradi);
    int32_t venku = 0;
    for (size_t i = 0; i < chromozom.size(); ++i)
        if (!chromozom[i] && obrys.existujeCestaVen(body[i].X, body[i].Y))
            ++venku;
    chyba += 10.0 * venku / pocetBodu;

    return chyba != 0 ? 1 / chyba + 0.1 : 1000;
}

} // namespace fravo
