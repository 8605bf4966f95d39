// PIV between two frames of 1280 × 1024 pixels (a random texture and the same one
// moved by (3, −2)).
//   Piv_Literal         the search written out as the plain double loop: real means,
//                       a bounds check per pixel, one window and shift at a time.
//   Piv_Exact/threads   vektoryPIV on 1 and 2 threads. Counters: vectors/s;
//                       vs_literal, how many times faster than Piv_Literal (its time
//                       measured once in this process); speedup, the time of one
//                       thread over this run's; identical, 1 when every vector equals
//                       the literal loop's.
#include "core/colour.h"
#include "sequence/piv.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <random>

namespace {

using fravo::Bitmap;

constexpr int sirka = 1280, vyska = 1024;

struct Par {
    Bitmap a, b;
};

const Par& par()
{
    static const Par p = [] {
        std::mt19937 gen(1);
        std::uniform_int_distribution<int> s(0, 255);
        Par p{Bitmap(sirka, vyska), Bitmap(sirka, vyska)};
        for (int y = 0; y < vyska; ++y)
            for (int x = 0; x < sirka; ++x)
                p.a.nastavPixel(x, y, fravo::slozBarvu(s(gen), s(gen), s(gen)));
        for (int y = 0; y < vyska; ++y)
            for (int x = 0; x < sirka; ++x)
                p.b.nastavPixel(x, y, x >= 3 && y + 2 < vyska ? p.a.pixel(x - 3, y + 2)
                                                              : fravo::slozBarvu(s(gen), s(gen), s(gen)));
        return p;
    }();
    return p;
}

double korelaceDoslovne(const Bitmap& b1, const Bitmap& b2, int x1, int y1, int x2, int y2)
{
    double s = 0;
    for (int x = x1; x < x1 + 20; ++x)
        for (int y = y1; y < y1 + 20; ++y) {
            const int xx = x + x2 - x1;
            const int yy = y + y2 - y1;
            if (x < 0 || y < 0 || x >= b1.sirka() || y >= b1.vyska() || xx < 0 || yy < 0 || xx >= b2.sirka()
                || yy >= b2.vyska())
                continue;
            const double f = fravo::prumerRGB(b1.pixel(x, y));
            const double g = fravo::prumerRGB(b2.pixel(xx, yy));
            s += f * g + (255 - f) * (255 - g);
        }
    return s;
}

struct Vektor {
    int u, v;
};

std::vector<Vektor> vektoryDoslovne(const Bitmap& a, const Bitmap& b)
{
    std::vector<Vektor> vysledek;
    for (int y0 = 0; y0 < a.vyska(); y0 += 20)
        for (int x0 = 0; x0 < a.sirka(); x0 += 20) {
            double best = korelaceDoslovne(a, b, x0, y0, x0, y0);
            Vektor w{0, 0};
            for (int du = -10; du <= 10; ++du)
                for (int dv = -10; dv <= 10; ++dv)
                    if (du || dv) {
                        const double s = korelaceDoslovne(a, b, x0, y0, x0 + du, y0 + dv);
                        if (s > best) {
                            best = s;
                            w = {du, dv};
                        }
                    }
            vysledek.push_back(w);
        }
    return vysledek;
}

double vektoru() { return double((sirka + 19) / 20) * ((vyska + 19) / 20); }

// The literal loop's time and vectors, measured once.
struct Doslovne {
    double cas;
    std::vector<Vektor> vektory;
};
const Doslovne& doslovne()
{
    static const Doslovne d = [] {
        const auto start = std::chrono::steady_clock::now();
        std::vector<Vektor> v = vektoryDoslovne(par().a, par().b);
        return Doslovne{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), std::move(v)};
    }();
    return d;
}

void Piv_Literal(benchmark::State& st)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(vektoryDoslovne(par().a, par().b));
    st.counters["vectors/s"] = benchmark::Counter(vektoru(), benchmark::Counter::kIsIterationInvariantRate);
}

void Piv_Exact(benchmark::State& st)
{
    const int vlakna = int(st.range(0));
    static std::map<int, double> casy;
    Bitmap cil;
    std::vector<fravo::VektorPIV> v;
    double cas = 0;
    for (auto _ : st) {
        const auto start = std::chrono::steady_clock::now();
        v = fravo::vektoryPIV(par().a, par().b, cil, vlakna);
        cas += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    cas /= double(st.iterations());
    casy[vlakna] = cas;
    bool stejne = v.size() == doslovne().vektory.size();
    for (size_t i = 0; stejne && i < v.size(); ++i)
        stejne = v[i].u == doslovne().vektory[i].u && v[i].v == doslovne().vektory[i].v;
    st.counters["vectors/s"] = benchmark::Counter(vektoru(), benchmark::Counter::kIsIterationInvariantRate);
    st.counters["vs_literal"] = doslovne().cas / cas;
    st.counters["identical"] = stejne ? 1 : 0;
    if (casy.count(1))
        st.counters["speedup"] = casy[1] / cas;
}

// The product sums alone over every window whose search fits inside: 0 plain,
// 1 SSE2, 2 AVX2 (skipped where the processor lacks it).
void Piv_Kernel(benchmark::State& st)
{
    const fravo::SoucinyOkna jadra[] = {fravo::soucinyOknaZakladni, fravo::soucinyOknaSSE2, fravo::soucinyOknaAVX2};
    const bool bezi[] = {true, fravo::maSSE2(), fravo::maAVX2()};
    if (!bezi[st.range(0)]) {
        st.SkipWithError("not supported by this processor");
        return;
    }
    const fravo::JasyPIV a(par().a), b(par().b);
    int32_t fg[441];
    for (auto _ : st)
        for (int y0 = 20; y0 + 30 <= vyska; y0 += 20)
            for (int x0 = 20; x0 + 30 <= sirka; x0 += 20) {
                jadra[st.range(0)](a, b, x0, y0, fg);
                benchmark::DoNotOptimize(fg);
            }
}

} // namespace

BENCHMARK(Piv_Kernel)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Piv_Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Piv_Exact)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
