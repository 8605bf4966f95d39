// The nonlinear edge detector's resize on a 1024 × 1024 picture of noise, where every
// short edge chain goes through the curve search, against the plain smoothed resize
// of the same picture by the same factor. Both run the whole operation on a fresh
// document; x_smoothed is the CPU time per picture divided by the smoothed resize's
// best, x_smoothed_wall the same for the wall clock. CPU time of the whole process
// (every thread), since the smoothed resize shares its rows among threads and the
// time of this thread alone would leave its helpers' work uncounted; x_smoothed_1
// divides by the smoothed resize kept on one thread, which starts no helpers and so
// swings less. The wall ratio shows what threads gain, but on the shared machines
// these run on it swings by twice.
//
// Shrinking by half leaves three quarters of the source beyond the target's edge;
// an edge factor of 4 makes nearly every pixel of noise a seed.
#include "core/bitmap.h"
#include "core/parallel_bands.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"
#include "operations/edges/edges_ops.h"
#include "operations/geometry/geometry_ops.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <random>

#include <time.h>

namespace fravo {
namespace {

constexpr int stranaSumu = 1024;

const Bitmap& sum()
{
    static const Bitmap b = [] {
        Bitmap s(stranaSumu, stranaSumu);
        std::mt19937 los(1024);
        for (int y = 0; y < stranaSumu; ++y)
            for (int x = 0; x < stranaSumu; ++x) {
                const TColor g = TColor(los() & 0xFF);
                s.radek(y)[x] = g | (g << 8) | (g << 16);
            }
        return s;
    }();
    return b;
}

double cas(clockid_t hodiny)
{
    timespec t{};
    clock_gettime(hodiny, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Seconds of one run: CPU time of every thread of the process, and wall time.
struct Casy {
    double cpu = 0;
    double zed = 0;
};

template <class Operace>
Casy jednou(Operace&& operace)
{
    SilentInteraction ui;
    const double cpu = cas(CLOCK_PROCESS_CPUTIME_ID);
    const double zed = cas(CLOCK_MONOTONIC);
    TFravoImage doc(ui, sum(), QStringLiteral("sum.bmp"));
    operace(doc);
    benchmark::DoNotOptimize(doc.aktivBitmap().bmp.radek(0));
    return {cas(CLOCK_PROCESS_CPUTIME_ID) - cpu, cas(CLOCK_MONOTONIC) - zed};
}

// The smoothed resize by koef, on its threads or on one: the best of a few runs by
// each clock, measured once per factor.
Casy vyhlazena(double koef, bool jednoVlakno)
{
    static std::map<std::pair<double, bool>, Casy> casy;
    const auto k = casy.find({koef, jednoVlakno});
    if (k != casy.end())
        return k->second;
    std::optional<JedenZMnoha> jedno;
    if (jednoVlakno)
        jedno.emplace();
    Casy nejlepsi{1e9, 1e9};
    for (int i = 0; i < 5; ++i) {
        const Casy c = jednou([&](TFravoImage& d) { roztahnoutUV(d, koef, koef, true); });
        nejlepsi.cpu = std::min(nejlepsi.cpu, c.cpu);
        nejlepsi.zed = std::min(nejlepsi.zed, c.zed);
    }
    return casy[{koef, jednoVlakno}] = nejlepsi;
}

template <class Operace>
void mer(benchmark::State& state, double koef, Operace&& operace)
{
    const Casy peer = vyhlazena(koef, false);
    const double peer1 = vyhlazena(koef, true).cpu;
    Casy celkem;
    for (auto _ : state) {
        const Casy c = jednou(operace);
        celkem.cpu += c.cpu;
        celkem.zed += c.zed;
        state.SetIterationTime(c.zed);
    }
    const double n = double(state.iterations());
    state.counters["x_smoothed"] = celkem.cpu / n / peer.cpu;
    state.counters["x_smoothed_1"] = celkem.cpu / n / peer1;
    state.counters["x_smoothed_wall"] = celkem.zed / n / peer.zed;
    state.counters["cpu_ms"] = celkem.cpu / n * 1e3;
    state.SetItemsProcessed(state.iterations() * int64_t(stranaSumu) * stranaSumu);
}

void BM_Noise_SmoothedResize(benchmark::State& state)
{
    const double koef = double(state.range(0)) / 100;
    mer(state, koef, [&](TFravoImage& d) { roztahnoutUV(d, koef, koef, true); });
}
BENCHMARK(BM_Noise_SmoothedResize)->ArgName("koef%")->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)
    ->UseManualTime()->MeasureProcessCPUTime();

void BM_Noise_NonlinearResize(benchmark::State& state)
{
    const double koef = double(state.range(0)) / 100;
    const double k = double(state.range(1)) / 10;
    mer(state, koef, [&](TFravoImage& d) { roztahnoutNelinDetekUV(d, koef, koef, k); });
}
BENCHMARK(BM_Noise_NonlinearResize)->ArgNames({"koef%", "k*10"})->Args({50, 10})->Args({50, 40})->Args({200, 10})->Args({200, 40})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->MeasureProcessCPUTime();

} // namespace
} // namespace fravo
