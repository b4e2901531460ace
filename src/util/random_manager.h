#pragma once

#include "platform/device.h"

namespace dovra::RandomManager {

inline platform::Random& MyRandom() { return platform::device().random(); }

// From `min` up to but not including `max`; `min` when they are equal.
inline int GetRandom(int min, int max) { return MyRandom().Range(min, max); }

}  // namespace dovra::RandomManager
