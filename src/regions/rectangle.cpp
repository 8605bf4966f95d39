/*
 * A parallelogram region given by its centre, two half-diagonals and their slopes. The constructor
 * orders the diagonals so that alfa_ ≤ beta_, checks and sets the bounding box, and precomputes
 * either the inverse of the diagonal basis or, for a degenerate shape, a segment direction and
 * tolerances. vTvaru tests an offset from the centre against these values. Rows come from the same
 * inequalities solved one row at a time, the outline is traced lazily over those rows, and every
 * transformation computes new parameters and goes back through create.
 */
#include "regions/rectangle.h"

#include "core/constants.h"
#include "core/geometry.h"
#include "core/rounding.h"
#include "core/text.h"
#include "regions/angles.h"
#include "regions/limits.h"
#include "regions/neighbour_steps.h"
#include "regions/outline_trace.h"
#include "regions/row_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace fravo {

namespace {

// The parallelogram test |u/a| + |v/b| <= 1 is taken with this slack so that pixels
// exactly on the edges (the corners of the whole image above all) survive the
// rounding of cos and sin.
constexpr double kTolerance = 1.000001;

// Diagonals closer to parallel than this are treated as one line: the parallelogram
// is then thinner than a millionth of a pixel at any size the program holds.
constexpr double kMinSinusMeziUhlopruckami = 1e-9;

} // namespace

std::shared_ptr<TObdelnikova> TObdelnikova::create(TRodina* aRodina, double pulUhloprickaA, double pulUhloprickaB,
                                                   double stredX, double stredY, double sklonUhloprickyA,
                                                   double sklonUhloprickyB)
{
    return std::make_shared<TObdelnikova>(Klic(), aRodina, pulUhloprickaA, pulUhloprickaB, stredX, stredY,
                                          sklonUhloprickyA, sklonUhloprickyB);
}

TObdelnikova::TObdelnikova(Klic, TRodina* aRodina, double pulUhloprickaA, double pulUhloprickaB, double stredX,
                           double stredY, double sklonUhloprickyA, double sklonUhloprickyB)
    : TOblast(aRodina), sX_(stredX), sY_(stredY), alfa_(doPi(sklonUhloprickyA)), beta_(doPi(sklonUhloprickyB)),
      a_(pulUhloprickaA), b_(pulUhloprickaB)
{
    // Checked before any sine or cosine, so no NaN reaches the box or the matrix terms.
    overKonecne({a_, b_, sX_, sY_, alfa_, beta_});
    // a_ and b_ are swapped with the angles so that each length stays with its own slope.
    if (beta_ < alfa_) {
        std::swap(alfa_, beta_);
        std::swap(a_, b_);
    }

    const double ca = std::cos(alfa_), sa = std::sin(alfa_);
    const double cb = std::cos(beta_), sb = std::sin(beta_);
    // The corners of the parallelogram are the diagonal ends, ±a(cos alfa, sin alfa) and ±b(cos
    // beta, sin beta), so the half-width of the box is the larger |x| among them.
    const double mx = std::max(std::fabs(a_ * ca), std::fabs(b_ * cb));
    const double my = std::max(std::fabs(a_ * sa), std::fabs(b_ * sb));
    overRozsahSouradnic(sX_ - mx, sY_ - my, sX_ + mx, sY_ + my);
    // prichytni runs first, so an edge that cos and sin leave at 4.9999999999 is taken as 5, and
    // the edge pixel stays inside the box.
    const int32_t pocX = strop(prichytni(sX_ - mx));
    const int32_t koncX = orizni(prichytni(sX_ + mx));
    const int32_t pocY = strop(prichytni(sY_ - my));
    const int32_t koncY = orizni(prichytni(sY_ + my));
    overPlochu(pocX, pocY, koncX, koncY);
    nastavOhraniceni(pocX, pocY, koncX, koncY);

    // Cramer's rule on (dx, dy) = u·(cos alfa, sin alfa) + v·(cos beta, sin beta);
    // unlike dividing by cos beta it stays exact for a vertical diagonal.
    const double det = std::sin(beta_ - alfa_);
    // A zero half-diagonal, or diagonals that are almost parallel, leaves no area, and the shape
    // is then tested as a segment.
    usecka_ = a_ == 0 || b_ == 0 || std::fabs(det) <= kMinSinusMeziUhlopruckami;
    if (!usecka_) {
        // u/a = px·dx + py·dy and v/b = qx·dx + qy·dy. For example, alfa 0, beta π/2, a = 3, b = 2
        // give |dx/3| + |dy/2| ≤ 1, a diamond with corners (±3, 0) and (0, ±2).
        px_ = sb / (det * a_);
        py_ = -cb / (det * a_);
        qx_ = -sa / (det * b_);
        qy_ = ca / (det * b_);
        return;
    }
    double delka = 0;
    // Only b is non-zero, so b's direction is used. Otherwise alfa's direction is used, with the
    // longer half-length when the diagonals are parallel.
    if (a_ == 0 && b_ != 0) {
        ex_ = cb;
        ey_ = sb;
        delka = std::fabs(b_);
    } else {
        ex_ = ca;
        ey_ = sa;
        delka = std::max(std::fabs(a_), std::fabs(b_));
    }
    // Along the segment the slack grows with the length; across it, the slack stays at about a
    // millionth of the length.
    tolerancePodel_ = delka * kTolerance + 1e-6;
    toleranceNapric_ = 1e-6 * std::max(1.0, delka);
}

bool TObdelnikova::vTvaru(double dx, double dy) const
{
    if (!usecka_)
        return std::fabs(px_ * dx + py_ * dy) + std::fabs(qx_ * dx + qy_ * dy) <= kTolerance;
    // The first term is the distance across the segment direction, from the cross product. The
    // second is the projection along it.
    return std::fabs(ey_ * dx - ex_ * dy) <= toleranceNapric_ && std::fabs(ex_ * dx + ey_ * dy) <= tolerancePodel_;
}

bool TObdelnikova::clen(int32_t X, int32_t Y) const
{
    // The box is part of the definition: the tolerance must not let a pixel past the
    // edge that the bounding box (and so every raster scan) ends at.
    return X >= PocX() && X <= KoncX() && Y >= PocY() && Y <= KoncY() && vTvaru(X - sX_, Y - sY_);
}

bool TObdelnikova::jeBodPrvkemOblasti(int32_t X, int32_t Y) const
{
    return clen(X, Y);
}

RadkyOblasti TObdelnikova::spocitejRadky() const
{
    SkladacRadku skladac;
    for (int32_t y = PocY(); y <= KoncY(); ++y) {
        const double dy = y - sY_;
        // The range starts unbounded and each inequality narrows it for this row.
        double lo = -std::numeric_limits<double>::infinity();
        double hi = std::numeric_limits<double>::infinity();
        // |p| + |q| <= T is |p + q| <= T together with |p − q| <= T.
        if (!usecka_) {
            // Each call takes one of the two bands that the split inequality gives for this row.
            zuzPasmem(px_ + qx_, (py_ + qy_) * dy, kTolerance, lo, hi);
            zuzPasmem(px_ - qx_, (py_ - qy_) * dy, kTolerance, lo, hi);
        } else {
            zuzPasmem(ey_, -ex_ * dy, toleranceNapric_, lo, hi);
            zuzPasmem(ex_, ey_ * dy, tolerancePodel_, lo, hi);
        }
        // The range is moved into image columns by adding sX_, clipped to the box, and passed
        // along with clen, so the run is decided by the same test as a single pixel.
        const auto usek = usekRadku(sX_ + lo, sX_ + hi, PocX(), KoncX(), [&](int32_t x) { return clen(x, y); });
        if (usek)
            skladac.pridejUsek(y, usek->first, usek->second);
    }
    return skladac.hotovo();
}

QString TObdelnikova::toStr() const
{
    QString s = TOblast::toStr();
    s += QStringLiteral("o:");
    if (rodina()->celySnimek())
        s += QLatin1Char('*');
    s += QLatin1Char(':');
    // The stored values are written after the swap in the constructor, so reading the text back
    // gives the same shape.
    for (const double v : {sX_, sY_, a_, b_, alfa_, beta_})
        s += realNaText(v) + QLatin1Char(':');
    return s;
}

int32_t TObdelnikova::pocetBodu() const
{
    // A parallelogram's area is 2·a·b times the sine of the angle between its diagonals. The
    // result is rounded, so it can differ from the real pixel count.
    return zaokrouhli(std::sin(GpiD - beta_ + alfa_) * 2 * a_ * b_);
}

int32_t TObdelnikova::pocetBoduHranice() const
{
    // An estimate from the lengths of the diagonals, not a count of traced pixels.
    return orizni(2 * (a_ + b_));
}

void TObdelnikova::vratNasledujiciBodOblasti(int32_t& X, int32_t& Y, int32_t& J) const
{
    // Walks the row runs from radky rather than any stored list.
    dalsiBodPoRadcich(X, Y, J);
}

TSeznamBodu TObdelnikova::obtahni() const
{
    // A whole-frame region has no traced outline, so the boundary iterator yields nothing.
    if (rodina()->celySnimek())
        return {};
    TBod start{zaokrouhli(sX_), zaokrouhli(sY_)};
    // Rightmost pixel of the run that continues the rounded centre to the right.
    for (const RadekOblasti& r : radky().vRadku(start.Y))
        if (int64_t(start.X) + 1 >= r.x0 && int64_t(start.X) + 1 <= r.x1)
            start.X = r.x1;
    // A few times the box perimeter plus slack. It is only a cap, because obtahniHranici also
    // stops at a revisited pixel.
    const int64_t limit = 4 * (int64_t(sirka()) + vyska()) + 8;
    return obtahniHranici(start, limit, [this](TBod p) { return dalsiBodHranice(p); });
}

std::optional<TBod> TObdelnikova::dalsiBodHranice(TBod p) const
{
    const RadkyOblasti& radkyOblasti = radky();
    std::array<bool, 8> uvnitr{};
    int s = -1;
    for (int d = 0; d < 8; ++d) {
        const TBod n = soused(p, d);
        uvnitr[size_t(d)] = radkyOblasti.obsahuje(n.X, n.Y);
        if (s < 0 && uvnitr[size_t(d)])
            s = d;
    }
    // No neighbour is inside, so the pixel is isolated and the trace stops there.
    if (s < 0)
        return std::nullopt;

    // The last outside neighbour of the longest run of outside neighbours, going round
    // from the first inside one; the step is the first inside neighbour after it.
    std::array<int, 8> beh{};
    // Counting starts at s, which is inside, so the run of outside neighbours that wraps round
    // past direction 7 is counted whole. For example, if only directions 2 and 3 are inside,
    // beh[1] = 6 is the longest, and the step goes south to direction 2.
    int citac = 0;
    for (int k = 0; k < 8; ++k) {
        const int d = (s + k) & 7;
        citac = uvnitr[size_t(d)] ? 0 : citac + 1;
        beh[size_t(d)] = citac;
    }
    int nejdelsi = 0;
    // On a tie, the lowest direction wins.
    for (int d = 1; d < 8; ++d)
        if (beh[size_t(d)] > beh[size_t(nejdelsi)])
            nejdelsi = d;
    for (int k = 0; k < 8; ++k) {
        const int d = (nejdelsi + k) & 7;
        if (uvnitr[size_t(d)])
            return soused(p, d);
    }
    return soused(p, s);
}

void TObdelnikova::vratNasledujiciBodHranice(int32_t& X, int32_t& Y, int32_t& J) const
{
    if (J == GkonecIterace)
        return;
    // The outline is traced on the first call from any thread and reused afterwards.
    std::call_once(hraniceHotova_, [this] { hranice_ = obtahni(); });
    J = J < 0 ? 0 : J + 1;
    if (size_t(J) >= hranice_.size())
        return konecIterace(X, Y, J);
    X = hranice_[size_t(J)].X;
    Y = hranice_[size_t(J)].Y;
}

std::shared_ptr<TOblast> TObdelnikova::newOblastRoztazena(double koefX, double koefY, bool celySnimek) const
{
    // With celySnimek the centre scales about (0, 0); otherwise it scales about the box's top-left
    // pixel.
    const double stredX = celySnimek ? koefX * sX_ : koefX * (sX_ - PocX()) + PocX();
    const double stredY = celySnimek ? koefY * sY_ : koefY * (sY_ - PocY()) + PocY();
    const auto natazeni = [&](double h, double uhel, double& novaDelka, double& novyUhel) {
        // Scales the diagonal's end vector. atan returns an angle in (−π/2, π/2), which is enough
        // because a diagonal through the centre has the same line either way round; when p is 0,
        // asin gives ±π/2.
        const double p = koefX * h * std::cos(uhel);
        const double q = koefY * h * std::sin(uhel);
        novaDelka = std::sqrt(p * p + q * q);
        if (p != 0)
            novyUhel = std::atan(q / p);
        else if (novaDelka != 0)
            novyUhel = std::asin(q / novaDelka);
        else
            novyUhel = uhel; // a diagonal of length zero keeps its direction
    };
    double a = 0, b = 0, alfa = 0, beta = 0;
    natazeni(a_, alfa_, a, alfa);
    natazeni(b_, beta_, b, beta);
    return create(rodina(), a, b, stredX, stredY, alfa, beta);
}

std::shared_ptr<TOblast> TObdelnikova::newOblastPosunuta(int32_t aPosunX, int32_t aPosunY) const
{
    return create(rodina(), a_, b_, sX_ + aPosunX, sY_ + aPosunY, alfa_, beta_);
}

std::shared_ptr<TOblast> TObdelnikova::newOblastPreklopena(bool vodorovnaOsa, bool celySnimek, int32_t sirkaSnimku,
                                                           int32_t vyskaSnimku) const
{
    double stredX = sX_;
    double stredY = sY_;
    // Only a whole-frame mirror moves the centre. For example, a width of 100 moves sX 10 to 89;
    // otherwise the shape is mirrored about its own centre.
    if (celySnimek) {
        if (vodorovnaOsa)
            stredY = double(vyskaSnimku) - 1 - sY_;
        else
            stredX = double(sirkaSnimku) - 1 - sX_;
    }
    return create(rodina(), a_, b_, stredX, stredY, GpiD - alfa_, GpiD - beta_);
}

std::shared_ptr<TOblast> TObdelnikova::newOblastOtocenaLib(double uhel, double& stredOX, double& stredOY,
                                                           bool stredOUrcen) const
{
    if (!stredOUrcen) {
        stredOX = (double(PocX()) + KoncX()) / 2;
        stredOY = (double(PocY()) + KoncY()) / 2;
        // The box corners are rotated to find where the rotated box lands and whether it must be
        // shifted back into non-negative coordinates.
        const std::array<TBod, 4> rohy{{{PocX(), PocY()}, {PocX(), KoncY()}, {KoncX(), KoncY()}, {KoncX(), PocY()}}};
        std::array<TBod, 4> otocene{};
        for (size_t i = 0; i < 4; ++i)
            otocene[i] = otocBod(rohy[i].X, rohy[i].Y, uhel, stredOX, stredOY);
        int32_t minX = otocene[0].X, minY = otocene[0].Y, maxX = otocene[0].X, maxY = otocene[0].Y;
        for (const TBod& p : otocene) {
            minX = std::min(minX, p.X);
            minY = std::min(minY, p.Y);
            maxX = std::max(maxX, p.X);
            maxY = std::max(maxY, p.Y);
        }
        const bool cely = rodina()->celySnimek();
        // A whole-frame region is always shifted so that its minimum lands on 0. Any other region
        // is shifted only on an axis that went negative.
        const int32_t posunX = (minX < 0 || cely) ? minX : 0;
        const int32_t posunY = (minY < 0 || cely) ? minY : 0;
        for (TBod& p : otocene) {
            p.X -= posunX;
            p.Y -= posunY;
        }
        // Two corners and their shifted images give the centre of a single rotation with the same
        // effect, and that centre is returned to the caller.
        const TPresnyBod stred = stredOtoceni(rohy[0], otocene[0], rohy[1], otocene[1]);
        stredOX = stred.X;
        stredOY = stred.Y;
        // A whole-frame region becomes the box spanned by the shifted rotated corners rather than
        // a rotated parallelogram.
        if (cely) {
            const ParametryObdelniku p = parametryObdelniku(double(minX) - posunX, double(minY) - posunY,
                                                            double(maxX) - posunX, double(maxY) - posunY);
            return create(rodina(), p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA, p.sklonB);
        }
    }
    // Otherwise the centre is rotated and the same angle is added to both slopes; the lengths stay
    // as they are.
    const TPresnyBod stred = otocPresnyBod(sX_, sY_, uhel, stredOX, stredOY);
    return create(rodina(), a_, b_, stred.X, stred.Y, alfa_ + uhel, beta_ + uhel);
}

std::shared_ptr<TOblast> TObdelnikova::newKopie(TRodina* aRodina) const
{
    // Same shape under another family; the stored values pass back through the constructor's
    // checks.
    return create(aRodina, a_, b_, sX_, sY_, alfa_, beta_);
}

} // namespace fravo
