#pragma once

#include <climits>

namespace dovra {

// Drops the fraction and stops at the ends of int, since the server may send any number.
constexpr int SaturateToInt(double value) {
  if (value >= INT_MAX) return INT_MAX;
  return value > INT_MIN ? static_cast<int>(value) : INT_MIN;
}

}  // namespace dovra
