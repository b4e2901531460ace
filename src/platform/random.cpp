#include "platform/random.h"

namespace dovra::platform {

// SplitMix64. The standard distributions would differ from one library to the next.
uint64_t Random::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t choices = int64_t{max} - min;
  return static_cast<int>(min + static_cast<int64_t>(Next() % choices));
}

float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

}  // namespace dovra::platform
