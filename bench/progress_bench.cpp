// What a progress step costs a pixel loop: 16 million steps (a 4096 × 4096 region,
// one step per point) against 16 million bare counter increments.
#include "core/interaction.h"
#include "core/silent_interaction.h"
#include "core/progress.h"
#include "core/terminal_interaction.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace fravo {
namespace {

constexpr int64_t kroku = int64_t(1) << 24;

// SilentProgress draws nothing, so only the engine's side of a step is measured.

void reportPerStep(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kroku);
    state.counters["per_step"] =
        benchmark::Counter(double(state.iterations() * kroku), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlainLoop(benchmark::State& state)
{
    for (auto _ : state) {
        int64_t pocet = 0;
        for (int64_t i = 0; i < kroku; ++i) {
            ++pocet;
            benchmark::DoNotOptimize(pocet);
        }
    }
    reportPerStep(state);
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond);

void stepLoop(benchmark::State& state, Interaction& ui)
{
    for (auto _ : state) {
        std::unique_ptr<TFormMessageProgress> f;
        TFormMessageProgress::beginning(ui, f, QStringLiteral("Negativ"), int(kroku), false, 166);
        for (int64_t i = 0; i < kroku; ++i) {
            if (TFormMessageProgress::step(f.get()))
                break;
        }
        TFormMessageProgress::ending(f);
    }
    reportPerStep(state);
}

void BM_StepQuietView(benchmark::State& state)
{
    SilentInteraction ui;
    stepLoop(state, ui);
}
BENCHMARK(BM_StepQuietView)->Unit(benchmark::kMillisecond);

void BM_StepTerminal(benchmark::State& state)
{
    std::ofstream devNull("/dev/null");
    TerminalInteraction ui(devNull);
    stepLoop(state, ui);
}
BENCHMARK(BM_StepTerminal)->Unit(benchmark::kMillisecond);

// The inner steps of a double window, 4096 rows of 4096 points each.
void BM_LowerStepQuietView(benchmark::State& state)
{
    SilentInteraction ui;
    for (auto _ : state) {
        std::unique_ptr<TFormMessageDoubleProgress> d;
        TFormMessageDoubleProgress::beginning(ui, d, QStringLiteral("Sekvence"), 4096, 166);
        bool zruseno = false;
        for (int radek = 0; radek < 4096 && !zruseno; ++radek) {
            zruseno = TFormMessageDoubleProgress::UpperStep(d.get(), QStringLiteral("řádek"), 4096);
            for (int i = 0; i < 4096 && !zruseno; ++i)
                zruseno = TFormMessageDoubleProgress::LowerStep(d.get());
        }
        TFormMessageDoubleProgress::ending(d);
    }
    reportPerStep(state);
}
BENCHMARK(BM_LowerStepQuietView)->Unit(benchmark::kMillisecond);

// A switched-off progress: the null window every operation accepts.
void BM_StepNoWindow(benchmark::State& state)
{
    for (auto _ : state) {
        TFormMessageProgress* f = nullptr;
        benchmark::DoNotOptimize(f);
        for (int64_t i = 0; i < kroku; ++i) {
            if (TFormMessageProgress::step(f))
                break;
        }
    }
    reportPerStep(state);
}
BENCHMARK(BM_StepNoWindow)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fravo
