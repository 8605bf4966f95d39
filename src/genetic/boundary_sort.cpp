/*
 * Orders the selected points into a closed outline in two phases. First the selected indexes are
 * sorted by coordinate, and a chain is grown in a deque from the two leftmost points; each further
 * point, leftmost first, joins the front or the back according to side tests on the lines to both
 * ends. Then prunikUsecekListu finds a crossing pair of edges and prohodKonceUsecek reverses the
 * run between them, repeating up to GmaxPrehozeni times. The point-list overload only extracts the
 * first point of each selected list and delegates.
 */
#include "genetic/boundary_sort.h"

#include "core/errors.h"
#include "genetic/segment_geometry.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <utility>

namespace fravo {
namespace {

// Tests the side of line a·x + b·y + c = 0; points on the line fall with the non-negative side.
bool strana(TBod r, const TPrimka& l)
{
    return l.a * r.X + l.b * r.Y + l.c < 0;
}

struct Rozsah {
    int32_t minX, maxX, minY, maxY;
};

// Overlap is inclusive, so edges whose boxes only touch still reach the exact intersection test.
bool prekryvaji(const Rozsah& a, const Rozsah& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

} // namespace

bool seradHraniciBublin(const TSeznamOblasti& SeznamOblasti, const TSeznamBool& chromozom,
                        TSeznamInt& serazenySeznamTrue, ProgramRules pravidla)
{
    if (chromozom.size() != SeznamOblasti.size())
        throw Chyba(QStringLiteral("Chromozom má %1 genů, bodů je %2").arg(chromozom.size()).arg(SeznamOblasti.size()));
    // Unselected entries stay default points; only selected indexes are read afterwards.
    TSeznamBodu body(SeznamOblasti.size());
    for (size_t i = 0; i < SeznamOblasti.size(); ++i) {
        if (!chromozom[i])
            continue;
        if (SeznamOblasti[i].empty())
            throw Chyba(QStringLiteral("Seznam bodů %1 je prázdný").arg(i));
        body[i] = SeznamOblasti[i][0];
    }
    return seradHraniciBublin(body, chromozom, serazenySeznamTrue, pravidla);
}

bool seradHraniciBublin(const TSeznamBodu& body, const TSeznamBool& chromozom, TSeznamInt& serazenySeznamTrue,
                        ProgramRules pravidla)
{
    if (chromozom.size() != body.size())
        throw Chyba(QStringLiteral("Chromozom má %1 genů, bodů je %2").arg(chromozom.size()).arg(body.size()));

    TSeznamInt seznamTrue;
    for (size_t i = 0; i < chromozom.size(); ++i)
        if (chromozom[i])
            seznamTrue.push_back(int32_t(i));
    // Fewer than three points cannot form an outline; the output list is left untouched.
    if (seznamTrue.size() < 3)
        return false;

    // Descending x, equal x by descending y, equal points in their order: the stable
    // sort gives exactly the order of a bubble sort that swaps only strict inversions.
    std::stable_sort(seznamTrue.begin(), seznamTrue.end(), [&body](int32_t a, int32_t b) {
        const TBod pa = body[size_t(a)];
        const TBod pb = body[size_t(b)];
        // Example: (3,1), (5,2), (3,7) sort to (5,2), (3,7), (3,1), so the back of the list holds
        // the smallest x and, among equal x, the smallest y.
        return pa.X > pb.X || (pa.X == pb.X && pa.Y > pb.Y);
    });

    // The chain starts with the two leftmost points; each next leftmost point joins one
    // of its ends.
    std::deque<int32_t> retez{seznamTrue[seznamTrue.size() - 1], seznamTrue[seznamTrue.size() - 2]};
    seznamTrue.resize(seznamTrue.size() - 2);
    while (seznamTrue.size() > 1) {
        const int32_t q = seznamTrue.back();
        seznamTrue.pop_back();
        const TBod F = body[size_t(retez.front())];
        const TBod T = body[size_t(retez.back())];
        const TBod Q = body[size_t(q)];

        const TPrimka l1 = koefPrimky(F, Q);
        // If T lies on line F–Q, the side test says nothing, so the choice falls to distance.
        bool vyberBlizsi = jeBodPrimky(T, l1);
        bool ex1 = false;
        if (!vyberBlizsi) {
            // ex1: some remaining point lies on T's side of line F–Q; ex2 is the same test for F
            // against line T–Q.
            const bool spravnyVysledek1 = strana(T, l1);
            ex1 = std::any_of(seznamTrue.begin(), seznamTrue.end(),
                              [&](int32_t p) { return strana(body[size_t(p)], l1) == spravnyVysledek1; });
            const TPrimka l2 = koefPrimky(T, Q);
            const bool spravnyVysledek2 = strana(F, l2);
            const bool ex2 = std::any_of(seznamTrue.begin(), seznamTrue.end(),
                                         [&](int32_t p) { return strana(body[size_t(p)], l2) == spravnyVysledek2; });
            if (ex1 == ex2)
                vyberBlizsi = true;
        }
        // By distance, Q joins the back when it is at least as close to T as to F; e.g. |FQ|² 25
        // and |TQ|² 9 give the back. Otherwise Q joins the back exactly when no remaining point is
        // on T's side of F–Q.
        const bool naKonec = vyberBlizsi ? mocninaVzdalenosti(F, Q) >= mocninaVzdalenosti(T, Q) : !ex1;
        if (naKonec)
            retez.push_back(q);
        else
            retez.push_front(q);
    }
    retez.push_back(seznamTrue.back());

    TSeznamInt listIndexu(retez.begin(), retez.end());
    // Starting at −1 means the first search skips no pair; each later search skips the pair just
    // reversed.
    int32_t indexU1 = -1;
    int32_t indexU2 = -1;
    int prehozeni = 0;
    while (prehozeni < GmaxPrehozeni && prunikUsecekListu(body, listIndexu, indexU1, indexU2, pravidla)) {
        prohodKonceUsecek(listIndexu, indexU1, indexU2);
        ++prehozeni;
    }
    // Reaching the limit is failure even if the last reversal removed the final crossing, because
    // no further search is made.
    if (prehozeni >= GmaxPrehozeni)
        return false;
    serazenySeznamTrue = std::move(listIndexu);
    return true;
}

bool prunikUsecekListu(const TSeznamBodu& body, const TSeznamInt& listIndexu, int32_t& indexU1,
                       int32_t& indexU2, ProgramRules pravidla)
{
    const int32_t m = int32_t(listIndexu.size());
    // Each edge's end points and coordinate box, once: the box test rejects most pairs
    // before any line is intersected, and never rejects a pair that meets.
    std::vector<std::pair<TBod, TBod>> hrany(static_cast<size_t>(m));
    std::vector<Rozsah> rozsahy(static_cast<size_t>(m));
    for (int32_t k = 0; k < m; ++k) {
        const TBod a = body[size_t(listIndexu[size_t(k)])];
        // Edge k runs from entry k to the next entry; the last edge wraps to entry 0.
        const TBod b = body[size_t(listIndexu[size_t(druhyBodUsecky(k, m))])];
        hrany[size_t(k)] = {a, b};
        rozsahy[size_t(k)] = {std::min(a.X, b.X), std::max(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Y, b.Y)};
    }
    for (int32_t k1 = 0; k1 < m; ++k1) {
        for (int32_t k2 = 0; k2 < m; ++k2) {
            // The same edge and adjacent edges share an end point, so they are skipped.
            if (k1 == k2 || k1 == druhyBodUsecky(k2, m) || druhyBodUsecky(k1, m) == k2)
                continue;
            if (k1 == indexU1 && k2 == indexU2)
                continue;
            if (!prekryvaji(rozsahy[size_t(k1)], rozsahy[size_t(k2)]))
                continue;
            const auto& [a1, b1] = hrany[size_t(k1)];
            const auto& [a2, b2] = hrany[size_t(k2)];
            // The first meeting pair in k1-outer order is returned and written back for the next
            // call to skip.
            if (prunikUsecek(a1, b1, a2, b2, pravidla)) {
                indexU1 = k1;
                indexU2 = k2;
                return true;
            }
        }
    }
    return false;
}

void prohodKonceUsecek(TSeznamInt& listIndexu, int32_t indexU1, int32_t indexU2)
{
    // Ordering the pair makes the reversed range run forward. Example: list [0,1,2,3,4,5] with
    // edges 1 and 4 reverses positions 2..4, giving [0,1,4,3,2,5].
    if (indexU1 > indexU2)
        std::swap(indexU1, indexU2);
    assert(indexU1 >= 0 && size_t(indexU2) < listIndexu.size());
    std::reverse(listIndexu.begin() + indexU1 + 1, listIndexu.begin() + indexU2 + 1);
}

} // namespace fravo
