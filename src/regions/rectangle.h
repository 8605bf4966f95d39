// The rectangle region: a parallelogram given by its centre and its two diagonals.
// It is also the shape of the whole-image region every document has.
#pragma once

#include "core/lists.h"
#include "core/types.h"
#include "regions/region.h"

#include <mutex>
#include <optional>

namespace fravo {

// The parallelogram with vertices centre ± a·(cos alfa, sin alfa) and
// centre ± b·(cos beta, sin beta); with a = b it is a rectangle, and
// parametryObdelniku gives the axis-aligned one.
//
// A degenerate parallelogram (a or b zero, or both diagonals on one line) is the
// segment or point it collapses to, so the whole-image region of a picture one pixel
// wide or high still holds every pixel.
class TObdelnikova final : public TOblast {
    struct Klic {
        explicit Klic() = default;
    };

public:
    // Angles are brought into [0, π) and ordered so that alfa <= beta, each half-length
    // staying with its angle. Throws ChybaVelikosti for values that are not finite,
    // coordinates beyond ±GmaxSouradnice or a bounding box of more than GmaxPixelu
    // pixels; nothing per pixel is done here.
    static std::shared_ptr<TObdelnikova> create(TRodina* aRodina, double pulUhloprickaA, double pulUhloprickaB,
                                                double stredX, double stredY, double sklonUhloprickyA,
                                                double sklonUhloprickyB);

    TObdelnikova(Klic, TRodina* aRodina, double pulUhloprickaA, double pulUhloprickaB, double stredX,
                 double stredY, double sklonUhloprickyA, double sklonUhloprickyB);

    double sX() const { return sX_; }
    double sY() const { return sY_; }
    double alfa() const { return alfa_; }
    double beta() const { return beta_; }
    double a() const { return a_; }
    double b() const { return b_; }

    // The base text, then "o:", "*" for the whole-image family, ":", and
    // sX, sY, a, b, alfa, beta, each ended by ":".
    QString toStr() const override;

    // The parallelogram's area, rounded; 2·(a + b) truncated.
    int32_t pocetBodu() const override;
    int32_t pocetBoduHranice() const override;

    // Traces the outline from the rightmost pixel of the centre row, clockwise on
    // screen, keeping the longest run of outside neighbours behind, until it is back at
    // the start (or, for a shape too thin to trace round, at a pixel met before). Empty
    // for the whole-image family. Traced once, on first use.
    void vratNasledujiciBodHranice(int32_t& X, int32_t& Y, int32_t& J) const override;
    // Raster order: rows top to bottom, left to right within a row.
    void vratNasledujiciBodOblasti(int32_t& X, int32_t& Y, int32_t& J) const override;

    std::shared_ptr<TOblast> newOblastRoztazena(double koefX, double koefY, bool celySnimek) const override;
    std::shared_ptr<TOblast> newOblastPosunuta(int32_t aPosunX, int32_t aPosunY) const override;
    std::shared_ptr<TOblast> newOblastPreklopena(bool vodorovnaOsa, bool celySnimek, int32_t sirkaSnimku,
                                                 int32_t vyskaSnimku) const override;
    // Without a given centre: the middle of the bounding box, corrected so that the
    // rotated box does not reach negative coordinates; the whole-image region becomes
    // the axis-aligned rectangle covering the rotated picture from (0, 0).
    std::shared_ptr<TOblast> newOblastOtocenaLib(double uhel, double& stredOX, double& stredOY,
                                                 bool stredOUrcen) const override;
    std::shared_ptr<TOblast> newKopie(TRodina* aRodina) const override;

    // Inside the bounding box and within the parallelogram, with a relative
    // tolerance of 10^-6 so that the corners of the whole-image region belong to it.
    bool jeBodPrvkemOblasti(int32_t X, int32_t Y) const override;

protected:
    RadkyOblasti spocitejRadky() const override;

private:
    bool vTvaru(double dx, double dy) const;
    bool clen(int32_t X, int32_t Y) const;
    TSeznamBodu obtahni() const;
    std::optional<TBod> dalsiBodHranice(TBod p) const;

    double sX_;
    double sY_;
    double alfa_;
    double beta_;
    double a_;
    double b_;

    // The membership test prepared once: oblique coordinates p = u/a, q = v/b as
    // linear forms of (dx, dy), or, for a degenerate shape, the segment's direction
    // and half-length.
    bool usecka_ = false;
    double px_ = 0, py_ = 0, qx_ = 0, qy_ = 0;
    double ex_ = 1, ey_ = 0, tolerancePodel_ = 0, toleranceNapric_ = 0;

    mutable std::once_flag hraniceHotova_;
    mutable TSeznamBodu hranice_;
};

} // namespace fravo
