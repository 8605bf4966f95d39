// The program's pseudo-random numbers. Each thread has its own generator, seeded
// from the clock (and the thread) on first use, so documents processed side by side
// never share state; tests seed the calling thread's generator for repeatable runs.
#pragma once

#include <cstdint>

namespace fravo {

// Seeds the calling thread's generator.
void zasejNahodu(uint32_t semeno);

// Reseeds the calling thread's generator from the clock.
void zasejNahoduZHodin();

// A uniform integer in 0..999 999 999.
int32_t nahodneCislo();

// A uniform integer in 0..n − 1 (0 when n ≤ 0).
int32_t nahodneCeleCislo(int32_t n);

// A uniform real in [0, 1).
double nahodneRealneCislo();

} // namespace fravo
