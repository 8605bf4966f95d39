// Pixel work on every core. An operation whose result does not depend on the order
// in which pixels are visited splits its rows into bands; each thread does one band.
//
// Where pictures are already processed side by side (batch jobs, the frames of a
// sequence), each of those threads is marked as one of many, and the work it starts
// stays on it: the cores are busy already, and more threads would only compete.
#pragma once

#include <algorithm>
#include <cstdint>
#include <thread>
#include <type_traits>
#include <vector>

namespace fravo {

// Threads a pixel operation started on this thread may use: the cores of the
// machine, or 1 on a thread marked by JedenZMnoha.
int vlaknaProPixely();

// Marks the current thread, while it lives, as one of several doing whole pictures
// side by side.
class JedenZMnoha {
public:
    JedenZMnoha();
    ~JedenZMnoha();
    JedenZMnoha(const JedenZMnoha&) = delete;
    JedenZMnoha& operator=(const JedenZMnoha&) = delete;

private:
    bool predtim_;
};

// Calls prace(od, po) for consecutive parts [od, po) of [0, n), at most vlakna of
// them, the first on this thread, the others on helpers, and returns when all are
// done. Parts are cut so that their sums of delka(i) are about equal. prace must
// only write what belongs to its own part, and must not throw. A prace that takes
// prace(cast, od, po) also learns its part's number (0 … vlakna − 1), for scratch
// memory of its own.
template <class Delka, class Prace>
void rozdelNaPasy(int64_t n, int vlakna, Delka&& delka, Prace&& prace)
{
    const auto spust = [&prace](int cast, int64_t od, int64_t po) {
        if constexpr (std::is_invocable_v<Prace&, int, int64_t, int64_t>)
            prace(cast, od, po);
        else
            prace(od, po);
    };
    if (n <= 0)
        return;
    vlakna = int(std::clamp<int64_t>(vlakna, 1, n));
    if (vlakna == 1) {
        spust(0, int64_t(0), n);
        return;
    }
    int64_t celkem = 0;
    for (int64_t i = 0; i < n; ++i)
        celkem += delka(i);
    std::vector<int64_t> hranice{0};
    int64_t soucet = 0;
    for (int64_t i = 0; i < n && int(hranice.size()) < vlakna; ++i) {
        soucet += delka(i);
        if (soucet * vlakna >= celkem * int64_t(hranice.size()))
            hranice.push_back(i + 1);
    }
    if (hranice.back() != n)
        hranice.push_back(n);
    std::vector<std::jthread> pomocnici;
    for (size_t p = 1; p + 1 < hranice.size(); ++p)
        if (hranice[p] < hranice[p + 1])
            pomocnici.emplace_back([&spust, cast = int(p), od = hranice[p], po = hranice[p + 1]] {
                spust(cast, od, po);
            });
    if (hranice[0] < hranice[1])
        spust(0, hranice[0], hranice[1]);
}

} // namespace fravo
