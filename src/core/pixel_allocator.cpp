#include "core/pixel_allocator.h"
#include "core/pixel_reserve.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#define FRAVO_ZASOBA_PIXELU 1
#endif

namespace fravo {

namespace {

constexpr std::size_t velkaStranka = std::size_t(2) << 20;

std::size_t zaokrouhleno(std::size_t bajtu) { return (bajtu + velkaStranka - 1) / velkaStranka * velkaStranka; }

// Set when this thread's reserve is gone: pictures that outlive it (statics freed at
// exit after the thread's own objects) go straight back to the C library.
thread_local bool zasobaZanikla = false;

// Released large blocks of this thread, the most recent last. A block is known by
// the size the C library says it can hold, so any thread may release any block.
class Zasoba {
public:
    Zasoba() { bloky_.reserve(zasobaBloku); }
    ~Zasoba()
    {
        vyprazdni();
        zasobaZanikla = true;
    }
    Zasoba(const Zasoba&) = delete;
    Zasoba& operator=(const Zasoba&) = delete;

    // A block that holds velikost bytes and not much more (a larger one stays for the
    // larger picture it came from).
    void* vezmi(std::size_t velikost)
    {
        for (size_t i = bloky_.size(); i-- > 0;) {
            const Blok b = bloky_[i];
            if (b.velikost >= velikost && b.velikost <= velikost + 2 * velkaStranka) {
                bajtu_ -= b.velikost;
                bloky_.erase(bloky_.begin() + ptrdiff_t(i));
                return b.p;
            }
        }
        return nullptr;
    }

    void vrat(void* p, std::size_t velikost) noexcept
    {
        if (velikost > zasobaBajtu) {
            std::free(p);
            return;
        }
        // The oldest blocks make room; they are the least likely to be asked for.
        while (!bloky_.empty() && (bloky_.size() >= zasobaBloku || bajtu_ + velikost > zasobaBajtu)) {
            std::free(bloky_.front().p);
            bajtu_ -= bloky_.front().velikost;
            bloky_.erase(bloky_.begin());
        }
        bloky_.push_back({p, velikost}); // capacity reserved: never allocates
        bajtu_ += velikost;
    }

    void vyprazdni() noexcept
    {
        for (const Blok& b : bloky_)
            std::free(b.p);
        bloky_.clear();
        bajtu_ = 0;
    }

    std::size_t bloku() const { return bloky_.size(); }
    std::size_t bajtu() const { return bajtu_; }

private:
    struct Blok {
        void* p;
        std::size_t velikost;
    };
    std::vector<Blok> bloky_;
    std::size_t bajtu_ = 0;
};

// Null once the thread's reserve is gone.
Zasoba* zasoba()
{
    if (zasobaZanikla)
        return nullptr;
    thread_local Zasoba z;
    return &z;
}

} // namespace

namespace detail {

void* vezmiPametPixelu(std::size_t bajtu)
{
    if (bajtu == 0)
        bajtu = 1;
    void* p = nullptr;
    if (bajtu >= velkaStranka) {
        const std::size_t velikost = zaokrouhleno(bajtu);
#if FRAVO_ZASOBA_PIXELU
        if (Zasoba* z = zasoba())
            if (void* vraceny = z->vezmi(velikost))
                return vraceny;
#endif
        p = std::aligned_alloc(velkaStranka, velikost);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        // Only advice: where the kernel has no huge page to give, it uses small ones.
        if (p)
            madvise(p, velikost, MADV_HUGEPAGE);
#endif
    } else {
        p = std::malloc(bajtu);
    }
    if (!p)
        throw std::bad_alloc();
    return p;
}

void vratPametPixelu(void* p) noexcept
{
#if FRAVO_ZASOBA_PIXELU
    // Only the 2 MiB-aligned blocks above come back to the reserve.
    if (p && reinterpret_cast<std::uintptr_t>(p) % velkaStranka == 0)
        if (Zasoba* z = zasoba()) {
            const std::size_t velikost = malloc_usable_size(p);
            if (velikost >= velkaStranka) {
                z->vrat(p, velikost);
                return;
            }
        }
#endif
    std::free(p);
}

} // namespace detail

void uvolniZasobuPixelu() noexcept
{
    if (Zasoba* z = zasoba())
        z->vyprazdni();
}

std::size_t blokuVZasobePixelu() noexcept
{
    const Zasoba* z = zasoba();
    return z ? z->bloku() : 0;
}

std::size_t bajtuVZasobePixelu() noexcept
{
    const Zasoba* z = zasoba();
    return z ? z->bajtu() : 0;
}

} // namespace fravo
