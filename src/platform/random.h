#pragma once

#include <cstdint>

namespace dovra::platform {

// The game's random numbers: the same for a seed on every machine, and no use for secrets.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // From `min` up to but not including `max`; `min` when that leaves no choice.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From 0 up to but not including 1.
  float Value();

 private:
  uint64_t Next();

  uint64_t state_;
};

}  // namespace dovra::platform
