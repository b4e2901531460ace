#pragma once

#include <memory>
#include <vector>

#include "platform/ordered_map.h"

namespace dovra {

// Records are shared, so that a screen may keep one after its reply or table is gone. No element
// of these lists and maps is null.
template <class T>
using Records = std::vector<std::shared_ptr<T>>;

template <class T>
using RecordMap = OrderedMap<int, std::shared_ptr<T>>;

}  // namespace dovra
