// Synthetic fringes over a 4096 × 4096 region against the plain memory pass over
// the same picture (x_pass, x_memcpy: time per picture divided by the floor's).
//
// Bare_Fringes*: the worker's row loop in place (each pass turns the previous
// fringes again, which costs the same per pixel), tables for the wedge and the level.
// Bare_Fringes_Formula: the same pixels from the plain formula, a sine and a
// division per pixel: the before figure of the tables, in the same process.
// UV_Fringes: the whole operation on a document with a full history.
#include "operations/interferogram/fringe_levels.h"
#include "operations/interferogram/interferogram_ops.h"

#include "core/bitmap.h"
#include "core/colour.h"
#include "core/constants.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"

#include "memory_floor.h"
#include "repetitions.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace fravo {
namespace {

constexpr int strana = 4096;

// Tinted fringes with a little noise, as the pictures fringes are laid over.
const Bitmap& obrazek()
{
    static const Bitmap b = [] {
        Bitmap o(strana, strana);
        uint32_t s = 777;
        for (int y = 0; y < strana; ++y) {
            TColor* r = o.radek(y);
            for (int x = 0; x < strana; ++x) {
                s = s * 1664525u + 1013904223u;
                const double I = 128 + 100 * std::cos((x + 0.4 * y) / 9.0);
                const int sum = int(s >> 29);
                r[x] = slozBarvu(std::min(255, int(I) + sum), int(0.9 * I) + sum, int(0.7 * I));
            }
        }
        return o;
    }();
    return b;
}

const bench::Podlaha& podlaha()
{
    static const bench::Podlaha p(obrazek());
    return p;
}

void BM_Fringes_PlainPass(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    podlaha().mer(state, [&] { bench::pruchod(obrazek(), cil); });
}
BENCHMARK(BM_Fringes_PlainPass)->Apply(bench::vMs);

void BM_Bare_Fringes(benchmark::State& state)
{
    const ParametryInterferogramu p{state.range(0) != 0, state.range(1) != 0, 6, 1, 0};
    const HladinyInterferogramu h(p, 0, 0, strana, strana);
    Bitmap b = obrazek();
    podlaha().mer(state, [&] {
        for (int y = 0; y < strana; ++y)
            h.radek(y, 0, strana - 1, b.radek(y));
        benchmark::ClobberMemory();
    });
}
// Harmonic or binary; along the rows or down the columns.
BENCHMARK(BM_Bare_Fringes)->ArgNames({"harmonic", "horizontal"})->Args({1, 1})->Args({0, 1})->Args({1, 0})
    ->Apply(bench::vMs);

void BM_Bare_Fringes_Formula(benchmark::State& state)
{
    const ParametryInterferogramu p{true, true, 6, 1, 0};
    Bitmap b = obrazek();
    podlaha().mer(state, [&] {
        for (int y = 0; y < strana; ++y) {
            TColor* r = b.radek(y);
            for (int x = 0; x < strana; ++x) {
                const TColor c = r[x];
                const int S = int(c & 0xFF) + int((c >> 8) & 0xFF) + int((c >> 16) & 0xFF);
                const double t = double(x) / (strana - 1);
                const double w = (p.pomerPrechodOD + (p.pomerPrechodDO - p.pomerPrechodOD) * t) * 765;
                r[x] = TColor(HladinyInterferogramu::uroven(p, HladinyInterferogramu::faze(S, w))) * 0x010101u;
            }
        }
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_Bare_Fringes_Formula)->Apply(bench::vMs);

void BM_UV_Fringes(benchmark::State& state)
{
    SilentInteraction ui;
    TFravoImage doc(ui, obrazek(), QStringLiteral("velky.bmp"));
    const auto operace = [&] { VytvorInterferogramUV(doc, true, true, 6, 1, 0); };
    for (int i = 0; i < GpocetZpet; ++i)
        operace();
    podlaha().mer(state, operace);
}
BENCHMARK(BM_UV_Fringes)->Apply(bench::vMs);

} // namespace
} // namespace fravo
