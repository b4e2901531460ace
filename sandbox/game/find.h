#pragma once

namespace sandbox {

// The first row whose `key` member is `value`, or null. Every table here is small enough to scan.
template <class Rows, class Row>
auto* Find(Rows& rows, int Row::* key, int value) {
  for (auto& row : rows) {
    if (row.*key == value) return &row;
  }
  return decltype(rows.data()){};
}

}  // namespace sandbox
