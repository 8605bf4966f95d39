#include "operations/geometry/rotated_offset_regions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define FRAVO_AVX2_OBLASTI 1
#endif

namespace fravo::detail {
namespace {

// Why the margins hold. With every edge at least 0.01 away from the axes' directions
// (|A|, |B| ≥ 0.01 in barva), a crossing barva computes lies within 10⁻¹³ of the
// exact crossing of its rounded corners, and so do the polynomials' (their largest
// coefficients are about 10⁴, their terms cancel to within 10⁻¹¹). An offset 10⁻⁶
// from every region border puts every corner and crossing 10⁻⁶ from the borders and
// cell corners barva compares them with, so barva takes the region's cases. Each
// weight then differs by less than 10⁻¹⁰ (a root term is the root of a squared
// distance of at least one, a side's length: no worse), a channel sum of nine weights
// times at most 255 (a pixel with its top byte set goes back) by less than 10⁻⁶, and a
// sum 10⁻⁵ clear of a half rounds the same way.
constexpr double kOkraj = 1e-6;
constexpr double kPolovina = 1e-5;
constexpr double kNejmensiSmer = 0.01;

struct Afinni {
    double c = 0;
    double x = 0;
    double y = 0;

    double v(double fx, double fy) const { return c + x * fx + y * fy; }
};

Afinni operator+(const Afinni& a, const Afinni& b) { return {a.c + b.c, a.x + b.x, a.y + b.y}; }
Afinni operator-(const Afinni& a, const Afinni& b) { return {a.c - b.c, a.x - b.x, a.y - b.y}; }
Afinni operator*(double s, const Afinni& a) { return {s * a.c, s * a.x, s * a.y}; }
Afinni konstanta(double c) { return {c, 0, 0}; }

// Coefficients of 1, fx, fy, fx², fx·fy, fy².
using Kvadr = std::array<double, 6>;

Kvadr kvadr(const Afinni& a) { return {a.c, a.x, a.y, 0, 0, 0}; }

Kvadr soucin(const Afinni& a, const Afinni& b)
{
    return {a.c * b.c, a.c * b.x + a.x * b.c, a.c * b.y + a.y * b.c, a.x * b.x, a.x * b.y + a.y * b.x, a.y * b.y};
}

Kvadr& operator+=(Kvadr& a, const Kvadr& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        a[i] += b[i];
    return a;
}

Kvadr operator*(double s, Kvadr a)
{
    for (double& k : a)
        k *= s;
    return a;
}

bool mezi(double t, double a, double b) { return a <= b ? a <= t && t <= b : b <= t && t <= a; }

// A crossing of edge `hrana` with a border line: its coordinates as functions of the
// offset, and their values at the offset traced.
struct Prusecik {
    Afinni x;
    Afinni y;
    double vx;
    double vy;
    int hrana;
};

// barva's weights at the offset (fx, fy) traced as functions of the offset: the same
// crossings, cells, cases and corners, each coordinate affine in the offset and each
// weight a polynomial of degree two (one cell may add a square root). Valid wherever
// barva takes the same cases; nothing where a cell's weight has another form.
// Weights of the nine cells; cell odmocninaBunka (if any) adds and the centre takes
// away cinitel · √podOdmocninou.
struct VahyOblasti {
    std::array<Kvadr, 9> vahy{};
    int odmocninaBunka = -1;
    Afinni cinitel;
    Kvadr podOdmocninou{};
};

std::optional<VahyOblasti> vahyKolem(const std::array<double, 4>& rx, const std::array<double, 4>& ry,
                                              double fx, double fy)
{
    const auto kladne = [&](const Afinni& a) { return a.v(fx, fy) < 0 ? -1.0 * a : a; };
    Afinni rohX[4], rohY[4];
    for (size_t k = 0; k < 4; ++k) {
        rohX[k] = {rx[k], 1, 0};
        rohY[k] = {ry[k], 0, 1};
    }

    Prusecik pruseciky[16];
    int pocet = 0;
    for (size_t k = 0; k < 4; ++k) {
        const size_t d = (k + 1) & 3;
        const double A = ry[d] - ry[k];
        const double B = rx[k] - rx[d];
        for (const double t : {-0.5, 0.5}) {
            if (mezi(t, fy + ry[k], fy + ry[d])) {
                const Afinni x{rx[k] + (ry[k] - t) * B / A, 1, B / A};
                pruseciky[pocet++] = {x, konstanta(t), x.v(fx, fy), t, int(k)};
            }
        }
        for (const double t : {-0.5, 0.5}) {
            if (mezi(t, fx + rx[k], fx + rx[d])) {
                const Afinni y{ry[k] + (rx[k] - t) * A / B, A / B, 1};
                pruseciky[pocet++] = {konstanta(t), y, t, y.v(fx, fy), int(k)};
            }
        }
    }

    VahyOblasti vysledek;
    Kvadr soucet{};
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (i == 0 && j == 0)
                continue;
            const double xOd = i - 0.5, xDo = i + 0.5, yOd = j - 0.5, yDo = j + 0.5;
            const Prusecik* L[16];
            int n = 0;
            for (int q = 0; q < pocet; ++q) {
                const Prusecik& p = pruseciky[q];
                if (p.vx >= xOd && p.vx <= xDo && p.vy >= yOd && p.vy <= yDo)
                    L[n++] = &p;
            }
            if (n < 2)
                continue;
            const Prusecik* P0 = L[0];
            const Prusecik* P1 = L[1];
            if (n > 2) {
                // The member of largest reach on each of the cell's two lines (the
                // verticals for the middle column). A line without one gives barva a
                // point at 0, whose equality tests the regions do not follow.
                const bool stredni = i == 0;
                const auto nejdalsi = [&](double t) {
                    const Prusecik* nej = nullptr;
                    for (int q = 0; q < n; ++q) {
                        const double podel = stredni ? L[q]->vx : L[q]->vy;
                        const double napric = stredni ? L[q]->vy : L[q]->vx;
                        const double dosud = nej ? std::fabs(stredni ? nej->vy : nej->vx) : 0;
                        if (podel == t && std::fabs(napric) > dosud)
                            nej = L[q];
                    }
                    return nej;
                };
                P0 = nejdalsi(0.5);
                P1 = nejdalsi(-0.5);
                if (!P0 || !P1)
                    return std::nullopt;
            }
            const double x0 = P0->vx, y0 = P0->vy, x1 = P1->vx, y1 = P1->vy;
            const Afinni pul = konstanta(0.5);
            Kvadr H{};
            if (std::fabs(x0 - x1) == 1)
                H = kvadr(0.5 * (kladne(P0->y + P1->y) - konstanta(1)));
            else if (std::fabs(y0 - y1) == 1)
                H = kvadr(0.5 * (kladne(P0->x + P1->x) - konstanta(1)));
            else if (std::fabs(x0) == 0.5 && std::fabs(y0) != 0.5 && std::fabs(y1) == 0.5 && std::fabs(x1) != 0.5)
                H = 0.5 * soucin(kladne(kladne(P0->y) - pul), kladne(kladne(P1->x) - pul));
            else if (std::fabs(x1) == 0.5 && std::fabs(y1) != 0.5 && std::fabs(y0) == 0.5 && std::fabs(x0) != 0.5)
                H = 0.5 * soucin(kladne(kladne(P1->y) - pul), kladne(kladne(P0->x) - pul));

            for (size_t k = 0; k < 4; ++k) {
                const double cx = fx + rx[k], cy = fy + ry[k];
                if (!(cx > xOd && cx < xDo && cy > yOd && cy < yDo))
                    continue;
                // A leg along the corner's own edge is affine in the offset. With a
                // second corner in the cell one crossing lies on another edge, at
                // least a side's length away: that leg is the root of a quadratic.
                Afinni noha[2];
                int odmocnina = -1;
                for (int s = 0; s < 2; ++s) {
                    const Prusecik& P = s == 0 ? *P0 : *P1;
                    const size_t e = size_t(P.hrana);
                    const Afinni dx = P.x - rohX[k], dy = P.y - rohY[k];
                    if (e != k && ((e + 1) & 3) != k) {
                        if (odmocnina >= 0 || vysledek.odmocninaBunka >= 0)
                            return std::nullopt;
                        odmocnina = s;
                        vysledek.podOdmocninou = soucin(dx, dx);
                        vysledek.podOdmocninou += soucin(dy, dy);
                        continue;
                    }
                    const double ex = rx[(e + 1) & 3] - rx[e], ey = ry[(e + 1) & 3] - ry[e];
                    noha[s] = (1 / std::hypot(ex, ey)) * kladne(ex * dx + ey * dy);
                }
                if (odmocnina >= 0) {
                    vysledek.odmocninaBunka = (i + 1) * 3 + j + 1;
                    vysledek.cinitel = 0.5 * noha[1 - odmocnina];
                } else {
                    H += 0.5 * soucin(noha[0], noha[1]);
                }
                break;
            }
            vysledek.vahy[size_t((i + 1) * 3 + j + 1)] = H;
            soucet += H;
        }
    }
    vysledek.vahy[4] = kvadr(konstanta(1));
    vysledek.vahy[4] += -1.0 * soucet;
    return vysledek;
}

struct Bod2 {
    double x;
    double y;
};
using Mnohouhelnik = std::vector<Bod2>;

// The part of a convex polygon where lo ≤ n · p ≤ hi.
Mnohouhelnik orizni(const Mnohouhelnik& m, double nx, double ny, double lo, double hi)
{
    Mnohouhelnik ven = m;
    for (int strana = 0; strana < 2; ++strana) {
        // Keep s · (n · p − mez) ≥ 0.
        const double s = strana == 0 ? 1 : -1;
        const double mez = strana == 0 ? lo : hi;
        if (!std::isfinite(mez))
            continue;
        const Mnohouhelnik vstup = std::move(ven);
        ven.clear();
        const size_t n = vstup.size();
        for (size_t i = 0; i < n; ++i) {
            const Bod2& a = vstup[i];
            const Bod2& b = vstup[(i + 1) % n];
            const double da = s * (nx * a.x + ny * a.y - mez);
            const double db = s * (nx * b.x + ny * b.y - mez);
            if (da >= 0)
                ven.push_back(a);
            if ((da >= 0) != (db >= 0)) {
                const double t = da / (da - db);
                ven.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
            }
        }
        if (ven.size() < 3)
            return {};
    }
    return ven;
}

// The centroid of a convex polygon, nothing when it has no area.
std::optional<Bod2> teziste(const Mnohouhelnik& m)
{
    double plocha = 0, x = 0, y = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        const Bod2& a = m[i];
        const Bod2& b = m[(i + 1) % m.size()];
        const double v = a.x * b.y - b.x * a.y;
        plocha += v;
        x += (a.x + b.x) * v;
        y += (a.y + b.y) * v;
    }
    if (!(std::fabs(plocha) > 1e-15))
        return std::nullopt;
    return Bod2{x / (3 * plocha), y / (3 * plocha)};
}

bool maAvx2Fma()
{
#ifdef FRAVO_AVX2_OBLASTI
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

} // namespace

OblastiPosunu::OblastiPosunu(const OtocenyPixel& otoceny, int jemnost)
{
    const std::array<double, 4>& rx = otoceny.rohX();
    const std::array<double, 4>& ry = otoceny.rohY();
    for (size_t k = 0; k < 4; ++k) {
        const size_t d = (k + 1) & 3;
        if (std::fabs(ry[d] - ry[k]) < kNejmensiSmer || std::fabs(rx[d] - rx[k]) < kNejmensiSmer)
            return;
    }
    if (!maAvx2Fma())
        return;

    // Where a corner meets a border line, and where an edge passes a cell corner or
    // the middle of a cell side (where barva's weights fold, |y| at y = 0).
    const Bod2 body[] = {{-0.5, -0.5}, {-0.5, 0.5}, {0.5, -0.5}, {0.5, 0.5},
                         {-0.5, 0},    {0.5, 0},    {0, -0.5},   {0, 0.5}};
    rodiny_[0].nx = 1;
    rodiny_[1].ny = 1;
    for (size_t k = 0; k < 4; ++k) {
        for (const double t : {-0.5, 0.5}) {
            rodiny_[0].prahy.push_back(t - rx[k]);
            rodiny_[1].prahy.push_back(t - ry[k]);
        }
    }
    for (size_t r = 2; r < 4; ++r) {
        const size_t k0 = r - 2;
        const double ex = rx[k0 + 1] - rx[k0], ey = ry[k0 + 1] - ry[k0];
        const double delka = std::hypot(ex, ey);
        rodiny_[r].nx = -ey / delka;
        rodiny_[r].ny = ex / delka;
        for (const size_t k : {k0, k0 + 2})
            for (const Bod2& q : body)
                rodiny_[r].prahy.push_back(rodiny_[r].nx * (q.x - rx[k]) + rodiny_[r].ny * (q.y - ry[k]));
    }
    for (Rodina& rodina : rodiny_) {
        const double rozsah = (std::fabs(rodina.nx) + std::fabs(rodina.ny)) / 2 + kOkraj;
        std::erase_if(rodina.prahy, [&](double t) { return std::fabs(t) > rozsah; });
        std::sort(rodina.prahy.begin(), rodina.prahy.end());
    }
    int32_t krok = 1;
    for (size_t r = 4; r-- > 0;) {
        rodiny_[r].krok = krok;
        krok *= int32_t(rodiny_[r].prahy.size() + 1);
    }
    index_.assign(size_t(krok), kZadna);

    const auto interval = [&](size_t r, size_t i, double& lo, double& hi) {
        const std::vector<double>& p = rodiny_[r].prahy;
        lo = i == 0 ? -HUGE_VAL : p[i - 1];
        hi = i == p.size() ? HUGE_VAL : p[i];
    };
    const Mnohouhelnik ctverec{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
    std::array<size_t, 4> i{};
    std::array<Mnohouhelnik, 5> cast;
    cast[0] = ctverec;
    // Every combination of intervals, depth first; an empty piece ends its branch.
    const auto projdi = [&](auto&& self, size_t r) -> void {
        if (r == 4) {
            const std::optional<Bod2> t = teziste(cast[4]);
            if (!t)
                return;
            int32_t kde = 0;
            double nejblize = HUGE_VAL;
            for (const Rodina& rodina : rodiny_) {
                const double v = rodina.nx * t->x + rodina.ny * t->y;
                for (const double p : rodina.prahy) {
                    kde += v > p ? rodina.krok : 0;
                    nejblize = std::min(nejblize, std::fabs(v - p));
                }
            }
            // Too thin a region holds no offset clear of its borders.
            if (nejblize < 1e-8)
                return;
            const std::optional<VahyOblasti> vahy = vahyKolem(rx, ry, t->x, t->y);
            if (!vahy)
                return;
            Oblast o;
            o.x0 = t->x;
            o.y0 = t->y;
            // About the centroid, so that the terms stay small.
            const auto kolemTeziste = [&](const Kvadr& k) -> std::array<double, 6> {
                const double x = o.x0, y = o.y0;
                return {k[0] + k[1] * x + k[2] * y + k[3] * x * x + k[4] * x * y + k[5] * y * y,
                        k[1] + 2 * k[3] * x + k[4] * y,
                        k[2] + k[4] * x + 2 * k[5] * y,
                        k[3],
                        k[4],
                        k[5]};
            };
            for (size_t b = 0; b < 9; ++b) {
                const Kvadr& k = vahy->vahy[b];
                const bool odmocnina = vahy->odmocninaBunka == int(b);
                if (b != 4 && !odmocnina && std::all_of(k.begin(), k.end(), [](double c) { return c == 0; }))
                    continue;
                o.bunka[size_t(o.pocet)] = uint8_t(b);
                o.k[size_t(o.pocet)] = kolemTeziste(k);
                o.znamenko[size_t(o.pocet)] = odmocnina ? 1 : b == 4 && vahy->odmocninaBunka >= 0 ? -1 : 0;
                ++o.pocet;
            }
            if (vahy->odmocninaBunka >= 0) {
                o.odmocnina = true;
                const std::array<double, 6> c = kolemTeziste(kvadr(vahy->cinitel));
                o.cinitel = {c[0], c[1], c[2]};
                o.podOdmocninou = kolemTeziste(vahy->podOdmocninou);
            }
            index_[size_t(kde)] = int32_t(oblasti_.size());
            oblasti_.push_back(o);
            return;
        }
        for (i[r] = 0; i[r] <= rodiny_[r].prahy.size(); ++i[r]) {
            double lo, hi;
            interval(r, i[r], lo, hi);
            cast[r + 1] = orizni(cast[r], rodiny_[r].nx, rodiny_[r].ny, lo, hi);
            if (!cast[r + 1].empty())
                self(self, r + 1);
        }
    };
    projdi(projdi, 0);
    if (jemnost > 0)
        postavUseky(jemnost);
}

void OblastiPosunu::postavUseky(int jemnost)
{
    // A sum of four clean entries stays below kNaHranici; one border entry reaches it.
    if (index_.size() > kNaHranici)
        return;
    jemnost_ = jemnost;
    for (size_t r = 0; r < 4; ++r) {
        const Rodina& rodina = rodiny_[r];
        // Every offset's coordinate lies within ±polovina; the cells cover a little more.
        const double polovina = (std::fabs(rodina.nx) + std::fabs(rodina.ny)) / 2 + 4 * kOkraj;
        const double sirka = 2 * polovina / jemnost;
        od_[r] = polovina;
        meritko_[r] = jemnost / (2 * polovina);
        useky_[r].assign(size_t(jemnost), kNaHranici);
        for (int i = 0; i < jemnost; ++i) {
            const double lo = -polovina + i * sirka - 2 * kOkraj;
            const double hi = -polovina + (i + 1) * sirka + 2 * kOkraj;
            const auto pod = std::lower_bound(rodina.prahy.begin(), rodina.prahy.end(), lo);
            if (pod == std::lower_bound(pod, rodina.prahy.end(), hi))
                useky_[r][size_t(i)] = uint16_t((pod - rodina.prahy.begin()) * rodina.krok);
        }
    }
}

#ifdef FRAVO_AVX2_OBLASTI

// The offsets' coordinate along family r's normal: fx and fy themselves for the first
// two, a product sum for the diagonals. Without fused multiply-adds, so the look-up
// tables and the exact search see the same value.
namespace {
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256d
souradniceRodiny(double nx, double ny, size_t r, __m256d fx, __m256d fy)
{
    if (r == 0)
        return fx;
    if (r == 1)
        return fy;
    return _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(nx), fx), _mm256_mul_pd(_mm256_set1_pd(ny), fy));
}
} // namespace

__attribute__((target("avx2"))) void OblastiPosunu::najdi(const double* fxs, const double* fys, int32_t* ven) const
{
    if (jemnost_ > 0) {
        // Each family's interval from its own table, then the region from their sum;
        // a coordinate within the margin of a border in any family takes the exact search.
        const __m256d fx = _mm256_loadu_pd(fxs);
        const __m256d fy = _mm256_loadu_pd(fys);
        const __m128i nejvic = _mm_set1_epi32(jemnost_ - 1);
        alignas(16) int32_t bunky[4][4];
        for (size_t r = 0; r < 4; ++r) {
            const Rodina& rodina = rodiny_[r];
            const __m256d v = souradniceRodiny(rodina.nx, rodina.ny, r, fx, fy);
            const __m256d poloha =
                _mm256_mul_pd(_mm256_add_pd(v, _mm256_set1_pd(od_[r])), _mm256_set1_pd(meritko_[r]));
            const __m128i i = _mm256_cvttpd_epi32(_mm256_max_pd(poloha, _mm256_setzero_pd()));
            _mm_store_si128(reinterpret_cast<__m128i*>(bunky[r]), _mm_min_epi32(i, nejvic));
        }
        bool vsechny = true;
        for (size_t k = 0; k < 4; ++k) {
            const uint32_t kde = uint32_t(useky_[0][size_t(bunky[0][k])]) + useky_[1][size_t(bunky[1][k])]
                                 + useky_[2][size_t(bunky[2][k])] + useky_[3][size_t(bunky[3][k])];
            vsechny = vsechny && kde < kNaHranici;
            ven[k] = kde < kNaHranici ? index_[kde] : kZadna;
        }
        if (vsechny)
            return;
    }
    najdiPresne(fxs, fys, ven);
}

__attribute__((target("avx2"))) void OblastiPosunu::najdiPresne(const double* fxs, const double* fys,
                                                               int32_t* ven) const
{
    const __m256d fx = _mm256_loadu_pd(fxs);
    const __m256d fy = _mm256_loadu_pd(fys);
    const __m256d znamenko = _mm256_set1_pd(-0.0);
    const __m256d okraj = _mm256_set1_pd(kOkraj);
    __m256d kde = _mm256_setzero_pd();
    __m256d blizko = _mm256_setzero_pd();
    for (size_t r = 0; r < 4; ++r) {
        const Rodina& rodina = rodiny_[r];
        const __m256d v = souradniceRodiny(rodina.nx, rodina.ny, r, fx, fy);
        const __m256d krok = _mm256_set1_pd(double(rodina.krok));
        for (const double p : rodina.prahy) {
            const __m256d d = _mm256_sub_pd(v, _mm256_set1_pd(p));
            kde = _mm256_add_pd(kde, _mm256_and_pd(_mm256_cmp_pd(d, _mm256_setzero_pd(), _CMP_GT_OQ), krok));
            blizko = _mm256_or_pd(blizko, _mm256_cmp_pd(_mm256_andnot_pd(znamenko, d), okraj, _CMP_LT_OQ));
        }
    }
    alignas(16) int32_t indexy[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(indexy), _mm256_cvttpd_epi32(kde));
    const int blizkoMaska = _mm256_movemask_pd(blizko);
    for (int k = 0; k < 4; ++k)
        ven[k] = blizkoMaska & (1 << k) ? kZadna : index_[size_t(indexy[k])];
}

namespace {

// One weight polynomial at N fours of offsets, in Horner form about the centroid:
// k0 + X · (k1 + k3 · X + k4 · Y) + Y · (k2 + k5 · Y), five fused multiply-adds.
template <int N>
[[gnu::always_inline]] __attribute__((target("avx2,fma"))) inline void
polynom(const std::array<double, 6>& k, const __m256d (&X)[N], const __m256d (&Y)[N], __m256d (&w)[N])
{
    const __m256d k0 = _mm256_set1_pd(k[0]), k1 = _mm256_set1_pd(k[1]), k2 = _mm256_set1_pd(k[2]);
    const __m256d k3 = _mm256_set1_pd(k[3]), k4 = _mm256_set1_pd(k[4]), k5 = _mm256_set1_pd(k[5]);
#pragma GCC unroll 2
    for (int v = 0; v < N; ++v) {
        const __m256d podelX = _mm256_fmadd_pd(k4, Y[v], _mm256_fmadd_pd(k3, X[v], k1));
        const __m256d podelY = _mm256_fmadd_pd(k5, Y[v], k2);
        w[v] = _mm256_fmadd_pd(Y[v], podelY, _mm256_fmadd_pd(X[v], podelX, k0));
    }
}

// The rounded channel ch of four sums into barvy; blizko gains the lanes whose sum
// lies within kPolovina of a half.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline void zaokrouhliKanal(__m256d v, int ch, __m256d& blizko,
                                                                                 __m128i& barvy)
{
    const __m256d t = _mm256_floor_pd(v);
    const __m256d f = _mm256_sub_pd(v, t);
    const __m256d odPuly = _mm256_andnot_pd(_mm256_set1_pd(-0.0), _mm256_sub_pd(f, _mm256_set1_pd(0.5)));
    blizko = _mm256_or_pd(blizko, _mm256_cmp_pd(odPuly, _mm256_set1_pd(kPolovina), _CMP_LT_OQ));
    __m256d c = _mm256_add_pd(t, _mm256_and_pd(_mm256_cmp_pd(f, _mm256_set1_pd(0.5), _CMP_GE_OQ), _mm256_set1_pd(1.0)));
    c = _mm256_min_pd(_mm256_max_pd(c, _mm256_setzero_pd()), _mm256_set1_pd(255.0));
    barvy = _mm_or_si128(barvy, _mm_slli_epi32(_mm256_cvttpd_epi32(c), 8 * ch));
}

// The colours of N fours of pixels of one region (four v of them from p[v], offsets
// fxs[4v …], fys[4v …]); the lanes barva must weigh instead. Two fours at a time give
// the processor independent chains of sums to overlap and share the region's
// coefficients; with the root term a template argument, the sums stay in registers.
template <int N, bool odmocnina>
[[gnu::always_inline]] __attribute__((target("avx2,fma"))) inline int
barvyOblasti(const OblastiPosunu::Oblast& o, const OkoliCtyr* p, const double* fxs, const double* fys, TColor* ven)
{
    // barva takes blue as all above green: a pixel with its top byte set in any
    // weighed cell is its case.
    int znovu = 0;
#pragma GCC unroll 2
    for (int v = 0; v < N; ++v) {
        __m128i horni = _mm_setzero_si128();
        for (int b = 0; b < o.pocet; ++b)
            horni = _mm_or_si128(
                horni, _mm_load_si128(reinterpret_cast<const __m128i*>(p[v].p[o.bunka[size_t(b)]].data())));
        znovu |= _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(_mm_srli_epi32(horni, 24), _mm_setzero_si128())))
                 << (4 * v);
    }

    __m256d X[N], Y[N], koren[N], soucet[N][3];
#pragma GCC unroll 2
    for (int v = 0; v < N; ++v) {
        X[v] = _mm256_sub_pd(_mm256_loadu_pd(fxs + 4 * v), _mm256_set1_pd(o.x0));
        Y[v] = _mm256_sub_pd(_mm256_loadu_pd(fys + 4 * v), _mm256_set1_pd(o.y0));
        soucet[v][0] = soucet[v][1] = soucet[v][2] = _mm256_setzero_pd();
    }
    if constexpr (odmocnina) {
        __m256d podOdmocninou[N];
        polynom<N>(o.podOdmocninou, X, Y, podOdmocninou);
#pragma GCC unroll 2
        for (int v = 0; v < N; ++v) {
            const __m256d c = _mm256_fmadd_pd(_mm256_set1_pd(o.cinitel[2]), Y[v],
                                              _mm256_fmadd_pd(_mm256_set1_pd(o.cinitel[1]), X[v],
                                                              _mm256_set1_pd(o.cinitel[0])));
            koren[v] = _mm256_mul_pd(c, _mm256_sqrt_pd(podOdmocninou[v]));
        }
    }
    for (int b = 0; b < o.pocet; ++b) {
        __m256d w[N];
        polynom<N>(o.k[size_t(b)], X, Y, w);
#pragma GCC unroll 2
        for (int v = 0; v < N; ++v) {
            if constexpr (odmocnina)
                w[v] = _mm256_fmadd_pd(_mm256_set1_pd(o.znamenko[size_t(b)]), koren[v], w[v]);
            // The channels by shifts alone: no mask constant to hold in a register.
            const __m128i pixely =
                _mm_load_si128(reinterpret_cast<const __m128i*>(p[v].p[o.bunka[size_t(b)]].data()));
            const __m128i r = _mm_srli_epi32(_mm_slli_epi32(pixely, 24), 24);
            const __m128i g = _mm_srli_epi32(_mm_slli_epi32(pixely, 16), 24);
            soucet[v][0] = _mm256_fmadd_pd(w[v], _mm256_cvtepi32_pd(r), soucet[v][0]);
            soucet[v][1] = _mm256_fmadd_pd(w[v], _mm256_cvtepi32_pd(g), soucet[v][1]);
            soucet[v][2] = _mm256_fmadd_pd(w[v], _mm256_cvtepi32_pd(_mm_srli_epi32(pixely, 16)), soucet[v][2]);
        }
    }
#pragma GCC unroll 2
    for (int v = 0; v < N; ++v) {
        __m256d blizko = _mm256_setzero_pd();
        __m128i barvy = _mm_setzero_si128();
        zaokrouhliKanal(soucet[v][0], 0, blizko, barvy);
        zaokrouhliKanal(soucet[v][1], 1, blizko, barvy);
        zaokrouhliKanal(soucet[v][2], 2, blizko, barvy);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ven + 4 * v), barvy);
        znovu |= _mm256_movemask_pd(blizko) << (4 * v);
    }
    return znovu;
}

} // namespace

// Lanes may use fused multiply-adds: the margins above cover any rounding.
__attribute__((target("avx2,fma"))) int OblastiPosunu::ctyriBarvy(int32_t r, const OkoliCtyr& p, const double* fxs,
                                                                const double* fys, TColor* ven) const
{
    const Oblast& o = oblasti_[size_t(r)];
    return o.odmocnina ? barvyOblasti<1, true>(o, &p, fxs, fys, ven) : barvyOblasti<1, false>(o, &p, fxs, fys, ven);
}

__attribute__((target("avx2,fma"))) int OblastiPosunu::osmBarvy(int32_t r, const OkoliCtyr (&p)[2], const double* fxs,
                                                              const double* fys, TColor* ven) const
{
    const Oblast& o = oblasti_[size_t(r)];
    return o.odmocnina ? barvyOblasti<2, true>(o, p, fxs, fys, ven) : barvyOblasti<2, false>(o, p, fxs, fys, ven);
}

#else

void OblastiPosunu::najdiPresne(const double*, const double*, int32_t*) const {}

void OblastiPosunu::najdi(const double*, const double*, int32_t* ven) const
{
    for (int k = 0; k < 4; ++k)
        ven[k] = kZadna;
}

int OblastiPosunu::ctyriBarvy(int32_t, const OkoliCtyr&, const double*, const double*, TColor*) const { return 0xF; }

int OblastiPosunu::osmBarvy(int32_t, const OkoliCtyr (&)[2], const double*, const double*, TColor*) const
{
    return 0xFF;
}

#endif

} // namespace fravo::detail
