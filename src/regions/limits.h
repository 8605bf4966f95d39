// Refusing absurd regions before any memory or per-pixel work is spent on them.
#pragma once

#include "core/constants.h"

#include <cstdint>
#include <initializer_list>

namespace fravo {

// No region coordinate may lie beyond ±GmaxPixelu: no picture is that large, and the
// margin keeps every sum of two coordinates inside 32 bits.
inline constexpr double GmaxSouradnice = double(GmaxPixelu);

// Throws ChybaVelikosti when one of the values is NaN or infinite.
void overKonecne(std::initializer_list<double> hodnoty);

// Throws ChybaVelikosti when a bound is not finite or lies beyond ±GmaxSouradnice.
void overRozsahSouradnic(double minX, double minY, double maxX, double maxY);

// Throws ChybaVelikosti when a box of the given inclusive bounds holds more than
// GmaxPixelu pixels. An empty box (max < min) is fine.
void overPlochu(int64_t minX, int64_t minY, int64_t maxX, int64_t maxY);

// A value within a hair of an integer, snapped onto it, so that ceiling and truncation
// of a computed edge do not lose a whole pixel to a rounding error of cos and sin.
double prichytni(double v);

} // namespace fravo
