// A tool evaluated once per pixel: a 3 × 3 RGB neighbourhood (27 inputs), one hidden
// layer of 10 neurons, one output, over a 1024 × 1024 picture. Reports neuron edges
// evaluated per second on one core (edges_per_s) and the time per picture against
// plain passes over the same picture (x_pass, x_memcpy, see memory_floor.h).
//
// Tool_Pixels: inputs gathered from the picture and the network evaluated, as the
// tool-driven operations do it. Tool_Network: the network alone on a fixed vector.
// Peer_DotProduct: a plain multiply-add loop over as many edges, the arithmetic floor
// (each neuron's sum is a chain of dependent additions that must stay in order).
#include "core/bitmap.h"
#include "core/colour.h"
#include "core/silent_interaction.h"
#include "neural/fravo_perceptronova.h"
#include "neural/neighbourhood_inputs.h"

#include "memory_floor.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace fravo {
namespace {

constexpr int strana = 1024;

const Bitmap& obrazek()
{
    static const Bitmap b = [] {
        Bitmap o(strana, strana);
        uint32_t s = 987;
        for (int y = 0; y < strana; ++y) {
            TColor* r = o.radek(y);
            for (int x = 0; x < strana; ++x) {
                s = s * 1664525u + 1013904223u;
                const double I = 128 + 100 * std::cos(2 * 3.14159265358979 * (x + 0.3 * y) / 23.0);
                r[x] = slozBarvu(int(I) + int(s >> 29), int(0.9 * I), int(0.7 * I));
            }
        }
        return o;
    }();
    return b;
}

// A tool trained briefly on random patches of the picture: realistic weights, not zeros.
const TFravoPerceptronova& nastroj()
{
    static const TFravoPerceptronova n = [] {
        TFravoPerceptronova t(27, {10}, 1, 1, 20, 2000, TVPNRGB, QStringLiteral("bench"), 7u);
        std::vector<double> v(27);
        int32_t nacteno = 0, celkem = 0;
        for (int i = 0; i < 20; ++i) {
            naplnVstupyOkoli(obrazek(), 37 * i + 5, 11 * i + 3, 1, TVPNRGB, v);
            t.AddPattern(v, i < 10, {0, 0}, nacteno, celkem);
        }
        SilentInteraction ui;
        t.TrenujZeVzoru(ui);
        return t;
    }();
    return n;
}

void hranyZaSekundu(benchmark::State& state, int64_t vyhodnoceni)
{
    state.counters["edges_per_s"] = benchmark::Counter(
        double(state.iterations()) * double(vyhodnoceni) * double(nastroj().pocetHran()), benchmark::Counter::kIsRate);
}

void Tool_Pixels(benchmark::State& state)
{
    const Bitmap& bmp = obrazek();
    const TFravoPerceptronova& n = nastroj();
    const int32_t r = polomerOkoli(n);
    TPerceptronova::Pamet pamet;
    n.pripravPamet(pamet);
    std::vector<double> vstupy(size_t(n.getPocetVstupu()));
    Bitmap vystup(strana, strana);
    const bench::Podlaha podlaha(bmp);
    podlaha.mer(state, [&] {
        for (int y = 0; y < strana; ++y) {
            TColor* radek = vystup.radek(y);
            for (int x = 0; x < strana; ++x) {
                naplnVstupyOkoli(bmp, x, y, r, TVPNRGB, vstupy);
                const int g = int(n.vyhodnot1(vstupy, pamet) * 255 + 0.5);
                radek[x] = slozBarvu(g, g, g);
            }
        }
        benchmark::ClobberMemory();
    });
    hranyZaSekundu(state, int64_t(strana) * strana);
}
BENCHMARK(Tool_Pixels)->Unit(benchmark::kMillisecond)->UseRealTime();

void Tool_Network(benchmark::State& state)
{
    const TFravoPerceptronova& n = nastroj();
    TPerceptronova::Pamet pamet;
    n.pripravPamet(pamet);
    std::vector<double> vstupy(size_t(n.getPocetVstupu()));
    naplnVstupyOkoli(obrazek(), 100, 100, 1, TVPNRGB, vstupy);
    for (auto _ : state) {
        double soucet = 0;
        for (int p = 0; p < strana * strana; ++p) {
            vstupy[size_t(p % 27)] += 1e-9; // a new vector each time, as from the picture
            soucet += n.vyhodnot1(vstupy, pamet);
        }
        benchmark::DoNotOptimize(soucet);
    }
    hranyZaSekundu(state, int64_t(strana) * strana);
}
BENCHMARK(Tool_Network)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same number of multiply-adds per pixel as the network's edges, as one ordered
// chain per neuron, with nothing else around it.
void Peer_DotProduct(benchmark::State& state)
{
    const int64_t hran = nastroj().pocetHran();
    std::vector<double> vahy(static_cast<size_t>(hran));
    for (size_t i = 0; i < vahy.size(); ++i)
        vahy[i] = std::sin(double(i));
    const TFravoPerceptronova& n = nastroj();
    std::vector<double> x(27, 0.5);
    for (auto _ : state) {
        double soucet = 0;
        for (int p = 0; p < strana * strana; ++p) {
            x[size_t(p % 27)] += 1e-9;
            const double* w = vahy.data();
            for (int32_t k = 1; k < n.pocetVrstev(); ++k) {
                const int32_t m = n.velikostVrstvy(k - 1);
                for (int32_t j = 0; j < n.velikostVrstvy(k); ++j, w += m) {
                    double s = 0;
                    for (int32_t i = 0; i < m; ++i)
                        s += w[i] * x[size_t(i)];
                    soucet += s;
                }
            }
        }
        benchmark::DoNotOptimize(soucet);
    }
    hranyZaSekundu(state, int64_t(strana) * strana);
}
BENCHMARK(Peer_DotProduct)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace fravo
