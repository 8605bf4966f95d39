// Our neighbourhood filters and the Canny stages against OpenCV's counterparts on the
// same 2048 × 2048 picture (4 bytes a pixel, as both hold it), OpenCV on one thread
// like our workers. Each of ours reports x_opencv: its time divided by the best time
// of the OpenCV call it is paired with. Times are the thread's CPU time, so that a
// machine busy with other work skews both sides alike.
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
#include <ctime>
#include <cmath>
#include <map>
#include <memory>
#include <string>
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

// The best time of each OpenCV job, in seconds, measured once.
std::map<std::string, double>& opencvCasy()
{
    static std::map<std::string, double> casy;
    return casy;
}

template <class F>
double nejlepsiCas(F&& f)
{
    f();
    double nejlepsi = 1e9;
    for (int i = 0; i < 5; ++i) {
        const double od = bench::casVlakna();
        f();
        nejlepsi = std::min(nejlepsi, bench::casVlakna() - od);
    }
    return nejlepsi;
}

template <class F>
void porovnej(benchmark::State& state, const std::string& ulohaOpenCV, F&& nase)
{
    cv::setNumThreads(1);
    double nejlepsi = 1e9;
    for (auto _ : state) {
        const double od = bench::casVlakna();
        nase();
        nejlepsi = std::min(nejlepsi, bench::casVlakna() - od);
    }
    state.counters["ours_ms"] = nejlepsi * 1000;
    state.counters["x_opencv"] = nejlepsi / opencvCasy().at(ulohaOpenCV);
    state.counters["opencv_ms"] = opencvCasy().at(ulohaOpenCV) * 1000;
}

int64_t bezProgressu(int64_t n, bool& zruseno)
{
    zruseno = false;
    return n;
}

void BM_OpenCV_Jobs(benchmark::State& state)
{
    cv::setNumThreads(1);
    const cv::Mat vstup = jakoMat(obrazek());
    cv::Mat ven, sedy, rozmazany, hrany;
    const TMatice m = binomicka();
    cv::Mat jadro(5, 5, CV_64F);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            jadro.at<double>(i, j) = m[size_t(i * 5 + j)];
    for (auto _ : state) {
        opencvCasy()["filter2D"] = nejlepsiCas([&] { cv::filter2D(vstup, ven, -1, jadro); });
        const cv::Mat ctverec3 = cv::getStructuringElement(cv::MORPH_RECT, {3, 3});
        const cv::Mat ctverec21 = cv::getStructuringElement(cv::MORPH_RECT, {21, 21});
        opencvCasy()["erode3"] = nejlepsiCas([&] { cv::erode(vstup, ven, ctverec3); });
        opencvCasy()["dilate3"] = nejlepsiCas([&] { cv::dilate(vstup, ven, ctverec3); });
        opencvCasy()["erode21"] = nejlepsiCas([&] { cv::erode(vstup, ven, ctverec21); });
        opencvCasy()["canny"] = nejlepsiCas([&] {
            cv::cvtColor(vstup, sedy, cv::COLOR_BGRA2GRAY);
            cv::GaussianBlur(sedy, rozmazany, {5, 5}, 1.2);
            cv::Canny(rozmazany, hrany, 20, 50);
        });
    }
    for (const auto& [uloha, cas] : opencvCasy())
        state.counters[uloha + "_ms"] = cas * 1000;
}
BENCHMARK(BM_OpenCV_Jobs)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Ours_LinearFilter5x5(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    const TMatice m = binomicka();
    porovnej(state, "filter2D", [&] { linearniFiltr(celyObraz(), obrazek(), cil, m, bezProgressu, 1); });
}
BENCHMARK(BM_Ours_LinearFilter5x5)->Unit(benchmark::kMillisecond);

void BM_Ours_Minimum3x3(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    porovnej(state, "erode3", [&] { nelinearniFiltr(celyObraz(), obrazek(), cil, 0, 1, bezProgressu, 1); });
}
BENCHMARK(BM_Ours_Minimum3x3)->Unit(benchmark::kMillisecond);

void BM_Ours_Maximum3x3(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    porovnej(state, "dilate3", [&] { nelinearniFiltr(celyObraz(), obrazek(), cil, 1, 1, bezProgressu, 1); });
}
BENCHMARK(BM_Ours_Maximum3x3)->Unit(benchmark::kMillisecond);

void BM_Ours_Minimum21x21(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    porovnej(state, "erode21", [&] { nelinearniFiltr(celyObraz(), obrazek(), cil, 0, 10, bezProgressu, 1); });
}
BENCHMARK(BM_Ours_Minimum21x21)->Unit(benchmark::kMillisecond);

void BM_Ours_Canny(benchmark::State& state)
{
    // The four stages and the drawing of the edge map, as the worker does them.
    Bitmap cil(strana, strana);
    HranyCanny h;
    porovnej(state, "canny", [&] {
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

void BM_OpenCV_GeometryJobs(benchmark::State& state)
{
    cv::setNumThreads(1);
    const cv::Mat velkyMat = jakoMat(velky());
    const cv::Mat stredniMat = jakoMat(stredni());
    const Transformace otoceni = transformace(4096, true, 0.3);
    cv::Mat ven;
    for (auto _ : state) {
        opencvCasy()["resize_area_half"] =
            nejlepsiCas([&] { cv::resize(velkyMat, ven, {2048, 2048}, 0, 0, cv::INTER_AREA); });
        opencvCasy()["resize_linear_x2"] =
            nejlepsiCas([&] { cv::resize(stredniMat, ven, {4096, 4096}, 0, 0, cv::INTER_LINEAR); });
        // Factors whose weights have no whole-number form, on our targets' sizes.
        const Transformace mensi = transformace(4096, false, 0.37);
        opencvCasy()["resize_area_0_37"] = nejlepsiCas([&] {
            cv::resize(velkyMat, ven, {mensi.cil->KoncX() + 1, mensi.cil->KoncY() + 1}, 0, 0, cv::INTER_AREA);
        });
        const Transformace vetsi = transformace(2048, false, 1.5);
        opencvCasy()["resize_linear_x1_5"] = nejlepsiCas([&] {
            cv::resize(stredniMat, ven, {vetsi.cil->KoncX() + 1, vetsi.cil->KoncY() + 1}, 0, 0, cv::INTER_LINEAR);
        });
        const cv::Mat otoc = cv::getRotationMatrix2D({float(otoceni.sx), float(otoceni.sy)}, 0.3 * 180 / CV_PI, 1);
        const cv::Size velikost(otoceni.cil->KoncX() + 1, otoceni.cil->KoncY() + 1);
        opencvCasy()["warpAffine"] =
            nejlepsiCas([&] { cv::warpAffine(velkyMat, ven, otoc, velikost, cv::INTER_LINEAR); });
    }
    for (const auto& [uloha, cas] : opencvCasy())
        state.counters[uloha + "_ms"] = cas * 1000;
}
BENCHMARK(BM_OpenCV_GeometryJobs)->Iterations(1)->Apply(vMs);

void BM_Ours_SmoothResizeHalf(benchmark::State& state)
{
    const Transformace t = transformace(4096, false, 0.5);
    Bitmap cil(t.cil->KoncX() + 1, t.cil->KoncY() + 1);
    porovnej(state, "resize_area_half",
             [&] { detail::roztahnoutPixely(velky(), cil, *t.cil, true, 0.5, 0.5, nullptr, 1); });
}
BENCHMARK(BM_Ours_SmoothResizeHalf)->Apply(vMs);

void BM_Ours_SmoothResizeX2(benchmark::State& state)
{
    const Transformace t = transformace(2048, false, 2);
    Bitmap cil(t.cil->KoncX() + 1, t.cil->KoncY() + 1);
    porovnej(state, "resize_linear_x2",
             [&] { detail::roztahnoutPixely(stredni(), cil, *t.cil, true, 2, 2, nullptr, 1); });
}
BENCHMARK(BM_Ours_SmoothResizeX2)->Apply(vMs);

void BM_Ours_SmoothResize0_37(benchmark::State& state)
{
    const Transformace t = transformace(4096, false, 0.37);
    Bitmap cil(t.cil->KoncX() + 1, t.cil->KoncY() + 1);
    porovnej(state, "resize_area_0_37",
             [&] { detail::roztahnoutPixely(velky(), cil, *t.cil, true, 0.37, 0.37, nullptr, 1); });
}
BENCHMARK(BM_Ours_SmoothResize0_37)->Apply(vMs);

void BM_Ours_SmoothResizeX1_5(benchmark::State& state)
{
    const Transformace t = transformace(2048, false, 1.5);
    Bitmap cil(t.cil->KoncX() + 1, t.cil->KoncY() + 1);
    porovnej(state, "resize_linear_x1_5",
             [&] { detail::roztahnoutPixely(stredni(), cil, *t.cil, true, 1.5, 1.5, nullptr, 1); });
}
BENCHMARK(BM_Ours_SmoothResizeX1_5)->Apply(vMs);

void BM_Ours_SmoothRotation(benchmark::State& state)
{
    const Transformace t = transformace(4096, true, 0.3);
    Bitmap cil(t.cil->KoncX() + 1, t.cil->KoncY() + 1);
    porovnej(state, "warpAffine",
             [&] { detail::otocitLibPixely(velky(), cil, *t.cil, true, t.sx, t.sy, 0.3, nullptr, 1); });
}
BENCHMARK(BM_Ours_SmoothRotation)->Iterations(1)->Apply(vMs);

} // namespace
} // namespace fravo
