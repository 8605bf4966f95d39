// The colour point operations on a 4096 × 4096 picture against plain memory passes
// over the same picture. Each benchmark reports its time per picture divided by the
// best time of a loop that reads every pixel and writes it to another picture
// (x_pass) and of a memcpy of the picture, the physical floor (x_memcpy).
//
// Bare_*: the worker's row loop over the whole-image region, no document.
// UV_*: the whole operation on a document (its new history state is a copy of the
// picture, then the worker reads the old state and writes the new one), with a
// progress window that draws nothing.
#include "operations/colour/brightness_contrast.h"
#include "operations/colour/colour_ops.h"
#include "operations/colour/colour_reduction.h"
#include "operations/colour/grey.h"
#include "operations/colour/old_photo.h"
#include "operations/colour/rgb_gain.h"
#include "operations/point_operation.h"

#include "core/bitmap.h"
#include "core/colour.h"
#include "core/constants.h"
#include "core/geometry.h"
#include "core/interaction.h"
#include "core/silent_interaction.h"
#include "core/progress.h"
#include "document/fravo_image.h"
#include "regions/family.h"
#include "regions/rectangle.h"

#include "fringe_picture.h"
#include "memory_floor.h"

#include "repetitions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace fravo {
namespace {

constexpr int strana = 4096;


const Bitmap& obrazek()
{
    static const Bitmap b = bench::prouzkovyObraz(strana);
    return b;
}

using bench::kopie;
using bench::pruchod;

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

void BM_PlainPass(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    mer(state, [&] { pruchod(obrazek(), cil); });
}
BENCHMARK(BM_PlainPass)->Apply(bench::vMs);

void BM_Memcpy(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    mer(state, [&] { kopie(obrazek(), cil); });
}
BENCHMARK(BM_Memcpy)->Apply(bench::vMs);

// What a new history state costs before any worker runs: a fresh picture copied
// from the current one, its pages touched for the first time, and freed again as
// the oldest state is once five exist.
void BM_StateCopy(benchmark::State& state)
{
    mer(state, [&] {
        Bitmap stav = obrazek();
        benchmark::DoNotOptimize(stav.radek(0));
    });
}
BENCHMARK(BM_StateCopy)->Unit(benchmark::kMillisecond);

template <class Nova>
void holaSmycka(benchmark::State& state, const Nova& nova, int vlakna = 1)
{
    TRodina rodina(QStringLiteral("Celý snímek"), 0, true);
    const ParametryObdelniku p = parametryObdelniku(0, 0, strana - 1, strana - 1);
    const auto oblast =
        TObdelnikova::create(&rodina, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA, p.sklonB);
    const RadkyOblasti& radky = oblast->radky();
    Bitmap cil(strana, strana);
    const auto bezProgressu = [](int64_t n, bool& zruseno) {
        zruseno = false;
        return n;
    };
    const auto prace = [&](int v) {
        prevedBody(radky, obrazek(), cil, nova, bezProgressu, Zruseni::reaguje, v);
        benchmark::ClobberMemory();
    };
    if (vlakna == 0) {
        bench::stridaveVlakna(state, prace);
        return;
    }
    mer(state, [&] { prace(vlakna); });
}

void BM_Bare_Negative(benchmark::State& state)
{
    holaSmycka(state, [](TColor c) { return inverzniBarva(c); });
}
BENCHMARK(BM_Bare_Negative)->Apply(bench::vMs);

void BM_Bare_Grey(benchmark::State& state)
{
    holaSmycka(state, [](TColor c) { return sedaPodleJasu(c); });
}
BENCHMARK(BM_Bare_Grey)->Apply(bench::vMs);

void BM_Bare_OldPhoto(benchmark::State& state)
{
    holaSmycka(state, TonStareFotky());
}
BENCHMARK(BM_Bare_OldPhoto)->Apply(bench::vMs);

void BM_Bare_BrightnessContrast(benchmark::State& state)
{
    holaSmycka(state, JasKontrast(12, 1.3));
}
BENCHMARK(BM_Bare_BrightnessContrast)->Apply(bench::vMs);

void BM_Bare_RgbGain(benchmark::State& state)
{
    holaSmycka(state, ZmenaRGB({1.4, 0.8, 1, true, true, false, false, false}));
}
BENCHMARK(BM_Bare_RgbGain)->Apply(bench::vMs);

void BM_Bare_RgbGainKeptByContrast(benchmark::State& state)
{
    holaSmycka(state, ZmenaRGB({1.4, 1, 1, true, false, false, true, true}));
}
BENCHMARK(BM_Bare_RgbGainKeptByContrast)->Apply(bench::vMs);

// The row bands on several threads; the ratio of /vlakna:1 to /vlakna:2 is the
// speed-up the second core gives.
void BM_Bare_BrightnessContrast_Threads(benchmark::State& state)
{
    holaSmycka(state, JasKontrast(12, 1.3), int(state.range(0)));
}
BENCHMARK(BM_Bare_BrightnessContrast_Threads)->ArgName("vlakna")->Arg(1)->Arg(2)->Arg(0)->UseRealTime()->Apply(bench::vMs);

void BM_Bare_RgbGainKeptByContrast_Threads(benchmark::State& state)
{
    holaSmycka(state, ZmenaRGB({1.4, 1, 1, true, false, false, true, true}), int(state.range(0)));
}
BENCHMARK(BM_Bare_RgbGainKeptByContrast_Threads)->ArgName("vlakna")->Arg(1)->Arg(2)->Arg(0)->UseRealTime()->Apply(bench::vMs);

// The ceiling of what a second core can give a rule bound by memory: a rule that keeps
// every colour, through the same walk and bands as the rules above.
void BM_Bare_Copy_Threads(benchmark::State& state)
{
    holaSmycka(state, [](TColor c) { return c; }, int(state.range(0)));
}
BENCHMARK(BM_Bare_Copy_Threads)->ArgName("vlakna")->Arg(1)->Arg(2)->Arg(0)->UseRealTime()->Apply(bench::vMs);

// The same rules asked pixel by pixel through their tables, as the worker did before
// the rules got a row form: the before figure of the row form, in the same process.
template <class Pravidlo>
struct PoPixelech {
    Pravidlo pravidlo;
    TColor operator()(TColor c) const { return pravidlo(c); }
};

void BM_Bare_BrightnessContrast_PerPixel(benchmark::State& state)
{
    holaSmycka(state, PoPixelech<JasKontrast>{JasKontrast(12, 1.3)});
}
BENCHMARK(BM_Bare_BrightnessContrast_PerPixel)->Apply(bench::vMs);

void BM_Bare_RgbGain_PerPixel(benchmark::State& state)
{
    holaSmycka(state, PoPixelech<ZmenaRGB>{ZmenaRGB({1.4, 0.8, 1, true, true, false, false, false})});
}
BENCHMARK(BM_Bare_RgbGain_PerPixel)->Apply(bench::vMs);

void BM_Bare_RgbGainKeptByContrast_PerPixel(benchmark::State& state)
{
    holaSmycka(state, PoPixelech<ZmenaRGB>{ZmenaRGB({1.4, 1, 1, true, false, false, true, true})});
}
BENCHMARK(BM_Bare_RgbGainKeptByContrast_PerPixel)->Apply(bench::vMs);

void BM_Bare_ColourReduction(benchmark::State& state)
{
    holaSmycka(state, RedukceBarev(4, 8, 16));
}
BENCHMARK(BM_Bare_ColourReduction)->Apply(bench::vMs);

template <class Operace>
void naDokumentu(benchmark::State& state, Operace&& operace)
{
    SilentInteraction ui;
    TFravoImage doc(ui, obrazek(), QStringLiteral("velky.bmp"));
    // A document in use has a full history; from then on each operation reuses the
    // pages of the state it drops, which is the cost a user sees.
    for (int i = 0; i < GpocetZpet; ++i)
        operace(doc);
    mer(state, [&] { operace(doc); });
}

void BM_UV_Negative(benchmark::State& state)
{
    naDokumentu(state, [](TFravoImage& d) { InvertujBarvyUV(d); });
}
BENCHMARK(BM_UV_Negative)->Unit(benchmark::kMillisecond);

void BM_UV_Grey(benchmark::State& state)
{
    naDokumentu(state, [](TFravoImage& d) { CernobileUV(d); });
}
BENCHMARK(BM_UV_Grey)->Unit(benchmark::kMillisecond);

void BM_UV_BrightnessContrast(benchmark::State& state)
{
    naDokumentu(state, [](TFravoImage& d) { UpravJasKontrastUV(d, 12, 1.3); });
}
BENCHMARK(BM_UV_BrightnessContrast)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fravo
