#include "core/pixel_allocator.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace fravo::detail {

namespace {
constexpr std::size_t velkaStranka = std::size_t(2) << 20;
}

void* vezmiPametPixelu(std::size_t bajtu)
{
    if (bajtu == 0)
        bajtu = 1;
    void* p = nullptr;
    if (bajtu >= velkaStranka) {
        const std::size_t zaokrouhleno = (bajtu + velkaStranka - 1) / velkaStranka * velkaStranka;
        p = std::aligned_alloc(velkaStranka, zaokrouhleno);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        // Only advice: where the kernel has no huge page to give, it uses small ones.
        if (p)
            madvise(p, zaokrouhleno, MADV_HUGEPAGE);
#endif
    } else {
        p = std::malloc(bajtu);
    }
    if (!p)
        throw std::bad_alloc();
    return p;
}

void vratPametPixelu(void* p) noexcept { std::free(p); }

} // namespace fravo::detail
