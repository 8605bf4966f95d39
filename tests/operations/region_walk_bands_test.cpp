// The banded walk hands each batch's bands to the threads, and takes back on this
// thread the bands a slow helper has not started: every piece is still done exactly
// once and counted once, whichever thread does it, and this thread then meets bands
// out of row order.
#include "operations/region_walk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace fravo {
namespace {

TEST(BandedWalk, BandsASlowHelperHasNotStartedAreDoneHere)
{
    // Four batches and a bit, rows of an odd width.
    constexpr int32_t sirka = 1021;
    constexpr int32_t vyska = 4200;
    SkladacRadku skladac;
    for (int32_t y = 0; y < vyska; ++y)
        skladac.pridejUsek(y, 0, sirka - 1);
    const RadkyOblasti radky = skladac.hotovo();

    struct Pas {
        int32_t prvni;
        int32_t radku;
        int vlakno;
    };
    std::mutex zamek;
    std::condition_variable zmena;
    std::vector<Pas> pasy;
    std::vector<int> hotovo(size_t(vyska), 0);
    int32_t radkuTady = 0;
    int32_t drzenyPas = -1; // rows of the band the helper holds
    int64_t kroku = 0;

    PasovaVlakna vlakna(2);
    const bool dokonceno = projdiOblastVPasech(
        radky, sirka, vyska,
        [&](int64_t n, bool&) {
            kroku += n;
            return n;
        },
        vlakna, [&](int vlakno, std::span<const KusRadku> kusy) {
            std::unique_lock<std::mutex> z(zamek);
            pasy.push_back({kusy.front().y, int32_t(kusy.size()), vlakno});
            for (const KusRadku& k : kusy) {
                EXPECT_EQ(k.od, 0);
                EXPECT_EQ(k.po, sirka - 1);
                ++hotovo[size_t(k.y)];
            }
            if (vlakno == 0) {
                // A helper just started may not have reached its first band yet: the
                // test holds it there, so this thread waits until it has.
                zmena.wait_for(z, std::chrono::seconds(10), [&] { return drzenyPas > 0; });
                radkuTady += int32_t(kusy.size());
                zmena.notify_all();
                return;
            }
            // The helper's first band waits until this thread has done every other.
            if (drzenyPas < 0) {
                drzenyPas = int32_t(kusy.size());
                zmena.notify_all();
                zmena.wait_for(z, std::chrono::seconds(10), [&] { return radkuTady + drzenyPas == vyska; });
            }
        });
    EXPECT_TRUE(dokonceno);
    EXPECT_EQ(kroku, int64_t(sirka) * vyska);
    EXPECT_EQ(hotovo, std::vector<int>(size_t(vyska), 1));
    ASSERT_GT(drzenyPas, 0);
    EXPECT_EQ(radkuTady + drzenyPas, vyska) << "the helper did more than the band it held";
    // This thread did its own band of the next batch before the held helper's next band.
    bool mimoPoradi = false;
    for (size_t i = 1; i < pasy.size(); ++i)
        mimoPoradi |= pasy[i].vlakno == 0 && pasy[i - 1].vlakno == 0 && pasy[i].prvni < pasy[i - 1].prvni;
    EXPECT_TRUE(mimoPoradi);
}

} // namespace
} // namespace fravo
