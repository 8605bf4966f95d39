/*
 * Checks the per-thread reserve of freed pixel blocks behind Bitmap. A freed large picture goes
 * into the reserve, and a request of the same size takes it back zeroed. Small blocks and blocks
 * over zasobaBajtu never enter it, and it keeps at most zasobaBloku blocks. Another thread's
 * reserve is separate. Each test first empties the reserve with uvolniZasobuPixelu, so earlier
 * tests leave nothing behind.
 */
#include "core/bitmap.h"
#include "core/pixel_allocator.h"
#include "core/pixel_reserve.h"

#include <gtest/gtest.h>

#include <thread>

namespace fravo {
namespace {

constexpr size_t mib = size_t(1) << 20;

TEST(PixelAllocator, AReleasedLargePictureIsReusedForTheSameSizeAndFilledAnew)
{
    uvolniZasobuPixelu();
    const TColor* stare = nullptr;
    {
        Bitmap a(1024, 1024, 0xFFFFFF); // 4 MiB
        stare = a.radek(0);
    }
    ASSERT_EQ(blokuVZasobePixelu(), 1u);
    EXPECT_GE(bajtuVZasobePixelu(), 4 * mib);
    // A 2048×1024 picture needs more than the 4 MiB block, so the reserve keeps that block and the
    // next 1024×1024 picture gets it.
    const Bitmap vetsi(2048, 1024); // no room in the block: it stays put
    EXPECT_NE(vetsi.radek(0), stare);
    const Bitmap b(1024, 1024);
    EXPECT_EQ(b.radek(0), stare);
    EXPECT_EQ(blokuVZasobePixelu(), 0u);
    EXPECT_EQ(b, Bitmap(1024, 1024)) << "reused pages must not show the old picture";
}

TEST(PixelAllocator, TheReserveIsBoundedAndHoldsNoSmallOrHugeBlock)
{
    uvolniZasobuPixelu();
    { const Bitmap maly(100, 100); }
    EXPECT_EQ(blokuVZasobePixelu(), 0u);

    // Never touched, so nothing is faulted in.
    void* velky = detail::vezmiPametPixelu(zasobaBajtu + 1);
    detail::vratPametPixelu(velky);
    EXPECT_EQ(blokuVZasobePixelu(), 0u);

    // Returns zasobaBloku + 2 blocks of 8, 16, 24 … MiB, each new one entering the reserve, while
    // the count stays at zasobaBloku.
    for (size_t i = 1; i <= zasobaBloku + 2; ++i)
        detail::vratPametPixelu(detail::vezmiPametPixelu(i * 8 * mib));
    EXPECT_EQ(blokuVZasobePixelu(), zasobaBloku);
    EXPECT_LE(bajtuVZasobePixelu(), zasobaBajtu);
    // The oldest went first: the smallest is no longer there to be reused.
    void* maly = detail::vezmiPametPixelu(8 * mib);
    EXPECT_EQ(blokuVZasobePixelu(), zasobaBloku);
    detail::vratPametPixelu(maly);
    uvolniZasobuPixelu();
    EXPECT_EQ(blokuVZasobePixelu(), 0u);
    EXPECT_EQ(bajtuVZasobePixelu(), 0u);
}

TEST(PixelAllocator, EachThreadKeepsItsOwnReserve)
{
    uvolniZasobuPixelu();
    size_t vJinem = 0;
    std::thread([&] {
        { const Bitmap a(1024, 1024); }
        vJinem = blokuVZasobePixelu();
    }).join();
    EXPECT_EQ(vJinem, 1u);
    EXPECT_EQ(blokuVZasobePixelu(), 0u);
}

} // namespace
} // namespace fravo
