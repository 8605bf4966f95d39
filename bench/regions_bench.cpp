// Visiting every pixel of a whole-image 4096 × 4096 region, three ways, each summing
// the pixel values of a 4096 × 4096 buffer so that the work is real:
//   Regions_PlainLoop      a nested loop over the buffer with a row pointer: the floor;
//   Regions_RowForm        the region's row form, radky(), the way workers walk regions;
//   Regions_PointProtocol  vratNasledujiciBodOblasti, one virtual call per pixel.
// The picture's size is a runtime value in all three, as it is in every worker. The
// counter vs_plain of the last two is their time per pass divided by the plain loop's
// time per pass, measured in the same process just before. The row form is expected to
// stay below 2; the point protocol shows the price of a call per pixel.
#include "core/geometry.h"
#include "regions/family.h"
#include "regions/rectangle.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace fravo;

constexpr int32_t kStrana = 4096;

struct Scena {
    int32_t sirka = kStrana;
    int32_t vyska = kStrana;
    std::vector<uint32_t> pixely;
    TRodina rodina{QString(), 0, true};
    std::shared_ptr<TOblast> oblast;

    Scena() : pixely(size_t(kStrana) * kStrana)
    {
        // Hidden from the optimiser, like the size of a picture read from a file.
        benchmark::DoNotOptimize(sirka);
        benchmark::DoNotOptimize(vyska);
        for (size_t i = 0; i < pixely.size(); ++i)
            pixely[i] = uint32_t(i * 2654435761u);
        const ParametryObdelniku p = parametryObdelniku(0, 0, kStrana - 1, kStrana - 1);
        oblast = TObdelnikova::create(&rodina, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA,
                                      p.sklonB);
        oblast->radky(); // built once, as a worker would find it
    }
};

uint64_t prostySoucet(const Scena& s)
{
    uint64_t soucet = 0;
    for (int32_t y = 0; y < s.vyska; ++y) {
        const uint32_t* radek = s.pixely.data() + size_t(y) * size_t(s.sirka);
        for (int32_t x = 0; x < s.sirka; ++x)
            soucet += radek[x];
    }
    return soucet;
}

uint64_t soucetPoRadcich(const Scena& s)
{
    uint64_t soucet = 0;
    for (const RadekOblasti& r : s.oblast->radky()) {
        const uint32_t* radek = s.pixely.data() + size_t(r.y) * size_t(s.sirka);
        for (int32_t x = r.x0; x <= r.x1; ++x)
            soucet += radek[x];
    }
    return soucet;
}

uint64_t soucetPoBodech(const Scena& s)
{
    uint64_t soucet = 0;
    int32_t X = -1, Y = -1, J = -1;
    for (;;) {
        s.oblast->vratNasledujiciBodOblasti(X, Y, J);
        if (J == GkonecIterace)
            break;
        soucet += s.pixely[size_t(Y) * size_t(s.sirka) + size_t(X)];
    }
    return soucet;
}

// The best of a few plain passes: the reference the other two are divided by.
double prostyPruchodSekund(const Scena& s)
{
    double nejlepsi = 1e30;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(prostySoucet(s));
        nejlepsi = std::min(nejlepsi, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return nejlepsi;
}

template <class Pruchod>
void merVuciProstemu(benchmark::State& state, Pruchod pruchod)
{
    const Scena scena;
    const double prosty = prostyPruchodSekund(scena);
    double celkem = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(pruchod(scena));
        celkem += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["vs_plain"] = celkem / double(state.iterations()) / prosty;
    state.SetItemsProcessed(state.iterations() * int64_t(kStrana) * kStrana);
}

void Regions_PlainLoop(benchmark::State& state)
{
    const Scena scena;
    for (auto _ : state)
        benchmark::DoNotOptimize(prostySoucet(scena));
    state.SetItemsProcessed(state.iterations() * int64_t(kStrana) * kStrana);
}

void Regions_RowForm(benchmark::State& state)
{
    merVuciProstemu(state, soucetPoRadcich);
}

void Regions_PointProtocol(benchmark::State& state)
{
    merVuciProstemu(state, soucetPoBodech);
}

BENCHMARK(Regions_PlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(Regions_RowForm)->Unit(benchmark::kMillisecond);
BENCHMARK(Regions_PointProtocol)->Unit(benchmark::kMillisecond);

} // namespace
