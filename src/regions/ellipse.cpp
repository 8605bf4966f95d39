#include "regions/ellipse.h"

#include "core/constants.h"
#include "core/geometry.h"
#include "core/rounding.h"
#include "core/text.h"
#include "regions/angles.h"
#include "regions/ellipse_axes.h"
#include "regions/limits.h"
#include "regions/neighbour_steps.h"
#include "regions/outline_trace.h"
#include "regions/row_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace fravo {

std::shared_ptr<TElypticka> TElypticka::create(TRodina* aRodina, double aStredX, double aStredY, double PoloosaA,
                                               double PoloosaB, double uhelNatoceni)
{
    return std::make_shared<TElypticka>(Klic(), aRodina, aStredX, aStredY, PoloosaA, PoloosaB, uhelNatoceni);
}

void TElypticka::overRozmery(double aStredX, double aStredY, double PoloosaA, double PoloosaB, double uhelNatoceni)
{
    overKonecne({PoloosaA, PoloosaB, aStredX, aStredY, uhelNatoceni});
    const double c = std::cos(uhelNatoceni);
    const double s = std::sin(uhelNatoceni);
    // The exact extent of the ellipse; the candidate box adds a pixel of margin on
    // every side so that rounding in the membership test cannot put a pixel outside it.
    const double hx = std::hypot(PoloosaA * c, PoloosaB * s);
    const double hy = std::hypot(PoloosaA * s, PoloosaB * c);
    overRozsahSouradnic(aStredX - hx - 2, aStredY - hy - 2, aStredX + hx + 2, aStredY + hy + 2);
    overPlochu(int64_t(std::ceil(prichytni(aStredX - hx))), int64_t(std::ceil(prichytni(aStredY - hy))),
               int64_t(std::floor(prichytni(aStredX + hx))), int64_t(std::floor(prichytni(aStredY + hy))));
}

TElypticka::TElypticka(Klic, TRodina* aRodina, double aStredX, double aStredY, double PoloosaA, double PoloosaB,
                       double uhelNatoceni)
    : TOblast(aRodina), a_(PoloosaA), b_(PoloosaB), sX_(aStredX), sY_(aStredY), alfa_(uhelNatoceni)
{
    overRozmery(aStredX, aStredY, PoloosaA, PoloosaB, uhelNatoceni);
    cos_ = std::cos(alfa_);
    sin_ = std::sin(alfa_);
    aa_ = a_ * a_;
    bb_ = b_ * b_;
    const double hx = std::hypot(a_ * cos_, b_ * sin_);
    const double hy = std::hypot(a_ * sin_, b_ * cos_);
    kandMinX_ = int32_t(std::floor(sX_ - hx)) - 1;
    kandMaxX_ = int32_t(std::ceil(sX_ + hx)) + 1;
    kandMinY_ = int32_t(std::floor(sY_ - hy)) - 1;
    kandMaxY_ = int32_t(std::ceil(sY_ + hy)) + 1;

    // The rightmost ellipse pixel of the centre row starts the trace.
    TBod start{zaokrouhli(sX_), zaokrouhli(sY_)};
    while (start.X < kandMaxX_ && vTvaru(start.X, start.Y))
        ++start.X;
    --start.X;
    minXX_ = minYX_ = start.X;
    minXY_ = minYY_ = start.Y;
    int32_t pocX = start.X, koncX = start.X, pocY = start.Y, koncY = start.Y;

    // The trace of an ordinary ellipse comes back to its start; a thin one may not, or
    // may reach a pixel with no ellipse neighbour, and is cut there.
    const TSeznamBodu stopa = vTvaru(start.X, start.Y) ? obtahniOd(start) : TSeznamBodu{start};
    for (const TBod& n : stopa) {
        pocX = std::min(pocX, n.X);
        koncX = std::max(koncX, n.X);
        pocY = std::min(pocY, n.Y);
        koncY = std::max(koncY, n.Y);
        if (n.X < minXX_) {
            minXX_ = n.X;
            minXY_ = n.Y;
        }
        if (n.Y < minYY_) {
            minYX_ = n.X;
            minYY_ = n.Y;
        }
    }

    // A thin ellipse may have pixels the trace never reached; the bounding box must
    // still hold them all, so it also covers the row form.
    const RadkyOblasti& vsechny = radky();
    if (!vsechny.empty()) {
        pocX = std::min(pocX, vsechny.minX());
        koncX = std::max(koncX, vsechny.maxX());
        pocY = std::min(pocY, vsechny.minY());
        koncY = std::max(koncY, vsechny.maxY());
    }
    nastavOhraniceni(pocX, pocY, koncX, koncY);
}

bool TElypticka::vTvaru(int32_t X, int32_t Y) const
{
    const double u = cos_ * (X - sX_) + sin_ * (Y - sY_);
    const double v = sin_ * (sX_ - X) + cos_ * (Y - sY_);
    return u * u / aa_ + v * v / bb_ <= 1;
}

bool TElypticka::jeBodPrvkemOblasti(int32_t X, int32_t Y) const
{
    return X >= PocX() && X <= KoncX() && Y >= PocY() && Y <= KoncY() && vTvaru(X, Y);
}

TSeznamBodu TElypticka::obtahniOd(TBod start) const
{
    const int64_t obvod = 2 * ((int64_t(kandMaxX_) - kandMinX_ + 1) + (int64_t(kandMaxY_) - kandMinY_ + 1));
    return obtahniHranici(start, 4 * obvod + 8, [this](TBod p) -> std::optional<TBod> {
        const TBod n = dalsiBodHranice(p);
        if (!vTvaru(n.X, n.Y))
            return std::nullopt;
        return n;
    });
}

TBod TElypticka::dalsiBodHranice(TBod p) const
{
    // d is the direction from the pixel towards the centre in eighths of a turn; the
    // search starts there, passes the neighbours inside, and takes the first inside
    // neighbour after the first outside one.
    const double d = sklonUsecky(sX_, sY_, p.X, p.Y) * 8 / (2 * GpiD);
    const auto smer = [d](int k) {
        const int t = int(std::trunc(d + k));
        return ((t % 8) + 8) % 8;
    };
    int i = 0;
    while (i < 7) {
        const TBod n = soused(p, smer(i));
        if (!vTvaru(n.X, n.Y))
            break;
        ++i;
    }
    for (int j = 0; j < 8; ++j) {
        const TBod n = soused(p, smer(i + j));
        if (vTvaru(n.X, n.Y))
            return n;
    }
    return soused(p, smer(i + 7));
}

RadkyOblasti TElypticka::spocitejRadky() const
{
    // A semi-axis whose square is 0 divides every offset into infinity or 0/0: no pixel.
    if (!(aa_ > 0) || !(bb_ > 0))
        return {};
    // The row y meets the ellipse where P·dx² + 2·Q·dy·dx + R·dy² <= 1, whose roots
    // are centred on −Q·dy/P with half-width sqrt(P − dy²/(a²b²))/P.
    const double ia = 1 / aa_, ib = 1 / bb_;
    const double P = cos_ * cos_ * ia + sin_ * sin_ * ib;
    const double Q = cos_ * sin_ * (ia - ib);
    const double iab = ia * ib;
    const bool uzavrenyTvar = std::isfinite(P) && std::isfinite(Q) && std::isfinite(iab) && P > 0;

    SkladacRadku skladac;
    for (int32_t y = kandMinY_; y <= kandMaxY_; ++y) {
        const auto clen = [&](int32_t x) { return vTvaru(x, y); };
        if (uzavrenyTvar) {
            const double dy = y - sY_;
            const double disk = P - dy * dy * iab;
            const double xc = sX_ - Q * dy / P;
            const double pul = disk >= 0 ? std::sqrt(disk) / P : 0;
            if (const auto usek = usekRadku(xc - pul, xc + pul, kandMinX_, kandMaxX_, clen))
                skladac.pridejUsek(y, usek->first, usek->second);
            continue;
        }
        // A semi-axis so small that its inverse square overflows: only a pixel exactly
        // on the other axis can pass, and only a scan finds it.
        for (int32_t x = kandMinX_; x <= kandMaxX_; ++x)
            if (clen(x))
                skladac.pridejBod(x, y);
    }
    return skladac.hotovo();
}

QString TElypticka::toStr() const
{
    QString s = TOblast::toStr() + QStringLiteral("e:");
    for (const double v : {sX_, sY_, a_, b_, alfa_})
        s += realNaText(v) + QLatin1Char(':');
    return s;
}

int32_t TElypticka::pocetBodu() const
{
    return orizni(2 * a_ * b_ * GpiD);
}

int32_t TElypticka::pocetBoduHranice() const
{
    return zaokrouhli(GpiD * std::sqrt(2 * (aa_ + bb_)));
}

void TElypticka::vratNasledujiciBodHranice(int32_t& X, int32_t& Y, int32_t& J) const
{
    if (J == GkonecIterace)
        return;
    // The leftmost pixel starts the outline even when it is not in the ellipse (an
    // ellipse with no pixel at all), so that it can still be shown where it lies.
    std::call_once(hraniceHotova_, [this] {
        const TBod start{minXX_, minXY_};
        hranice_ = vTvaru(start.X, start.Y) ? obtahniOd(start) : TSeznamBodu{start};
    });
    J = J < 0 ? 0 : J + 1;
    if (size_t(J) >= hranice_.size())
        return konecIterace(X, Y, J);
    X = hranice_[size_t(J)].X;
    Y = hranice_[size_t(J)].Y;
}

void TElypticka::vratNasledujiciBodOblasti(int32_t& X, int32_t& Y, int32_t& J) const
{
    dalsiBodPoRadcich(X, Y, J);
}

std::shared_ptr<TOblast> TElypticka::newOblastRoztazena(double koefX, double koefY, bool celySnimek) const
{
    // Points kept as reals holding whole numbers, so a huge factor cannot overflow.
    const double zX = celySnimek ? 0 : PocX();
    const double zY = celySnimek ? 0 : PocY();
    const double stredX = koefX * (sX_ - zX) + zX;
    const double stredY = koefY * (sY_ - zY) + zY;
    const double levyX = zaokrouhli(koefX * (minXX_ - zX)) + zX;
    const double levyY = zaokrouhli(koefY * (minXY_ - zY)) + zY;
    const double horniX = zaokrouhli(koefX * (minYX_ - zX)) + zX;
    const double horniY = zaokrouhli(koefY * (minYY_ - zY)) + zY;
    double uhel = doPulPi(std::atan(koefY * std::tan(alfa_) / koefX));
    double a = 0, b = 0;
    if (!poloosyElipsy(levyX, levyY, horniX, horniY, stredX, stredY, uhel, a, b)) {
        const TvarElipsy obraz = obrazElipsy(a_, b_, alfa_, koefX, 0, 0, koefY);
        a = obraz.a;
        b = obraz.b;
        uhel = obraz.uhel;
    }
    return create(rodina(), stredX, stredY, a, b, uhel);
}

std::shared_ptr<TOblast> TElypticka::newOblastPosunuta(int32_t aPosunX, int32_t aPosunY) const
{
    return create(rodina(), sX_ + aPosunX, sY_ + aPosunY, a_, b_, alfa_);
}

std::shared_ptr<TOblast> TElypticka::newOblastPreklopena(bool vodorovnaOsa, bool celySnimek, int32_t sirkaSnimku,
                                                         int32_t vyskaSnimku) const
{
    const double mY = celySnimek ? double(vyskaSnimku) - 1 : double(PocY()) + KoncY();
    const double mX = celySnimek ? double(sirkaSnimku) - 1 : double(PocX()) + KoncX();
    const auto zrcadli = [&](double x, double y) {
        return vodorovnaOsa ? TPresnyBod{x, mY - y} : TPresnyBod{mX - x, y};
    };
    const TPresnyBod stred = zrcadli(sX_, sY_);
    const TPresnyBod levy = zrcadli(minXX_, minXY_);
    const TPresnyBod horni = zrcadli(minYX_, minYY_);
    const double uhel = GpiD / 2 - alfa_;
    // Along π/2 − alfa lies the mirror image of the b axis, so without the points the
    // semi-axes simply exchange.
    double a = b_, b = a_;
    double pa = 0, pb = 0;
    if (poloosyElipsy(levy.X, levy.Y, horni.X, horni.Y, stred.X, stred.Y, uhel, pa, pb)) {
        a = pa;
        b = pb;
    }
    return create(rodina(), stred.X, stred.Y, a, b, uhel);
}

std::shared_ptr<TOblast> TElypticka::newOblastOtocenaLib(double uhel, double& stredOX, double& stredOY,
                                                         bool stredOUrcen) const
{
    if (!stredOUrcen) {
        stredOX = sX_;
        stredOY = sY_;
        const std::array<TBod, 4> rohy{{{PocX(), PocY()}, {PocX(), KoncY()}, {KoncX(), KoncY()}, {KoncX(), PocY()}}};
        std::array<TBod, 4> otocene{};
        int32_t minX = std::numeric_limits<int32_t>::max(), minY = std::numeric_limits<int32_t>::max();
        for (size_t i = 0; i < 4; ++i) {
            otocene[i] = otocBod(rohy[i].X, rohy[i].Y, uhel, sX_, sY_);
            minX = std::min(minX, otocene[i].X);
            minY = std::min(minY, otocene[i].Y);
        }
        if (minX < 0 || minY < 0) {
            const int32_t posunX = std::min(minX, 0), posunY = std::min(minY, 0);
            const TBod p0{otocene[0].X - posunX, otocene[0].Y - posunY};
            const TBod p1{otocene[1].X - posunX, otocene[1].Y - posunY};
            const TPresnyBod stred = stredOtoceni(rohy[0], p0, rohy[1], p1);
            stredOX = stred.X;
            stredOY = stred.Y;
        }
    }
    const TBod levy = otocBod(minXX_, minXY_, uhel, stredOX, stredOY);
    const TBod horni = otocBod(minYX_, minYY_, uhel, stredOX, stredOY);
    const TPresnyBod stred = otocPresnyBod(sX_, sY_, uhel, stredOX, stredOY);
    // A rotation keeps the semi-axes: they only exchange when the angle loses an odd
    // number of quarter turns. The points refine them as usual when they can.
    double a = a_, b = b_;
    const double novyUhel = doPulPiSVymenou(alfa_ + uhel, a, b);
    double pa = 0, pb = 0;
    if (poloosyElipsy(levy.X, levy.Y, horni.X, horni.Y, stred.X, stred.Y, novyUhel, pa, pb)) {
        a = pa;
        b = pb;
    }
    return create(rodina(), stred.X, stred.Y, a, b, novyUhel);
}

std::shared_ptr<TOblast> TElypticka::newKopie(TRodina* aRodina) const
{
    return create(aRodina, sX_, sY_, a_, b_, alfa_);
}

} // namespace fravo
