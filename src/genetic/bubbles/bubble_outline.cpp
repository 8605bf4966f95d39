// Outlines around the bubbles' representatives: the convex hull, the concave outline
// of the genetic algorithm, and the raster polyline through either.
#include "genetic/bubbles/bubble_steps.h"

#include "core/geometry.h"
#include "core/progress.h"
#include "genetic/boundary_global_data.h"
#include "genetic/boundary_sort.h"
#include "genetic/ga_handle.h"
#include "genetic/initial_population.h"

#include <QString>

#include <memory>

namespace fravo {

TSeznamInt konvexniObal(const TSeznamOblasti& bubliny)
{
    const int32_t n = int32_t(bubliny.size());
    if (n == 0)
        return {};
    if (n == 1)
        return {0};
    auto R = [&bubliny](int32_t k) { return bubliny[size_t(k)][0]; };
    int32_t a = 0;
    for (int32_t k = 1; k < n; ++k)
        if (R(k).X < R(a).X || (R(k).X == R(a).X && R(k).Y < R(a).Y))
            a = k;
    TSeznamInt poradi{a};
    // The first reference points from the start towards the origin; a start at the
    // origin has no such direction, so it looks left, where the origin lies for any
    // other leftmost point.
    double ref = R(a).X == 0 && R(a).Y == 0 ? sklonUsecky(R(a).X, R(a).Y, R(a).X - 1, R(a).Y)
                                            : sklonUsecky(R(a).X, R(a).Y, 0, 0);
    // Each hull bubble is visited once; collinear or coincident representatives could
    // otherwise keep the wrap circling without ever reaching the start again.
    for (int32_t krok = 0; krok < n; ++krok) {
        int32_t kandidat = a == 0 ? 1 : 0;
        double uhel = deltaUhel(ref, sklonUsecky(R(a).X, R(a).Y, R(kandidat).X, R(kandidat).Y));
        for (int32_t j = 0; j < n; ++j) {
            if (j == a || j == kandidat)
                continue;
            const double u = deltaUhel(ref, sklonUsecky(R(a).X, R(a).Y, R(j).X, R(j).Y));
            if (u < uhel) {
                uhel = u;
                kandidat = j;
            }
        }
        ref = sklonUsecky(R(a).X, R(a).Y, R(kandidat).X, R(kandidat).Y);
        if (kandidat == poradi[0])
            return poradi;
        poradi.push_back(kandidat);
        a = kandidat;
    }
    return poradi;
}

bool seradBublinyGA(Interaction& ui, const TSeznamOblasti& bubliny, const Bitmap& bmp, const NastaveniGA& ga,
                    TSeznamInt& poradi)
{
    poradi.clear();
    auto GD = std::make_shared<const TGlobalData>(bubliny, bmp, ProgramRules::Fravo);
    // Closes the window on every way out, an error of the GA settings included.
    struct Okno {
        std::unique_ptr<TFormMessageProgress> progress;
        ~Okno() { TFormMessageProgress::ending(progress); }
    } okno;
    TFormMessageProgress::beginning(ui, okno.progress, QStringLiteral("Inicializace populace"), ga.velikostPopulace,
                                    false, 250);
    PocatecniPopulace stavitel(GD);
    for (int32_t i = 0; i < ga.velikostPopulace; ++i) {
        if (TFormMessageProgress::step(okno.progress.get(),
                                       QStringLiteral("%1 / %2").arg(i).arg(ga.velikostPopulace)))
            return false;
        stavitel.pridejJedince();
    }
    TGAHandle<TGAJedinecHranice> handle(stavitel.vezmi(), ga.pocDetiVGeneraci, ga.typVyberuRodicu, ga.typKrizeni,
                                        ga.TypMutace, ga.typZmenyPopulace, tuMaxBezeZmeny, ga.pocetGeneraci, 0,
                                        ProgramRules::Fravo);
    handle.runGA();
    TSeznamInt serazene;
    if (seradHraniciBublin(bubliny, handle.nejlepsiJedinec()->getChromozom(), serazene, ProgramRules::Fravo))
        poradi = std::move(serazene);
    return true;
}

TSeznamBodu hraniceZReprezentantu(const TSeznamOblasti& bubliny, const TSeznamInt& poradi)
{
    TSeznamBodu body;
    const size_t m = poradi.size();
    TSeznamBodu usecka;
    for (size_t k = 0; k < m; ++k) {
        const TBod p = bubliny[size_t(poradi[k])][0];
        const TBod q = bubliny[size_t(poradi[(k + 1) % m])][0];
        usecka.clear();
        vratBodyUsecky(usecka, p.X, p.Y, q.X, q.Y);
        body.insert(body.end(), usecka.begin(), usecka.end() - 1);
    }
    return body;
}

} // namespace fravo
