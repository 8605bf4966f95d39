// PIV between two frames: the whole-number window search against the same search
// written out with real means and a bounds check per pixel, on one core.
#include "core/colour.h"
#include "sequence/piv.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using fravo::Bitmap;

Bitmap textura(int w, int h, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> s(0, 255);
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.nastavPixel(x, y, fravo::slozBarvu(s(gen), s(gen), s(gen)));
    return b;
}

double korelaceDoslovne(const Bitmap& b1, const Bitmap& b2, int x1, int y1, int x2, int y2)
{
    double s = 0;
    for (int x = x1; x < x1 + 20; ++x)
        for (int y = y1; y < y1 + 20; ++y) {
            const int xx = x + x2 - x1;
            const int yy = y + y2 - y1;
            if (x < 0 || y < 0 || x >= b1.width() || y >= b1.height() || xx < 0 || yy < 0 || xx >= b2.width()
                || yy >= b2.height())
                continue;
            const double f = fravo::prumerRGB(b1.pixel(x, y));
            const double g = fravo::prumerRGB(b2.pixel(xx, yy));
            s += f * g + (255 - f) * (255 - g);
        }
    return s;
}

void BM_PivCelociselne(benchmark::State& st)
{
    const int w = int(st.range(0)), h = int(st.range(1));
    const Bitmap a = textura(w, h, 1), b = textura(w, h, 2);
    Bitmap cil;
    for (auto _ : st)
        benchmark::DoNotOptimize(fravo::vektoryPIV(a, b, cil));
    st.counters["vectors/s"] =
        benchmark::Counter(double((w + 19) / 20) * ((h + 19) / 20), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PivDoslovne(benchmark::State& st)
{
    const int w = int(st.range(0)), h = int(st.range(1));
    const Bitmap a = textura(w, h, 1), b = textura(w, h, 2);
    for (auto _ : st) {
        int64_t soucet = 0;
        for (int y0 = 0; y0 < h; y0 += 20)
            for (int x0 = 0; x0 < w; x0 += 20) {
                double best = korelaceDoslovne(a, b, x0, y0, x0, y0);
                int u = 0, v = 0;
                for (int du = -10; du <= 10; ++du)
                    for (int dv = -10; dv <= 10; ++dv)
                        if ((du || dv)) {
                            const double s = korelaceDoslovne(a, b, x0, y0, x0 + du, y0 + dv);
                            if (s > best) {
                                best = s;
                                u = du;
                                v = dv;
                            }
                        }
                soucet += u + v;
            }
        benchmark::DoNotOptimize(soucet);
    }
    st.counters["vectors/s"] =
        benchmark::Counter(double((w + 19) / 20) * ((h + 19) / 20), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_PivCelociselne)->Args({1280, 1024})->Args({320, 256})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PivDoslovne)->Args({320, 256})->Unit(benchmark::kMillisecond);
