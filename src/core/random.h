// The program's pseudo-random numbers. Each thread has its own generator, seeded
// from the clock (and the thread) on first use, so documents processed side by side
// never share state; tests seed the calling thread's generator for repeatable runs,
// and a batch job fixes its thread's seeds for the job's length (PevnaNahoda).
#pragma once

#include <cstdint>
#include <string_view>

namespace fravo {

// Seeds the calling thread's generator.
void zasejNahodu(uint32_t semeno);

// Reseeds the calling thread's generator from the clock (see PevnaNahoda).
void zasejNahoduZHodin();

// A seed made of data (FNV-1a, 64 bits): the bytes added to otisk. Start from
// GprazdnyOtisk; equal data in equal pieces give equal seeds everywhere.
inline constexpr uint64_t GprazdnyOtisk = 0xCBF29CE484222325ull;
constexpr uint64_t pridejKOtisku(uint64_t otisk, std::string_view bajty)
{
    for (const char c : bajty) {
        otisk ^= uint8_t(c);
        otisk *= 0x100000001B3ull;
    }
    return otisk;
}

// While alive, the calling thread's generator starts from semeno, and every reseed
// "from the clock" on this thread (a new neural network makes one) takes the next
// seed of a sequence that semeno starts instead: the same work gives the same draws
// on every run and on any thread. Made and destroyed on one thread; may nest. When
// it goes the thread's generator is reseeded from the clock, so nothing drawn after
// the job repeats its draws.
class PevnaNahoda {
public:
    explicit PevnaNahoda(uint64_t semeno);
    ~PevnaNahoda();
    PevnaNahoda(const PevnaNahoda&) = delete;
    PevnaNahoda& operator=(const PevnaNahoda&) = delete;

private:
    bool bylaPevna_;
    uint64_t predchozi_;
};

// A uniform integer in 0..999 999 999.
int32_t nahodneCislo();

// A uniform integer in 0..n − 1 (0 when n ≤ 0).
int32_t nahodneCeleCislo(int32_t n);

// A uniform real in [0, 1).
double nahodneRealneCislo();

} // namespace fravo
