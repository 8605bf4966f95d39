// Blob finding of "He směry" on a 2048 × 2048 frame with 2000 dark bubbles (discs
// of radius 2 to 4 on a light, slightly noisy background), against the plain
// memory pass over the same picture (x_pass, x_memcpy: see memory_floor.h).
//   HeSmery_Blobs      najdiBubliny over the whole frame, minimum 1, threshold 60
//   HeSmery_Directions obrazHeSmeru on three such frames, the bubbles moved by a few
//                      pixels from frame to frame
#include "core/colour.h"
#include "core/silent_interaction.h"
#include "memory_floor.h"
#include "sequence/he_smery.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace fravo;

constexpr int strana = 2048;
constexpr int bublin = 2000;

Bitmap snimek(int posun)
{
    std::mt19937 gen(9);
    std::uniform_int_distribution<int> sum(180, 230);
    Bitmap b(strana, strana);
    for (int y = 0; y < strana; ++y)
        for (int x = 0; x < strana; ++x) {
            const int g = sum(gen);
            b.nastavPixel(x, y, slozBarvu(g, g, g));
        }
    std::uniform_int_distribution<int> poloha(10, strana - 20);
    std::uniform_int_distribution<int> polomer(2, 4);
    for (int i = 0; i < bublin; ++i) {
        const int cx = poloha(gen) + posun, cy = poloha(gen) + posun / 2, r = polomer(gen);
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                    b.nastavPixel(x, y, slozBarvu(20, 20, 20));
    }
    return b;
}

const Bitmap& prvni()
{
    static const Bitmap b = snimek(0);
    return b;
}

const bench::Podlaha& podlaha()
{
    static const bench::Podlaha p(prvni());
    return p;
}

void HeSmery_Blobs(benchmark::State& state)
{
    SilentInteraction ui;
    size_t nalezeno = 0;
    podlaha().mer(state, [&] {
        const TSeznamOblasti b = najdiBubliny(ui, prvni(), 1, 60);
        nalezeno = b.size();
        benchmark::DoNotOptimize(b.data());
    });
    state.counters["bubbles"] = double(nalezeno);
}

void HeSmery_Directions(benchmark::State& state)
{
    static const Bitmap druhy = snimek(3), treti = snimek(6);
    SilentInteraction ui;
    podlaha().mer(state, [&] { benchmark::DoNotOptimize(obrazHeSmeru(ui, prvni(), druhy, treti)); });
}

} // namespace

BENCHMARK(HeSmery_Blobs)->Unit(benchmark::kMillisecond);
BENCHMARK(HeSmery_Directions)->Unit(benchmark::kMillisecond);
