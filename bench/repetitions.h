// Millisecond units and, with --benchmark_repetitions, the fastest run next to the
// mean and the median: on a shared machine the other runs are slowed by whatever
// else runs. Apply(vMs) on a benchmark's registration; Apply(jednoADveVlakna) for a
// row measured with one thread and with two.
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <vector>

namespace fravo::bench {

inline double nejrychlejsi(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

inline void vMs(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", nejrychlejsi);
}

// The thread count as the argument "vlakna" (1, then 2); wall time with the whole
// process's CPU time beside it, so the cost of the bands shows as well as the gain.
inline void jednoADveVlakna(benchmark::internal::Benchmark* b)
{
    b->ArgName("vlakna")->Arg(1)->Arg(2)->UseRealTime()->MeasureProcessCPUTime();
    vMs(b);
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
