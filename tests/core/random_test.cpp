#include "core/random.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace fravo {
namespace {

TEST(Nahoda, SeedingRepeatsTheSequenceOnTheCallingThread)
{
    zasejNahodu(42);
    const int32_t a = nahodneCislo();
    const double b = nahodneRealneCislo();
    zasejNahodu(42);
    EXPECT_EQ(nahodneCislo(), a);
    EXPECT_EQ(nahodneRealneCislo(), b);

    // Another thread has its own generator: seeding it does not disturb this one.
    zasejNahodu(42);
    std::thread([] { zasejNahodu(7); nahodneCislo(); }).join();
    EXPECT_EQ(nahodneCislo(), a);
}

// The draws of some work: a few numbers, a reseed "from the clock" as a new network
// makes, and a few more.
std::vector<int32_t> prace()
{
    std::vector<int32_t> v;
    for (int i = 0; i < 3; ++i)
        v.push_back(nahodneCislo());
    zasejNahoduZHodin();
    for (int i = 0; i < 3; ++i)
        v.push_back(nahodneCislo());
    return v;
}

TEST(Nahoda, AFixedSeedRepeatsWorkOnAnyThreadEvenThroughClockReseeds)
{
    std::vector<int32_t> prvni, naJinemVlakne, jineSemeno, vnorena, poKonci;
    {
        const PevnaNahoda n(12345);
        prvni = prace();
    }
    std::thread([&] {
        nahodneCislo(); // the thread's generator has run before
        const PevnaNahoda n(12345);
        naJinemVlakne = prace();
    }).join();
    {
        const PevnaNahoda n(12346);
        jineSemeno = prace();
    }
    {
        const PevnaNahoda vnejsi(12345);
        nahodneCislo();
        {
            const PevnaNahoda vnitrni(999);
        }
        // The inner one's end reseeds from the outer sequence, as a clock reseed would.
        vnorena = prace();
    }
    poKonci = prace();
    EXPECT_EQ(prvni, naJinemVlakne);
    EXPECT_NE(prvni, jineSemeno);
    EXPECT_NE(prvni, poKonci);
    const PevnaNahoda znovu(12345);
    nahodneCislo();
    zasejNahoduZHodin();
    EXPECT_EQ(vnorena, prace());
}

TEST(Nahoda, RangesHold)
{
    zasejNahodu(1);
    for (int i = 0; i < 10000; ++i) {
        const int32_t c = nahodneCislo();
        ASSERT_GE(c, 0);
        ASSERT_LE(c, 999999999);
        const int32_t k = nahodneCeleCislo(3);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 3);
        const double r = nahodneRealneCislo();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    EXPECT_EQ(nahodneCeleCislo(0), 0);
}

} // namespace
} // namespace fravo
