/*
 * Keeps one Mersenne Twister per thread. While a PevnaNahoda is alive, reseeds from the clock
 * instead take seeds from a per-thread sequence, so they repeat from run to run.
 */
#include "core/random.h"

#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace fravo {
namespace {

uint32_t semenoZHodin()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto vlakno = std::hash<std::thread::id>{}(std::this_thread::get_id());
    // The thread hash, spread by the 64-bit multiplier with its top 32 bits taken, keeps threads
    // started in the same tick from depending on the clock alone.
    return uint32_t(ticks) ^ uint32_t(ticks >> 32) ^ uint32_t(vlakno * 0x9E3779B97F4A7C15ull >> 32);
}

std::mt19937& generator()
{
    thread_local std::mt19937 g(semenoZHodin());
    return g;
}

// The fixed seed sequence of the thread's PevnaNahoda, when one is alive.
struct Pevna {
    bool aktivni = false;
    uint64_t dalsi = 0;
};

Pevna& pevna()
{
    thread_local Pevna p;
    return p;
}

// SplitMix64: spreads consecutive states over all 32 bits of the seed.
uint32_t zamichej(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return uint32_t((x ^ (x >> 31)) >> 32);
}

} // namespace

void zasejNahodu(uint32_t semeno) { generator().seed(semeno); }

void zasejNahoduZHodin()
{
    Pevna& p = pevna();
    // Under a PevnaNahoda each reseed mixes the next sequence number: with semeno 7 the first seed
    // is zamichej(7), the next zamichej(8).
    generator().seed(p.aktivni ? zamichej(p.dalsi++) : semenoZHodin());
}

PevnaNahoda::PevnaNahoda(uint64_t semeno)
    : bylaPevna_(pevna().aktivni), predchozi_(pevna().dalsi)
{
    // The outer state is saved above, so a nested job runs its own sequence and the outer one
    // resumes where it stood.
    pevna() = Pevna{true, semeno};
    zasejNahoduZHodin();
}

PevnaNahoda::~PevnaNahoda()
{
    // Restoring before reseeding gives an outer job its next sequence seed, or else a clock seed.
    pevna() = Pevna{bylaPevna_, predchozi_};
    zasejNahoduZHodin();
}

int32_t nahodneCislo() { return nahodneCeleCislo(1000000000); }

int32_t nahodneCeleCislo(int32_t n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(generator());
}

double nahodneRealneCislo()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator());
}

} // namespace fravo
