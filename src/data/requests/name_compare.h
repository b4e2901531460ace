#pragma once

#include "platform/unicode.h"

namespace dovra {

// Orders records by their Japanese names. Hiragana and katakana count as the same.
template <class Record>
struct NameCompare {
  // Below 0 when `x` comes first.
  int Compare(const Record& x, const Record& y) const {
    return CompareIgnoringKanaType(x.name, y.name);
  }
};

}  // namespace dovra
