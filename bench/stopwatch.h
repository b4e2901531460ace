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

// The same in this thread's processor time, which a busy machine disturbs less, or in that of the
// whole process, for work that other threads do.
double CpuSecondsOf(auto work, clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  const auto now = [clock] {
    timespec time;
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
  };
  const double start = now();
  work();
  return now() - start;
}

}  // namespace dovra
