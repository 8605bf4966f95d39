// Millisecond units and, with --benchmark_repetitions, the fastest run next to the
// mean and the median: on a shared machine the other runs are slowed by whatever
// else runs. Apply(vMs) on a benchmark's registration.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace fravo::bench {

inline double nejrychlejsi(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

inline void vMs(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", nejrychlejsi);
}

} // namespace fravo::bench
