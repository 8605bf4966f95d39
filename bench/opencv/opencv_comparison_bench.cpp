// Our neighbourhood filters and the Canny stages against OpenCV's counterparts on the
// same 2048 × 2048 picture (4 bytes a pixel, as both hold it), OpenCV on one thread
// like our workers. Each row times its OpenCV call right after ours in every
// iteration, so both see the same moment of a shared machine, and reports x_opencv:
// our best time divided by OpenCV's best in the same repetition. Times are the
// thread's CPU time, so that a machine busy with other work skews both sides alike.
//
// The geometric transforms are paired on 4096 × 4096 pictures (the enlargement from
// 2048 × 2048): the smoothed resize by one half with INTER_AREA, by two with
// INTER_LINEAR, the smoothed rotation by 0.3 with a bilinear warpAffine into a canvas
// of our result's size.
//
// The pairs do not compute identical results: ours round and clip as this program
// defines (double sums, clipped neighbourhoods), OpenCV uses its own border rules
// and fixed-point arithmetic. The comparison is of cost, for the same job.
#include "core/bitmap.h"
#include "core/colour.h"
#include "core/geometry.h"
#include "operations/edges/canny_edges.h"
#include "operations/filter/filter_kernels.h"
#include "operations/geometry/geometry_kernels.h"
#include "regions/family.h"
#include "regions/rectangle.h"
#include "grey_interferogram.h"

#include "repetitions.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace fravo {
namespace {

constexpr int strana = bench::stranaInterferogramu;

const Bitmap& obrazek()
{
    return bench::sedyInterferogram();
}

cv::Mat jakoMat(const Bitmap& b)
{
    return cv::Mat(b.vyska(), b.sirka(), CV_8UC4, const_cast<TColor*>(b.radek(0)));
}

const RadkyOblasti& celyObraz()
{
    static TRodina rodina(QStringLiteral("Celý snímek"), 0, true);
    static const auto oblast = [] {
        const ParametryObdelniku p = parametryObdelniku(0, 0, strana - 1, strana - 1);
        return TObdelnikova::create(&rodina, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA,
                                    p.sklonB);
    }();
    return oblast->radky();
}

// The binomial 5 × 5 smoothing, a full matrix.
TMatice binomicka()
{
    const double r[5] = {1, 4, 6, 4, 1};
    TMatice m{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            m[size_t(i * 5 + j)] = r[i] * r[j] / 256;
    return m;
}

// Ours, then the peer, in every iteration; the peer's first call (allocating its
// output) is left out of the figures.
template <class F, class P>
void porovnej(benchmark::State& state, P&& peer, F&& nase)
{
    cv::setNumThreads(1);
    peer();
    double nejlepsi = 1e9;
    double nejlepsiPeer = 1e9;
    for (auto _ : state) {
        const double od = bench::casVlakna();
        nase();
        const double mezi = bench::casVlakna();
        nejlepsi = std::min(nejlepsi, mezi - od);
        state.PauseTiming();
        peer();
        nejlepsiPeer = std::min(nejlepsiPeer, bench::casVlakna() - mezi);
        state.ResumeTiming();
    }
    state.counters["ours_ms"] = nejlepsi * 1000;
    state.counters["opencv_ms"] = nejlepsiPeer * 1000;
    state.counters["x_opencv"] = nejlepsi / nejlepsiPeer;
}

int64_t bezProgressu(int64_t n, bool& zruseno)
{
    zruseno = false;
    return n;
}

cv::Mat binomickaMat()
{
    const TMatice m = binomicka();
    cv::Mat jadro(5, 5, CV_64F);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            jadro.at<double>(i, j) = m[size_t(i * 5 + j)];
    return jadro;
}

void BM_Ours_LinearFilter5x5(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    const TMatice m = binomicka();
    const cv::Mat vstup = jakoMat(obrazek());
    const cv::Mat jadro = binomickaMat();
    cv::Mat ven;
    porovnej(
        state, [&] { cv::filter2D(vstup, ven, -1, jadro); },
        [&] { linearniFiltr(celyObraz(), obrazek(), cil, m, bezProgressu, 1); });
}
BENCHMARK(BM_Ours_LinearFilter5x5)->Unit(benchmark::kMillisecond);

// Minimum (0) or maximum (1) over a square of the given half side, against erode or
// dilate with the same square.
void porovnejNelinearni(benchmark::State& state, int typ, int pulStrany)
{
    Bitmap cil(strana, strana);
    const cv::Mat vstup = jakoMat(obrazek());
    const cv::Mat ctverec = cv::getStructuringElement(cv::MORPH_RECT, {2 * pulStrany + 1, 2 * pulStrany + 1});
    cv::Mat ven;
    porovnej(
        state,
        [&] {
            if (typ == 0)
                cv::erode(vstup, ven, ctverec);
            else
                cv::dilate(vstup, ven, ctverec);
        },
        [&] { nelinearniFiltr(celyObraz(), obrazek(), cil, typ, pulStrany, bezProgressu, 1); });
}

void BM_Ours_Minimum3x3(benchmark::State& state) { porovnejNelinearni(state, 0, 1); }
BENCHMARK(BM_Ours_Minimum3x3)->Unit(benchmark::kMillisecond);

void BM_Ours_Maximum3x3(benchmark::State& state) { porovnejNelinearni(state, 1, 1); }
BENCHMARK(BM_Ours_Maximum3x3)->Unit(benchmark::kMillisecond);

void BM_Ours_Minimum21x21(benchmark::State& state) { porovnejNelinearni(state, 0, 10); }
BENCHMARK(BM_Ours_Minimum21x21)->Unit(benchmark::kMillisecond);

void BM_Ours_Canny(benchmark::State& state)
{
    // The four stages and the drawing of the edge map, as the worker does them.
    Bitmap cil(strana, strana);
    HranyCanny h;
    const cv::Mat vstup = jakoMat(obrazek());
    cv::Mat sedy, rozmazany, hrany;
    porovnej(
        state,
        [&] {
            cv::cvtColor(vstup, sedy, cv::COLOR_BGRA2GRAY);
            cv::GaussianBlur(sedy, rozmazany, {5, 5}, 1.2);
            cv::Canny(rozmazany, hrany, 20, 50);
        },
        [&] {
            cannyHrany(obrazek(), celyObraz(), true, strana * strana, {20, 50, 1.2}, nullptr, h, 1);
            for (int y = 0; y < strana; ++y) {
                TColor* ven = cil.radek(y);
                const uint8_t* z = h.data() + h.zacatekRadku(y);
                for (int x = 0; x < strana; ++x)
                    ven[x] = (z[x] & HranyCanny::hrana) ? 0xFFFFFFu : 0u;
            }
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_Ours_Canny)->Unit(benchmark::kMillisecond);

// ---- Geometric transforms ---------------------------------------------------------

Bitmap nahodnyObraz(int strana)
{
    Bitmap b(strana, strana);
    uint32_t h = 12345;
    for (int y = 0; y < strana; ++y) {
        TColor* radek = b.radek(y);
        for (int x = 0; x < strana; ++x) {
            h = h * 1664525u + 1013904223u;
            radek[x] = h >> 8;
        }
    }
    return b;
}

const Bitmap& velky()
{
    static const Bitmap b = nahodnyObraz(4096);
    return b;
}

const Bitmap& stredni()
{
    static const Bitmap b = nahodnyObraz(2048);
    return b;
}

// The target region of a whole-picture resize (koef) or rotation (uhel) of a square
// picture, and the rotation's centre.
struct Transformace {
    std::shared_ptr<TOblast> cil;
    double sx = -1, sy = -1;
};

Transformace transformace(int strana, bool otocit, double hodnota)
{
    static TRodina rodina(QString(), 0, true);
    const ParametryObdelniku r = parametryObdelniku(0, 0, strana - 1, strana - 1);
    const auto cely = TObdelnikova::create(&rodina, r.pulUhloprickaA, r.pulUhloprickaB, r.stredX, r.stredY, r.sklonA,
                                           r.sklonB);
    Transformace t;
    t.cil = otocit ? cely->newOblastOtocenaLib(hodnota, t.sx, t.sy, false)
                   : cely->newOblastRoztazena(hodnota, hodnota, false);
    t.cil->radky();
    return t;
}

using bench::vMs;

// A whole-picture resize of a square source of the given side by koef, against
// cv::resize with the given interpolation onto our target's size.
void porovnejZmenu(benchmark::State& state, const Bitmap& zdroj, double koef, int interpolace)
{
    const Transformace t = transformace(zdroj.sirka(), false, koef);
    Bitmap cil(t.cil->KoncX() + 1, t.cil->KoncY() + 1);
    const cv::Mat vstup = jakoMat(zdroj);
    cv::Mat ven;
    porovnej(
        state, [&] { cv::resize(vstup, ven, {cil.sirka(), cil.vyska()}, 0, 0, interpolace); },
        [&] { detail::roztahnoutPixely(zdroj, cil, *t.cil, true, koef, koef, nullptr, 1); });
}

void BM_Ours_SmoothResizeHalf(benchmark::State& state) { porovnejZmenu(state, velky(), 0.5, cv::INTER_AREA); }
BENCHMARK(BM_Ours_SmoothResizeHalf)->Apply(vMs);

void BM_Ours_SmoothResizeX2(benchmark::State& state) { porovnejZmenu(state, stredni(), 2, cv::INTER_LINEAR); }
BENCHMARK(BM_Ours_SmoothResizeX2)->Apply(vMs);

// Factors whose weights have no whole-number form.
void BM_Ours_SmoothResize0_37(benchmark::State& state) { porovnejZmenu(state, velky(), 0.37, cv::INTER_AREA); }
BENCHMARK(BM_Ours_SmoothResize0_37)->Apply(vMs);

void BM_Ours_SmoothResizeX1_5(benchmark::State& state) { porovnejZmenu(state, stredni(), 1.5, cv::INTER_LINEAR); }
BENCHMARK(BM_Ours_SmoothResizeX1_5)->Apply(vMs);

// Against a bilinear warpAffine about the same centre into a canvas of our result's size.
void BM_Ours_SmoothRotation(benchmark::State& state)
{
    const Transformace t = transformace(4096, true, 0.3);
    Bitmap cil(t.cil->KoncX() + 1, t.cil->KoncY() + 1);
    const cv::Mat vstup = jakoMat(velky());
    const cv::Mat otoc = cv::getRotationMatrix2D({float(t.sx), float(t.sy)}, 0.3 * 180 / CV_PI, 1);
    cv::Mat ven;
    porovnej(
        state, [&] { cv::warpAffine(vstup, ven, otoc, {cil.sirka(), cil.vyska()}, cv::INTER_LINEAR); },
        [&] { detail::otocitLibPixely(velky(), cil, *t.cil, true, t.sx, t.sy, 0.3, nullptr, 1); });
}
BENCHMARK(BM_Ours_SmoothRotation)->Iterations(3)->Apply(vMs);

} // namespace
} // namespace fravo
