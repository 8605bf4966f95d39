#include "operations/edges/canny_edges.h"

#include "core/constants.h"
#include "core/rounding.h"
#include "operations/channel_sum.h"
#include "operations/edges/canny_trace.h"
#include "operations/region_walk.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <type_traits>

namespace fravo {

std::array<std::array<double, 5>, 5> gaussovoJadro(double sigma)
{
    std::array<std::array<double, 5>, 5> jadro{};
    double suma = 0;
    for (int i = -2; i <= 2; ++i)
        for (int j = -2; j <= 2; ++j) {
            const double v = std::exp(-double(i * i + j * j) / (2 * sigma * sigma)) / (2 * GpiD * sigma * sigma);
            jadro[size_t(i + 2)][size_t(j + 2)] = v;
            suma += v;
        }
    if (suma != 0)
        for (auto& radek : jadro)
            for (double& v : radek)
                v /= suma;
    return jadro;
}

void HranyCanny::nastav(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    x0_ = x0;
    y0_ = y0;
    sirka_ = x1 >= x0 && y1 >= y0 ? x1 - x0 + 1 : 0;
    vyska_ = sirka_ > 0 ? y1 - y0 + 1 : 0;
    znacky_.assign(sirka_ > 0 ? size_t(sirka_ + 2) * size_t(vyska_ + 2) : 0, 0);
}

namespace {

// The work arrays are as large as the region's box, a whole picture's worth: they come
// as huge pages (few faults, and the next call of the same size takes them again).
// Those that every row computed writes whole are left as they come.
template <class T>
struct BezNul : AlokatorPixelu<T> {
    BezNul() = default;
    template <class U>
    BezNul(const BezNul<U>&) noexcept
    {
    }
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
};

// Gradient direction classes: which two neighbours the suppression compares with.
enum Smer : uint8_t {
    vodorovny, // (x ± 1, y)
    svisly,    // (x, y ± 1)
    hlavni,    // (x + 1, y + 1) and (x − 1, y − 1): π/8 < θ ≤ 3π/8
    vedlejsi,  // (x + 1, y − 1) and (x − 1, y + 1): −3π/8 < θ ≤ −π/8
};

// Stage 1 over the box and its two-pixel margin: S = Round(Σ kernel · intensity),
// 0..255, for every picture pixel of the margin box; 0 outside the picture.
//
// The 5 × 5 sum is, up to the last bits, the product of two 5-tap passes, which cost
// 10 multiplications instead of 25. Only the rounding of the sum is kept, and the two
// differ by far less than 1e-9; so the short form decides every pixel whose sum is
// not within 1e-7 of a half, and the rest are summed in full as the kernel defines
// (i outer, j inner). The result is the full sum's.
class Vyhlazeni {
public:
    Vyhlazeni(const Bitmap& obraz, int32_t x0, int32_t y0, int32_t x1, int32_t y1, double sigma,
              PasovaVlakna& vlakna)
        : obraz_(obraz), jadro_(gaussovoJadro(sigma)), vlakna_(vlakna)
    {
        const int32_t W = obraz.sirka();
        const int32_t H = obraz.vyska();
        px0_ = x0 - 2;
        py0_ = y0 - 2;
        sirka_ = x1 - x0 + 5;
        S_.assign(size_t(sirka_) * size_t(y1 - y0 + 5), 0);
        gx0_ = std::max(x0 - 2, 0);
        gx1_ = std::min(x1 + 2, W - 1);
        gy0_ = std::max(y0 - 2, 0);
        gy1_ = std::min(y1 + 2, H - 1);
        hotovo_ = gy0_ - 1;
        const size_t delka = size_t(gx1_ - gx0_ + 5);
        zasoby_.resize(size_t(vlakna.vlakna()));
        for (Zasoba& z : zasoby_) {
            for (auto& r : z.intenzity)
                r.v.assign(delka, 0);
            for (auto& r : z.vodorovne)
                r.v.assign(delka, 0);
            z.vysledek.assign(delka, 0);
        }
        for (size_t soucet = 0; soucet < tretiny_.size(); ++soucet)
            tretiny_[soucet] = double(soucet) / 3;

        double e[5];
        double se = 0;
        for (int i = -2; i <= 2; ++i)
            se += e[i + 2] = std::exp(-double(i * i) / (2 * sigma * sigma));
        rychle_ = std::isfinite(se) && se > 0;
        for (int i = 0; i < 5; ++i)
            g_[i] = e[i] / se;
        for (const auto& radek : jadro_)
            for (const double v : radek)
                rychle_ = rychle_ && std::isfinite(v);
    }

    // S of (x, y) within the margin box.
    const uint8_t* S(int32_t x, int32_t y) const
    {
        return S_.data() + size_t(y - py0_) * size_t(sirka_) + size_t(x - px0_);
    }
    int32_t sirka() const { return sirka_; }

    // Computes the rows up to y (as far as the margin box reaches), in row bands on up
    // to as many threads as the constructor was told.
    void spocitejDo(int32_t y)
    {
        const int32_t od = hotovo_ + 1;
        const int32_t konec = std::min(y, gy1_);
        if (konec < od)
            return;
        vlakna_.rozdel(
            int64_t(konec) - od + 1, [](int64_t) { return int64_t(1); },
            [&](int cast, int64_t a, int64_t b) {
                for (int64_t r = a; r < b; ++r)
                    spocitejRadek(od + int32_t(r), zasoby_[size_t(cast)]);
            });
        hotovo_ = konec;
    }
    int32_t hotovo() const { return hotovo_; }
    int32_t posledniRadek() const { return gy1_; }

private:
    struct Radek {
        int64_t y = INT64_MIN; // which picture row the buffer holds
        std::vector<double> v;
    };
    // The rows one thread works with: the last five rows of intensities and of the
    // horizontal pass, and one row of sums.
    struct Zasoba {
        Radek intenzity[5];
        Radek vodorovne[5];
        std::vector<double> vysledek;
    };

    // The intensities of row y for the columns gx0 − 2 … gx1 + 2, 0 off the picture.
    const std::vector<double>& intenzity(int32_t y, Zasoba& z) const
    {
        Radek& r = z.intenzity[size_t(((y % 5) + 5) % 5)];
        if (r.y == y)
            return r.v;
        r.y = y;
        std::fill(r.v.begin(), r.v.end(), 0.0);
        if (y < 0 || y >= obraz_.vyska())
            return r.v;
        const TColor* vstup = obraz_.radek(y);
        // Where the picture goes on, the two columns beyond each side too.
        const int32_t od = std::max(gx0_ - 2, 0);
        const int32_t po = std::min(gx1_ + 2, obraz_.sirka() - 1);
        double* ven = r.v.data() + 2 - gx0_;
        for (int32_t x = od; x <= po; ++x) {
            const TColor c = vstup[x];
            ven[x] = tretiny_[soucetSlozek(c)];
        }
        return r.v;
    }

    // The horizontal 5-tap pass of row y for the columns gx0 … gx1.
    const std::vector<double>& vodorovne(int32_t y, Zasoba& z) const
    {
        Radek& r = z.vodorovne[size_t(((y % 5) + 5) % 5)];
        if (r.y == y)
            return r.v;
        r.y = y;
        const double* in = intenzity(y, z).data();
        petClenu(in, in + 1, in + 2, in + 3, in + 4, r.v.data(), gx1_ - gx0_ + 1);
        return r.v;
    }

    // o[k] = Σt g[t]·a_t[k], in blocks of four that the compiler turns into vector code.
    void petClenu(const double* __restrict a0, const double* __restrict a1, const double* __restrict a2,
                  const double* __restrict a3, const double* __restrict a4, double* __restrict o, int32_t n) const
    {
        const double g0 = g_[0], g1 = g_[1], g2 = g_[2], g3 = g_[3], g4 = g_[4];
        int32_t k = 0;
        for (; k + 4 <= n; k += 4)
            for (int32_t i = 0; i < 4; ++i)
                o[k + i] = g0 * a0[k + i] + g1 * a1[k + i] + g2 * a2[k + i] + g3 * a3[k + i] + g4 * a4[k + i];
        for (; k < n; ++k)
            o[k] = g0 * a0[k] + g1 * a1[k] + g2 * a2[k] + g3 * a3[k] + g4 * a4[k];
    }

    void spocitejRadek(int32_t y, Zasoba& z)
    {
        const int32_t n = gx1_ - gx0_ + 1;
        uint8_t* ven = S_.data() + size_t(y - py0_) * size_t(sirka_) + size_t(gx0_ - px0_);
        const double* I[5];
        for (int j = 0; j < 5; ++j)
            I[j] = intenzity(y + j - 2, z).data() + 2;
        if (!rychle_) {
            for (int32_t k = 0; k < n; ++k)
                ven[k] = orez(uplnySoucet(I, k));
            return;
        }
        const double* h[5];
        for (int j = 0; j < 5; ++j)
            h[j] = vodorovne(y + j - 2, z).data();
        double* s = z.vysledek.data();
        petClenu(h[0], h[1], h[2], h[3], h[4], s, n);
        for (int32_t k = 0; k < n; ++k) {
            // The sums are never negative, so the conversion is the floor.
            const double v = s[k];
            const int32_t t = int32_t(v);
            const double f = v - t;
            if (std::fabs(f - 0.5) < 1e-7)
                ven[k] = orez(uplnySoucet(I, k));
            else
                ven[k] = uint8_t(std::min(t + (f >= 0.5 ? 1 : 0), 255));
        }
    }

    double uplnySoucet(const double* const* I, int32_t k) const
    {
        double s = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                s += jadro_[size_t(i)][size_t(j)] * I[j][k + i - 2];
        return s;
    }

    static uint8_t orez(double s) { return uint8_t(std::clamp(zaokrouhli(s), 0, 255)); }

    const Bitmap& obraz_;
    const std::array<std::array<double, 5>, 5> jadro_;
    PasovaVlakna& vlakna_;
    std::array<double, 766> tretiny_{}; // (R + G + B) / 3 for every channel sum
    double g_[5] = {};
    bool rychle_ = false;
    int32_t px0_ = 0, py0_ = 0, sirka_ = 0;     // the margin box and the row length of S_
    int32_t gx0_ = 0, gx1_ = 0, gy0_ = 0, gy1_ = 0; // its part inside the picture
    int32_t hotovo_ = 0;
    std::vector<uint8_t, AlokatorPixelu<uint8_t>> S_; // 0 off the picture
    std::vector<Zasoba> zasoby_;                      // one per thread
};

// Stage 2 over the box and a one-pixel margin within the picture: the squared
// magnitude (exact: the differences are integers) and the direction class.
class Gradient {
public:
    Gradient(const Vyhlazeni& S, int32_t W, int32_t H, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
             PasovaVlakna& vlakna)
        : S_(S)
        , vlakna_(vlakna)
    {
        bx0_ = std::max(x0 - 1, 0);
        by0_ = std::max(y0 - 1, 0);
        bx1_ = std::min(x1 + 1, W - 1);
        by1_ = std::min(y1 + 1, H - 1);
        sirka_ = bx1_ - bx0_ + 1;
        const size_t n = size_t(sirka_) * size_t(by1_ - by0_ + 1);
        M2_.resize(n);
        smer_.resize(n);
        hotovo_ = by0_ - 1;
        // θ = arctan(Dy/Dx) against ±π/8 and ±3π/8 is |Dy/Dx| against their tangents,
        // √2 − 1 and √2 + 1. Dx and Dy are integers of at most 1020, and a fraction with
        // such a denominator stays more than 1/(4·1020²) away from either, so comparing
        // |Dy|·2^30 with the tangents scaled by 2^30 and rounded classifies exactly as the
        // angle would.
        tanOsmina_ = std::llround(std::tan(GpiD / 8) * double(int64_t(1) << 30));
        tanTriOsminy_ = std::llround(std::tan(3 * GpiD / 8) * double(int64_t(1) << 30));
    }

    size_t index(int32_t x, int32_t y) const { return size_t(y - by0_) * size_t(sirka_) + size_t(x - bx0_); }
    // The index of (x, y) is zacatekRadku(y) + x.
    ptrdiff_t zacatekRadku(int32_t y) const { return ptrdiff_t(index(bx0_, y)) - bx0_; }
    const int32_t* M2() const { return M2_.data(); }
    const uint8_t* smer() const { return smer_.data(); }
    int32_t sirka() const { return sirka_; }

    // Computes the rows up to y, in row bands.
    void spocitejDo(int32_t y)
    {
        const int32_t od = hotovo_ + 1;
        const int32_t konec = std::min(y, by1_);
        if (konec < od)
            return;
        vlakna_.rozdel(
            int64_t(konec) - od + 1, [](int64_t) { return int64_t(1); },
            [&](int64_t a, int64_t b) {
                for (int64_t r = a; r < b; ++r)
                    spocitejRadek(od + int32_t(r));
            });
        hotovo_ = konec;
    }
    int32_t hotovo() const { return hotovo_; }
    int32_t posledniRadek() const { return by1_; }

private:
    void spocitejRadek(int32_t y)
    {
        const uint8_t* nad = S_.S(bx0_, y - 1);
        const uint8_t* radek = S_.S(bx0_, y);
        const uint8_t* pod = S_.S(bx0_, y + 1);
        int32_t* m2 = M2_.data() + index(bx0_, y);
        uint8_t* smer = smer_.data() + index(bx0_, y);
        for (int32_t k = 0; k < sirka_; ++k) {
            // Left minus right, top minus bottom.
            const int32_t dx = (int32_t(nad[k - 1]) + 2 * radek[k - 1] + pod[k - 1])
                               - (int32_t(nad[k + 1]) + 2 * radek[k + 1] + pod[k + 1]);
            const int32_t dy =
                (int32_t(nad[k - 1]) + 2 * nad[k] + nad[k + 1]) - (int32_t(pod[k - 1]) + 2 * pod[k] + pod[k + 1]);
            m2[k] = dx * dx + dy * dy;
            // Dx = 0 falls among the steep gradients, compared along y: the direction a
            // gradient with no x part has.
            const int64_t ax = dx < 0 ? -dx : dx;
            const int64_t ay = int64_t(dy < 0 ? -dy : dy) << 30;
            smer[k] = ay <= tanOsmina_ * ax      ? vodorovny
                      : ay > tanTriOsminy_ * ax ? svisly
                      : (dx < 0) == (dy < 0)    ? hlavni
                                                : vedlejsi;
        }
    }

    const Vyhlazeni& S_;
    PasovaVlakna& vlakna_;
    int32_t bx0_ = 0, by0_ = 0, bx1_ = 0, by1_ = 0, sirka_ = 0;
    int32_t hotovo_ = 0;
    int64_t tanOsmina_ = 0, tanTriOsminy_ = 0; // scaled by 2^30
    std::vector<int32_t, BezNul<int32_t>> M2_; // written whole, row by row
    std::vector<uint8_t, BezNul<uint8_t>> smer_;
};

// The largest squared magnitude: Dx and Dy are at most 1020 each way.
constexpr int64_t maxM2 = 2 * 1020 * 1020;

// The least M² in 0 … maxM2 whose magnitude min(√M², 255) satisfies projde (which must
// hold for all greater M² once it holds), maxM2 + 1 when none does.
template <class Test>
int64_t nejmensiPrah(Test&& projde)
{
    const auto plati = [&](int64_t m2) { return projde(std::min(std::sqrt(double(m2)), 255.0)); };
    if (!plati(maxM2))
        return maxM2 + 1;
    int64_t od = 0, po = maxM2;
    while (od < po) {
        const int64_t stred = od + (po - od) / 2;
        if (plati(stred))
            po = stred;
        else
            od = stred + 1;
    }
    return od;
}

} // namespace

bool cannyHrany(const Bitmap& obraz, const RadkyOblasti& radky, bool celySnimek, int32_t pocetBodu,
                const ParametryCanny& par, TFormMessageDoubleProgress* progress, HranyCanny& hrany, int vlakna)
{
    using P = TFormMessageDoubleProgress;
    const int32_t W = obraz.sirka();
    const int32_t H = obraz.vyska();
    int32_t xa = 0, xb = -1, ya = 0, yb = -1;
    if (!radky.empty()) {
        xa = std::max(radky.minX(), 0);
        xb = std::min(radky.maxX(), W - 1);
        ya = std::max(radky.minY(), 0);
        yb = std::min(radky.maxY(), H - 1);
    }
    hrany.nastav(xa, ya, xb, yb);
    const auto nic = [](int32_t, int32_t, int32_t) {};
    // One set of threads for all the stages.
    const PujcenaVlakna pujcena(vlakna);
    PasovaVlakna& pasy = *pujcena;

    if (hrany.prazdne()) {
        // No point in the picture: the stages only count their steps.
        for (const char16_t* faze : {u"Gausova filtrace", u"Sobelova filtrace", u"Maximální gradient"})
            if (P::UpperStep(progress, QString::fromUtf16(faze), pocetBodu)
                || !projdiOblast(radky, W, H, DolniKroky{progress}, nic))
                return false;
        if (P::UpperStep(progress, QStringLiteral("Histerzní prahování"), pocetBodu))
            return false;
        return (celySnimek || projdiOblast(radky, W, H, DolniKroky{progress}, nic))
            && projdiOblast(radky, W, H, DolniKroky{progress}, nic);
    }

    if (P::UpperStep(progress, QStringLiteral("Gausova filtrace"), pocetBodu))
        return false;
    // The smoothing and the gradient are made a stretch of rows at a time (shared among
    // the threads) as the steps reach them; the results do not depend on the order.
    const int32_t radkuNaUsek = std::max<int32_t>(16, (int32_t(1) << 18) / std::max(W, 1));
    Vyhlazeni S(obraz, xa, ya, xb, yb, par.sigma, pasy);
    const auto usekS = [&](int32_t y, int32_t, int32_t) {
        if (y >= S.hotovo() + radkuNaUsek)
            S.spocitejDo(y);
    };
    if (!projdiOblast(radky, W, H, DolniKroky{progress}, usekS))
        return false;
    S.spocitejDo(S.posledniRadek());

    if (P::UpperStep(progress, QStringLiteral("Sobelova filtrace"), pocetBodu))
        return false;
    Gradient G(S, W, H, xa, ya, xb, yb, pasy);
    const auto usekG = [&](int32_t y, int32_t, int32_t) {
        if (y >= G.hotovo() + radkuNaUsek)
            G.spocitejDo(y);
    };
    if (!projdiOblast(radky, W, H, DolniKroky{progress}, usekG))
        return false;
    G.spocitejDo(G.posledniRadek());

    if (P::UpperStep(progress, QStringLiteral("Maximální gradient"), pocetBodu))
        return false;
    {
        // The suppressed magnitude min(√M², 255) only meets the thresholds, and it grows
        // with M², so each threshold is the least M² that passes it, found once by
        // evaluating the comparison itself.
        const int64_t silnyOd = nejmensiPrah([&](double m) { return !(m < par.hI); });
        const int64_t slabyOd = nejmensiPrah([&](double m) { return m >= par.dI; });
        const int32_t* M2 = G.M2();
        const uint8_t* smery = G.smer();
        const ptrdiff_t w = G.sirka();
        const ptrdiff_t soused[4] = {1, w, w + 1, -w + 1}; // by Smer: the neighbour one way, the other is opposite
        uint8_t* z = hrany.data();
        // Each point writes its own mark from the gradient alone: the points go in row bands.
        const auto usek = [&](int32_t y, int32_t od, int32_t po) {
            const ptrdiff_t zZacatek = hrany.zacatekRadku(y);
            const ptrdiff_t gZacatek = G.zacatekRadku(y);
            for (int32_t x = od; x <= po; ++x) {
                int64_t m2 = 0; // region points by the picture's border carry no edge
                if (x >= 2 && x <= W - 3 && y >= 2 && y <= H - 3) {
                    const ptrdiff_t i = gZacatek + x;
                    const ptrdiff_t o = soused[smery[i]];
                    if (!(M2[i] < M2[i + o] || M2[i] < M2[i - o]))
                        m2 = M2[i];
                }
                z[zZacatek + x] = uint8_t(HranyCanny::bod | (m2 >= silnyOd ? HranyCanny::silny : 0)
                                          | (m2 >= slabyOd ? HranyCanny::slaby : 0));
            }
        };
        if (!projdiOblastVPasech(radky, W, H, DolniKroky{progress}, pasy, poKusech(usek)))
            return false;
    }

    if (P::UpperStep(progress, QStringLiteral("Histerzní prahování"), pocetBodu))
        return false;
    // Unless the region is the whole picture the trace is fenced into it, which takes a
    // round of steps, one per point; the marks already tell its points from the rest.
    if (!celySnimek && !projdiOblast(radky, W, H, DolniKroky{progress}, nic))
        return false;
    // The trace's own round of steps, one per point, is counted before the trace: the
    // edges it finds do not depend on the order, only a cancel needs the steps first.
    if (!projdiOblast(radky, W, H, DolniKroky{progress}, nic))
        return false;
    // The trace writes 255, which is white only when 255 ≥ hI.
    if (255 >= par.hI)
        sledujHrany(hrany, pasy);
    return true;
}

} // namespace fravo
