#pragma once

#include "platform/device.h"

namespace dovra::RandomManager {

// From `min` up to but not including `max`; `min` when they are equal.
inline int GetRandom(int min, int max) { return platform::device().random().Range(min, max); }

}  // namespace dovra::RandomManager
