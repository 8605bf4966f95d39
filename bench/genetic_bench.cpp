// The boundary-ordering genetic search as the Tornelo test bench runs it: a random
// wedge of 20, 40 or 80 points in a 353 × 313 picture, 200 individuals, 50 children per
// generation, ranked roulette, uniform crossover, mutation table [0.2, 0.2, 0.3, 0.3],
// worst replaced, stop after 50 generations without a new best.
//   Genetic_TorneloRun/n   one whole run (case, initial population, runGA) per
//                          iteration, each iteration its own seeded case; the
//                          counter is the mean number of generations per run.
//   Genetic_Fitness/n      one fitness evaluation of a random chromosome over such a
//                          case; vs_drawn is its time divided by the same evaluation
//                          judging the outside points on a whole drawn picture (the
//                          outline drawn into a white bitmap, four scans per point),
//                          measured just before.
#include "core/bitmap.h"
#include "core/random.h"
#include "genetic/boundary_fitness.h"
#include "genetic/boundary_sort.h"
#include "genetic/initial_population.h"
#include "genetic/outline_escape.h"
#include "genetic/wedge_cloud.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace fravo;

constexpr int32_t W = 353;
constexpr int32_t H = 313;

void Genetic_TorneloRun(benchmark::State& state)
{
    const int32_t bodu = int32_t(state.range(0));
    uint32_t semeno = 1;
    double generaci = 0;
    for (auto _ : state) {
        zasejNahodu(semeno++);
        auto GD = std::make_shared<const TGlobalData>(nahodnyKlin(bodu, W, H), W, H, ProgramRules::Tornelo);
        TPopulace<TGAJedinecHranice> populace = vytvorPocatecniPopulaci(GD, 200);
        TGAHandle<TGAJedinecHranice> handle(std::move(populace), 50, tvUsporadany, tkDiskretni,
                                            {0.2, 0.2, 0.3, 0.3}, tzNejhorsi, tuMaxBezeZmeny, 50, 0,
                                            ProgramRules::Tornelo);
        handle.runGA();
        benchmark::DoNotOptimize(handle.nejlepsiJedinec()->getFitnessValue());
        generaci += handle.pocGeneraci();
    }
    state.counters["generations"] = benchmark::Counter(generaci, benchmark::Counter::kAvgIterations);
}
BENCHMARK(Genetic_TorneloRun)->Arg(20)->Arg(40)->Arg(80)->Iterations(8)->Unit(benchmark::kMillisecond);

struct Pripad {
    std::shared_ptr<const TGlobalData> GD;
    std::vector<TSeznamBool> chromozomy;
};

Pripad pripad(int32_t bodu)
{
    zasejNahodu(99);
    Pripad p;
    p.GD = std::make_shared<const TGlobalData>(nahodnyKlin(bodu, W, H), W, H, ProgramRules::Tornelo);
    for (int i = 0; i < 64; ++i) {
        TSeznamBool g(static_cast<size_t>(bodu));
        for (int32_t j = 0; j < bodu; ++j)
            g[size_t(j)] = nahodneCeleCislo(2) == 1;
        p.chromozomy.push_back(std::move(g));
    }
    return p;
}

// The same fitness with the outside points judged on a whole drawn picture.
double fitnessNaObraze(const TGlobalData& GD, const TSeznamBool& chromozom)
{
    TSeznamInt poradi;
    if (!seradHraniciBublin(GD.body(), chromozom, poradi, GD.pravidla()))
        return 0.1;
    const double n = double(poradi.size());
    const double pocet = double(chromozom.size());
    double chyba = 2.2 * ohybObrysu(GD.body(), poradi) / n + 0.07 * (1 - n / pocet);
    const Bitmap obraz = nakresliObrys(GD.sirka(), GD.vyska(), GD.body(), poradi);
    int venku = 0;
    for (size_t i = 0; i < chromozom.size(); ++i)
        if (!chromozom[i] && existujeCestaVen(GD.body()[i].X, GD.body()[i].Y, obraz, 0))
            ++venku;
    chyba += 10.0 * venku / pocet;
    return chyba != 0 ? 1 / chyba + 0.1 : 1000;
}

template <class F>
double sekundNaVypocet(const Pripad& p, F&& fitness)
{
    double nejlepsi = 1e30;
    for (int opakovani = 0; opakovani < 5; ++opakovani) {
        const auto start = std::chrono::steady_clock::now();
        for (const TSeznamBool& g : p.chromozomy)
            benchmark::DoNotOptimize(fitness(*p.GD, g));
        nejlepsi = std::min(nejlepsi, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return nejlepsi / double(p.chromozomy.size());
}

void Genetic_Fitness(benchmark::State& state)
{
    const Pripad p = pripad(int32_t(state.range(0)));
    const double naObraze = sekundNaVypocet(p, fitnessNaObraze);
    const double primo = sekundNaVypocet(p, fitnessHranice);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fitnessHranice(*p.GD, p.chromozomy[i]));
        i = (i + 1) % p.chromozomy.size();
    }
    state.counters["vs_drawn"] = primo / naObraze;
}
BENCHMARK(Genetic_Fitness)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

} // namespace
