#pragma once

#include <chrono>

namespace dovra {

// For a benchmark that times the work and its yardstick by turns, so that both meet the same load.
double SecondsOf(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace dovra
