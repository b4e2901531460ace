#pragma once

#include <chrono>
#include <ctime>

namespace dovra {

// For a benchmark that times the work and its yardstick by turns, so that both meet the same load.
double SecondsOf(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same in processor time, which a busy machine disturbs less.
double CpuSecondsOf(auto work) {
  const std::clock_t start = std::clock();
  work();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace dovra
