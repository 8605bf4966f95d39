#include "operations/geometry/rotated_row.h"

#include "operations/geometry/pixel_rounding.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define FRAVO_AVX2_OTOCENE_RADKY 1
#endif

namespace fravo::detail {

// Up to four pixels waiting to be weighed together.
struct OtoceneRadky::Ctverice {
    OkoliCtyr okoli;
    double fx[4];
    double fy[4];
    TColor* kam[4];
    int pocet = 0;

    void vyres(const OtocenyPixel& otoceny)
    {
        // Lanes left over at the end of a row repeat the first pixel.
        for (size_t k = size_t(pocet); k < 4; ++k) {
            for (auto& radek : okoli.p)
                radek[k] = radek[0];
            fx[k] = fx[0];
            fy[k] = fy[0];
        }
        TColor barvy[4];
        otoceny.ctyriBarvy(okoli, fx, fy, barvy);
        for (int k = 0; k < pocet; ++k)
            *kam[k] = barvy[k];
        pocet = 0;
    }
};

OtoceneRadky::OtoceneRadky(const Bitmap& zdroj, double sx, double sy, double uhel)
    : pixely_(zdroj.prazdna() ? nullptr : zdroj.radek(0)), sirka_(zdroj.sirka()), vyska_(zdroj.vyska()), sx_(sx),
      sy_(sy), c_(std::cos(-uhel)), s_(std::sin(-uhel)), otoceny_(-uhel),
      oblasti_(zdroj.pocetPixelu() < (int64_t(1) << 16) ? OblastiPosunu() : OblastiPosunu(otoceny_, 2048))
{
    // The regions pay from some 65 thousand pixels on (they save about 25 ns a pixel);
    // their look-up tables (16 thousand border tests) come with them.
}

void OtoceneRadky::pixel(TColor* ven, int32_t x, double sDy, double cDy, Ctverice& ctverice) const
{
    // Every point from its own x and y, exactly as the point rotation computes it
    // (stepping along the row would drift from it).
    const double dx = double(x) - sx_;
    const double X = sx_ + c_ * dx - sDy;
    const double Y = sy_ + s_ * dx + cDy;
    const int64_t X0 = zaokrouhliSouradnici(X);
    const int64_t Y0 = zaokrouhliSouradnici(Y);
    // Nine black pixels give black whatever their (finite) weights: most of a turned
    // canvas lies off the source.
    if (X0 == kMimoObraz || Y0 == kMimoObraz || uint64_t(X0 + 1) >= uint64_t(sirka_ + 2)
        || uint64_t(Y0 + 1) >= uint64_t(vyska_ + 2)) {
        ven[x] = 0;
        return;
    }
    const size_t k = size_t(ctverice.pocet);
    if (X0 >= 1 && X0 + 1 < sirka_ && Y0 >= 1 && Y0 + 1 < vyska_) {
        const TColor* stred = pixely_ + Y0 * sirka_ + X0;
        for (int64_t j = 0; j < 3; ++j)
            for (int64_t i = 0; i < 3; ++i)
                ctverice.okoli.p[size_t(i * 3 + j)][k] = stred[(j - 1) * sirka_ + i - 1];
    } else {
        for (int64_t j = 0; j < 3; ++j) {
            for (int64_t i = 0; i < 3; ++i) {
                const int64_t px = X0 - 1 + i, py = Y0 - 1 + j;
                const bool naObraze = uint64_t(px) < uint64_t(sirka_) && uint64_t(py) < uint64_t(vyska_);
                ctverice.okoli.p[size_t(i * 3 + j)][k] = naObraze ? pixely_[py * sirka_ + px] : 0;
            }
        }
    }
    ctverice.fx[k] = X - double(X0);
    ctverice.fy[k] = Y - double(Y0);
    ctverice.kam[k] = ven + x;
    if (++ctverice.pocet == 4)
        ctverice.vyres(otoceny_);
}

#ifdef FRAVO_AVX2_OTOCENE_RADKY

namespace {

// zaokrouhliSouradnici of four coordinates within ±10^15, as doubles: truncated, then
// one away from zero from a fraction of one half (x − t is exact).
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256d zaokrouhliSouradnice(__m256d v)
{
    const __m256d jedna = _mm256_set1_pd(1);
    const __m256d t = _mm256_round_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m256d f = _mm256_sub_pd(v, t);
    const __m256d nahoru = _mm256_and_pd(_mm256_cmp_pd(f, _mm256_set1_pd(0.5), _CMP_GE_OQ), jedna);
    const __m256d dolu = _mm256_and_pd(_mm256_cmp_pd(f, _mm256_set1_pd(-0.5), _CMP_LT_OQ), jedna);
    return _mm256_sub_pd(_mm256_add_pd(t, nahoru), dolu);
}

// The neighbourhoods of four target pixels whose 3 × 3 source pixels start at
// rohy[k], read a row of four pixels at a time and turned into columns.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline void nactiOkoli(const TColor* const* rohy, int64_t sirka,
                                                                             OkoliCtyr& okoli)
{
    for (int64_t j = 0; j < 3; ++j) {
        const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rohy[0] + j * sirka));
        const __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rohy[1] + j * sirka));
        const __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rohy[2] + j * sirka));
        const __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rohy[3] + j * sirka));
        const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpacklo_epi32(r2, r3);
        const __m128i t2 = _mm_unpackhi_epi32(r0, r1), t3 = _mm_unpackhi_epi32(r2, r3);
        _mm_store_si128(reinterpret_cast<__m128i*>(okoli.p[size_t(j)].data()), _mm_unpacklo_epi64(t0, t1));
        _mm_store_si128(reinterpret_cast<__m128i*>(okoli.p[size_t(3 + j)].data()), _mm_unpackhi_epi64(t0, t1));
        _mm_store_si128(reinterpret_cast<__m128i*>(okoli.p[size_t(6 + j)].data()), _mm_unpacklo_epi64(t2, t3));
    }
}

} // namespace

// Pixels of row pieces whose neighbourhoods lie inside the source, waiting to be
// weighed. Where the angle has offset regions, pixels are taken region by region,
// eight or four of one region at a time, so that they share the region's polynomials.
// Otherwise four pixels weighed together cost what their busiest one costs (a cell
// none of them reaches is skipped), so they are taken in the order of their centres'
// offsets: pixels with nearby offsets reach the same cells.
class CekajiciPixely {
public:
    static constexpr int kNejvic = 2048;
    static constexpr int kMrizka = 8;

    explicit CekajiciPixely(const OblastiPosunu& oblasti)
        : oblasti_(oblasti), zacatky_(size_t(std::max(kMrizka * kMrizka, oblasti.pocet() + 1)) + 1)
    {
    }

    bool plno() const { return pocet_ + 4 > kNejvic; }

    // Four neighbouring pixels from kam on: their offsets, the indices of their 3 × 3
    // source pixels' top left pixel in pixely, and their offset regions
    // (OblastiPosunu::najdi) when the angle has them.
    __attribute__((target("avx2"))) void pridej(TColor* kam, __m256d fx, __m256d fy, __m256i rohy,
                                                const TColor* pixely, const int32_t* oblast)
    {
        const int i = pocet_;
        pocet_ += 4;
        static_assert(sizeof(TColor) == 4, "addresses below step by four bytes a pixel");
        const __m256i ctyriBajty = _mm256_set_epi64x(12, 8, 4, 0);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(kam_ + i),
                            _mm256_add_epi64(_mm256_set1_epi64x(int64_t(kam)), ctyriBajty));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(roh_ + i),
                            _mm256_add_epi64(_mm256_set1_epi64x(int64_t(pixely)), _mm256_slli_epi64(rohy, 2)));
        _mm256_storeu_pd(fx_ + i, fx);
        _mm256_storeu_pd(fy_ + i, fy);
        if (oblasti_.platne()) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(klic_ + i),
                             _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(oblast)),
                                           _mm_set1_epi32(1)));
            return;
        }
        // Offsets lie within [−0.5, 0.5]; the grid cell only orders, so its edges
        // need no care.
        alignas(32) double x[4], y[4];
        _mm256_store_pd(x, fx);
        _mm256_store_pd(y, fy);
        for (int k = 0; k < 4; ++k) {
            const int gx = std::clamp(int((x[k] + 0.5) * kMrizka), 0, kMrizka - 1);
            const int gy = std::clamp(int((y[k] + 0.5) * kMrizka), 0, kMrizka - 1);
            klic_[i + k] = gx * kMrizka + gy;
        }
    }

    __attribute__((target("avx2"))) void vyres(const OtocenyPixel& otoceny, int64_t sirka)
    {
        if (pocet_ == 0)
            return;
        const size_t klicu = zacatky_.size() - 1;
        std::fill(zacatky_.begin(), zacatky_.end(), 0);
        for (int i = 0; i < pocet_; ++i)
            ++zacatky_[klic_[i] + 1u];
        for (size_t g = 0; g < klicu; ++g)
            zacatky_[g + 1] += zacatky_[g];
        // The pixels themselves move into key order, so that a region's fours are read
        // from consecutive places.
        for (int i = 0; i < pocet_; ++i) {
            const int d = zacatky_[klic_[i]]++;
            serazene_.kam[d] = kam_[i];
            serazene_.fx[d] = fx_[i];
            serazene_.fy[d] = fy_[i];
            serazene_.roh[d] = roh_[i];
        }
        // zacatky_[g] now ends key g.

        if (!oblasti_.platne()) {
            vyresUsek(otoceny, sirka, 0, pocet_, OblastiPosunu::kZadna);
        } else {
            int od = 0;
            for (size_t g = 0; g < klicu; ++g) {
                const int po = zacatky_[g];
                if (po > od)
                    vyresUsek(otoceny, sirka, od, po, int32_t(g) - 1);
                od = po;
            }
        }
        pocet_ = 0;
    }

private:
    // The sorted pixels od … po − 1, all of region oblast (or weighed by ctyriBarvy
    // for kZadna). A region's pixels go eight at a time while more than four are left;
    // a short eight or four repeats its first pixel.
    __attribute__((target("avx2"))) void vyresUsek(const OtocenyPixel& otoceny, int64_t sirka, int od, int po,
                                                   int32_t oblast)
    {
        OkoliCtyr okoli[2];
        TColor barvy[8];
        int zacatek = od;
        if (oblast != OblastiPosunu::kZadna) {
            for (; po - zacatek > 4; zacatek += 8) {
                const int n = std::min(8, po - zacatek);
                const Skupina s = priprav(sirka, zacatek, n, 8, okoli);
                const int znovu = oblasti_.osmBarvy(oblast, okoli, s.fx, s.fy, barvy);
                zapis(otoceny, zacatek, n, znovu, okoli, s, barvy);
            }
        }
        for (; zacatek < po; zacatek += 4) {
            const int n = std::min(4, po - zacatek);
            const Skupina s = priprav(sirka, zacatek, n, 4, okoli);
            int znovu = 0;
            if (oblast == OblastiPosunu::kZadna)
                otoceny.ctyriBarvy(okoli[0], s.fx, s.fy, barvy);
            else
                znovu = oblasti_.ctyriBarvy(oblast, okoli[0], s.fx, s.fy, barvy);
            zapis(otoceny, zacatek, n, znovu, okoli, s, barvy);
        }
    }

    // The offsets of a group of sorted pixels: in place for a full group, a padded
    // copy for a short one.
    struct Skupina {
        const double* fx;
        const double* fy;
    };

    // The neighbourhoods of sorted pixels zacatek …, n of them in sirkaSkupiny (4 or 8)
    // lanes; the lanes past n repeat the first pixel.
    [[gnu::always_inline]] __attribute__((target("avx2"))) inline Skupina
    priprav(int64_t sirka, int zacatek, int n, int sirkaSkupiny, OkoliCtyr* okoli)
    {
        if (n == sirkaSkupiny) {
            for (int ctverice = 0; ctverice < sirkaSkupiny / 4; ++ctverice)
                nactiOkoli(serazene_.roh + zacatek + 4 * ctverice, sirka, okoli[ctverice]);
            return {serazene_.fx + zacatek, serazene_.fy + zacatek};
        }
        const TColor* rohy[8];
        for (int k = 0; k < sirkaSkupiny; ++k) {
            const int i = zacatek + (k < n ? k : 0);
            doplnene_.fx[k] = serazene_.fx[i];
            doplnene_.fy[k] = serazene_.fy[i];
            rohy[k] = serazene_.roh[i];
        }
        for (int ctverice = 0; ctverice < sirkaSkupiny / 4; ++ctverice)
            nactiOkoli(rohy + 4 * ctverice, sirka, okoli[ctverice]);
        return {doplnene_.fx, doplnene_.fy};
    }

    // The n colours into the target, lanes in znovu weighed by barva instead.
    void zapis(const OtocenyPixel& otoceny, int zacatek, int n, int znovu, const OkoliCtyr* okoli, const Skupina& s,
               TColor* barvy) const
    {
        for (int k = 0; k < n; ++k) {
            if (znovu & (1 << k))
                barvy[k] = otoceny.barva(okoliPixelu(okoli[k / 4], k % 4), s.fx[k], s.fy[k]);
            *serazene_.kam[zacatek + k] = barvy[k];
        }
    }

    static Okoli3x3 okoliPixelu(const OkoliCtyr& p, int k)
    {
        Okoli3x3 o;
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 3; ++j)
                o[i][j] = p.p[i * 3 + j][size_t(k)];
        return o;
    }

    const OblastiPosunu& oblasti_;
    std::vector<int> zacatky_;
    int pocet_ = 0;
    TColor* kam_[kNejvic];
    double fx_[kNejvic];
    double fy_[kNejvic];
    const TColor* roh_[kNejvic];
    int32_t klic_[kNejvic];
    struct {
        TColor* kam[kNejvic];
        double fx[kNejvic];
        double fy[kNejvic];
        const TColor* roh[kNejvic];
    } serazene_;
    struct {
        alignas(32) double fx[8];
        alignas(32) double fy[8];
    } doplnene_;
};

// Four neighbouring target pixels at a time: their positions computed with the same
// double operations as pixel's. Groups that reach an edge of the source go through
// pixel; the rest wait in CekajiciPixely.
__attribute__((target("avx2"))) int32_t OtoceneRadky::ctverice(TColor* ven, int32_t x0, int32_t x1, double sDy,
                                                             double cDy, Ctverice& zbytek,
                                                             CekajiciPixely& cekajici) const
{
    const __m256d sx = _mm256_set1_pd(sx_), sy = _mm256_set1_pd(sy_), c = _mm256_set1_pd(c_), s = _mm256_set1_pd(s_);
    const __m256d posun = _mm256_set_pd(3, 2, 1, 0);
    const __m256d mez = _mm256_set1_pd(1.0e15);
    const __m256d jedna = _mm256_set1_pd(1);
    const __m256d znamenko = _mm256_set1_pd(-0.0);
    // The rows of four source pixels from X0 − 1 must end inside the source.
    const __m256d odX = jedna, poX = _mm256_set1_pd(double(sirka_ - 3));
    const __m256d odY = jedna, poY = _mm256_set1_pd(double(vyska_ - 2));
    // Off the source: no neighbour on it.
    const __m256d venX0 = _mm256_set1_pd(-1), venX1 = _mm256_set1_pd(double(sirka_));
    const __m256d venY1 = _mm256_set1_pd(double(vyska_));
    alignas(32) double fx[4], fy[4];
    int32_t oblast[4] = {OblastiPosunu::kZadna, OblastiPosunu::kZadna, OblastiPosunu::kZadna, OblastiPosunu::kZadna};
    int32_t x = x0;
    for (; x + 3 <= x1; x += 4) {
        const __m256d dx = _mm256_sub_pd(_mm256_add_pd(_mm256_set1_pd(double(x)), posun), sx);
        const __m256d X = _mm256_sub_pd(_mm256_add_pd(sx, _mm256_mul_pd(c, dx)), _mm256_set1_pd(sDy));
        const __m256d Y = _mm256_add_pd(_mm256_add_pd(sy, _mm256_mul_pd(s, dx)), _mm256_set1_pd(cDy));
        const __m256d vRozsahu = _mm256_and_pd(_mm256_cmp_pd(_mm256_andnot_pd(znamenko, X), mez, _CMP_LT_OQ),
                                               _mm256_cmp_pd(_mm256_andnot_pd(znamenko, Y), mez, _CMP_LT_OQ));
        if (_mm256_movemask_pd(vRozsahu) != 0xF) {
            for (int k = 0; k < 4; ++k)
                pixel(ven, x + k, sDy, cDy, zbytek);
            continue;
        }
        const __m256d X0 = zaokrouhliSouradnice(X);
        const __m256d Y0 = zaokrouhliSouradnice(Y);
        const __m256d mimo = _mm256_or_pd(
            _mm256_or_pd(_mm256_cmp_pd(X0, venX0, _CMP_LT_OQ), _mm256_cmp_pd(X0, venX1, _CMP_GT_OQ)),
            _mm256_or_pd(_mm256_cmp_pd(Y0, venX0, _CMP_LT_OQ), _mm256_cmp_pd(Y0, venY1, _CMP_GT_OQ)));
        if (_mm256_movemask_pd(mimo) == 0xF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(ven + x), _mm_setzero_si128());
            continue;
        }
        const __m256d uvnitr = _mm256_and_pd(
            _mm256_and_pd(_mm256_cmp_pd(X0, odX, _CMP_GE_OQ), _mm256_cmp_pd(X0, poX, _CMP_LE_OQ)),
            _mm256_and_pd(_mm256_cmp_pd(Y0, odY, _CMP_GE_OQ), _mm256_cmp_pd(Y0, poY, _CMP_LE_OQ)));
        if (_mm256_movemask_pd(uvnitr) != 0xF) {
            for (int k = 0; k < 4; ++k)
                pixel(ven, x + k, sDy, cDy, zbytek);
            continue;
        }
        const __m256d vFx = _mm256_sub_pd(X, X0);
        const __m256d vFy = _mm256_sub_pd(Y, Y0);
        _mm256_store_pd(fx, vFx);
        _mm256_store_pd(fy, vFy);
        // The neighbourhoods' top left pixels, Y0 · sirka + X0 − sirka − 1, exact in
        // doubles (under 2^52) and taken to integers by the bits of 2^52 added.
        const __m256d dvaNa52 = _mm256_set1_pd(4503599627370496.0);
        const __m256d index = _mm256_add_pd(
            _mm256_add_pd(_mm256_mul_pd(Y0, _mm256_set1_pd(double(sirka_))), X0),
            _mm256_set1_pd(4503599627370496.0 - double(sirka_) - 1));
        const __m256i rohy = _mm256_sub_epi64(_mm256_castpd_si256(index), _mm256_castpd_si256(dvaNa52));
        if (oblasti_.platne())
            oblasti_.najdi(fx, fy, oblast);
        cekajici.pridej(ven + x, vFx, vFy, rohy, pixely_, oblast);
        if (cekajici.plno())
            cekajici.vyres(otoceny_, sirka_);
    }
    return x;
}

#endif

void OtoceneRadky::usek(TColor* ven, int32_t y, int32_t x0, int32_t x1, Ctverice& zbytek,
                        CekajiciPixely* cekajici) const
{
    const double dy = double(y) - sy_;
    const double sDy = s_ * dy;
    const double cDy = c_ * dy;
    int32_t x = x0;
#ifdef FRAVO_AVX2_OTOCENE_RADKY
    if (cekajici)
        x = ctverice(ven, x0, x1, sDy, cDy, zbytek, *cekajici);
#endif
    for (; x <= x1; ++x)
        pixel(ven, x, sDy, cDy, zbytek);
}

namespace {

// A band's tiles: kRadkuDlazdice pieces (rows, mostly) by kSloupcuDlazdice columns,
// about as many pixels as the queue holds. Their source pixels (some 10 KiB) stay in
// the nearest cache while the queue reads them in region order, where a whole row's
// would not.
constexpr int kRadkuDlazdice = 8;
constexpr int32_t kSloupcuDlazdice = 256;

// Where a piece starting at od enters the tile starting at column t: t itself, moved
// on to keep the piece's fours where whole pieces have them.
int64_t vstupDoDlazdice(int32_t od, int64_t t)
{
    return t <= od ? od : od + (t - od + 3) / 4 * 4;
}

} // namespace

void OtoceneRadky::operator()(Bitmap& cil, std::span<const KusRadku> kusy) const
{
    Ctverice zbytek;
#ifdef FRAVO_AVX2_OTOCENE_RADKY
    if (otoceny_.vektorove()) {
        auto cekajici = std::make_unique<CekajiciPixely>(oblasti_);
        for (size_t g = 0; g < kusy.size(); g += kRadkuDlazdice) {
            const std::span<const KusRadku> skupina =
                kusy.subspan(g, std::min<size_t>(kRadkuDlazdice, kusy.size() - g));
            int32_t od = skupina[0].od, po = skupina[0].po;
            for (const KusRadku& k : skupina) {
                od = std::min(od, k.od);
                po = std::max(po, k.po);
            }
            for (int64_t t = od - od % kSloupcuDlazdice; t <= po; t += kSloupcuDlazdice) {
                for (const KusRadku& k : skupina) {
                    const int64_t x0 = vstupDoDlazdice(k.od, t);
                    const int64_t x1 = std::min<int64_t>(k.po, vstupDoDlazdice(k.od, t + kSloupcuDlazdice) - 1);
                    if (x0 <= x1)
                        usek(cil.radek(k.y), k.y, int32_t(x0), int32_t(x1), zbytek, cekajici.get());
                }
            }
            cekajici->vyres(otoceny_, sirka_);
        }
    } else
#endif
    {
        for (const KusRadku& k : kusy)
            usek(cil.radek(k.y), k.y, k.od, k.po, zbytek, nullptr);
    }
    if (zbytek.pocet > 0)
        zbytek.vyres(otoceny_);
}

} // namespace fravo::detail
