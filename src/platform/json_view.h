#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data_error.h"

namespace dovra {

// A read-only look at one value of a JsonDocument, valid while that lives.
//
// A missing member or element is null, and null gives the fallback. Servers differ in how they
// write scalars, so numbers, flags and texts stand in for each other where the meaning is plain,
// and `[]` for `{}`. Any other mismatch throws a DataError that names the key.
class JsonView {
 public:
  enum class Type { kNull, kBool, kNumber, kText, kList, kObject };

  JsonView() = default;

  Type type() const;
  bool is_null() const { return type() == Type::kNull; }

  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  int64_t AsInteger(int64_t fallback, int64_t min, int64_t max) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsText(std::string_view fallback = {}) const;

  std::vector<JsonView> Elements() const;
  std::vector<std::pair<std::string_view, JsonView>> Members() const;
  JsonView operator[](std::string_view key) const;

 private:
  friend class JsonDocument;
  friend class JsonObjectCursor;
  friend class JsonListCursor;

  // Stands for the parser's own handles, whose header is too heavy to include here.
  struct Place {
    const void* document = nullptr;
    size_t index = 0;
  };

  JsonView(Place place, const char* key) : place_(place), key_(key) {}
  [[noreturn]] void Fail(std::string_view expected) const;

  Place place_;
  const char* key_ = nullptr;
};

// Finds the members of one object, in constant time when they are asked for in their order.
class JsonObjectCursor {
 public:
  explicit JsonObjectCursor(const JsonView& object);

  // False when the member is absent or null.
  bool Find(std::string_view key, JsonView& value);

 private:
  JsonView::Place begin_, next_, end_;
};

// Walks the elements of a list without making a vector of them, null ones included. A value that
// Elements would refuse throws here too.
class JsonListCursor {
 public:
  explicit JsonListCursor(const JsonView& list);

  size_t size() const { return size_; }
  // False after the last element.
  bool Next(JsonView& element);

 private:
  JsonView::Place next_, end_;
  size_t size_ = 0;
  const char* key_ = nullptr;
};

// A text that is followed by this many bytes that may be read, whatever they hold, is parsed where
// it lies instead of in a copy.
inline constexpr size_t kJsonPadding = 64;

class JsonDocument {
 public:
  // Throws a DataError for a text that is empty, malformed, cut short or nested too deeply.
  // `readable_after` counts the bytes after the text that belong to its buffer.
  explicit JsonDocument(std::string_view text, size_t readable_after = 0);

  JsonView root() const { return root_; }

 private:
  std::shared_ptr<void> storage_;
  JsonView root_;
};

}  // namespace dovra
