// The physical floor every pixel benchmark is measured against: a plain pass that
// reads and writes every pixel of the same picture, and a memcpy of it. Benchmarks
// report x_pass and x_memcpy, their time per picture divided by these.
#pragma once

#include "core/bitmap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace fravo::bench {

inline void pruchod(const Bitmap& zdroj, Bitmap& cil)
{
    for (int y = 0; y < zdroj.vyska(); ++y) {
        const TColor* vstup = zdroj.radek(y);
        TColor* ven = cil.radek(y);
        for (int x = 0; x < zdroj.sirka(); ++x)
            ven[x] = vstup[x];
    }
    benchmark::ClobberMemory();
}

inline void kopie(const Bitmap& zdroj, Bitmap& cil)
{
    std::memcpy(cil.radek(0), zdroj.radek(0), size_t(zdroj.pocetPixelu()) * sizeof(TColor));
    benchmark::ClobberMemory();
}

class Podlaha {
public:
    explicit Podlaha(const Bitmap& obraz)
        : obraz_(obraz), pruchod_(nejlepsiCas(pruchod)), kopie_(nejlepsiCas(kopie))
    {
    }

    // Times the loop by hand, so the ratios use the same clock as the floor.
    template <class F>
    void mer(benchmark::State& state, F&& prace) const
    {
        double celkem = 0;
        for (auto _ : state) {
            const auto od = std::chrono::steady_clock::now();
            prace();
            celkem += std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
        }
        const double naObraz = celkem / double(state.iterations());
        state.counters["x_pass"] = naObraz / pruchod_;
        state.counters["x_memcpy"] = naObraz / kopie_;
        state.SetItemsProcessed(state.iterations() * obraz_.pocetPixelu());
    }

private:
    // The best of a few runs, in seconds.
    template <class P>
    double nejlepsiCas(P&& p) const
    {
        Bitmap cil(obraz_.sirka(), obraz_.vyska());
        p(obraz_, cil);
        double nejlepsi = 1e9;
        for (int i = 0; i < 7; ++i) {
            const auto od = std::chrono::steady_clock::now();
            p(obraz_, cil);
            nejlepsi = std::min(nejlepsi, std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count());
        }
        return nejlepsi;
    }

    const Bitmap& obraz_;
    double pruchod_;
    double kopie_;
};

} // namespace fravo::bench
