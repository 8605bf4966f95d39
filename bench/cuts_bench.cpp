// The edge detection in successive cuts over a 2048 × 2048 picture of a bright
// stream, its region the whole picture as a rectangle of its own, against the plain
// memory passes over the same picture (x_pass, x_memcpy).
//
// Cuts/<krok>/<kind>: the bare detection (marking the region, laying the cuts,
// searching each, no document). UV/<krok>: the whole operation on a document, the new
// region included. LiteralMarking: the region marked point by point through the
// region's iterator into a matrix of vectors of Booleans, as the plain description of
// the marking reads, for comparison with the run-wise marking inside Cuts.
#include "operations/cuts/cuts_ops.h"

#include "core/bitmap.h"
#include "core/colour.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"
#include "regions/region.h"

#include "memory_floor.h"
#include "repetitions.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace fravo {
namespace {

constexpr int strana = 2048;

// A stream rising across the picture with soft edges and a little noise.
const Bitmap& proud()
{
    static const Bitmap b = [] {
        Bitmap o(strana, strana);
        uint32_t s = 4242;
        for (int y = 0; y < strana; ++y) {
            TColor* r = o.radek(y);
            for (int x = 0; x < strana; ++x) {
                s = s * 1664525u + 1013904223u;
                const double stred = 700 + 0.3 * x + 40 * std::sin(x / 150.0);
                const double v = 40 + 180 * std::exp(-std::pow((y - stred) / 160.0, 2));
                const int sum = int(s >> 28);
                r[x] = slozBarvu(int(v) + sum, int(v), int(v * 0.9) + sum);
            }
        }
        return o;
    }();
    return b;
}

const bench::Podlaha& podlaha()
{
    static const bench::Podlaha p(proud());
    return p;
}

void BM_Cuts_PlainPass(benchmark::State& state)
{
    Bitmap cil(strana, strana);
    podlaha().mer(state, [&] { bench::pruchod(proud(), cil); });
}
BENCHMARK(BM_Cuts_PlainPass)->Apply(bench::vMs);

struct Dokument {
    SilentInteraction ui;
    TFravoImage doc{ui, proud(), QStringLiteral("proud.bmp")};
    Dokument() { doc.vytvorObdelnikovouOblast(QStringLiteral("Box"), 0, 0, strana - 1, strana - 1, 5); }
};

void BM_Cuts(benchmark::State& state)
{
    Dokument d;
    const std::shared_ptr<TOblast> oblast = d.doc.getAktivniOblast();
    oblast->radky();
    const double krok = double(state.range(0));
    const auto typ = TTypDetekceVRezu(state.range(1));
    const double parametr = typ == tdvrPomer ? 50 : typ == tdvrZmena ? 60 : 120;
    TSeznamBodu A;
    TSeznamBodu B;
    podlaha().mer(state, [&] {
        hranyVPostupnychRezech(d.doc.aktivBitmap().bmp, *oblast, 0.3, krok, typ, parametr, nullptr, A, B);
        benchmark::DoNotOptimize(A.data());
    });
    state.counters["cuts"] = double(A.size());
}
BENCHMARK(BM_Cuts)
    ->ArgNames({"krok", "kind"})
    ->Args({1, tdvrUroven})
    ->Args({1, tdvrPata})
    ->Args({1, tdvrZmena})
    ->Args({1, tdvrPomer})
    ->Args({10, tdvrPata})
    ->Args({4096, tdvrUroven}) // one cut: the marking alone, against LiteralMarking
    ->Apply(bench::vMs);

void BM_Cuts_UV(benchmark::State& state)
{
    Dokument d;
    const double krok = double(state.range(0));
    podlaha().mer(state, [&] {
        d.doc.vytvorObdelnikovouOblast(QStringLiteral("Box"), 0, 0, strana - 1, strana - 1, 5);
        detekceHranVPostupnychRezechUV(d.doc, 0.3, krok, tdvrPata, 120);
    });
}
BENCHMARK(BM_Cuts_UV)->ArgName("krok")->Arg(1)->Arg(10)->Apply(bench::vMs);

void BM_Cuts_LiteralMarking(benchmark::State& state)
{
    Dokument d;
    const std::shared_ptr<TOblast> oblast = d.doc.getAktivniOblast();
    podlaha().mer(state, [&] {
        TMaticeBool m(size_t(strana), std::vector<bool>(size_t(strana), false));
        int32_t X = GzacatekIterace;
        int32_t Y = GzacatekIterace;
        int32_t J = GzacatekIterace;
        for (;;) {
            oblast->vratNasledujiciBodOblasti(X, Y, J);
            if (J == GkonecIterace)
                break;
            m[size_t(X)][size_t(Y)] = true;
        }
        benchmark::DoNotOptimize(m.data());
    });
}
BENCHMARK(BM_Cuts_LiteralMarking)->Apply(bench::vMs);

} // namespace
} // namespace fravo
