// Millisecond units and, with --benchmark_repetitions, the fastest run next to the
// mean and the median: on a shared machine the other runs are slowed by whatever
// else runs. Apply(vMs) on a benchmark's registration; Apply(jednoADveVlakna) for a
// row measured with one thread, with two, and with both in turn.
#pragma once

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
template <class Prace>
void stridaveVlakna(benchmark::State& state, Prace&& prace)
{
    double jedno = 0;
    double dve = 0;
    int64_t i = 0;
    for (auto _ : state) {
        for (const int vlakna : (i++ % 2 == 0) ? std::array{1, 2} : std::array{2, 1}) {
            const auto od = std::chrono::steady_clock::now();
            prace(vlakna);
            (vlakna == 1 ? jedno : dve) += std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
        }
    }
    const double n = double(std::max<int64_t>(i, 1));
    state.counters["x_speedup"] = dve > 0 ? jedno / dve : 0;
    state.counters["one_ms"] = jedno / n * 1e3;
    state.counters["two_ms"] = dve / n * 1e3;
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
