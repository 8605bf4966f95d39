#include "operations/edges/edges_ops.h"

#include "core/geometry.h"
#include "core/rounding.h"
#include "core/variant_math.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "genetic/curve_search/curve_sort.h"
#include "operations/edges/edge_resampling.h"
#include "operations/edges/neighbourhood_response.h"
#include "operations/edges/nonlinear_resize.h"
#include "operations/edges/resize_target.h"
#include "operations/region_walk.h"
#include "regions/region.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace fravo {
namespace {

// Chains stop growing once they hold more than this many pixels: the curve search
// orders short chains only.
constexpr size_t GdelkaRetezu = 20;
// Scaled responses from this value on seed and join chains.
constexpr double GprahOdezvy = 125;

// One response F = k·d over the source region's points in the previous picture, with
// the sign changes edge processing makes: collected pixels are negated while a chain
// is gathered, pixels redrawn become −|F| for good. Points outside the region (and
// outside the picture) have F = 0.
class OdezvaZdroje {
public:
    static constexpr uint8_t bod = 1;      // a source point: F = k·d
    static constexpr uint8_t zaporna = 2;  // negated while its chain is gathered
    static constexpr uint8_t vycerpana = 4; // −|F|: redrawn, never a seed again
    static constexpr uint8_t silna = 8;     // a source point with F ≥ 125

    // The box x0 … x1 × y0 … y1 (the region's points inside the picture) with a border
    // of one pixel of F = 0.
    OdezvaZdroje(int32_t x0, int32_t y0, int32_t x1, int32_t y1, double k)
        : x0_(x0), y0_(y0), sirka_(x1 >= x0 ? x1 - x0 + 1 : 0), vyska_(y1 >= y0 && x1 >= x0 ? y1 - y0 + 1 : 0)
    {
        const size_t n = sirka_ > 0 ? size_t(sirka_ + 2) * size_t(vyska_ + 2) : 0;
        d_.assign(n, 0);
        znacky_.assign(n, 0);
        for (int d = 0; d < 256; ++d) {
            const double F = k * d;
            semeno_[size_t(d)] = F >= GprahOdezvy;
            intenzita_[size_t(d)] = zaokrouhli(F);
        }
    }

    bool vBoxu(int64_t x, int64_t y) const
    {
        return x >= x0_ && y >= y0_ && x < int64_t(x0_) + sirka_ && y < int64_t(y0_) + vyska_;
    }
    // (x, y) may lie one pixel outside the box.
    size_t index(int64_t x, int64_t y) const
    {
        return size_t(y - y0_ + 1) * size_t(sirka_ + 2) + size_t(x - x0_ + 1);
    }
    // The index step from a pixel to the one below it.
    ptrdiff_t krok() const { return ptrdiff_t(sirka_) + 2; }
    int32_t x0() const { return x0_; }
    int32_t y0() const { return y0_; }
    int32_t x1() const { return x0_ + sirka_ - 1; }
    int32_t y1() const { return y0_ + vyska_ - 1; }
    uint8_t* radekD(int32_t y) { return d_.data() + index(x0_, y); }
    // After its row of responses: whether F ≥ 125 is kept with the mark, so that the
    // test for a seed, made for every neighbour of every gathered pixel, reads one byte.
    void oznacBod(int32_t x, int32_t y)
    {
        const size_t i = index(x, y);
        znacky_[i] |= uint8_t(bod | (semeno_[d_[i]] ? silna : 0));
    }
    void vynuluj()
    {
        std::fill(d_.begin(), d_.end(), uint8_t(0));
        std::fill(znacky_.begin(), znacky_.end(), uint8_t(0));
    }

    // F ≥ 125.
    bool jeSemeno(size_t i) const { return znacky_[i] == (bod | silna); }
    int32_t intenzita(size_t i) const { return intenzita_[d_[i]]; }
    void neguj(size_t i) { znacky_[i] |= zaporna; }
    void obnov(size_t i) { znacky_[i] &= uint8_t(~zaporna); }
    void vycerpej(size_t i) { znacky_[i] |= vycerpana; }

private:
    int32_t x0_, y0_, sirka_, vyska_;
    std::vector<uint8_t> d_;
    std::vector<uint8_t> znacky_;
    std::array<bool, 256> semeno_{};
    std::array<int32_t, 256> intenzita_{};
};

// Largest channel difference.
int rozdilBarev(TColor a, TColor b)
{
    int d = 0;
    for (int posun = 0; posun < 24; posun += 8) {
        const int u = int((a >> posun) & 0xFF);
        const int v = int((b >> posun) & 0xFF);
        d = std::max(d, u > v ? u - v : v - u);
    }
    return d;
}

// The points vratBodyUsecky lists from (pX, pY) to (kX, kY), worked out the same way
// and handed in the same order to bod(j, s, x, y), j of s, without filling a list:
// edge drawing walks two or three segments of a few pixels per step.
template <class Bod>
inline void poBodechUsecky(int32_t pX, int32_t pY, int32_t kX, int32_t kY, Bod&& bod)
{
    const int64_t dx = int64_t(kX) - pX;
    const int64_t dy = int64_t(kY) - pY;
    const int64_t ax = fravo::abs(dx);
    const int64_t ay = fravo::abs(dy);
    if (ax > ay) {
        const int sx = sign(dx);
        const double gy = double(dy + sign(dy)) / double(ax + 1);
        for (int64_t h = 0; h <= ax; ++h)
            bod(h, ax + 1, int32_t(pX + h * sx), pY + truncper(double(h) * gy));
    } else {
        const double gx = double(dx + sign(dx)) / double(ay + 1);
        const int sy = sign(dy);
        for (int64_t h = 0; h <= ay; ++h)
            bod(h, ay + 1, pX + truncper(double(h) * gx), int32_t(pY + h * sy));
    }
}

// Edge processing of one response: chains seeded in the source, ordered by the curve
// search and redrawn in the target as sharp transitions.
class ZpracovaniHran {
public:
    ZpracovaniHran(const Bitmap& zdroj, Bitmap& cil, ZnackyHran& E, const Mapovani& mapa, const TOblast& zdrojova,
                   const TOblast& cilova, const OdezvaZdroje& F, detail::RazeniRetezu razeni)
        : zdroj_(zdroj), cil_(cil), E_(E), mapa_(mapa), koncXZ_(zdrojova.KoncX()), koncYZ_(zdrojova.KoncY()),
          koncX_(std::min(zdrojova.KoncX(), cilova.KoncX())),
          koncY_(std::min(zdrojova.KoncY(), cilova.KoncY())), razeni_(razeni),
          pixelyCile_(cil.vyska() > 0 ? cil.radek(0) : nullptr), sirkaCile_(size_t(cil.sirka()))
    {
        if (razeni_ != detail::RazeniRetezu::rychle)
            return;
        // Chain pixels and the pixels they are pushed to lie in the box and its border.
        dopreduX0_ = F.x0() - 1;
        dopreduY0_ = F.y0() - 1;
        for (int32_t x = F.x0() - 1; x <= F.x1() + 1; ++x)
            dopreduX_.push_back(mapa_.dopredu(x, 0).X);
        for (int32_t y = F.y0() - 1; y <= F.y1() + 1; ++y)
            dopreduY_.push_back(mapa_.dopredu(0, y).Y);
        // Within the source's last column and row, the border of the box stands for the
        // pixels off the source that gathering skips.
        sberVBoxu_ = F.x1() <= koncXZ_ && F.y1() <= koncYZ_;
    }

    // Whether a seed at (x, y) can be passed over without looking at it: this far beyond
    // the target's edge it would gather a chain that zpracuj then skips, and gathering
    // leaves the responses as they were. When shrinking, most seeds are such.
    bool bezUcinku(int32_t x, int32_t y) const { return razeni_ == detail::RazeniRetezu::rychle && mimoDosah(x, y); }

    void zpracuj(OdezvaZdroje& F, int32_t x, int32_t y)
    {
        if (razeni_ == detail::RazeniRetezu::rychle && sberVBoxu_)
            seberRetezVBoxu(F, x, y);
        else
            seberRetez(F, x, y);
        if (razeni_ == detail::RazeniRetezu::doslovne) {
            seradKrivkuGrafem(L_);
        } else {
            // When shrinking, most of the source lies beyond the target's edge: its chains
            // are gathered again and again, as nothing there is ever used up, and would
            // be searched each time for nothing.
            if (std::none_of(L_.begin(), L_.end(), [&](const TGrayShadePixel& p) { return lzePrekreslit(p); }))
                return;
            razeniKrivek_.serad(L_);
        }
        for (size_t m = 0; m + 1 < L_.size(); ++m)
            prekresli(F, L_[m], L_[m + 1]);
    }

private:
    // Breadth first from the seed through pixels with F ≥ 125, until the pixels are
    // used up or, after a pixel's neighbours, the list holds more than GdelkaRetezu.
    // The pixels get their F back afterwards, so later seeds can gather them again.
    void seberRetez(OdezvaZdroje& F, int32_t x, int32_t y)
    {
        L_.clear();
        const size_t s = F.index(x, y);
        L_.push_back({x, y, F.intenzita(s)});
        F.neguj(s);
        for (size_t k = 0; k < L_.size(); ++k) {
            const int32_t px = L_[k].X;
            const int32_t py = L_[k].Y;
            for (int32_t i = std::max(0, px - 1); i <= std::min(koncXZ_, px + 1); ++i)
                for (int32_t j = std::max(0, py - 1); j <= std::min(koncYZ_, py + 1); ++j) {
                    if (i == px && j == py)
                        continue;
                    // Gathered pixels are points of the box, so their neighbours lie
                    // within its border of F = 0.
                    const size_t n = F.index(i, j);
                    if (!F.jeSemeno(n))
                        continue;
                    L_.push_back({i, j, F.intenzita(n)});
                    F.neguj(n);
                }
            if (L_.size() > GdelkaRetezu)
                break;
        }
        for (const TGrayShadePixel& p : L_)
            F.obnov(F.index(p.X, p.Y));
    }

    // seberRetez with the neighbours taken by index steps in the padded box, the same
    // neighbours in the same order: the source's pixels beyond the box read the border's
    // F = 0 there instead of being skipped.
    void seberRetezVBoxu(OdezvaZdroje& F, int32_t x, int32_t y)
    {
        const ptrdiff_t w = F.krok();
        // Columns outer, rows inner, as seberRetez walks them.
        static constexpr int32_t dx[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
        static constexpr int32_t dy[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
        const ptrdiff_t krok[8] = {-w - 1, -1, w - 1, -w, w, -w + 1, 1, w + 1};
        L_.clear();
        I_.clear();
        const size_t s = F.index(x, y);
        L_.push_back({x, y, F.intenzita(s)});
        I_.push_back(s);
        F.neguj(s);
        for (size_t k = 0; k < L_.size(); ++k) {
            const int32_t px = L_[k].X;
            const int32_t py = L_[k].Y;
            const size_t p = I_[k];
            for (int m = 0; m < 8; ++m) {
                const size_t n = size_t(ptrdiff_t(p) + krok[m]);
                if (!F.jeSemeno(n))
                    continue;
                L_.push_back({px + dx[m], py + dy[m], F.intenzita(n)});
                I_.push_back(n);
                F.neguj(n);
            }
            if (L_.size() > GdelkaRetezu)
                break;
        }
        for (const size_t i : I_)
            F.obnov(i);
    }

    // The target point of source pixel (x, y) of the box or its border.
    TBod dopredu(int32_t x, int32_t y) const
    {
        if (dopreduX_.empty())
            return mapa_.dopredu(x, y);
        return {dopreduX_[size_t(x - dopreduX0_)], dopreduY_[size_t(y - dopreduY0_)]};
    }

    // Whether no chain gathered from the seed (x, y) can hold a pixel that can be
    // redrawn. A chain holds at most GdelkaRetezu + 8 pixels, each a king's step from an
    // earlier one, so none lies further than GdelkaRetezu + 7 columns or rows from the
    // seed; a pixel more than one column right of koncX_ or one row below koncY_ has no
    // neighbour inside both pictures.
    bool mimoDosah(int32_t x, int32_t y) const
    {
        constexpr int64_t dosah = int64_t(GdelkaRetezu) + 7;
        return int64_t(x) - dosah > int64_t(koncX_) + 1 || int64_t(y) - dosah > int64_t(koncY_) + 1;
    }

    // Whether a pixel of a step can be pushed towards (x, y): inside both the source and
    // the target.
    bool smiPosunout(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x <= koncX_ && y <= koncY_; }
    // Whether a step from path pixel a redraws anything: without a neighbour it can be
    // pushed towards it changes neither picture nor responses.
    bool lzePrekreslit(const TGrayShadePixel& a) const
    {
        return smiPosunout(int64_t(a.X) + 1, a.Y) || smiPosunout(a.X, int64_t(a.Y) + 1) ||
               smiPosunout(int64_t(a.X) - 1, a.Y) || smiPosunout(a.X, int64_t(a.Y) - 1);
    }

    // Redraws the step from path pixel a to path pixel b: both are pushed across the
    // edge towards the neighbour that differs most, and the band between the two
    // pushed lines is filled with ramps.
    void prekresli(OdezvaZdroje& F, const TGrayShadePixel& a, const TGrayShadePixel& b)
    {
        static constexpr int32_t smery[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        const TColor barvaA = barvaNeboCerna(zdroj_, a.X, a.Y);
        int nejvetsi = -1;
        int32_t dx = 0, dy = 0;
        for (const auto& s : smery) {
            const int64_t x = int64_t(a.X) + s[0];
            const int64_t y = int64_t(a.Y) + s[1];
            if (!smiPosunout(x, y))
                continue;
            const int r = rozdilBarev(barvaA, barvaNeboCerna(zdroj_, x, y));
            if (r > nejvetsi) {
                nejvetsi = r;
                dx = s[0];
                dy = s[1];
            }
        }
        // No neighbour to push towards (a one-pixel source or target, or a beyond the
        // target's edge): nothing to redraw.
        if (nejvetsi < 0)
            return;
        const TBod ad{a.X + dx, a.Y + dy};
        const TBod bd{b.X + dx, b.Y + dy};
        // a and b are points of the box; their neighbours lie within its border, where
        // F is 0 and −|F| changes nothing.
        F.vycerpej(F.index(a.X, a.Y));
        F.vycerpej(F.index(ad.X, ad.Y));
        F.vycerpej(F.index(bd.X, bd.Y));

        nakresliCaru(linie1_, dopredu(a.X, a.Y), dopredu(ad.X, ad.Y), barvaA, barvaNeboCerna(zdroj_, ad.X, ad.Y));
        nakresliCaru(linie2_, dopredu(b.X, b.Y), dopredu(bd.X, bd.Y), barvaNeboCerna(zdroj_, b.X, b.Y),
                     barvaNeboCerna(zdroj_, bd.X, bd.Y));

        const size_t n = std::min(linie1_.size(), linie2_.size());
        if (razeni_ == detail::RazeniRetezu::rychle) {
            for (size_t i = 0; i < n; ++i) {
                const TBod p = linie1_[i];
                const TBod q = linie2_[i];
                const TColor c1 = barvaNeboCerna(cil_, p.X, p.Y);
                const TColor c2 = barvaNeboCerna(cil_, q.X, q.Y);
                poBodechUsecky(p.X, p.Y, q.X, q.Y, [&](int64_t j, int64_t s, int32_t x, int32_t y) {
                    if (!E_.uvnitr(x, y) || E_.oznacen(x, y))
                        return;
                    pixelyCile_[size_t(y) * sirkaCile_ + size_t(x)] = s == 1 ? c1 : barvaNaPrechodu(c1, c2, j, s - 1);
                    E_.oznac(x, y);
                });
            }
            return;
        }
        for (size_t i = 0; i < n; ++i) {
            const TBod p = linie1_[i];
            const TBod q = linie2_[i];
            vratBodyUsecky(usecka_, p.X, p.Y, q.X, q.Y);
            const int64_t s = int64_t(usecka_.size());
            const TColor c1 = barvaNeboCerna(cil_, p.X, p.Y);
            const TColor c2 = barvaNeboCerna(cil_, q.X, q.Y);
            for (int64_t j = 0; j < s; ++j) {
                const TBod r = usecka_[size_t(j)];
                if (!E_.uvnitr(r.X, r.Y) || E_.oznacen(r.X, r.Y))
                    continue;
                cil_.radek(r.Y)[r.X] = s == 1 ? c1 : barvaNaPrechodu(c1, c2, j, s - 1);
                E_.oznac(r.X, r.Y);
            }
        }
    }

    // The segment from A to A′: its first Round(n/2) pixels in the colour of the
    // pixel, from index Round(n/2) − 1 on in the colour of its neighbour.
    void nakresliCaru(TSeznamBodu& linie, TBod A, TBod Ac, TColor barva, TColor barvaSouseda)
    {
        if (razeni_ == detail::RazeniRetezu::rychle) {
            linie.clear();
            poBodechUsecky(A.X, A.Y, Ac.X, Ac.Y, [&](int64_t, int64_t, int32_t x, int32_t y) { linie.push_back({x, y}); });
        } else {
            vratBodyUsecky(linie, A.X, A.Y, Ac.X, Ac.Y);
        }
        const size_t n = linie.size();
        const size_t polovina = size_t(zaokrouhli(double(n) / 2));
        for (size_t i = 0; i < n; ++i) {
            const TBod p = linie[i];
            if (!E_.uvnitr(p.X, p.Y))
                continue;
            cil_.radek(p.Y)[p.X] = i + 1 >= polovina ? barvaSouseda : barva;
        }
    }

    const Bitmap& zdroj_;
    Bitmap& cil_;
    ZnackyHran& E_;
    const Mapovani& mapa_;
    int32_t koncXZ_, koncYZ_; // the source's last column and row
    int32_t koncX_, koncY_; // the last column and row inside both source and target
    detail::RazeniRetezu razeni_;
    // The target's rows one after another, for pixels inside E_ (which has its size).
    TColor* pixelyCile_;
    size_t sirkaCile_;
    RazeniKrivek razeniKrivek_;
    // The target columns and rows of the box's columns and rows, border included, from
    // dopreduX0_, dopreduY0_; empty when every point is mapped as it comes.
    std::vector<int32_t> dopreduX_, dopreduY_;
    int32_t dopreduX0_ = 0, dopreduY0_ = 0;
    bool sberVBoxu_ = false;
    std::vector<TGrayShadePixel> L_;
    std::vector<size_t> I_; // the box index of each pixel of L_
    TSeznamBodu linie1_, linie2_, usecka_;
};

void RoztahnoutNelinDetek(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, double koefX, double koefY, double k,
                          detail::RazeniRetezu razeni = detail::RazeniRetezu::rychle)
{
    BehOperace beh(doc, oblast, 5, QStringLiteral("Změna velikosti"), BehOperace::Druh::dvojity);
    if (!oblast)
        return;
    const std::shared_ptr<const TOblast> zdrojova = zdrojovaOblast(doc, *oblast);
    if (!zdrojova)
        return;
    TFormMessageDoubleProgress* progress = beh.dvojityProgress();
    const Bitmap& zdroj = doc.oldBitmap().bmp;
    Bitmap& cil = doc.aktivBitmap().bmp;
    const RadkyOblasti& radky = zdrojova->radky();
    const int32_t pocet = zdrojova->pocetBodu();
    const int32_t W = zdroj.sirka();
    const int32_t H = zdroj.vyska();

    const int32_t x0 = radky.empty() ? 0 : std::max(radky.minX(), 0);
    const int32_t x1 = radky.empty() ? -1 : std::min(radky.maxX(), W - 1);
    const int32_t y0 = radky.empty() ? 0 : std::max(radky.minY(), 0);
    const int32_t y1 = radky.empty() ? -1 : std::min(radky.maxY(), H - 1);
    OdezvaZdroje F(x0, y0, x1, y1, k);
    ZnackyHran E(cil.sirka(), cil.vyska());
    const Mapovani mapa{oblast->PocX(), oblast->PocY(), koefX, koefY};
    ZpracovaniHran zpracovani(zdroj, cil, E, mapa, *zdrojova, *oblast, F, razeni);

    struct Faze {
        TTypNelinearniDetekce typ;
        const char16_t* filtr;
        const char16_t* hrany;
    };
    const Faze faze[] = {
        {tnldMinimum, u"Filtr typu minimum", u"Zpracování hran po filtraci typu minimum"},
        {tnldMaximum, u"Filtr typu maximum", u"Zpracování hran po filtraci typu maximum"},
    };
    for (const Faze& f : faze) {
        if (TFormMessageDoubleProgress::UpperStep(progress, QString::fromUtf16(f.filtr), pocet))
            return;
        F.vynuluj();
        OdezvaOkoli odezva(zdroj, x0, x1, f.typ);
        int32_t hotovo = y0 - 1;
        int32_t y = 0;
        if (!projdiOblast(radky, W, H, DolniKroky{progress},
                          poBodech(
                              [&](int32_t radek) {
                                  y = radek;
                                  for (; hotovo < y; ++hotovo)
                                      odezva.radek(hotovo + 1, F.radekD(hotovo + 1));
                              },
                              [&](int32_t x) { F.oznacBod(x, y); })))
            return;

        if (TFormMessageDoubleProgress::UpperStep(progress, QString::fromUtf16(f.hrany), pocet))
            return;
        if (!projdiBodyVlastnimPoradim(*zdrojova, DolniKroky{progress}, [&](int32_t x, int32_t y) {
                if (!zpracovani.bezUcinku(x, y) && F.vBoxu(x, y) && F.jeSemeno(F.index(x, y)))
                    zpracovani.zpracuj(F, x, y);
            }))
            return;
    }

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Interpolace nehranových pixelů"),
                                              oblast->pocetBodu()))
        return;
    interpolujNehranove(zdroj, cil, *oblast, E, oblast->KoncX(), oblast->KoncY(), koefX, koefY, progress);
}

} // namespace

void roztahnoutNelinDetekUV(TFravoImage& doc, double koefX, double koefY, double koeficientZvyrazneniHran)
{
    detail::roztahnoutNelinDetekUV(doc, koefX, koefY, koeficientZvyrazneniHran, detail::RazeniRetezu::rychle);
}

void detail::roztahnoutNelinDetekUV(TFravoImage& doc, double koefX, double koefY, double koeficientZvyrazneniHran,
                                    RazeniRetezu razeni)
{
    TParametry par;
    par[0] = koefX;
    par[1] = koefY;
    par[2] = koeficientZvyrazneniHran;
    std::shared_ptr<TOblast> oblast = zaznamenejZmenuVelikosti(doc, iRoztahnoutNelinDetek, par);
    if (!oblast)
        return;
    const DokonceniOperace dokonceni(doc);
    RoztahnoutNelinDetek(doc, oblast, koefX, koefY, koeficientZvyrazneniHran, razeni);
}

void prehrajRoztahnoutNelinDetek(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    RoztahnoutNelinDetek(doc, oblast, op.par[0].naRealne(), op.par[1].naRealne(), op.par[2].naRealne());
}

} // namespace fravo
