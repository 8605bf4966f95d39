// Storage for picture pixels. A history state is a fresh copy of a whole picture,
// so every operation on a large picture first takes tens of megabytes of new memory;
// faulting that in 4 KiB page by page costs more than the copy itself (several times
// the operation's own work on a virtual machine). Buffers of 2 MiB and more are
// therefore aligned to 2 MiB and offered to the kernel for huge pages, which it
// backs where it can with one fault per 2 MiB; everything else is plain heap memory.
// Large blocks a thread releases wait a while in its reserve (core/pixel_reserve.h)
// for the next picture of the same size, so undoing history costs no new faults.
#pragma once

#include <cstddef>
#include <new>

namespace fravo {

namespace detail {
void* vezmiPametPixelu(std::size_t bajtu);
void vratPametPixelu(void* p) noexcept;
} // namespace detail

template <class T>
struct AlokatorPixelu {
    using value_type = T;

    AlokatorPixelu() = default;
    template <class U>
    AlokatorPixelu(const AlokatorPixelu<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(detail::vezmiPametPixelu(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t) noexcept { detail::vratPametPixelu(p); }

    template <class U>
    friend bool operator==(const AlokatorPixelu&, const AlokatorPixelu<U>&) noexcept
    {
        return true;
    }
};

} // namespace fravo
