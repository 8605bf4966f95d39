// The paint bucket and the pen on a 4096 × 4096 picture against plain memory passes
// over the same picture: time per run divided by the best time of a loop that reads
// every pixel and writes it to another picture (x_pass) and of a memcpy of the
// picture (x_memcpy).
//
// Bare_*: the flood on a bare picture, no document. UV_*: the whole operation on a
// document with a full history (its new state is a copy of the picture).
// Stroke_*: a stroke of 1000 stamps of the 25-point pen on the shown picture.
#include "operations/painting/bucket_fill.h"
#include "operations/painting/painting_ops.h"

#include "core/bitmap.h"
#include "core/constants.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"

#include "memory_floor.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace fravo {
namespace {

constexpr int strana = 4096;
constexpr TColor A = 0x202020;
constexpr TColor B = 0xE0E0E0;
constexpr TColor C = 0x0000FF;

const Bitmap& jednolity()
{
    static const Bitmap b(strana, strana, A);
    return b;
}

// Pixel noise of A (65 %) and C: one ragged area of A spanning the picture, the
// hardest case for a flood's stack.
const Bitmap& sum()
{
    static const Bitmap b = [] {
        Bitmap o(strana, strana);
        uint32_t s = 777;
        for (int y = 0; y < strana; ++y) {
            TColor* r = o.radek(y);
            for (int x = 0; x < strana; ++x) {
                s = s * 1664525u + 1013904223u;
                r[x] = (s >> 8) % 100 < 65 ? A : C;
            }
        }
        o.nastavPixel(strana / 2, strana / 2, A);
        return o;
    }();
    return b;
}

const bench::Podlaha& podlaha()
{
    static const bench::Podlaha p(jednolity());
    return p;
}

template <class F>
void mer(benchmark::State& state, F&& prace)
{
    podlaha().mer(state, std::forward<F>(prace));
}

void BM_Painting_PlainPass(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    mer(state, [&] { bench::pruchod(jednolity(), cil); });
}
BENCHMARK(BM_Painting_PlainPass)->Unit(benchmark::kMillisecond);

void BM_Painting_Memcpy(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    mer(state, [&] { bench::kopie(jednolity(), cil); });
}
BENCHMARK(BM_Painting_Memcpy)->Unit(benchmark::kMillisecond);

const Bitmap& predloha(int64_t druh)
{
    return druh == 0 ? jednolity() : sum();
}

// Each run paints the area back and forth between A and B, so every run floods the
// same pixels.
void BM_Bare_Plechovka(benchmark::State& state)
{
    Bitmap b = predloha(state.range(0));
    bool tam = true;
    mer(state, [&] {
        vyplnPlechovkou(b, strana / 2, strana / 2, tam ? B : A);
        tam = !tam;
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_Bare_Plechovka)->ArgName("noise")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UV_Plechovka(benchmark::State& state)
{
    SilentInteraction ui;
    TFravoImage doc(ui, predloha(state.range(0)), QStringLiteral("velky.bmp"));
    bool tam = true;
    const auto plechovka = [&] {
        PlechovkaUV(doc, strana / 2, strana / 2, tam ? B : A);
        tam = !tam;
    };
    for (int i = 0; i < GpocetZpet; ++i)
        plechovka();
    mer(state, plechovka);
}
BENCHMARK(BM_UV_Plechovka)->ArgName("noise")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 1000 positions of a wandering hand: steps of one to three pixels that turn slowly
// and come back across the earlier path.
TSeznamBodu pohybRuky()
{
    TSeznamBodu body;
    double x = strana / 2.0, y = strana / 2.0, uhel = 0;
    for (int i = 0; i < 1000; ++i) {
        uhel += 0.05 + 0.04 * std::sin(i * 0.013);
        const double krok = 1 + (i % 3);
        x += krok * std::cos(uhel);
        y += krok * std::sin(uhel);
        body.push_back({int32_t(x), int32_t(y)});
    }
    return body;
}

void BM_Stroke_Pen25_Index(benchmark::State& state)
{
    SilentInteraction ui;
    TFravoImage doc(ui, jednolity(), QStringLiteral("velky.bmp"));
    const TSeznamBodu ruka = pohybRuky();
    const TSeznamBodu& pero = preddefinovaneTvaryPera()[5];
    doc.upravitelnyObraz();
    mer(state, [&] {
        doc.gHranice().clear();
        PenStrokeIndex index;
        for (const TBod& p : ruka)
            ObarviAZaradPeroDoHranice(doc, index, p.X, p.Y, C, pero);
    });
    state.counters["points"] = double(doc.gHranice().size());
}
BENCHMARK(BM_Stroke_Pen25_Index)->Unit(benchmark::kMillisecond);

void BM_Stroke_Pen25_LinearSearch(benchmark::State& state)
{
    SilentInteraction ui;
    TFravoImage doc(ui, jednolity(), QStringLiteral("velky.bmp"));
    const TSeznamBodu ruka = pohybRuky();
    const TSeznamBodu& pero = preddefinovaneTvaryPera()[5];
    doc.upravitelnyObraz();
    mer(state, [&] {
        doc.gHranice().clear();
        for (const TBod& p : ruka)
            ObarviAZaradPeroDoHranice(doc, p.X, p.Y, C, pero);
    });
}
BENCHMARK(BM_Stroke_Pen25_LinearSearch)->Unit(benchmark::kMillisecond);

// The stroke's release: its points written as text into the record, a new state and
// the points painted into it.
void BM_UV_Namalovat_Pen25(benchmark::State& state)
{
    SilentInteraction ui;
    TFravoImage doc(ui, jednolity(), QStringLiteral("velky.bmp"));
    const TSeznamBodu ruka = pohybRuky();
    const TSeznamBodu& pero = preddefinovaneTvaryPera()[5];
    PenStrokeIndex index;
    for (const TBod& p : ruka)
        ObarviAZaradPeroDoHranice(doc, index, p.X, p.Y, C, pero);
    const TSeznamBodu tah = doc.gHranice();
    for (int i = 0; i < GpocetZpet; ++i) {
        doc.gHranice() = tah;
        NamalovatUV(doc, C);
    }
    mer(state, [&] {
        doc.gHranice() = tah;
        NamalovatUV(doc, C);
    });
}
BENCHMARK(BM_UV_Namalovat_Pen25)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fravo
