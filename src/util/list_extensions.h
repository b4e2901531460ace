#pragma once

#include <utility>
#include <vector>

#include "platform/ordered_map.h"

namespace dovra {

// These take the last, or the first, element off a list. An empty list gives a default value.
template <class List>
List::value_type Pop(List& list) {
  if (list.empty()) return {};
  typename List::value_type last = std::move(list.back());
  list.pop_back();
  return last;
}

template <class List>
List::value_type Shift(List& list) {
  if (list.empty()) return {};
  typename List::value_type first = std::move(list.front());
  list.erase(list.begin());
  return first;
}

// The index, or the key, of the first value that is nearest to `target`. Only a value that is
// nearer than 0 counts, or in a list one that is equal; -1 when there is none.
int Nearest(const std::vector<int>& list, int target);
int Nearest(const OrderedMap<int, int>& map, int target);

}  // namespace dovra
