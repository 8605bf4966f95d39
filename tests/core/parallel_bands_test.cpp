// Band work of one operation call shares its helper threads among all its splits: every
// index is done once by the part that owns it, whatever the number of parts, and the
// caller gets control back only when every helper is done with its data.
#include "core/parallel_bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace fravo {
namespace {

// 0 + 1 + … + (n − 1), added up in parts on the threads.
int64_t soucetIndexu(PasovaVlakna& vlakna, int64_t n)
{
    std::atomic<int64_t> soucet{0};
    vlakna.rozdel(
        n, [](int64_t) { return int64_t(1); },
        [&](int64_t od, int64_t po) {
            for (int64_t i = od; i < po; ++i)
                soucet += i;
        });
    return soucet.load();
}

TEST(PasovaVlakna, SplitsOfEverySizeReuseTheThreadsStartedFirst)
{
    PasovaVlakna vlakna(4);
    std::mutex zamek;
    std::set<std::thread::id> prvni;
    std::set<std::thread::id> vsechna;
    const std::thread::id tohle = std::this_thread::get_id();
    bool prvniRozdeleni = true;
    // More parts than indices, a single index, then splits wider and narrower again.
    for (const int64_t n : {int64_t(1000), int64_t(1), int64_t(3), int64_t(7), int64_t(1000), int64_t(2)}) {
        SCOPED_TRACE(n);
        std::vector<std::atomic<int>> hotovo(static_cast<size_t>(n));
        std::vector<int> castiIndexu(size_t(n), -1);
        std::vector<std::atomic<int>> castSpustena(4);
        // Uneven lengths: the parts are cut by their sums, not their counts.
        vlakna.rozdel(
            n, [](int64_t i) { return i % 5 + 1; },
            [&](int cast, int64_t od, int64_t po) {
                ASSERT_LT(od, po);
                ASSERT_GE(cast, 0);
                ASSERT_LT(cast, 4);
                ++castSpustena[size_t(cast)];
                if (cast == 0) {
                    EXPECT_EQ(std::this_thread::get_id(), tohle);
                }
                for (int64_t i = od; i < po; ++i) {
                    ++hotovo[size_t(i)];
                    castiIndexu[size_t(i)] = cast;
                }
                const std::lock_guard<std::mutex> z(zamek);
                (prvniRozdeleni ? prvni : vsechna).insert(std::this_thread::get_id());
            });
        for (int64_t i = 0; i < n; ++i)
            ASSERT_EQ(hotovo[size_t(i)].load(), 1) << "index " << i;
        // Parts are consecutive and numbered in order.
        EXPECT_TRUE(std::is_sorted(castiIndexu.begin(), castiIndexu.end()));
        for (const std::atomic<int>& c : castSpustena)
            EXPECT_LE(c.load(), 1);
        prvniRozdeleni = false;
    }
    EXPECT_EQ(prvni.size(), 4u);
    for (const std::thread::id& id : vsechna)
        EXPECT_TRUE(prvni.count(id)) << "a split started a thread of its own";
}

TEST(PasovaVlakna, AThrowingCallerPartWaitsForTheHelpers)
{
    PasovaVlakna vlakna(3);
    std::atomic<int> hotovychPomocniku{0};
    EXPECT_THROW(vlakna.rozdel(
                     3, [](int64_t) { return int64_t(1); },
                     [&](int cast, int64_t, int64_t) {
                         if (cast == 0)
                             throw std::runtime_error("part 0");
                         std::this_thread::sleep_for(std::chrono::milliseconds(30));
                         ++hotovychPomocniku;
                     }),
                 std::runtime_error);
    EXPECT_EQ(hotovychPomocniku.load(), 2);
    // The threads stay usable.
    EXPECT_EQ(soucetIndexu(vlakna, 100), 4950);
}


// Queued splits: zarad returns while a helper still works on an earlier split, each
// helper does its parts in the order handed out, skipping splits with fewer parts,
// and dokonci returns only when every part is done.
TEST(PasovaVlakna, QueuedSplitsKeepTheirOrderAndDoNotWaitForALaggingHelper)
{
    constexpr int splitu = 40;
    PasovaVlakna vlakna(3);
    struct Zaznam {
        int casti = 0;
        int cislo = 0;
        std::vector<int>* poradi = nullptr; // per helper
        std::shared_future<void>* uvolneni = nullptr;
        std::atomic<bool>* vcas = nullptr;
    };
    std::vector<std::vector<int>> poradi(3);
    std::promise<void> pust;
    std::shared_future<void> uvolneni = pust.get_future().share();
    std::atomic<bool> vcas{false};
    std::vector<Zaznam> zaznamy(splitu);
    const auto ukol = [](const void* data, int cast, int) {
        const Zaznam& z = *static_cast<const Zaznam*>(data);
        // Helper 1 holds its first part until the caller has handed out every split: a
        // zarad that waited for it would never get there.
        if (z.cislo == 0 && cast == 1)
            z.vcas->store(z.uvolneni->wait_for(std::chrono::seconds(10)) == std::future_status::ready);
        z.poradi[size_t(cast)].push_back(z.cislo);
    };
    for (int k = 0; k < splitu; ++k) {
        zaznamy[size_t(k)] = {1 + (k % 3 == 2 ? 1 : k % 3 == 1 ? 2 : 0), k, poradi.data(), &uvolneni, &vcas};
        if (k == 0)
            zaznamy[0].casti = 3;
        vlakna.zarad(zaznamy[size_t(k)].casti, ukol, &zaznamy[size_t(k)]);
    }
    pust.set_value();
    vlakna.dokonci();
    EXPECT_TRUE(vcas.load());
    for (int cast = 1; cast < 3; ++cast) {
        std::vector<int> ocekavane;
        for (int k = 0; k < splitu; ++k)
            if (cast < zaznamy[size_t(k)].casti)
                ocekavane.push_back(k);
        EXPECT_EQ(poradi[size_t(cast)], ocekavane) << "helper " << cast;
    }
    // Queued and waited-for splits mix on the same threads.
    EXPECT_EQ(soucetIndexu(vlakna, 10), 45);
}

// A helper held on its first part: the caller takes the parts of later splits handed
// out as takeable, in order and as thread 0, leaves the split it handed out last and
// every split not handed out as takeable to the helpers, and each part runs once.
TEST(PasovaVlakna, TheCallerTakesThePartsALaggingHelperHasNotStarted)
{
    constexpr int splitu = 10;
    constexpr int neVzit = 5;
    PasovaVlakna vlakna(2);
    std::promise<void> pust;
    std::shared_future<void> uvolneni = pust.get_future().share();
    struct Zaznam {
        int cislo = 0;
        std::shared_future<void>* uvolneni = nullptr;
        std::mutex* zamek = nullptr;
        std::vector<std::pair<int, int>>* kdo = nullptr; // (split, thread) of every part 1
        std::thread::id* volajici = nullptr;
        std::promise<void>* zacal = nullptr;
    };
    std::promise<void> zacal;
    std::mutex zamek;
    std::vector<std::pair<int, int>> kdo;
    std::thread::id volajici = std::this_thread::get_id();
    std::vector<Zaznam> zaznamy(splitu);
    const auto ukol = [](const void* data, int cast, int vlakno) {
        const Zaznam& z = *static_cast<const Zaznam*>(data);
        if (cast == 0)
            return;
        EXPECT_EQ(vlakno == 0, std::this_thread::get_id() == *z.volajici) << "split " << z.cislo;
        if (z.cislo == 0) {
            z.zacal->set_value();
            z.uvolneni->wait_for(std::chrono::seconds(10));
        }
        const std::lock_guard<std::mutex> l(*z.zamek);
        z.kdo->emplace_back(z.cislo, vlakno);
    };
    std::vector<int> vzateVcas;
    for (int k = 0; k < splitu; ++k) {
        zaznamy[size_t(k)] = {k, &uvolneni, &zamek, &kdo, &volajici, &zacal};
        vlakna.zarad(2, ukol, &zaznamy[size_t(k)], k != neVzit);
        if (k == 0)
            zacal.get_future().wait();
        vzateVcas.push_back(vlakna.pomoz(1));
    }
    // After split k was handed out, the parts of splits 1 … k − 1 not taken before
    // (split 0's is held by the helper, split 5's is its own).
    EXPECT_EQ(vzateVcas, (std::vector<int>{0, 0, 1, 1, 1, 1, 0, 1, 1, 1}));
    pust.set_value();
    vlakna.pomoz();
    vlakna.dokonci();
    std::vector<int> kolikrat(splitu);
    std::vector<int> tady;
    for (const auto& [cislo, vlakno] : kdo) {
        ++kolikrat[size_t(cislo)];
        if (vlakno == 0)
            tady.push_back(cislo);
        else
            EXPECT_TRUE(cislo == 0 || cislo == neVzit || cislo == splitu - 1) << "helper did split " << cislo;
    }
    EXPECT_EQ(kolikrat, std::vector<int>(splitu, 1));
    ASSERT_GE(tady.size(), 7u);
    EXPECT_EQ(std::vector<int>(tady.begin(), tady.begin() + 7), (std::vector<int>{1, 2, 3, 4, 6, 7, 8}));
    EXPECT_EQ(soucetIndexu(vlakna, 10), 45);
}

// The calling thread's band threads outlive a call: the next call on the same thread
// finds the same helpers, while work started from within band work, or on another
// thread, gets threads of its own.
TEST(PujcenaVlakna, LaterCallsReuseTheThreadsAndNestedWorkGetsItsOwn)
{
    const auto pomocnici = [](PasovaVlakna& v, const std::function<void()>& uvnitr = {}) {
        std::mutex zamek;
        std::set<std::thread::id> ids;
        v.rozdel(
            4, [](int64_t) { return int64_t(1); },
            [&](int cast, int64_t, int64_t) {
                if (cast == 0) {
                    if (uvnitr)
                        uvnitr();
                    return;
                }
                const std::lock_guard<std::mutex> z(zamek);
                ids.insert(std::this_thread::get_id());
            });
        return ids;
    };
    std::set<std::thread::id> prvni;
    {
        const PujcenaVlakna v(3);
        prvni = pomocnici(*v);
    }
    ASSERT_EQ(prvni.size(), 2u);
    std::set<std::thread::id> vnorene;
    {
        const PujcenaVlakna v(3);
        EXPECT_EQ(pomocnici(*v, [&] {
            const PujcenaVlakna uvnitr(3);
            vnorene = pomocnici(*uvnitr);
        }), prvni);
    }
    ASSERT_EQ(vnorene.size(), 2u);
    for (const std::thread::id& id : vnorene)
        EXPECT_FALSE(prvni.count(id)) << "nested work ran on the threads lent out";
    std::set<std::thread::id> jinde;
    std::thread([&] {
        const PujcenaVlakna v(3);
        jinde = pomocnici(*v);
    }).join();
    ASSERT_EQ(jinde.size(), 2u);
    for (const std::thread::id& id : jinde)
        EXPECT_FALSE(prvni.count(id)) << "another thread's work ran on this thread's helpers";
}

} // namespace
} // namespace fravo
