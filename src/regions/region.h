// The abstract region: a set of pixels with a bounding box, an outline, a point
// iteration protocol, transformations into new regions and a one-line text form.
#pragma once

#include "core/lists.h"
#include "regions/family.h"
#include "regions/row_spans.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>

namespace fravo {

class TParametryOblasti;

// The iteration protocol of both point iterators: the caller sets X = Y = J = −1 and
// calls repeatedly; each call replaces (X, Y) with the next point. J is the
// iterator's own state, opaque except that it becomes GkonecIterace (with X and Y)
// when there is no further point.
inline constexpr int32_t GzacatekIterace = -1;
inline constexpr int32_t GkonecIterace = -2;

// Regions never change after construction: every transformation makes a new region.
// They are shared between history states and operation records, so they live in
// std::shared_ptr and are made only by the static create(...) of each shape. All
// operations are const and safe to call from several threads at once.
//
// The family is not owned: whoever owns the region's family (the document, or the
// caller of strToOblast) keeps it alive at least as long as the region.
class TOblast : public std::enable_shared_from_this<TOblast> {
public:
    virtual ~TOblast();
    TOblast(const TOblast&) = delete;
    TOblast& operator=(const TOblast&) = delete;

    TRodina* rodina() const { return rodina_; }
    QString getNazev() const { return rodina_->GetNazev(); }
    int32_t getObtainedIndex() const { return rodina_->GetObtainedIndex(); }

    // The bounding box, both ends inclusive. Every pixel of the region lies in it.
    int32_t PocX() const { return pocX_; }
    int32_t PocY() const { return pocY_; }
    int32_t KoncX() const { return koncX_; }
    int32_t KoncY() const { return koncY_; }
    int32_t sirka() const { return koncX_ - pocX_ + 1; }
    int32_t vyska() const { return koncY_ - pocY_ + 1; }

    // "o:", the obtained index, ":", the family name, ":"; each shape appends its tag
    // and its fields, each ended by ":".
    virtual QString toStr() const;

    // An estimate of the number of pixels (the step count of progress windows); the
    // exact count is radky().pocetPixelu().
    virtual int32_t pocetBodu() const = 0;
    // An estimate of the number of outline pixels.
    virtual int32_t pocetBoduHranice() const = 0;

    // The outline, one pixel per call (protocol above). Always ends: a trace that does
    // not come back to its start is cut after a bounded number of steps.
    virtual void vratNasledujiciBodHranice(int32_t& X, int32_t& Y, int32_t& J) const = 0;
    // Every pixel of the region once per call, in the shape's own order.
    virtual void vratNasledujiciBodOblasti(int32_t& X, int32_t& Y, int32_t& J) const = 0;

    // New regions of the same family. A result too large to hold throws ChybaVelikosti.
    //
    // Stretched by koefX along x and koefY along y, about the image origin (celySnimek)
    // or about the region's own top-left corner.
    virtual std::shared_ptr<TOblast> newOblastRoztazena(double koefX, double koefY, bool celySnimek) const = 0;
    virtual std::shared_ptr<TOblast> newOblastPosunuta(int32_t aPosunX, int32_t aPosunY) const = 0;
    // Mirrored about a horizontal axis (vodorovnaOsa: rows change) or a vertical one,
    // through the middle of the image (celySnimek) or of the region's own box.
    virtual std::shared_ptr<TOblast> newOblastPreklopena(bool vodorovnaOsa, bool celySnimek, int32_t sirkaSnimku,
                                                         int32_t vyskaSnimku) const = 0;
    // Rotated by uhel about (stredOX, stredOY); when stredOUrcen is false the shape
    // chooses the centre and returns it through stredOX, stredOY.
    virtual std::shared_ptr<TOblast> newOblastOtocenaLib(double uhel, double& stredOX, double& stredOY,
                                                         bool stredOUrcen) const = 0;
    // The same geometry in another family (not owned, kept alive by the caller).
    virtual std::shared_ptr<TOblast> newKopie(TRodina* aRodina) const = 0;

    virtual bool jeBodPrvkemOblasti(int32_t X, int32_t Y) const = 0;

    // The region's points in its own order, where that is not the raster order of its
    // rows (a free-form region lists its outline first, a curve its pixels along the
    // curve); null for the shapes that iterate by rows. Walks whose result depends on
    // which point comes first follow it.
    virtual const TSeznamBodu* vlastniPoradiBodu() const { return nullptr; }

    // The row form: exactly the pixels the point iterator yields, as runs sorted by row
    // then column. Computed once, on first use, and shared by every caller; workers
    // walk it instead of calling the point iterator per pixel. radky().obsahuje(x, y)
    // answers like jeBodPrvkemOblasti without a virtual call.
    const RadkyOblasti& radky() const;

    // The evaluated stream parameters the user stored for this region, or null. They
    // are an attachment, not geometry: the region owns its own copy, shares it with
    // every state and record that holds the region, and no transformed copy carries
    // it over. Defined beside the parameters (evaluation/region_parameters_owner.cpp).
    std::shared_ptr<const TParametryOblasti> getParametry() const;
    // Nothing for null; parameters equal to the defaults drop the region's own;
    // otherwise the region keeps a copy (never novy itself).
    void setParametry(const TParametryOblasti* novy) const;
    void clearParametry() const;

protected:
    explicit TOblast(TRodina* aRodina);

    // Set by the shapes' construction only; never changed afterwards.
    void nastavOhraniceni(int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY);

    virtual RadkyOblasti spocitejRadky() const = 0;

    // The point iterator of shapes whose point order is the raster order: walks the
    // row form, J being the index of the current run.
    void dalsiBodPoRadcich(int32_t& X, int32_t& Y, int32_t& J) const;

    // This region as a shared owner; every region lives in a shared_ptr from create().
    std::shared_ptr<TOblast> sdilenaKopie() const;

    static void konecIterace(int32_t& X, int32_t& Y, int32_t& J) { X = Y = J = GkonecIterace; }

private:
    mutable std::mutex parametryZamek_;
    mutable std::shared_ptr<const TParametryOblasti> parametry_;

    TRodina* rodina_;
    int32_t pocX_ = 0;
    int32_t pocY_ = 0;
    int32_t koncX_ = -1;
    int32_t koncY_ = -1;

    mutable std::once_flag radkyHotove_;
    mutable RadkyOblasti radky_;
};

} // namespace fravo
