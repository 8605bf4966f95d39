// The spanning tree of the bubbles' representatives and the separation of bubbles
// that lie too far from the chain of the others.
#include "genetic/bubbles/bubble_steps.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace fravo {
namespace {

uint64_t klic(TBod b)
{
    return (uint64_t(uint32_t(b.X)) << 32) | uint32_t(b.Y);
}

int64_t ctverecVzdalenosti(TBod a, TBod b)
{
    const int64_t dx = int64_t(a.X) - b.X;
    const int64_t dy = int64_t(a.Y) - b.Y;
    return dx * dx + dy * dy;
}

} // namespace

void kostraBublin(TSeznamOblasti& bubliny, double& prumer, TSeznamUsecek& usecky)
{
    const int32_t n = int32_t(bubliny.size());
    usecky.clear();
    prumer = 0;
    if (n < 2)
        return;
    // Instead of trying every tree–outside pair per step, each outside bubble keeps its
    // nearest tree bubble. A tree bubble never moves once it has joined, and a later
    // joiner replaces the nearest only when strictly nearer, so among equal distances
    // the earliest tree position wins; the outside bubble chosen is then the first of
    // the nearest: the pair the full search would keep.
    struct Nejblizsi {
        int64_t d2;
        int32_t a; // tree position
    };
    std::vector<Nejblizsi> nej(static_cast<size_t>(n));
    const TBod R0 = bubliny[0][0];
    for (int32_t b = 1; b < n; ++b)
        nej[size_t(b)] = {ctverecVzdalenosti(R0, bubliny[size_t(b)][0]), 0};

    double soucet = 0;
    usecky.reserve(size_t(n - 1));
    for (int32_t i = 0; i + 1 < n; ++i) {
        int32_t b = i + 1;
        for (int32_t k = i + 2; k < n; ++k) {
            const Nejblizsi& c = nej[size_t(k)];
            const Nejblizsi& m = nej[size_t(b)];
            if (c.d2 < m.d2 || (c.d2 == m.d2 && c.a < m.a))
                b = k;
        }
        const Nejblizsi vybrany = nej[size_t(b)];
        TUsecka u;
        u.A = bubliny[size_t(vybrany.a)][0];
        u.B = bubliny[size_t(b)][0];
        u.vzdalenost = std::sqrt(double(vybrany.d2));
        soucet += u.vzdalenost;
        usecky.push_back(u);
        std::swap(bubliny[size_t(b)], bubliny[size_t(i) + 1]);
        std::swap(nej[size_t(b)], nej[size_t(i) + 1]);
        const TBod novy = bubliny[size_t(i) + 1][0];
        for (int32_t k = i + 2; k < n; ++k) {
            const int64_t d2 = ctverecVzdalenosti(novy, bubliny[size_t(k)][0]);
            if (d2 < nej[size_t(k)].d2)
                nej[size_t(k)] = {d2, i + 1};
        }
    }
    if (n >= 3)
        prumer = soucet / (n - 2);
}

int32_t zdrojovaStrana(const Ohraniceni& box, const TSeznamOblasti& bubliny)
{
    assert(!bubliny.empty());
    size_t nejvetsi = 0;
    for (size_t k = 1; k < bubliny.size(); ++k)
        if (bubliny[k].size() > bubliny[nejvetsi].size())
            nejvetsi = k;
    const TBod R = bubliny[nejvetsi][0];
    const int64_t vlevo = int64_t(R.X) - box.PocX;
    const int64_t vpravo = int64_t(box.KoncX) - R.X + 1;
    const int64_t nahore = int64_t(R.Y) - box.PocY;
    const int64_t dole = int64_t(box.KoncY) - R.Y + 1;
    const bool pravaBliz = vpravo < vlevo;
    const int64_t vodorovne = pravaBliz ? vpravo : vlevo;
    if (dole < nahore && dole < vodorovne)
        return 3;
    if (nahore < vodorovne)
        return 2;
    return pravaBliz ? 1 : 0;
}

TSeznamInt vetevKostry(const TSeznamUsecek& usecky, TBod P, TBod Q)
{
    // Segments at each end point in list order, so that every level of the walk
    // visits them as a scan of the whole list would.
    std::unordered_map<uint64_t, TSeznamInt> uBodu;
    uBodu.reserve(usecky.size() * 2);
    for (int32_t j = 0; j < int32_t(usecky.size()); ++j) {
        uBodu[klic(usecky[size_t(j)].A)].push_back(j);
        if (!(usecky[size_t(j)].B == usecky[size_t(j)].A))
            uBodu[klic(usecky[size_t(j)].B)].push_back(j);
    }
    TSeznamInt vysledek;
    // Explicit stack of (point, the point we came from, next position in its list):
    // a chain of thousands of single-pixel bubbles must not exhaust the call stack.
    struct Uroven {
        TBod bod;
        TBod odkud;
        size_t dalsi;
    };
    std::vector<Uroven> zasobnik{{P, Q, 0}};
    while (!zasobnik.empty()) {
        Uroven& u = zasobnik.back();
        const auto it = uBodu.find(klic(u.bod));
        if (it == uBodu.end() || u.dalsi >= it->second.size()) {
            zasobnik.pop_back();
            continue;
        }
        const int32_t j = it->second[u.dalsi++];
        const TUsecka& s = usecky[size_t(j)];
        const TBod druhy = s.A == u.bod ? s.B : s.A;
        if (druhy == u.odkud)
            continue;
        vysledek.push_back(j);
        const TBod bod = u.bod;
        zasobnik.push_back({druhy, bod, 0});
    }
    return vysledek;
}

void odstranNeplatneBubliny(const Ohraniceni& box, int32_t strana, TSeznamOblasti& bubliny, TSeznamUsecek& usecky,
                            double prumer)
{
    if (bubliny.size() < 3)
        return;
    std::vector<bool> platna(usecky.size());
    for (size_t k = 0; k < usecky.size(); ++k) {
        const TUsecka& s = usecky[k];
        const double mx = s.A.X + (s.B.X - s.A.X) / 2.0;
        const double my = s.A.Y + (s.B.Y - s.A.Y) / 2.0;
        double d = 0;
        double rozsah = 1;
        switch (strana) {
        case 0: d = mx - box.PocX; rozsah = box.sirka(); break;
        case 1: d = box.KoncX + 1 - mx; rozsah = box.sirka(); break;
        case 2: d = my - box.PocY; rozsah = box.vyska(); break;
        default: d = box.KoncY + 1 - my; rozsah = box.vyska(); break;
        }
        platna[k] = s.vzdalenost < prumer * (1.9 + 1.2 * d / rozsah);
    }

    for (;;) {
        const auto it = std::find(platna.begin(), platna.end(), false);
        if (it == platna.end())
            return;
        const size_t s = size_t(it - platna.begin());
        const TUsecka u = usecky[s];
        const TSeznamInt stranaA = vetevKostry(usecky, u.A, u.B);
        const TSeznamInt stranaB = vetevKostry(usecky, u.B, u.A);
        const bool odeberA = stranaA.size() < stranaB.size();
        const TSeznamInt& odebrane = odeberA ? stranaA : stranaB;

        std::unordered_set<uint64_t> body;
        body.insert(klic(odeberA ? u.A : u.B));
        for (const int32_t j : odebrane) {
            body.insert(klic(usecky[size_t(j)].A));
            body.insert(klic(usecky[size_t(j)].B));
        }
        const size_t kOdebrani = odebrane.size() + 1;
        size_t odebrano = 0;
        for (size_t i = 0; i < bubliny.size() && odebrano < kOdebrani;) {
            if (body.count(klic(bubliny[i][0])) == 0) {
                ++i;
                continue;
            }
            bubliny[i] = std::move(bubliny.back());
            bubliny.pop_back();
            ++odebrano;
        }

        TSeznamInt pozice = odebrane;
        pozice.push_back(int32_t(s));
        std::sort(pozice.begin(), pozice.end(), std::greater<>());
        for (const int32_t p : pozice) {
            usecky[size_t(p)] = usecky.back();
            usecky.pop_back();
            platna[size_t(p)] = platna.back();
            platna.pop_back();
        }
    }
}

} // namespace fravo
