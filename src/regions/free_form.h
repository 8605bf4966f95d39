// The free-form region: a closed outline of pixels and everything it encloses.
#pragma once

#include "core/lists.h"
#include "regions/region.h"

#include <mutex>
#include <vector>

namespace fravo {

// Given by its outline pixels in order (as drawn, or as a detection found them); the
// interior is filled once at construction, so membership is one lookup. The list of
// every pixel (eight bytes a pixel against the matrix's one) is made only when asked
// for: most work goes by rows, and a large outline mostly off the picture would
// otherwise claim gigabytes for nothing.
class TVolna final : public TOblast {
    struct Klic {
        explicit Klic() = default;
    };

public:
    // hranice must not be empty (Chyba otherwise). Throws ChybaVelikosti when the
    // outline reaches beyond ±GmaxSouradnice or its bounding box holds more than
    // GmaxPixelu pixels, before anything is allocated for the box.
    //
    // The interior is every pixel of the box that cannot reach the box's border through
    // 4-neighbours without crossing the outline; an outline drawn with diagonal steps
    // therefore still holds its inside. An outline that is not closed encloses nothing.
    static std::shared_ptr<TVolna> create(TRodina* aRodina, TSeznamBodu hranice);

    TVolna(Klic, TRodina* aRodina, TSeznamBodu hranice);

    // The outline pixels (indices 0..posledniBodHranice()) followed by the interior
    // pixels column by column (x ascending, y ascending within a column). Made on the
    // first call, from any thread.
    const TSeznamBodu& seznamBodu() const;
    const TSeznamBodu* vlastniPoradiBodu() const override { return &seznamBodu(); }
    int32_t posledniBodHranice() const { return posledniBodHranice_; }
    TSeznamBodu hranice() const;

    // 0 outside, 1 outline pixel, 2 interior pixel; 0 outside the bounding box.
    uint8_t hodnotaMatice(int32_t X, int32_t Y) const
    {
        if (X < PocX() || X > KoncX() || Y < PocY() || Y > KoncY())
            return 0;
        return maticeBodu_[size_t(Y - PocY()) * size_t(sirka()) + size_t(X - PocX())];
    }

    // The base text, then "v:" and X, Y of every outline pixel, each ended by ":".
    QString toStr() const override;

    // The number of listed pixels; the number of outline pixels.
    int32_t pocetBodu() const override;
    int32_t pocetBoduHranice() const override;

    // The outline pixels in their order.
    void vratNasledujiciBodHranice(int32_t& X, int32_t& Y, int32_t& J) const override;
    // The outline, then the interior, as in seznamBodu().
    void vratNasledujiciBodOblasti(int32_t& X, int32_t& Y, int32_t& J) const override;

    // Factors (1, 1) give this very region. Otherwise the scaled outline pixels are
    // joined by segments into a new closed outline.
    std::shared_ptr<TOblast> newOblastRoztazena(double koefX, double koefY, bool celySnimek) const override;
    std::shared_ptr<TOblast> newOblastPosunuta(int32_t aPosunX, int32_t aPosunY) const override;
    std::shared_ptr<TOblast> newOblastPreklopena(bool vodorovnaOsa, bool celySnimek, int32_t sirkaSnimku,
                                                 int32_t vyskaSnimku) const override;
    // Without a given centre: the middle of the bounding box, corrected so that the
    // rotated outline does not reach negative coordinates.
    std::shared_ptr<TOblast> newOblastOtocenaLib(double uhel, double& stredOX, double& stredOY,
                                                 bool stredOUrcen) const override;
    std::shared_ptr<TOblast> newKopie(TRodina* aRodina) const override;

    bool jeBodPrvkemOblasti(int32_t X, int32_t Y) const override { return hodnotaMatice(X, Y) != 0; }

protected:
    RadkyOblasti spocitejRadky() const override;

private:
    void vyplnVnitrek();

    TSeznamBodu hranice_;
    int64_t pocetVnitrnich_ = 0;
    mutable std::once_flag seznamHotov_;
    mutable TSeznamBodu seznamBodu_;
    // Row-major over the bounding box: (X, Y) at (Y − PocY)·sirka + (X − PocX).
    std::vector<uint8_t> maticeBodu_;
    int32_t posledniBodHranice_ = -1;
};

} // namespace fravo
