// The threshold, equalisation and filter operations on a 2048 × 2048 grey
// interferogram (fringes and noise) against plain memory passes over the same
// picture. Each benchmark reports its time per picture divided by the best time of a
// loop that reads every pixel and writes it to another picture (x_pass) and of a
// memcpy of the picture, the physical floor (x_memcpy).
//
// Bare_*: the filter's row loop over the whole-image region, no document.
// UV_*: the whole operation on a document with a full history (its new state is a
// copy of the picture), with progress windows that draw nothing.
#include "operations/filter/filter_kernels.h"
#include "operations/filter/filter_ops.h"
#include "operations/filter/linear_presets.h"
#include "operations/threshold/threshold_ops.h"

#include "core/bitmap.h"
#include "core/colour.h"
#include "core/constants.h"
#include "core/geometry.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"
#include "regions/family.h"
#include "regions/rectangle.h"

#include "grey_interferogram.h"
#include "memory_floor.h"
#include "repetitions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace fravo {
namespace {

// Side of the square test picture. The plain passes and the single-thread bare loops size their
// targets and whole-image regions by it, so source and target match pixel for pixel.
constexpr int strana = bench::stranaInterferogramu;

const Bitmap& obrazek()
{
    return bench::sedyInterferogram();
}

using bench::kopie;
using bench::pruchod;

// A function-local static, so the floor object is built once per process from the same picture.
// Every benchmark timed through mer then shares one floor.
const bench::Podlaha& podlaha()
{
    static const bench::Podlaha p(obrazek());
    return p;
}

template <class F>
void mer(benchmark::State& state, F&& prace)
{
    // The work is forwarded unchanged, so a lambda capturing locals by reference stays valid for
    // as long as the floor runs it.
    podlaha().mer(state, std::forward<F>(prace));
}

void BM_Filter_PlainPass(benchmark::State& state)
{
    // The target is allocated outside the timed work, so allocation is not part of the measured
    // pass.
    Bitmap cil(strana, strana);
    mer(state, [&] { pruchod(obrazek(), cil); });
}
BENCHMARK(BM_Filter_PlainPass)->Unit(benchmark::kMillisecond);

void BM_Filter_Memcpy(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    mer(state, [&] { kopie(obrazek(), cil); });
}
BENCHMARK(BM_Filter_Memcpy)->Unit(benchmark::kMillisecond);

template <class Jadro>
void holaSmycka(benchmark::State& state, const Jadro& jadro)
{
    TRodina rodina(QStringLiteral("Celý snímek"), 0, true);
    // The corners are the first and last pixel indices, 0 and strana - 1, so the rectangle spans
    // the whole picture.
    const ParametryObdelniku p = parametryObdelniku(0, 0, strana - 1, strana - 1);
    const auto oblast =
        TObdelnikova::create(&rodina, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA, p.sklonB);
    // The row spans are fetched once before timing, so the timed work is the kernel over existing
    // spans only.
    const RadkyOblasti& radky = oblast->radky();
    Bitmap cil(strana, strana);
    // Accepts every step count unchanged and always clears the cancel flag. The kernel therefore
    // never stops early, and progress costs only the call itself.
    const KrokyBehu bezProgressu = [](int64_t n, bool& zruseno) {
        zruseno = false;
        return n;
    };
    mer(state, [&] {
        jadro(radky, obrazek(), cil, bezProgressu);
        // ClobberMemory makes the compiler treat the writes into cil as observed, so the kernel's
        // stores cannot be dropped as dead.
        benchmark::ClobberMemory();
    });
}

void BM_Bare_Konvoluce(benchmark::State& state)
{
    holaSmycka(state, [](const RadkyOblasti& r, const Bitmap& z, Bitmap& c, const KrokyBehu& k) {
        // The last argument is the thread count. veVlaknech passes its v in the same place, so 1
        // here is the single-thread run.
        gradientKonvoluce(r, z, c, k, 1);
    });
}
BENCHMARK(BM_Bare_Konvoluce)->Unit(benchmark::kMillisecond);

void BM_Bare_LinearGauss(benchmark::State& state)
{
    // The preset matrix is copied out once before timing and captured by reference, so building it
    // is not measured.
    const TMatice m = predvolbyFiltru()[8].matice();
    holaSmycka(state, [&](const RadkyOblasti& r, const Bitmap& z, Bitmap& c, const KrokyBehu& k) {
        linearniFiltr(r, z, c, m, k, 1);
    });
}
BENCHMARK(BM_Bare_LinearGauss)->Unit(benchmark::kMillisecond);

void BM_Bare_Nonlinear(benchmark::State& state)
{
    // typ and r come from the Args pairs below. For example, Args({2, 10}) runs typ 2 with r 10.
    const int typ = int(state.range(0));
    const int32_t r = int32_t(state.range(1));
    holaSmycka(state, [&](const RadkyOblasti& radky, const Bitmap& z, Bitmap& c, const KrokyBehu& k) {
        nelinearniFiltr(radky, z, c, typ, r, k, 1);
    });
}
BENCHMARK(BM_Bare_Nonlinear)
    ->ArgNames({"typ", "r"})
    ->Args({0, 1})
    ->Args({0, 10})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({2, 10})
    ->Unit(benchmark::kMillisecond);

// The row bands on several threads over a 4096 × 4096 picture of noise; the ratio of
// /vlakna:1 to /vlakna:2 is the speed-up the second core gives.
const Bitmap& velkyObrazek()
{
    // The lambda runs once per process. The step h = h * 1664525 + 1013904223 from seed 12345 is
    // deterministic, so every run filters the same bytes.
    static const Bitmap b = [] {
        Bitmap v(4096, 4096);
        uint32_t h = 12345;
        for (int y = 0; y < v.vyska(); ++y)
            for (int x = 0; x < v.sirka(); ++x) {
                h = h * 1664525u + 1013904223u;
                // h >> 8 keeps the upper 24 bits of the state, so each stored value is below 2^24.
                v.radek(y)[x] = h >> 8;
            }
        return v;
    }();
    return b;
}

template <class Jadro>
void veVlaknech(benchmark::State& state, const Jadro& jadro)
{
    const Bitmap& zdroj = velkyObrazek();
    TRodina rodina(QStringLiteral("Celý snímek"), 0, true);
    // The region is sized from the big source rather than strana, so it covers all 4096 × 4096
    // pixels.
    const ParametryObdelniku p = parametryObdelniku(0, 0, zdroj.sirka() - 1, zdroj.vyska() - 1);
    const auto oblast =
        TObdelnikova::create(&rodina, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA, p.sklonB);
    const RadkyOblasti& radky = oblast->radky();
    Bitmap cil(zdroj.sirka(), zdroj.vyska());
    const KrokyBehu bezProgressu = [](int64_t n, bool& zruseno) {
        zruseno = false;
        return n;
    };
    // state.range(0) is the thread count. A value of 0 hands control to bench::stridaveVlakna,
    // which supplies the count for each call as v.
    const int vlakna = int(state.range(0));
    if (vlakna == 0) {
        bench::stridaveVlakna(state, [&](int v) {
            jadro(radky, zdroj, cil, bezProgressu, v);
            benchmark::ClobberMemory();
        });
        return;
    }
    // With a fixed count the loop runs directly on state, with no floor ratios from mer.
    for (auto _ : state) {
        jadro(radky, zdroj, cil, bezProgressu, vlakna);
        benchmark::ClobberMemory();
    }
}

void BM_Bare_LinearGauss_Threads(benchmark::State& state)
{
    const TMatice m = predvolbyFiltru()[8].matice();
    veVlaknech(state, [&](const RadkyOblasti& r, const Bitmap& z, Bitmap& c, const KrokyBehu& k, int v) {
        linearniFiltr(r, z, c, m, k, v);
    });
}
BENCHMARK(BM_Bare_LinearGauss_Threads)->Apply(bench::jednoADveVlakna);

void BM_Bare_Minimum10_Threads(benchmark::State& state)
{
    veVlaknech(state, [&](const RadkyOblasti& r, const Bitmap& z, Bitmap& c, const KrokyBehu& k, int v) {
        nelinearniFiltr(r, z, c, 0, 10, k, v);
    });
}
BENCHMARK(BM_Bare_Minimum10_Threads)->Apply(bench::jednoADveVlakna);

template <class Operace>
void naDokumentu(benchmark::State& state, Operace&& operace)
{
    SilentInteraction ui;
    TFravoImage doc(ui, obrazek(), QStringLiteral("velky.bmp"));
    // Warm-up calls fill the history before timing. Without them, early timed calls would meet a
    // shorter history than later ones.
    for (int i = 0; i < GpocetZpet; ++i)
        operace(doc);
    // The same document is reused, so each timed call works on the state the previous call left.
    mer(state, [&] { operace(doc); });
}

void BM_UV_Prahovat(benchmark::State& state)
{
    // The thresholds are passed as the semicolon-separated string the operation takes.
    naDokumentu(state, [](TFravoImage& d) { PrahovatUV(d, QStringLiteral("63;126;189;0;95;158;255;")); });
}
BENCHMARK(BM_UV_Prahovat)->Unit(benchmark::kMillisecond);

void BM_UV_PodmPrah(benchmark::State& state)
{
    naDokumentu(state, [](TFravoImage& d) { PodmPrahUV(d, 85, 170, 0, 255, true); });
}
BENCHMARK(BM_UV_PodmPrah)->Unit(benchmark::kMillisecond);

void BM_UV_Ekvalizace(benchmark::State& state)
{
    naDokumentu(state, [](TFravoImage& d) { EkvalizaceUV(d); });
}
BENCHMARK(BM_UV_Ekvalizace)->Unit(benchmark::kMillisecond);

void BM_UV_Konvoluce(benchmark::State& state)
{
    naDokumentu(state, [](TFravoImage& d) { konvoluceUV(d); });
}
BENCHMARK(BM_UV_Konvoluce)->Unit(benchmark::kMillisecond);

void BM_UV_LinearGauss(benchmark::State& state)
{
    const TMatice m = predvolbyFiltru()[8].matice();
    naDokumentu(state, [&](TFravoImage& d) { LinearniFiltrUV(d, m); });
}
BENCHMARK(BM_UV_LinearGauss)->Unit(benchmark::kMillisecond);

void BM_UV_Nonlinear(benchmark::State& state)
{
    // typ is narrowed to uint8_t for NelinearniFiltrUV, where the bare kernel takes an int.
    const auto typ = uint8_t(state.range(0));
    const auto r = int32_t(state.range(1));
    naDokumentu(state, [&](TFravoImage& d) { NelinearniFiltrUV(d, typ, r); });
}
// Only typ 0 with r 1 and r 10 run here, both also among the bare pairs, so the whole operation
// can be compared with its bare loop.
BENCHMARK(BM_UV_Nonlinear)->ArgNames({"typ", "r"})->Args({0, 1})->Args({0, 10})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fravo
