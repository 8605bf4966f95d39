// The geometric transforms on a 4096 × 4096 picture (the enlargements by 2 start from
// 2048 × 2048, so that the result, 4095 × 4095, has the same size as the others'
// sources and memory stays sane), each measured two ways:
//   Geometry_Kernel/…  the worker's pixel loop alone (detail::…Pixely, no progress);
//   Geometry_Kernel_Threads/…/vlakna:n  the same loop in row bands on n threads;
//   Geometry_UV/…      the whole operation on a fresh document: the target region,
//                      the history state copy, the canvas resize, the loop and its
//                      progress steps (into a window that shows nothing).
// The counter vs_memcpy is the time per run divided by the time of a memcpy of the
// target picture (the pixels the transform writes), measured in the same process just
// before: the physical floor of any transform that writes that picture.
// Geometry_Memcpy reports that floor for the 4096 × 4096 picture.
// Geometry_KernelPerPixel/… runs the smoothed resize the way the worker did before it
// computed whole rows (HladkaBarva asked once per pixel), and the smoothed rotation
// weighing every point: the before figures of Geometry_Kernel/smooth_… in the same
// process.
#include "core/bitmap.h"
#include "core/geometry.h"
#include "core/progress.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"
#include "operations/geometry/geometry_kernels.h"
#include "operations/geometry/geometry_ops.h"
#include "operations/geometry/pixel_rounding.h"
#include "operations/geometry/resize_coverage.h"
#include "operations/geometry/rotated_pixel_colour.h"
#include "regions/family.h"
#include "regions/rectangle.h"
#include "regions/region.h"

#include "repetitions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace fravo;

enum class Druh { roztahnout, otocit };

struct Pripad {
    Druh druh;
    int strana;    // of the square source picture
    double hodnota; // the factor of both directions, or the angle
    bool zahladit;
};

Bitmap zdrojovyObraz(int strana)
{
    Bitmap b(strana, strana);
    uint32_t h = 12345;
    for (int y = 0; y < strana; ++y) {
        TColor* radek = b.radek(y);
        for (int x = 0; x < strana; ++x) {
            h = h * 1664525u + 1013904223u;
            radek[x] = h >> 8;
        }
    }
    return b;
}

// Progress windows that count their steps like any other and show nothing, so the
// operations below pay for their progress as they do in the program.

// A memcpy of a picture of the target's size, the best of a few.
double memcpySekund(int sirka, int vyska)
{
    const Bitmap a(sirka, vyska, 0x123456);
    Bitmap b(sirka, vyska);
    const size_t bajtu = size_t(a.pocetPixelu()) * sizeof(TColor);
    double nejlepsi = 1e30;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(b.radek(0), a.radek(0), bajtu);
        benchmark::DoNotOptimize(b.radek(0));
        benchmark::ClobberMemory();
        nejlepsi = std::min(nejlepsi, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return nejlepsi;
}

void Geometry_Memcpy(benchmark::State& state)
{
    const Bitmap a(4096, 4096, 0x123456);
    Bitmap b(4096, 4096);
    for (auto _ : state) {
        std::memcpy(b.radek(0), a.radek(0), size_t(a.pocetPixelu()) * sizeof(TColor));
        benchmark::DoNotOptimize(b.radek(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * a.pocetPixelu() * int64_t(sizeof(TColor)));
}

void jadro(benchmark::State& state, Pripad p, int vlakna)
{
    const Bitmap zdroj = zdrojovyObraz(p.strana);
    TRodina rodina(QString(), 0, true);
    const ParametryObdelniku r = parametryObdelniku(0, 0, p.strana - 1, p.strana - 1);
    const auto cely = TObdelnikova::create(&rodina, r.pulUhloprickaA, r.pulUhloprickaB, r.stredX, r.stredY, r.sklonA,
                                           r.sklonB);
    double sx = -1, sy = -1;
    const std::shared_ptr<TOblast> cil = p.druh == Druh::roztahnout
                                             ? cely->newOblastRoztazena(p.hodnota, p.hodnota, false)
                                             : cely->newOblastOtocenaLib(p.hodnota, sx, sy, false);
    cil->radky(); // built once, as the worker finds it after the protocol
    Bitmap vysledek(cil->KoncX() + 1, cil->KoncY() + 1);
    const double floor = memcpySekund(vysledek.sirka(), vysledek.vyska());
    const auto prace = [&](int v) {
        if (p.druh == Druh::roztahnout)
            detail::roztahnoutPixely(zdroj, vysledek, *cil, p.zahladit, p.hodnota, p.hodnota, nullptr, v);
        else
            detail::otocitLibPixely(zdroj, vysledek, *cil, p.zahladit, sx, sy, p.hodnota, nullptr, v);
        benchmark::DoNotOptimize(vysledek.radek(0));
    };
    if (vlakna == 0) {
        bench::stridaveVlakna(state, prace);
        return;
    }

    double celkem = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        prace(vlakna);
        celkem += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["vs_memcpy"] = celkem / double(state.iterations()) / floor;
    state.counters["target_px"] = double(vysledek.pocetPixelu());
    state.SetItemsProcessed(state.iterations() * vysledek.pocetPixelu());
}

// The smoothed resize one pixel at a time, as the worker ran it before.
void hladcePoPixelech(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, double koef)
{
    const double d = std::max(1 / koef, 1.0);
    const detail::HladkaBarva hladka(d, d);
    const RadkyOblasti& radky = oblast.radky();
    const int32_t od = std::max(radky.minX(), 0);
    detail::Pokryti sloupce;
    for (int32_t x = od; x <= std::min(radky.maxX(), cil.sirka() - 1); ++x)
        sloupce.pridej(x, oblast.PocX(), koef, d, zdroj.sirka());
    detail::Pokryti radek;
    std::vector<const TColor*> vstupy;
    for (const RadekOblasti& usek : radky) {
        if (usek.y < 0 || usek.y >= cil.vyska())
            continue;
        radek.vymaz();
        radek.pridej(usek.y, oblast.PocY(), koef, d, zdroj.vyska());
        vstupy.clear();
        for (const int32_t j : radek.index)
            vstupy.push_back(zdroj.radek(j));
        TColor* ven = cil.radek(usek.y);
        for (int32_t x = std::max(usek.x0, 0); x <= std::min(usek.x1, cil.sirka() - 1); ++x)
            ven[x] = hladka(sloupce, size_t(x - od), vstupy.data(), radek.vaha.data(), vstupy.size());
    }
}

// The smoothed rotation as the worker ran it before: every target point weighed,
// also those whose whole neighbourhood lies off the source.
void otoceniPoPixelech(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, double sx, double sy, double uhel)
{
    const auto pixel = [&](int64_t x, int64_t y) {
        return x >= 0 && y >= 0 && x < zdroj.sirka() && y < zdroj.vyska() ? zdroj.radek(int(y))[x] : TColor(0);
    };
    const double c = std::cos(-uhel);
    const double s = std::sin(-uhel);
    const OtocenyPixel otoceny(-uhel);
    Okoli3x3 p;
    for (const RadekOblasti& usek : oblast.radky()) {
        if (usek.y < 0 || usek.y >= cil.vyska())
            continue;
        const double dy = double(usek.y) - sy;
        TColor* ven = cil.radek(usek.y);
        for (int32_t x = std::max(usek.x0, 0); x <= std::min(usek.x1, cil.sirka() - 1); ++x) {
            const double dx = double(x) - sx;
            const double X = sx + c * dx - s * dy;
            const double Y = sy + s * dx + c * dy;
            const int64_t X0 = detail::zaokrouhliSouradnici(X);
            const int64_t Y0 = detail::zaokrouhliSouradnici(Y);
            if (X0 == detail::kMimoObraz || Y0 == detail::kMimoObraz) {
                ven[x] = 0;
                continue;
            }
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    p[size_t(i)][size_t(j)] = pixel(X0 - 1 + i, Y0 - 1 + j);
            ven[x] = otoceny.barva(p, X - double(X0), Y - double(Y0));
        }
    }
}

void Geometry_Kernel(benchmark::State& state, Pripad p)
{
    jadro(state, p, 1);
}

// The row bands on several threads; the ratio of /vlakna:1 to /vlakna:2 is the
// speed-up the second core gives.
void Geometry_Kernel_Threads(benchmark::State& state, Pripad p)
{
    jadro(state, p, int(state.range(0)));
}

void Geometry_KernelPerPixel(benchmark::State& state, Pripad p)
{
    const Bitmap zdroj = zdrojovyObraz(p.strana);
    TRodina rodina(QString(), 0, true);
    const ParametryObdelniku r = parametryObdelniku(0, 0, p.strana - 1, p.strana - 1);
    const auto cely = TObdelnikova::create(&rodina, r.pulUhloprickaA, r.pulUhloprickaB, r.stredX, r.stredY, r.sklonA,
                                           r.sklonB);
    double sx = -1, sy = -1;
    const std::shared_ptr<TOblast> cil = p.druh == Druh::roztahnout
                                             ? cely->newOblastRoztazena(p.hodnota, p.hodnota, false)
                                             : cely->newOblastOtocenaLib(p.hodnota, sx, sy, false);
    cil->radky();
    Bitmap vysledek(cil->KoncX() + 1, cil->KoncY() + 1);
    const double floor = memcpySekund(vysledek.sirka(), vysledek.vyska());
    double celkem = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (p.druh == Druh::roztahnout)
            hladcePoPixelech(zdroj, vysledek, *cil, p.hodnota);
        else
            otoceniPoPixelech(zdroj, vysledek, *cil, sx, sy, p.hodnota);
        benchmark::DoNotOptimize(vysledek.radek(0));
        celkem += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["vs_memcpy"] = celkem / double(state.iterations()) / floor;
    state.SetItemsProcessed(state.iterations() * vysledek.pocetPixelu());
}

void Geometry_UV(benchmark::State& state, Pripad p)
{
    const Bitmap zdroj = zdrojovyObraz(p.strana);
    SilentInteraction ui;
    double celkem = 0;
    int64_t pixelu = 0;
    double floor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<TFravoImage>(ui, zdroj, QStringLiteral("bench.bmp"));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (p.druh == Druh::roztahnout)
            roztahnoutUV(*doc, p.hodnota, p.hodnota, p.zahladit);
        else
            otocitLibUV(*doc, p.hodnota, p.zahladit);
        celkem += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        pixelu = doc->aktivBitmap().bmp.pocetPixelu();
        if (floor == 0)
            floor = memcpySekund(doc->aktivBitmap().bmp.sirka(), doc->aktivBitmap().bmp.vyska());
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["vs_memcpy"] = celkem / double(state.iterations()) / floor;
    state.SetItemsProcessed(state.iterations() * pixelu);
}

constexpr Pripad ostreX2{Druh::roztahnout, 2048, 2.0, false};
constexpr Pripad hladceX2{Druh::roztahnout, 2048, 2.0, true};
constexpr Pripad ostrePul{Druh::roztahnout, 4096, 0.5, false};
constexpr Pripad hladcePul{Druh::roztahnout, 4096, 0.5, true};
constexpr Pripad ostreOtoceni{Druh::otocit, 4096, 0.3, false};
constexpr Pripad hladceOtoceni{Druh::otocit, 4096, 0.3, true};
// Factors whose weights have no whole-number form, and a turn too close to none for
// the offset regions.
constexpr Pripad hladce037{Druh::roztahnout, 4096, 0.37, true};
constexpr Pripad hladce15{Druh::roztahnout, 2048, 1.5, true};
constexpr Pripad hladce0999{Druh::roztahnout, 4096, 0.999, true};
constexpr Pripad hladceMaloOtoceni{Druh::otocit, 4096, 0.005, true};

using bench::jednoADveVlakna;
using bench::vMs;

BENCHMARK(Geometry_Memcpy)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_Kernel, sharp_x2_from_2048, ostreX2)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_Kernel, smooth_x2_from_2048, hladceX2)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_Kernel, sharp_x0_5, ostrePul)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_Kernel, smooth_x0_5, hladcePul)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_Kernel, smooth_x0_37, hladce037)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_Kernel, smooth_x1_5_from_2048, hladce15)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_Kernel, smooth_x0_999, hladce0999)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_KernelPerPixel, smooth_x0_37, hladce037)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_KernelPerPixel, smooth_x1_5_from_2048, hladce15)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_KernelPerPixel, smooth_x2_from_2048, hladceX2)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_KernelPerPixel, smooth_x0_5, hladcePul)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_KernelPerPixel, smooth_rotate_0_3, hladceOtoceni)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_Kernel, sharp_rotate_0_3, ostreOtoceni)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_Kernel, smooth_rotate_0_3, hladceOtoceni)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_Kernel_Threads, sharp_x0_5, ostrePul)->Apply(jednoADveVlakna);
BENCHMARK_CAPTURE(Geometry_Kernel_Threads, smooth_x0_5, hladcePul)->Apply(jednoADveVlakna);
BENCHMARK_CAPTURE(Geometry_Kernel_Threads, smooth_rotate_0_3, hladceOtoceni)->Apply(jednoADveVlakna);
BENCHMARK_CAPTURE(Geometry_Kernel, smooth_rotate_0_005, hladceMaloOtoceni)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_UV, sharp_x2_from_2048, ostreX2)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_UV, smooth_x2_from_2048, hladceX2)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_UV, sharp_x0_5, ostrePul)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_UV, smooth_x0_5, hladcePul)->Apply(vMs);
BENCHMARK_CAPTURE(Geometry_UV, smooth_rotate_0_3, hladceOtoceni)->Apply(vMs);

} // namespace
