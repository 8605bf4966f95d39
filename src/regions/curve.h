// The curve region: an open chain of pixels that is its own outline and interior.
#pragma once

#include "core/lists.h"
#include "regions/region.h"

namespace fravo {

class TKrivka final : public TOblast {
    struct Klic {
        explicit Klic() = default;
    };

public:
    // hranice must not be empty (Chyba otherwise). Throws ChybaVelikosti when the
    // pixels reach beyond ±GmaxSouradnice or their bounding box holds more than
    // GmaxPixelu pixels.
    static std::shared_ptr<TKrivka> create(TRodina* aRodina, TSeznamBodu hranice);

    TKrivka(Klic, TRodina* aRodina, TSeznamBodu hranice);

    // The curve's pixels in order (a pixel the curve passes twice is listed twice).
    const TSeznamBodu& seznamBodu() const { return seznamBodu_; }
    const TSeznamBodu* vlastniPoradiBodu() const override { return &seznamBodu_; }

    // The base text, then "k:" and X, Y of every pixel, each ended by ":".
    QString toStr() const override;

    // Both the number of listed pixels.
    int32_t pocetBodu() const override;
    int32_t pocetBoduHranice() const override;

    // Both iterators give the pixels in their order.
    void vratNasledujiciBodHranice(int32_t& X, int32_t& Y, int32_t& J) const override;
    void vratNasledujiciBodOblasti(int32_t& X, int32_t& Y, int32_t& J) const override;

    // Factors (1, 1) give this very region. Otherwise the scaled pixels are joined by
    // segments into a new open curve.
    std::shared_ptr<TOblast> newOblastRoztazena(double koefX, double koefY, bool celySnimek) const override;
    std::shared_ptr<TOblast> newOblastPosunuta(int32_t aPosunX, int32_t aPosunY) const override;
    std::shared_ptr<TOblast> newOblastPreklopena(bool vodorovnaOsa, bool celySnimek, int32_t sirkaSnimku,
                                                 int32_t vyskaSnimku) const override;
    std::shared_ptr<TOblast> newOblastOtocenaLib(double uhel, double& stredOX, double& stredOY,
                                                 bool stredOUrcen) const override;
    std::shared_ptr<TOblast> newKopie(TRodina* aRodina) const override;

    // Answered from the row form (a binary search), not by walking the pixel list.
    bool jeBodPrvkemOblasti(int32_t X, int32_t Y) const override { return radky().obsahuje(X, Y); }

protected:
    RadkyOblasti spocitejRadky() const override;

private:
    TSeznamBodu seznamBodu_;
};

} // namespace fravo
