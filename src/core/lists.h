// Growable lists, indexed from 0, with value semantics, and the fixed arrays.
#pragma once

#include "core/types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace fravo {

using TSeznamBodu = std::vector<TBod>;
using TSeznamPresnychBodu = std::vector<TPresnyBod>;
using TSeznamInt = std::vector<int32_t>;
using TSeznamBool = std::vector<bool>;
using TSeznamDouble = std::vector<double>;
using TSeznamString = std::vector<QString>;
using TSeznamPrimek = std::vector<TPrimka>;
using TSeznamUsecek = std::vector<TUsecka>;
using TSeznamOblasti = std::vector<TSeznamBodu>; // one point list per region outline
using TMaticeDouble = std::vector<TSeznamDouble>;
using TMaticeInt = std::vector<TSeznamInt>;
using TMaticeBool = std::vector<std::vector<bool>>;
using TMaticeByte = std::vector<std::vector<uint8_t>>;

// Histogram of intensities 0..255.
using TPocetIntenzit = std::array<int32_t, 256>;

// 5 × 5 filter matrix; the element at offsets (i, j), both in −2..2, is at (i + 2)·5 + (j + 2).
using TMatice = std::array<double, 25>;

constexpr int indexMatice(int i, int j) { return (i + 2) * 5 + (j + 2); }

} // namespace fravo
