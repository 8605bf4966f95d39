// fravo-batch's engine over 32 interferogram-like pictures of 1024 × 1024 with a
// five-operation procedure (brightness and contrast in a circle, a smoothed whole
// picture rotation, a blur, grey, a colour reduction), read from BMP files and
// written back as BMP files, on one and on two threads.
//
// BM_Batch/1 and /2 report seconds per batch; BM_BatchSpeedup runs both in each
// iteration and reports speedup = time(1 job) / time(2 jobs). BM_BatchFloor reads
// and writes the same files unchanged on one thread, the batch's I/O floor;
// BM_Batch reports x_floor against it.
#include "operations/procedure/batch.h"
#include "operations/procedure/procedure_file.h"

#include "core/bitmap.h"
#include "core/colour.h"
#include "core/image_io.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"
#include "operations/colour/colour_ops.h"
#include "operations/filter/filter_ops.h"
#include "operations/geometry/geometry_ops.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace fravo {
namespace {

constexpr int strana = 1024;
constexpr int pocetObrazku = 32;

Bitmap interferogram(uint32_t s)
{
    Bitmap o(strana, strana);
    const double posun = double(s % 17);
    for (int y = 0; y < strana; ++y) {
        TColor* r = o.radek(y);
        for (int x = 0; x < strana; ++x) {
            s = s * 1664525u + 1013904223u;
            const double I = 128 + 100 * std::cos(2 * 3.14159265358979 * (x + 0.3 * y + posun) / 37.0);
            const int sum = int(s >> 29);
            r[x] = slozBarvu(std::min(255, int(I) + sum), int(0.9 * I) + sum, int(0.8 * I));
        }
    }
    return o;
}

// The pictures, the procedure and the jobs, made once for every benchmark.
struct Sada {
    QTemporaryDir dir;
    Postup postup;
    std::vector<UlohaDavky> ulohy;

    Sada()
    {
        const QString vstup = dir.filePath(QStringLiteral("in"));
        QDir().mkpath(vstup);
        for (int i = 0; i < pocetObrazku; ++i)
            ulozObrazek(QDir(vstup).filePath(QStringLiteral("f%1.bmp").arg(i, 2, 10, QLatin1Char('0'))),
                        interferogram(uint32_t(i + 1)), true);

        SilentInteraction ui;
        TFravoImage doc(ui, interferogram(99), QStringLiteral("x.bmp"));
        doc.vytvorKruhOblast(QStringLiteral("Bublina"), 512, 512, 1, 300);
        UpravJasKontrastUV(doc, 15, 1.2);
        doc.NastavOblastCelySnimek();
        otocitLibUV(doc, 0.05, true);
        konvoluceUV(doc);
        CernobileUV(doc);
        redukceBarevUV(doc, 16, 16, 16);
        postup = nactiPostup(exportPostupu(doc, dir.filePath(QStringLiteral("postup.txt")), nullptr));
        ulohy = pripravUlohy({vstup}, dir.filePath(QStringLiteral("out")), QStringLiteral("bmp")).ulohy;
        QDir().mkpath(dir.filePath(QStringLiteral("out")));
    }
};

Sada& sada()
{
    static Sada s;
    return s;
}

double behDavky(int vlakna)
{
    RizeniDavky rizeni;
    rizeni.vlakna = vlakna;
    const auto od = std::chrono::steady_clock::now();
    const std::vector<VysledekUlohy> v = spustDavku(sada().postup, sada().ulohy, rizeni);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
    for (const VysledekUlohy& r : v)
        if (!r.uspech)
            throw std::runtime_error(r.chyba.toStdString());
    return s;
}

double behPodlahy()
{
    const auto od = std::chrono::steady_clock::now();
    for (const UlohaDavky& u : sada().ulohy)
        ulozObrazek(u.vystup, nactiObrazek(u.vstup), true);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

double podlaha()
{
    static const double p = [] {
        double nejlepsi = 1e9;
        for (int i = 0; i < 3; ++i)
            nejlepsi = std::min(nejlepsi, behPodlahy());
        return nejlepsi;
    }();
    return p;
}

void BM_BatchFloor(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(behPodlahy());
    state.SetItemsProcessed(state.iterations() * pocetObrazku);
}
BENCHMARK(BM_BatchFloor)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

void BM_Batch(benchmark::State& state)
{
    double celkem = 0;
    for (auto _ : state) {
        const double s = behDavky(int(state.range(0)));
        state.SetIterationTime(s);
        celkem += s;
    }
    state.counters["x_floor"] = celkem / double(state.iterations()) / podlaha();
    state.SetItemsProcessed(state.iterations() * pocetObrazku);
}
BENCHMARK(BM_Batch)->Arg(1)->Arg(2)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

void BM_BatchSpeedup(benchmark::State& state)
{
    double jeden = 0;
    double dva = 0;
    for (auto _ : state) {
        const double s1 = behDavky(1);
        const double s2 = behDavky(2);
        jeden += s1;
        dva += s2;
        state.SetIterationTime(s1 + s2);
    }
    state.counters["jobs1_s"] = jeden / double(state.iterations());
    state.counters["jobs2_s"] = dva / double(state.iterations());
    state.counters["speedup"] = jeden / dva;
}
BENCHMARK(BM_BatchSpeedup)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

} // namespace
} // namespace fravo
