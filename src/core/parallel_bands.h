// Pixel work on every core. An operation whose result does not depend on the order
// in which pixels are visited splits its rows into bands; each thread does one band.
//
// Where pictures are already processed side by side (batch jobs, the frames of a
// sequence), each of those threads is marked as one of many, and the work it starts
// stays on it: the cores are busy already, and more threads would only compete.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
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

namespace detail {

// Where [0, n) is cut into at most vlakna consecutive parts whose sums of delka(i) are
// about equal: part p is [hranice[p], hranice[p + 1]), and some parts may be empty.
template <class Delka>
std::vector<int64_t> hranicePasu(int64_t n, int vlakna, Delka&& delka)
{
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
    return hranice;
}

// prace(cast, od, po), or prace(od, po) for work that needs no share number.
template <class Prace>
void spustCast(Prace& prace, int cast, int64_t od, int64_t po)
{
    if constexpr (std::is_invocable_v<Prace&, int, int64_t, int64_t>)
        prace(cast, od, po);
    else
        prace(od, po);
}

} // namespace detail

// Helper threads for band work: started when a split first needs them and kept,
// waiting, for every later split, so that work split into many batches does not start
// its threads for each. Owned by the calling thread, for one call or (PujcenaVlakna)
// for all its calls; the destructor waits for the queue, stops and joins them.
class PasovaVlakna {
public:
    // Up to vlakna threads, this one included.
    explicit PasovaVlakna(int vlakna);
    ~PasovaVlakna();
    PasovaVlakna(const PasovaVlakna&) = delete;
    PasovaVlakna& operator=(const PasovaVlakna&) = delete;

    int vlakna() const { return vlakna_; }

    // Calls prace(od, po) for consecutive parts [od, po) of [0, n), at most vlakna() of
    // them, the first on this thread, the others on the helpers, and returns when all
    // are done. Parts are cut so that their sums of delka(i) are about equal. prace
    // must only write what belongs to its own part, and must not throw. A prace that
    // takes prace(cast, od, po) also learns its part's number (0 … vlakna − 1), for
    // scratch memory of its own.
    template <class Delka, class Prace>
    void rozdel(int64_t n, Delka&& delka, Prace&& prace)
    {
        rozdel(n, vlakna_, delka, prace);
    }

    // The same on at most vlakna of them (less work is not worth waking them all).
    template <class Delka, class Prace>
    void rozdel(int64_t n, int vlakna, Delka&& delka, Prace&& prace)
    {
        if (n <= 0)
            return;
        vlakna = int(std::clamp<int64_t>(std::min(vlakna, vlakna_), 1, n));
        if (vlakna == 1) {
            detail::spustCast(prace, 0, 0, n);
            return;
        }
        const std::vector<int64_t> hranice = detail::hranicePasu(n, vlakna, delka);
        const auto cast = [&](int p) {
            if (size_t(p) + 1 < hranice.size() && hranice[size_t(p)] < hranice[size_t(p) + 1])
                detail::spustCast(prace, p, hranice[size_t(p)], hranice[size_t(p) + 1]);
        };
        using Cast = decltype(cast);
        spust(int(hranice.size()) - 1, [](const void* c, int p, int) { (*static_cast<const Cast*>(c))(p); }, &cast);
    }

    // Work handed out in a stream: zarad gives part p = 1 … casti − 1 of a split to
    // helper p, ukol(data, p, p), to be done after the parts it was given before, and
    // returns at once; the caller does part 0 itself. dokonci waits until every part
    // handed out is done. So a helper that lags keeps working through its queue while
    // the caller prepares the next split, instead of each split waiting for the
    // slowest thread and paying for putting it to sleep and waking it again. data must
    // stay valid until dokonci returns.
    //
    // The parts of a split handed out with lzeVzit may also be taken by the caller
    // (pomoz): ukol(data, p, 0) then runs here. The last argument names the thread, so
    // that scratch memory is kept per thread, not per part.
    using Ukol = void (*)(const void* data, int cast, int vlakno);
    void zarad(int casti, Ukol ukol, const void* data, bool lzeVzit = false);
    void dokonci();

    // Does here, in order, the parts no helper has started yet of the splits handed
    // out with lzeVzit, all of them, or all but the last krome splits. A helper slowed
    // by something else on its core then falls behind by at most a part or two, and
    // the walk ends when the work is done rather than when the slowest thread's share
    // is. Returns the number of parts done here.
    int pomoz(int krome = 0);

private:
    // Runs ukol(data, p) for p = 1 … casti − 1 on the helpers and ukol(data, 0) here,
    // and returns when all are done.
    void spust(int casti, Ukol ukol, const void* data);
    void obsluhuj(int cast);
    void zajistiPomocniky(int pocet);

    struct Rozdeleni {
        int casti;
        Ukol ukol;
        const void* data;
        bool lzeVzit;
        // Parts 1 … 64 started, bit p − 1 for part p (beyond 64 only their helpers take them).
        uint64_t zacate = 0;
    };
    // Under zamek_: whether part cast of r is still free, and takes it if so.
    static bool vezmi(Rozdeleni& r, int cast);

    const int vlakna_;
    std::mutex zamek_;
    std::condition_variable prace_;  // a new split, or the end
    std::condition_variable hotovo_; // a helper finished its queue
    // The splits handed out since the queue was last empty: split number prvni_ + i is
    // fronta_[i]; vydano_ splits have been handed out.
    std::deque<Rozdeleni> fronta_;
    uint64_t prvni_ = 0;
    uint64_t vydano_ = 0;
    std::deque<uint64_t> dalsi_;     // per helper: the number of the next split it takes
    int64_t nedodelano_ = 0;         // parts of helpers handed out and not done yet
    int spiciPomocnici_ = 0;
    bool volajiciCeka_ = false;
    bool konec_ = false;
    std::vector<std::jthread> pomocnici_; // last: they go before what they use
};

// The band threads the calling thread keeps for its operations: started by the first
// that needs them and reused by every later call on this thread, since starting a
// thread costs about a tenth of a millisecond on a virtual machine, as much as a
// second core gains a point operation on a small picture. They stop when the thread
// ends. Work started from within band work (the set is lent out already) or asking
// another count gets a set of its own for the call.
class PujcenaVlakna {
public:
    explicit PujcenaVlakna(int vlakna);
    ~PujcenaVlakna();
    PujcenaVlakna(const PujcenaVlakna&) = delete;
    PujcenaVlakna& operator=(const PujcenaVlakna&) = delete;

    PasovaVlakna& operator*() const { return *pouzita_; }

private:
    std::unique_ptr<PasovaVlakna> vlastni_;
    PasovaVlakna* pouzita_ = nullptr;
    bool pujcena_ = false;
};

} // namespace fravo
