/*
 * Implements the curve region over an ordered pixel list that serves as both outline and interior.
 * The constructor rejects an empty or oversized list and sets the bounding box from the checked
 * points. The row form is built from a sorted, deduplicated copy, while both point iterators walk
 * the original order by index J. Each transform builds a new curve in the same family from the
 * moved, mirrored, scaled or rotated points.
 */
#include "regions/curve.h"

#include "core/errors.h"
#include "regions/point_lists.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace fravo {

std::shared_ptr<TKrivka> TKrivka::create(TRodina* aRodina, TSeznamBodu hranice)
{
    return std::make_shared<TKrivka>(Klic(), aRodina, std::move(hranice));
}

TKrivka::TKrivka(Klic, TRodina* aRodina, TSeznamBodu hranice) : TOblast(aRodina), seznamBodu_(std::move(hranice))
{
    if (seznamBodu_.empty())
        throw Chyba(QStringLiteral("Oblast musí mít alespoň jeden bod."));
    // The count must fit int32_t, since pocetBodu and the iterator index J are int32_t.
    if (seznamBodu_.size() >= size_t(std::numeric_limits<int32_t>::max()))
        throw ChybaVelikosti(QStringLiteral("Oblast má příliš mnoho bodů (%1).").arg(seznamBodu_.size()));
    const OhraniceniBodu box = overeneOhraniceni(seznamBodu_);
    nastavOhraniceni(box.minX, box.minY, box.maxX, box.maxY);
}

RadkyOblasti TKrivka::spocitejRadky() const
{
    TSeznamBodu serazene = seznamBodu_;
    // Sorting by Y then X puts pixels in row order, and unique then drops a pixel the curve passes
    // twice, so each pixel reaches the row builder once.
    std::sort(serazene.begin(), serazene.end(),
              [](const TBod& p, const TBod& q) { return p.Y != q.Y ? p.Y < q.Y : p.X < q.X; });
    serazene.erase(std::unique(serazene.begin(), serazene.end()), serazene.end());
    SkladacRadku skladac;
    for (const TBod& p : serazene)
        skladac.pridejBod(p.X, p.Y);
    return skladac.hotovo();
}

QString TKrivka::toStr() const
{
    QString s = TOblast::toStr() + QStringLiteral("k:");
    for (const TBod& p : seznamBodu_)
        s += QString::number(p.X) + QLatin1Char(':') + QString::number(p.Y) + QLatin1Char(':');
    return s;
}

int32_t TKrivka::pocetBodu() const
{
    return int32_t(seznamBodu_.size());
}

int32_t TKrivka::pocetBoduHranice() const
{
    return int32_t(seznamBodu_.size());
}

void TKrivka::vratNasledujiciBodHranice(int32_t& X, int32_t& Y, int32_t& J) const
{
    vratNasledujiciBodOblasti(X, Y, J);
}

void TKrivka::vratNasledujiciBodOblasti(int32_t& X, int32_t& Y, int32_t& J) const
{
    if (J == GkonecIterace)
        return;
    // A negative J starts at index 0, so J = -1 yields pixel 0; after that, J = 0 advances to 1
    // and yields pixel 1.
    J = J < 0 ? 0 : J + 1;
    if (size_t(J) >= seznamBodu_.size())
        return konecIterace(X, Y, J);
    X = seznamBodu_[size_t(J)].X;
    Y = seznamBodu_[size_t(J)].Y;
}

std::shared_ptr<TOblast> TKrivka::newOblastRoztazena(double koefX, double koefY, bool celySnimek) const
{
    if (koefX == 1 && koefY == 1)
        return sdilenaKopie();
    return create(rodina(), roztazenyRetez(seznamBodu_, koefX, koefY, celySnimek, PocX(), PocY(), false));
}

std::shared_ptr<TOblast> TKrivka::newOblastPosunuta(int32_t aPosunX, int32_t aPosunY) const
{
    return create(rodina(), posunuteBody(seznamBodu_, aPosunX, aPosunY));
}

std::shared_ptr<TOblast> TKrivka::newOblastPreklopena(bool vodorovnaOsa, bool celySnimek, int32_t sirkaSnimku,
                                                      int32_t vyskaSnimku) const
{
    // The axis sum is formed in int64_t so adding two int32_t coordinates cannot overflow; a box
    // from 2 to 5 gives 7.
    const int64_t m = vodorovnaOsa ? (celySnimek ? int64_t(vyskaSnimku) - 1 : int64_t(PocY()) + KoncY())
                                   : (celySnimek ? int64_t(sirkaSnimku) - 1 : int64_t(PocX()) + KoncX());
    return create(rodina(), zrcadleneBody(seznamBodu_, vodorovnaOsa, m));
}

std::shared_ptr<TOblast> TKrivka::newOblastOtocenaLib(double uhel, double& stredOX, double& stredOY,
                                                      bool stredOUrcen) const
{
    const OhraniceniBodu box{PocX(), PocY(), KoncX(), KoncY()};
    return create(rodina(), otocenyRetez(seznamBodu_, box, uhel, stredOX, stredOY, stredOUrcen, false));
}

std::shared_ptr<TOblast> TKrivka::newKopie(TRodina* aRodina) const
{
    // Copies the same points into another family.
    return create(aRodina, seznamBodu_);
}

} // namespace fravo
