// The reserve of released pixel buffers (core/pixel_allocator.*).
//
// Faulting in a fresh large buffer costs about two memory passes even with huge
// pages, and the C library gives blocks this large straight back to the kernel. Yet a
// released picture is usually followed by one of the same size: the state an undo left
// behind, dropped by the next operation; the state beyond the history's length; the
// previous picture of a batch job or a sequence frame. So each thread keeps the last
// few large blocks it released, at most zasobaBloku of them and zasobaBajtu together,
// and hands one out again for a request of the same size, its pages already in place.
// The reserve is given back when the thread ends.
#pragma once

#include <cstddef>

namespace fravo {

inline constexpr std::size_t zasobaBloku = 3;
inline constexpr std::size_t zasobaBajtu = std::size_t(256) << 20;

// Frees the calling thread's reserve.
void uvolniZasobuPixelu() noexcept;
// Blocks and bytes the calling thread's reserve holds.
std::size_t blokuVZasobePixelu() noexcept;
std::size_t bajtuVZasobePixelu() noexcept;

} // namespace fravo
