// Helium bubble detection on synthetic interferograms.
//   Bubbles_Convex/n, Bubbles_ConcaveGA/n   detekceHEBublinUV on a document of a
//       1024 × 1024 picture with n bubbles (20, 40, 80), the convex hull or the
//       genetic outline with the main window's settings (200 individuals, 30
//       children, roulette, uniform crossover, [0.8, 0.15, 0.05], worst replaced,
//       100 generations without improvement). vs_copy: time over one copy of the
//       picture (Bubbles_Copy1024).
//   Bubbles_Growth4096   the bare growth pass (mask, seeds, breadth-first growth) over
//       a 4096 × 4096 picture with 80 bubbles; vs_copy against Bubbles_Copy4096.
#include "core/bitmap.h"
#include "core/random.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"
#include "genetic/bubbles/bubble_detection.h"
#include "genetic/bubbles/bubble_steps.h"
#include "regions/region.h"

#include "../tests/support/synthetic_interferogram.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <map>

namespace {

using namespace fravo;

Bitmap obraz(int strana, int bublin)
{
    test::SyntetickyInterferogram p;
    p.sirka = strana;
    p.vyska = strana;
    p.perioda = 24;
    p.pocetBublin = bublin;
    // Bubble radius grows with the side as side/256 + 2, so 6 pixels at 1024 and 18 at 4096; the
    // source sits centred 20 pixels above the bottom edge, and the stream spans 85% of the side.
    p.polomerBubliny = strana / 256.0 + 2;
    p.zdroj = TBod{strana / 2, strana - 20};
    p.delkaProudu = strana * 0.85;
    return test::vytvorSyntetickyInterferogram(p).obraz;
}

// Seconds per copy of a picture of the given side, measured once per side.
double casKopie(int strana)
{
    // Cached per side in a function-local static, so every benchmark of one side divides by the
    // same copy time, and the measurement runs only on the first call.
    static std::map<int, double> namereno;
    const auto it = namereno.find(strana);
    if (it != namereno.end())
        return it->second;
    const Bitmap a(strana, strana, 0x00808080);
    Bitmap b(strana, strana);
    // A 4096 picture has 16 times the pixels of a 1024 one; it gets 20 repetitions against 200.
    const int opakovani = strana >= 4096 ? 20 : 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < opakovani; ++i) {
        // The whole picture goes in one memcpy from row 0, treating its rows as one contiguous
        // block; ClobberMemory keeps the repeated copies from being optimised away.
        std::memcpy(b.radek(0), a.radek(0), size_t(a.pocetPixelu()) * sizeof(TColor));
        benchmark::ClobberMemory();
    }
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / opakovani;
    namereno[strana] = t;
    return t;
}

// The same copy under the library's own timing, reported as Bubbles_Copy1024 and Bubbles_Copy4096.
void kopie(benchmark::State& state, int strana)
{
    const Bitmap a(strana, strana, 0x00808080);
    Bitmap b(strana, strana);
    for (auto _ : state) {
        std::memcpy(b.radek(0), a.radek(0), size_t(a.pocetPixelu()) * sizeof(TColor));
        benchmark::ClobberMemory();
    }
}

void Bubbles_Copy1024(benchmark::State& state) { kopie(state, 1024); }
void Bubbles_Copy4096(benchmark::State& state) { kopie(state, 4096); }

void detekce(benchmark::State& state, TTypBublinoveOblasti typ)
{
    const Bitmap bmp = obraz(1024, int(state.range(0)));
    SilentInteraction ui;
    // A new seed for each iteration (1, 2, 3…) gives each detection its own random stream, while
    // the whole sequence repeats from run to run.
    uint32_t semeno = 1;
    double cas = 0;
    for (auto _ : state) {
        // Seeding and building the document, which takes a copy of the picture, stay outside the
        // library's timed part.
        state.PauseTiming();
        zasejNahodu(semeno++);
        TFravoImage doc(ui, bmp, QStringLiteral("b.bmp"));
        state.ResumeTiming();
        // The steady_clock pair times the detection alone, and its average becomes the numerator
        // of vs_copy.
        const auto start = std::chrono::steady_clock::now();
        detekceHEBublinUV(doc, 127, typ, 12, 200, 30, tvRuletovy, tkDiskretni, {0.8, 0.15, 0.05}, tzNejhorsi, 100);
        cas += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Reading the active region keeps the detection's result observed.
        benchmark::DoNotOptimize(doc.getAktivniOblast());
    }
    state.counters["vs_copy"] = cas / double(state.iterations()) / casKopie(1024);
}

void Bubbles_Convex(benchmark::State& state) { detekce(state, tboKonvexni); }
void Bubbles_ConcaveGA(benchmark::State& state) { detekce(state, tboKonkavniGA); }

void Bubbles_Growth4096(benchmark::State& state)
{
    const Bitmap bmp = obraz(4096, 80);
    // The whole picture as a region: one run per row, from column 0 to the last.
    std::vector<RadekOblasti> r;
    for (int y = 0; y < bmp.vyska(); ++y)
        r.push_back({y, 0, bmp.sirka() - 1});
    const RadkyOblasti cely(std::move(r));
    size_t bublin = 0;
    double cas = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const TSeznamOblasti b = najdiBubliny(cely, bmp, 127, 12);
        cas += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Only the last iteration's count is reported, as the bubbles counter.
        bublin = b.size();
        benchmark::DoNotOptimize(b.data());
    }
    state.counters["bubbles"] = double(bublin);
    state.counters["vs_copy"] = cas / double(state.iterations()) / casKopie(4096);
}

} // namespace

BENCHMARK(Bubbles_Copy1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bubbles_Convex)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(Bubbles_ConcaveGA)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Bubbles_Copy4096)->Unit(benchmark::kMillisecond);
BENCHMARK(Bubbles_Growth4096)->Unit(benchmark::kMillisecond);
