/*
 * Orders the selected points into two chains grown from the two highest selected indexes, with a
 * per-pixel raster recording every segment drawn. seradHranici marks the seed segment, then passes
 * the remaining points, last index first, one at a time to zaradDoHranice, which appends each
 * point to one of the chains. The chains are finally joined into one closed order, the second
 * reversed. jeBodVPolorovine supplies the side counts used when neither new segment crosses a
 * mark.
 */
#include "genetic/boundary_second_order.h"

#include "core/constants.h"
#include "core/errors.h"
#include "core/geometry.h"
#include "genetic/segment_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace fravo {
namespace {

// True only strictly between a and b, in either order; the ends themselves do not count.
bool ostrePrimezi(int32_t v, int32_t a, int32_t b)
{
    return std::min(a, b) < v && v < std::max(a, b);
}

// The first raster point is the chain end, already marked by the chain's previous segment, so it
// is skipped.
bool jeOznacenaKromePrvniho(const TSeznamBodu& usecka, const ZnackyUsecek& matice)
{
    return std::any_of(usecka.begin() + 1, usecka.end(), [&](TBod p) { return matice.oznaceno(p); });
}

} // namespace

ZnackyUsecek::ZnackyUsecek(int32_t sirka, int32_t vyska)
    : sirka_(std::max(sirka, 0))
    , vyska_(std::max(vyska, 0))
{
    // The product is formed in 64 bits before allocating; negative sizes were already clamped to
    // 0.
    if (int64_t(sirka_) * vyska_ > GmaxPixelu)
        throw ChybaVelikosti(QStringLiteral("Obrázek %1 × %2 je příliš velký").arg(sirka).arg(vyska));
    znacky_.assign(size_t(sirka_) * size_t(vyska_), false);
}

bool ZnackyUsecek::oznaceno(TBod p) const
{
    if (p.X < 0 || p.X >= sirka_ || p.Y < 0 || p.Y >= vyska_)
        return false;
    return znacky_[size_t(p.Y) * size_t(sirka_) + size_t(p.X)];
}

void ZnackyUsecek::oznac(TBod p)
{
    if (p.X < 0 || p.X >= sirka_ || p.Y < 0 || p.Y >= vyska_)
        return;
    znacky_[size_t(p.Y) * size_t(sirka_) + size_t(p.X)] = true;
}

bool jeBodVPolorovine(TBod bodPrimky1, TBod bodPrimky2, TBod bodPoloroviny, TBod vysetrovany, ProgramRules pravidla)
{
    TBod p;
    // Lines that do not meet in one point, whether parallel or identical, count as the same side.
    if (!prunikPrimek(bodPrimky1, bodPrimky2, bodPoloroviny, vysetrovany, p, pravidla))
        return true;
    // Points sharing x can only be separated on y. Example: bodPoloroviny (3,0), vysetrovany
    // (3,10) and a crossing at y 4 give false, the other side.
    if (vysetrovany.X == bodPoloroviny.X)
        return !ostrePrimezi(p.Y, bodPoloroviny.Y, vysetrovany.Y);
    return !ostrePrimezi(p.X, bodPoloroviny.X, vysetrovany.X);
}

void zaradDoHranice(const TSeznamBodu& body, TSeznamInt& seznamTrueIndexu, TSeznamInt& seznamIndexu0,
                    TSeznamInt& seznamIndexu1, ZnackyUsecek& matice, ProgramRules pravidla)
{
    const TBod Q0 = body[size_t(seznamIndexu0.back())];
    const TBod Q1 = body[size_t(seznamIndexu1.back())];
    const int32_t r = seznamTrueIndexu.back();
    const TBod R = body[size_t(r)];
    seznamTrueIndexu.pop_back();

    TSeznamBodu usecka0, usecka1;
    int cil = 0;
    // No segment is computed for the last remaining point, so it joins chain 0 with nothing
    // marked.
    if (!seznamTrueIndexu.empty()) {
        // A new segment must not run over one already drawn.
        vratBodyUsecky(usecka0, Q0.X, Q0.Y, R.X, R.Y);
        // If chain 0's new segment runs over a mark, the point goes to chain 1 without testing
        // chain 1's segment.
        if (jeOznacenaKromePrvniho(usecka0, matice)) {
            cil = 1;
        } else {
            vratBodyUsecky(usecka1, Q1.X, Q1.Y, R.X, R.Y);
            if (jeOznacenaKromePrvniho(usecka1, matice)) {
                cil = 0;
            } else {
                // c0 counts remaining points on Q1's side of line Q0–R, and c1 counts those on
                // Q0's side of line Q1–R. The point goes to chain 1 when c0 < c1 and to chain 0
                // when c1 < c0.
                int c0 = 0, c1 = 0;
                for (const int32_t i : seznamTrueIndexu) {
                    const TBod p = body[size_t(i)];
                    c0 += jeBodVPolorovine(Q0, R, Q1, p, pravidla);
                    c1 += jeBodVPolorovine(Q1, R, Q0, p, pravidla);
                }
                if (c0 != c1)
                    cil = c0 < c1 ? 1 : 0;
                else
                    cil = std::abs(int64_t(Q0.Y) - R.Y) >= std::abs(int64_t(Q1.Y) - R.Y) ? 1 : 0;
            }
        }
    }
    for (const TBod& p : cil == 0 ? usecka0 : usecka1)
        matice.oznac(p);
    (cil == 0 ? seznamIndexu0 : seznamIndexu1).push_back(r);
}

void seradHranici(const TSeznamBodu& body, const TSeznamBool& chromozom, TSeznamInt& serazenySeznamIndexu,
                  ZnackyUsecek& matice, ProgramRules pravidla)
{
    TSeznamInt seznamTrue;
    // Bounded by both sizes, so a chromosome longer than body never indexes past it.
    for (size_t i = 0; i < chromozom.size() && i < body.size(); ++i)
        if (chromozom[i])
            seznamTrue.push_back(int32_t(i));
    if (seznamTrue.size() < 2) {
        serazenySeznamIndexu = seznamTrue;
        return;
    }
    // The seeds are the highest selected index (chain 0) and the next one (chain 1).
    TSeznamInt retez0{seznamTrue.back()};
    seznamTrue.pop_back();
    TSeznamInt retez1{seznamTrue.back()};
    seznamTrue.pop_back();

    TSeznamBodu usecka;
    const TBod a = body[size_t(retez0[0])];
    const TBod b = body[size_t(retez1[0])];
    // The seed segment is marked so that later segments cannot run over it.
    vratBodyUsecky(usecka, a.X, a.Y, b.X, b.Y);
    for (const TBod& p : usecka)
        matice.oznac(p);

    while (!seznamTrue.empty())
        zaradDoHranice(body, seznamTrue, retez0, retez1, matice, pravidla);

    // Chain 1 is appended backwards, so the order runs out along chain 0 and back along chain 1;
    // chains [9, 4, 2] and [7, 1] give [9, 4, 2, 1, 7].
    retez0.insert(retez0.end(), retez1.rbegin(), retez1.rend());
    serazenySeznamIndexu = std::move(retez0);
}

} // namespace fravo
