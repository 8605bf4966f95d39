// Small arithmetic helpers over integers and reals. Each keeps the kind of the
// argument it picks, so min(2, 3) is an int and min(2.0, 3.0) a double.
#pragma once

#include <cmath>
#include <type_traits>

namespace fravo {

template <class T>
constexpr T min(T a, T b) { return a >= b ? b : a; }

template <class T>
constexpr T max(T a, T b) { return a >= b ? a : b; }

template <class T>
constexpr T abs(T a) { return a >= 0 ? a : -a; }

// 1 for zero and above, −1 below.
template <class T>
constexpr int sign(T a) { return a >= 0 ? 1 : -1; }

inline double mocnina(double mocnenec, double exponent) { return std::pow(mocnenec, exponent); }

template <class T>
constexpr T vyberDle(bool flag, const T& a, const T& b) { return flag ? a : b; }

} // namespace fravo
