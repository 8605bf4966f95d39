#include "core/random.h"

#include <gtest/gtest.h>

#include <thread>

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
