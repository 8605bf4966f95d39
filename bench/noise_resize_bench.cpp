// The nonlinear edge detector's resize on a 1024 × 1024 picture of noise, where every
// short edge chain goes through the curve search, against the plain smoothed resize
// of the same picture by the same factor. Both run the whole operation on a fresh
// document; x_smoothed is the CPU time per picture divided by the smoothed resize's
// best. CPU time of this thread, since the machines these run on are shared and
// wall-clock ratios there swing by twice.
//
// Shrinking by half leaves three quarters of the source beyond the target's edge;
// an edge factor of 4 makes nearly every pixel of noise a seed.
#include "core/bitmap.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"
#include "operations/edges/edges_ops.h"
#include "operations/geometry/geometry_ops.h"
#include "repetitions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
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

template <class Operace>
double jednou(Operace&& operace)
{
    SilentInteraction ui;
    const double od = bench::casVlakna();
    TFravoImage doc(ui, sum(), QStringLiteral("sum.bmp"));
    operace(doc);
    benchmark::DoNotOptimize(doc.aktivBitmap().bmp.radek(0));
    return bench::casVlakna() - od;
}

// The smoothed resize by koef: the best of a few runs, in seconds, measured once per factor.
double vyhlazena(double koef)
{
    static std::map<double, double> casy;
    const auto k = casy.find(koef);
    if (k != casy.end())
        return k->second;
    double nejlepsi = 1e9;
    for (int i = 0; i < 5; ++i)
        nejlepsi = std::min(nejlepsi, jednou([&](TFravoImage& d) { roztahnoutUV(d, koef, koef, true); }));
    return casy[koef] = nejlepsi;
}

template <class Operace>
void mer(benchmark::State& state, double koef, Operace&& operace)
{
    const double peer = vyhlazena(koef);
    double celkem = 0;
    for (auto _ : state)
        celkem += jednou(operace);
    state.counters["x_smoothed"] = celkem / double(state.iterations()) / peer;
    state.SetItemsProcessed(state.iterations() * int64_t(stranaSumu) * stranaSumu);
}

void BM_Noise_SmoothedResize(benchmark::State& state)
{
    const double koef = double(state.range(0)) / 100;
    mer(state, koef, [&](TFravoImage& d) { roztahnoutUV(d, koef, koef, true); });
}
BENCHMARK(BM_Noise_SmoothedResize)->ArgName("koef%")->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_Noise_NonlinearResize(benchmark::State& state)
{
    const double koef = double(state.range(0)) / 100;
    const double k = double(state.range(1)) / 10;
    mer(state, koef, [&](TFravoImage& d) { roztahnoutNelinDetekUV(d, koef, koef, k); });
}
BENCHMARK(BM_Noise_NonlinearResize)->ArgNames({"koef%", "k*10"})->Args({50, 10})->Args({50, 40})->Args({200, 10})->Args({200, 40})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace fravo
