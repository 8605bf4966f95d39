// Millisecond units and, with --benchmark_repetitions, the fastest run next to the
// mean and the median: on a shared machine the other runs are slowed by whatever
// else runs. Apply(vMs) on a benchmark's registration; Apply(jednoADveVlakna) for a
// row measured with one thread, with two, and with both in turn.
#pragma once

#include "machine_capacity.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace fravo::bench {

inline double nejrychlejsi(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

inline void vMs(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", nejrychlejsi);
}

// The thread count as the argument "vlakna" (1, then 2, then 0 for both in turn, see
// stridaveVlakna); wall time with the whole process's CPU time beside it, so the cost of
// the bands shows as well as the gain.
inline void jednoADveVlakna(benchmark::internal::Benchmark* b)
{
    b->ArgName("vlakna")->Arg(1)->Arg(2)->Arg(0)->UseRealTime()->MeasureProcessCPUTime();
    vMs(b);
}

// The row /vlakna:0: prace(1) and prace(2) in turn in every iteration (which goes first
// alternates), each timed by the wall clock; x_speedup is one thread's time over two
// threads' in this repetition, one_ms and two_ms their times. This virtual machine's
// speed drifts by a third within a minute (other guests on its host), so the rows
// /vlakna:1 and /vlakna:2, taken a minute apart, can show any speed-up; pairs taken
// milliseconds apart compare the same machine.
//
// Right after each pair the same is done with plain arithmetic shared out in small
// pieces (KapacitaStroje): x_machine_fma is what two threads gain at that moment on
// floating-point work that keeps a core's vector units busy, x_machine_int on a chain
// of dependent integer steps. When the two virtual CPUs share a physical core the
// first falls to about 1, and no compute-bound operation can do better.
template <class Prace>
void stridaveVlakna(benchmark::State& state, Prace&& prace)
{
    using Druh = KapacitaStroje::Druh;
    static KapacitaStroje kapacita;
    const bool vektory = KapacitaStroje::umiVektory();
    double jedno = 0;
    double dve = 0;
    double stroj[2][2] = {}; // [kind][one thread, two]
    int64_t i = 0;
    const auto trvani = [](auto&& f) {
        const auto od = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
    };
    for (auto _ : state) {
        for (const int vlakna : (i++ % 2 == 0) ? std::array{1, 2} : std::array{2, 1}) {
            (vlakna == 1 ? jedno : dve) += trvani([&] { prace(vlakna); });
            state.PauseTiming();
            for (const Druh d : {Druh::vektory, Druh::retezec})
                if (d == Druh::retezec || vektory)
                    stroj[int(d)][vlakna - 1] += trvani([&] { kapacita.pocitej(d, vlakna); });
            state.ResumeTiming();
        }
    }
    const double n = double(std::max<int64_t>(i, 1));
    const auto podil = [](double a, double b) { return b > 0 ? a / b : 0; };
    state.counters["x_speedup"] = podil(jedno, dve);
    state.counters["one_ms"] = jedno / n * 1e3;
    state.counters["two_ms"] = dve / n * 1e3;
    if (vektory)
        state.counters["x_machine_fma"] = podil(stroj[int(Druh::vektory)][0], stroj[int(Druh::vektory)][1]);
    state.counters["x_machine_int"] = podil(stroj[int(Druh::retezec)][0], stroj[int(Druh::retezec)][1]);
}

// CPU seconds of the calling thread: on a shared machine the wall clock measures the
// other jobs as much as ours.
inline double casVlakna()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

} // namespace fravo::bench
