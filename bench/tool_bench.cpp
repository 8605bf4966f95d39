// A tool applied over a whole 1024 × 1024 picture by the operations' worker
// (detail::sedNastrojem, the continuous detection's pixel loop without a progress
// window) for 9-, 25- and 49-input light-intensity tools with a hidden layer of 10,
// on 1 and on 2 threads.
//
// vs_peer: the time per picture divided by that of a plain loop over the same pixels
// and the same network on one thread (window gathered, vyhodnot1, grey written),
// measured in the same process just before, fastest of three. On one thread it is the
// worker's overhead (waves, output buffer, write-back); on two, 1 / vs_peer is the
// speed-up over one plain thread.
#include "core/bitmap.h"
#include "core/colour.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"
#include "neural/fravo_perceptronova.h"
#include "neural/neighbourhood_inputs.h"
#include "operations/tool/tool_colouring.h"
#include "regions/region.h"

#include "repetitions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace fravo {
namespace {

constexpr int strana = 1024;

const Bitmap& obrazek()
{
    static const Bitmap b = [] {
        Bitmap o(strana, strana);
        uint32_t s = 4242;
        for (int y = 0; y < strana; ++y) {
            TColor* r = o.radek(y);
            for (int x = 0; x < strana; ++x) {
                s = s * 1664525u + 1013904223u;
                const double I = 128 + 100 * std::cos(2 * 3.14159265358979 * (x + 0.4 * y) / 19.0);
                r[x] = slozBarvu(int(I) + int(s >> 29), int(0.9 * I), int(0.7 * I));
            }
        }
        return o;
    }();
    return b;
}

const TFravoPerceptronova& nastroj(int vstupu)
{
    static std::map<int, std::unique_ptr<TFravoPerceptronova>> nastroje;
    auto& n = nastroje[vstupu];
    if (!n)
        n = std::make_unique<TFravoPerceptronova>(vstupu, TSeznamInt{10}, 1, 1, 2, 1, TVPNLightIntensity,
                                                  QStringLiteral("bench"), uint32_t(vstupu));
    return *n;
}

void prostaSmycka(const TFravoPerceptronova& n, Bitmap& vystup)
{
    const Bitmap& bmp = obrazek();
    const int32_t r = polomerOkoli(n);
    TPerceptronova::Pamet pamet;
    n.pripravPamet(pamet);
    std::vector<double> vstupy(size_t(n.getPocetVstupu()));
    for (int y = 0; y < strana; ++y) {
        TColor* radek = vystup.radek(y);
        for (int x = 0; x < strana; ++x) {
            naplnVstupyOkoli(bmp, x, y, r, TVPNLightIntensity, vstupy);
            const int g = std::clamp(int(n.vyhodnot1(vstupy, pamet) * 255 + 0.5), 0, 255);
            radek[x] = slozBarvu(g, g, g);
        }
    }
}

// Seconds of the plain loop for this tool, the fastest of three runs.
double casSmycky(int vstupu)
{
    static std::map<int, double> casy;
    auto [it, novy] = casy.try_emplace(vstupu, 0.0);
    if (novy) {
        Bitmap vystup(strana, strana);
        double nejlepsi = 1e30;
        for (int i = 0; i < 3; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            prostaSmycka(nastroj(vstupu), vystup);
            benchmark::DoNotOptimize(vystup.radek(0));
            nejlepsi = std::min(nejlepsi, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        it->second = nejlepsi;
    }
    return it->second;
}

void Tool_Peer(benchmark::State& state)
{
    const int vstupu = int(state.range(0));
    Bitmap vystup(strana, strana);
    for (auto _ : state) {
        prostaSmycka(nastroj(vstupu), vystup);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Tool_Peer)->ArgName("inputs")->Arg(9)->Arg(25)->Arg(49)->UseRealTime()->Apply(bench::vMs);

void Tool_Worker(benchmark::State& state)
{
    const int vstupu = int(state.range(0));
    const int vlakna = int(state.range(1));
    const double peer = casSmycky(vstupu);
    SilentInteraction ui;
    TFravoImage doc(ui, obrazek(), QStringLiteral("bench.bmp"));
    const std::shared_ptr<TOblast> cely = doc.getAktivniOblast();
    Bitmap vystup(strana, strana);
    double celkem = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        detail::sedNastrojem(obrazek(), vystup, *cely, nastroj(vstupu), nullptr, vlakna);
        benchmark::ClobberMemory();
        celkem += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["vs_peer"] = celkem / double(state.iterations()) / peer;
}
BENCHMARK(Tool_Worker)
    ->ArgNames({"inputs", "threads"})
    ->ArgsProduct({{9, 25, 49}, {1, 2}})
    ->UseRealTime()
    ->Apply(bench::vMs);

} // namespace
} // namespace fravo
