// The rotated ellipse region; a circle is an ellipse with equal semi-axes.
#pragma once

#include "core/lists.h"
#include "core/types.h"
#include "regions/region.h"

#include <mutex>

namespace fravo {

// The pixels with u²/a² + v²/b² <= 1, u and v the offsets from the centre along the
// axis angle alfa and across it (no tolerance: a semi-axis of 0 holds no pixel).
//
// Construction traces the outline once from the rightmost pixel of the centre row and
// remembers the leftmost and topmost pixels met; they start the outline iteration and
// rebuild the ellipse after stretching, flipping and rotating.
class TElypticka final : public TOblast {
    struct Klic {
        explicit Klic() = default;
    };

public:
    // The angle is kept as given. Throws ChybaVelikosti for values that are not finite
    // or an ellipse reaching beyond ±GmaxSouradnice or covering a box of more than
    // GmaxPixelu pixels, before the trace starts.
    // The checks create makes before tracing anything (ChybaVelikosti for a value
    // that is not finite or an ellipse beyond the coordinate range or the area limit).
    // Tracing the outline costs its length, so a text is checked with this alone.
    static void overRozmery(double aStredX, double aStredY, double PoloosaA, double PoloosaB, double uhelNatoceni);

    static std::shared_ptr<TElypticka> create(TRodina* aRodina, double aStredX, double aStredY, double PoloosaA,
                                              double PoloosaB, double uhelNatoceni);

    TElypticka(Klic, TRodina* aRodina, double aStredX, double aStredY, double PoloosaA, double PoloosaB,
               double uhelNatoceni);

    double getA() const { return a_; }
    double getB() const { return b_; }
    double sX() const { return sX_; }
    double sY() const { return sY_; }
    double alfa() const { return alfa_; }
    TBod nejlevejsiBod() const { return {minXX_, minXY_}; }
    TBod nejvyssiBod() const { return {minYX_, minYY_}; }

    // The base text, then "e:", sX, sY, a, b, alfa, each ended by ":".
    QString toStr() const override;

    // 2·a·b·π truncated (twice the area); π·sqrt(2·(a² + b²)) rounded.
    int32_t pocetBodu() const override;
    int32_t pocetBoduHranice() const override;

    // From the leftmost pixel round the ellipse until the trace is back at it (or, for
    // an ellipse too thin to trace round, at a pixel met before). Traced once, on first
    // use.
    void vratNasledujiciBodHranice(int32_t& X, int32_t& Y, int32_t& J) const override;
    // Raster order: rows top to bottom, left to right within a row.
    void vratNasledujiciBodOblasti(int32_t& X, int32_t& Y, int32_t& J) const override;

    // The transformed centre, leftmost and topmost pixels give the new ellipse through
    // poloosyElipsy; when those points do not determine it (a circle at 45°, a
    // flipped circle…) the exact image of the ellipse is used instead.
    std::shared_ptr<TOblast> newOblastRoztazena(double koefX, double koefY, bool celySnimek) const override;
    std::shared_ptr<TOblast> newOblastPosunuta(int32_t aPosunX, int32_t aPosunY) const override;
    std::shared_ptr<TOblast> newOblastPreklopena(bool vodorovnaOsa, bool celySnimek, int32_t sirkaSnimku,
                                                 int32_t vyskaSnimku) const override;
    // Without a given centre: the ellipse's own centre, corrected so that the rotated
    // bounding box does not reach negative coordinates.
    std::shared_ptr<TOblast> newOblastOtocenaLib(double uhel, double& stredOX, double& stredOY,
                                                 bool stredOUrcen) const override;
    std::shared_ptr<TOblast> newKopie(TRodina* aRodina) const override;

    bool jeBodPrvkemOblasti(int32_t X, int32_t Y) const override;

protected:
    RadkyOblasti spocitejRadky() const override;

private:
    bool vTvaru(int32_t X, int32_t Y) const;
    TBod dalsiBodHranice(TBod p) const;
    TSeznamBodu obtahniOd(TBod start) const;

    int32_t minXX_ = 0, minXY_ = 0;
    int32_t minYX_ = 0, minYY_ = 0;
    double a_;
    double b_;
    double sX_;
    double sY_;
    double alfa_;

    // Prepared once for the membership test and the row form.
    double cos_ = 1, sin_ = 0;
    double aa_ = 0, bb_ = 0;
    // Candidate box: every pixel that passes the test lies in it.
    int32_t kandMinX_ = 0, kandMaxX_ = -1, kandMinY_ = 0, kandMaxY_ = -1;

    mutable std::once_flag hraniceHotova_;
    mutable TSeznamBodu hranice_;
};

} // namespace fravo
