// The edge detectors and the edge-guided resizes on a 2048 × 2048 grey interferogram
// (fringes and noise) against plain memory passes over the same picture. Each
// benchmark reports its time per picture divided by the best time of a loop that
// reads every pixel and writes it to another picture (x_pass) and of a memcpy of the
// picture (x_memcpy).
//
// Bare_*: the stages alone over the whole-image region, no document.
// UV_*: the whole operation on a document with a full history (its new state is a
// copy of the picture), with progress windows that draw nothing.
// Curve_*: the curve search on the chains edge processing hands it.
#include "operations/edges/canny_edges.h"
#include "operations/edges/edges_ops.h"
#include "operations/edges/neighbourhood_response.h"
#include "operations/colour/colour_ops.h"
#include "genetic/curve_search/curve_sort.h"

#include "core/bitmap.h"
#include "core/colour.h"
#include "core/constants.h"
#include "core/geometry.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"
#include "regions/family.h"
#include "regions/rectangle.h"

#include "memory_floor.h"
#include "grey_interferogram.h"
#include "repetitions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fravo {
namespace {

constexpr int strana = bench::stranaInterferogramu;

const Bitmap& obrazek()
{
    return bench::sedyInterferogram();
}

const bench::Podlaha& podlaha()
{
    static const bench::Podlaha p(obrazek());
    return p;
}

template <class F>
void mer(benchmark::State& state, F&& prace)
{
    podlaha().mer(state, std::forward<F>(prace));
}

void BM_Edges_PlainPass(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    mer(state, [&] { bench::pruchod(obrazek(), cil); });
}
BENCHMARK(BM_Edges_PlainPass)->Unit(benchmark::kMillisecond);

void BM_Edges_Memcpy(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    mer(state, [&] { bench::kopie(obrazek(), cil); });
}
BENCHMARK(BM_Edges_Memcpy)->Unit(benchmark::kMillisecond);

const TObdelnikova& celyObraz()
{
    static TRodina rodina(QStringLiteral("Celý snímek"), 0, true);
    static const auto oblast = [] {
        const ParametryObdelniku p = parametryObdelniku(0, 0, strana - 1, strana - 1);
        return TObdelnikova::create(&rodina, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA,
                                    p.sklonB);
    }();
    return *oblast;
}

void BM_Bare_CannyStages(benchmark::State& state)
{
    const RadkyOblasti& radky = celyObraz().radky();
    HranyCanny hrany;
    mer(state, [&] {
        cannyHrany(obrazek(), radky, true, celyObraz().pocetBodu(), {20, 50, 1.2}, nullptr, hrany, 1);
        benchmark::DoNotOptimize(hrany.data());
    });
}
BENCHMARK(BM_Bare_CannyStages)->Unit(benchmark::kMillisecond);

// The stages on a 4096 × 4096 picture (the interferogram four times), their rows in
// bands on /vlakna:n threads: the ratio of /vlakna:1 to /vlakna:2 is the speed-up the
// second core gives (the trace stays on one).
void BM_Bare_CannyStages_Threads(benchmark::State& state)
{
    static const Bitmap obraz = [] {
        const Bitmap& m = obrazek();
        Bitmap v(2 * m.sirka(), 2 * m.vyska());
        for (int y = 0; y < v.vyska(); ++y)
            for (int x = 0; x < v.sirka(); ++x)
                v.radek(y)[x] = m.radek(y % m.vyska())[x % m.sirka()];
        return v;
    }();
    TRodina rodina(QStringLiteral("Celý snímek"), 0, true);
    const ParametryObdelniku p = parametryObdelniku(0, 0, obraz.sirka() - 1, obraz.vyska() - 1);
    const auto cely =
        TObdelnikova::create(&rodina, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA, p.sklonB);
    const RadkyOblasti& radky = cely->radky();
    HranyCanny hrany;
    const auto prace = [&](int v) {
        cannyHrany(obraz, radky, true, int32_t(cely->pocetBodu()), {20, 50, 1.2}, nullptr, hrany, v);
        benchmark::DoNotOptimize(hrany.data());
    };
    if (state.range(0) == 0) {
        bench::stridaveVlakna(state, prace);
        return;
    }
    for (auto _ : state)
        prace(int(state.range(0)));
}
BENCHMARK(BM_Bare_CannyStages_Threads)->Apply(bench::jednoADveVlakna);

void BM_Bare_NeighbourhoodResponse(benchmark::State& state)
{
    const auto typ = int32_t(state.range(0));
    std::vector<uint8_t> D(size_t(strana) * strana);
    mer(state, [&] {
        OdezvaOkoli odezva(obrazek(), 0, strana - 1, typ);
        for (int y = 0; y < strana; ++y)
            odezva.radek(y, D.data() + size_t(y) * strana);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_Bare_NeighbourhoodResponse)->ArgName("typ")->Arg(tnldMaximum)->Arg(tnldMinimum)->Arg(tnldCombined)
    ->Unit(benchmark::kMillisecond);

// An edge map fed to a detector again is a different job altogether, so each run is
// undone before the next: every run works on the interferogram, with a full history
// behind it (the undone state is dropped when the next run opens its own).
template <class Operace>
void naDokumentu(benchmark::State& state, Operace&& operace)
{
    SilentInteraction ui;
    TFravoImage doc(ui, obrazek(), QStringLiteral("velky.bmp"));
    // Four inversions fill the history and leave the interferogram as it was.
    for (int i = 0; i < 4; ++i)
        InvertujBarvyUV(doc);
    mer(state, [&] {
        operace(doc);
        doc.zpetUV();
    });
}

void BM_UV_Canny(benchmark::State& state)
{
    naDokumentu(state, [](TFravoImage& d) { CannyUV(d, 20, 50, 1.2); });
}
BENCHMARK(BM_UV_Canny)->Unit(benchmark::kMillisecond);

void BM_UV_NelinHranDet(benchmark::State& state)
{
    const auto typ = TTypNelinearniDetekce(state.range(0));
    naDokumentu(state, [&](TFravoImage& d) { NelinearniHranovyDetektorUV(d, 1, typ); });
}
BENCHMARK(BM_UV_NelinHranDet)->ArgName("typ")->Arg(tnldMaximum)->Arg(tnldMinimum)->Arg(tnldCombined)
    ->Unit(benchmark::kMillisecond);

// The resizes change the picture's size, so each run starts from a fresh document; its
// making (two copies of the picture) is timed alone here, to be subtracted.
void BM_UV_NewDocument(benchmark::State& state)
{
    SilentInteraction ui;
    mer(state, [&] {
        TFravoImage doc(ui, obrazek(), QStringLiteral("velky.bmp"));
        benchmark::DoNotOptimize(doc.aktivBitmap().bmp.radek(0));
    });
}
BENCHMARK(BM_UV_NewDocument)->Unit(benchmark::kMillisecond);

template <class Operace>
void zmenaVelikosti(benchmark::State& state, Operace&& operace)
{
    SilentInteraction ui;
    mer(state, [&] {
        TFravoImage doc(ui, obrazek(), QStringLiteral("velky.bmp"));
        operace(doc);
        benchmark::DoNotOptimize(doc.aktivBitmap().bmp.radek(0));
    });
}

void BM_UV_RoztahnoutCanny(benchmark::State& state)
{
    const double k = double(state.range(0)) / 100;
    zmenaVelikosti(state, [&](TFravoImage& d) { roztahnoutCannyUV(d, k, k, 20, 50, 1.2); });
}
BENCHMARK(BM_UV_RoztahnoutCanny)->ArgName("koef%")->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_UV_RoztahnoutNelinDetek(benchmark::State& state)
{
    const double koef = double(state.range(0)) / 100;
    const double k = double(state.range(1)) / 10;
    zmenaVelikosti(state, [&](TFravoImage& d) { roztahnoutNelinDetekUV(d, koef, koef, k); });
}
BENCHMARK(BM_UV_RoztahnoutNelinDetek)->ArgNames({"koef%", "k*10"})->Args({50, 10})->Args({200, 10})->Args({200, 40})
    ->Unit(benchmark::kMillisecond);

// The nonlinear resize with k = 0 finds no edge: the response passes and the
// resampling alone.
void BM_UV_RoztahnoutNoEdges(benchmark::State& state)
{
    const double k = double(state.range(0)) / 100;
    zmenaVelikosti(state, [&](TFravoImage& d) { roztahnoutNelinDetekUV(d, k, k, 0); });
}
BENCHMARK(BM_UV_RoztahnoutNoEdges)->ArgName("koef%")->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_Curve_ThinChain(benchmark::State& state)
{
    std::vector<TGrayShadePixel> retez;
    for (int i = 0; i < 21; ++i)
        retez.push_back({i, i / 3, 125 + (i * 37) % 100});
    for (auto _ : state) {
        std::vector<TGrayShadePixel> s = retez;
        seradKrivku(s);
        benchmark::DoNotOptimize(s.data());
    }
}
BENCHMARK(BM_Curve_ThinChain)->Unit(benchmark::kMicrosecond);

void BM_Curve_ThickBlob(benchmark::State& state)
{
    // 4 × 7: the worst a chain of 28 gathered pixels can be; runs into the node bound.
    std::vector<TGrayShadePixel> blob;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 4; ++y)
            blob.push_back({x, y, 125 + (x * 31 + y * 17) % 100});
    for (auto _ : state) {
        std::vector<TGrayShadePixel> s = blob;
        seradKrivku(s);
        benchmark::DoNotOptimize(s.data());
    }
}
BENCHMARK(BM_Curve_ThickBlob)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fravo
