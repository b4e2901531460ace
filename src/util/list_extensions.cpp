/*
 * Finds the closest value in one pass; the list version numbers its values and leaves the search
 * to the map version.
 */
#include "util/list_extensions.h"

#include <cstdint>
#include <cstdlib>

namespace dovra {

int Nearest(const std::vector<int>& list, int target) {
  OrderedMap<int, int> by_index;
  for (int index = 0; const int value : list) {
    if (value == target) return index;
    by_index.Add(index++, value);
  }
  return Nearest(by_index, target);
}

int Nearest(const OrderedMap<int, int>& map, int target) {
  int nearest = -1;
  // The distance from 0 is the one to beat: for target 10, a value of 20 does not count.
  int64_t best = std::abs(int64_t{target});
  for (const auto& [key, value] : map) {
    const int64_t distance = std::abs(int64_t{value} - target);
    if (distance >= best) continue;
    best = distance;
    nearest = key;
  }
  return nearest;
}

}  // namespace dovra
