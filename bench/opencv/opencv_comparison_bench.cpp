// Our neighbourhood filters and the Canny stages against OpenCV's counterparts on the
// same 2048 × 2048 picture (4 bytes a pixel, as both hold it), OpenCV on one thread
// like our workers. Each of ours reports x_opencv: its time divided by the best time
// of the OpenCV call it is paired with. Times are the thread's CPU time, so that a
// machine busy with other work skews both sides alike.
//
// The pairs do not compute identical results: ours round and clip as this program
// defines (double sums, clipped neighbourhoods), OpenCV uses its own border rules
// and fixed-point arithmetic. The comparison is of cost, for the same job.
#include "core/bitmap.h"
#include "core/colour.h"
#include "core/geometry.h"
#include "operations/edges/canny_edges.h"
#include "operations/filter/filter_kernels.h"
#include "regions/family.h"
#include "regions/rectangle.h"
#include "grey_interferogram.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <map>
#include <string>

namespace fravo {
namespace {

constexpr int strana = bench::stranaInterferogramu;

const Bitmap& obrazek()
{
    return bench::sedyInterferogram();
}

cv::Mat jakoMat(const Bitmap& b)
{
    return cv::Mat(b.height(), b.width(), CV_8UC4, const_cast<TColor*>(b.radek(0)));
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

// CPU seconds of this thread.
double cas()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

template <class F>
double nejlepsiCas(F&& f)
{
    f();
    double nejlepsi = 1e9;
    for (int i = 0; i < 5; ++i) {
        const double od = cas();
        f();
        nejlepsi = std::min(nejlepsi, cas() - od);
    }
    return nejlepsi;
}

template <class F>
void porovnej(benchmark::State& state, const std::string& ulohaOpenCV, F&& nase)
{
    cv::setNumThreads(1);
    double nejlepsi = 1e9;
    for (auto _ : state) {
        const double od = cas();
        nase();
        nejlepsi = std::min(nejlepsi, cas() - od);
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
    porovnej(state, "filter2D", [&] { linearniFiltr(celyObraz(), obrazek(), cil, m, bezProgressu); });
}
BENCHMARK(BM_Ours_LinearFilter5x5)->Unit(benchmark::kMillisecond);

void BM_Ours_Minimum3x3(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    porovnej(state, "erode3", [&] { nelinearniFiltr(celyObraz(), obrazek(), cil, 0, 1, bezProgressu); });
}
BENCHMARK(BM_Ours_Minimum3x3)->Unit(benchmark::kMillisecond);

void BM_Ours_Maximum3x3(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    porovnej(state, "dilate3", [&] { nelinearniFiltr(celyObraz(), obrazek(), cil, 1, 1, bezProgressu); });
}
BENCHMARK(BM_Ours_Maximum3x3)->Unit(benchmark::kMillisecond);

void BM_Ours_Minimum21x21(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    porovnej(state, "erode21", [&] { nelinearniFiltr(celyObraz(), obrazek(), cil, 0, 10, bezProgressu); });
}
BENCHMARK(BM_Ours_Minimum21x21)->Unit(benchmark::kMillisecond);

void BM_Ours_Canny(benchmark::State& state)
{
    // The four stages and the drawing of the edge map, as the worker does them.
    Bitmap cil(strana, strana);
    HranyCanny h;
    porovnej(state, "canny", [&] {
        cannyHrany(obrazek(), celyObraz(), true, strana * strana, {20, 50, 1.2}, nullptr, h);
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

} // namespace
} // namespace fravo
