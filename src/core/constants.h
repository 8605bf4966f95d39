// Constants shared by every subsystem.
#pragma once

#include "core/types.h"

#include <cstdint>

namespace fravo {

inline constexpr int GpocetZpet = 5;   // history states a document keeps
inline constexpr int GpocetPrahu = 10; // most thresholds of the multi-level threshold

inline constexpr TColor GColorWhite = 0xFFFFFF;
inline constexpr TColor GColorRed = 0x0000FF;
inline constexpr TColor GColorGreen = 0x00FF00;
inline constexpr TColor GColorBlue = 0xFF0000;

// π as the program has always compared and normalised with it.
inline constexpr long double Gpi = 3.1415926535897932385L;
inline constexpr double GpiD = 3.1415926535897932385;

// The largest picture (and region bounding box) the program agrees to hold:
// 2^28 pixels is 1 GiB of 32-bit pixels. Anything larger is refused with a clear
// error before memory is touched.
inline constexpr int64_t GmaxPixelu = int64_t(1) << 28;

} // namespace fravo
