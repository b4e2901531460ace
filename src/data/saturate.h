#pragma once

#include <climits>
#include <cmath>

namespace dovra {

// Drops the fraction and stops at the ends of int, since the server may send any number.
constexpr int SaturateToInt(double value) {
  if (value >= INT_MAX) return INT_MAX;
  return value > INT_MIN ? static_cast<int>(value) : INT_MIN;
}

// To the nearest whole number, a half going to the even one (12.5 gives 12, 13.5 gives 14).
inline int RoundToEven(double value) { return SaturateToInt(std::nearbyint(value)); }

}  // namespace dovra
