// What a second thread can gain on this machine at this moment: a fixed amount of
// plain arithmetic (no memory traffic) done by one thread, then shared by two through
// a counter of small pieces, so that a slower virtual CPU takes fewer of them. Two
// kinds of arithmetic, since virtual CPUs can share one physical core:
//   - vector multiply-adds that keep the core's floating-point units busy, as the
//     filters and the resampling do: two threads on one core's two hardware threads
//     gain next to nothing;
//   - a chain of dependent integer steps, each waiting for the last, which two
//     hardware threads of one core run nearly side by side.
// On a machine whose cores are its own both ratios are close to 2.
#pragma once

#include "core/parallel_bands.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace fravo::bench {

namespace detail {

#if defined(__x86_64__)
// Eight independent chains of four-wide multiply-adds: as many as two pipelines
// with a latency of four take.
__attribute__((target("avx2,fma"))) inline double nasobeniASoucty(int opakovani)
{
    __m256d a[8];
    for (int i = 0; i < 8; ++i)
        a[i] = _mm256_set1_pd(1.0 + i * 1e-3);
    const __m256d m = _mm256_set1_pd(0.9999999);
    const __m256d c = _mm256_set1_pd(1e-7);
    for (int k = 0; k < opakovani; ++k)
        for (int i = 0; i < 8; ++i)
            a[i] = _mm256_fmadd_pd(a[i], m, c);
    __m256d s = a[0];
    for (int i = 1; i < 8; ++i)
        s = _mm256_add_pd(s, a[i]);
    double o[4];
    _mm256_storeu_pd(o, s);
    return o[0];
}
#endif

inline uint64_t retezec(int opakovani)
{
    uint64_t x = 1;
    for (int k = 0; k < opakovani; ++k)
        x = x * 6364136223846793005u + 1442695040888963407u;
    return x;
}

} // namespace detail

class KapacitaStroje {
public:
    enum class Druh { vektory, retezec };

    static bool umiVektory()
    {
#if defined(__x86_64__)
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
        return false;
#endif
    }

    // About a millisecond and a half of one thread.
    void pocitej(Druh druh, int vlakna)
    {
        std::atomic<int> dalsi{0};
        std::atomic<uint64_t> vysledek{0};
        const auto podil = [&](int64_t, int64_t) {
            uint64_t x = 0;
            while (dalsi.fetch_add(1, std::memory_order_relaxed) < kusu) {
#if defined(__x86_64__)
                if (druh == Druh::vektory) {
                    x += uint64_t(detail::nasobeniASoucty(opakovaniVektoru));
                    continue;
                }
#endif
                x += detail::retezec(opakovaniRetezce);
            }
            vysledek.fetch_add(x, std::memory_order_relaxed);
        };
        if (vlakna <= 1)
            podil(0, 1);
        else
            vlakna_.rozdel(vlakna, [](int64_t) { return int64_t(1); }, podil);
        benchmark::DoNotOptimize(vysledek.load());
    }

private:
    static constexpr int kusu = 128;
    static constexpr int opakovaniVektoru = 1024;
    static constexpr int opakovaniRetezce = 4096;
    PasovaVlakna vlakna_{2};
};

} // namespace fravo::bench
