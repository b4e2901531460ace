#pragma once

#include <limits>
#include <optional>
#include <type_traits>

#include "platform/json_view.h"

// Reads and writes records. A record names its fields once:
//
//   struct Stack {
//     int num = 0;
//     void Fields(auto& field) { field("num", num); }
//     void AfterRead();  // optional; inner records run theirs before the outer one
//   };
//
// A field is an integer, float, double, bool, enum, std::string or record, or a std::vector,
// std::optional or std::shared_ptr of those. A key that is absent or null leaves its field as it
// is, null elements of a list are dropped, and an empty optional or pointer is not written.

namespace dovra {
namespace json_detail {

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;
template <class T>
constexpr bool kIsNullable = false;
template <class T>
constexpr bool kIsNullable<std::optional<T>> = true;
template <class T>
constexpr bool kIsNullable<std::shared_ptr<T>> = true;

template <class T>
void Read(const JsonView& json, T& value);

struct FieldReader {
  void operator()(std::string_view key, auto& value) {
    if (JsonView json; cursor.Find(key, json)) Read(json, value);
  }

  JsonObjectCursor cursor;
};

template <class T>
void Read(const JsonView& json, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool(value);
  } else if constexpr (std::is_integral_v<T>) {
    constexpr int64_t kMax = sizeof(T) < 8 ? std::numeric_limits<T>::max() : INT64_MAX;
    value = static_cast<T>(json.AsInteger(value, std::numeric_limits<T>::min(), kMax));
  } else if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::underlying_type_t<T>>(value);
    Read(json, number);
    value = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, float>) {
    value = json.AsFloat(value);
  } else if constexpr (std::is_same_v<T, double>) {
    value = json.AsDouble(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsText();
  } else if constexpr (kIsList<T>) {
    JsonListCursor elements(json);
    value.clear();
    value.reserve(elements.size());
    for (JsonView element; elements.Next(element);) {
      if (element.is_null()) continue;
      if constexpr (std::is_same_v<T, std::vector<bool>>) {
        value.push_back(element.AsBool());
      } else {
        Read(element, value.emplace_back());
      }
    }
  } else if constexpr (kIsNullable<T>) {
    if constexpr (requires { value.emplace(); }) {
      Read(json, value.emplace());
    } else {
      value = std::make_shared<typename T::element_type>();
      Read(json, *value);
    }
  } else {
    FieldReader reader{JsonObjectCursor(json)};
    value.Fields(reader);
    if constexpr (requires { value.AfterRead(); }) value.AfterRead();
  }
}

class Writer {
 public:
  template <class T>
  void operator()(std::string_view key, const T& value) {
    if constexpr (kIsNullable<T>) {
      if (!value) return;
    }
    Text(key);
    text_ += ':';
    Write(value);
  }

  template <class T>
  void Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      Token(value ? "true" : "false");
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      Number(static_cast<int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      Number(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      Text(value);
    } else if constexpr (kIsList<T>) {
      Token("[");
      for (const auto& element : value) Write(element);
      text_ += ']';
    } else if constexpr (kIsNullable<T>) {
      value ? Write(*value) : Token("null");
    } else {
      Token("{");
      const_cast<T&>(value).Fields(*this);  // one Fields serves both ways; writing changes nothing
      text_ += '}';
    }
  }

  std::string Take() { return std::move(text_); }

 private:
  void Token(std::string_view token);
  void Number(int64_t number);
  void Number(float number);
  void Number(double number);
  void Text(std::string_view text);

  std::string text_;
};

}  // namespace json_detail

// Throws a DataError that says what is wrong, and with which key.
template <class T>
T ReadJson(std::string_view text, size_t readable_after = 0) {
  const JsonDocument document(text, readable_after);
  if (document.root().is_null()) throw DataError("JSON: the text holds only null");
  T value{};
  json_detail::Read(document.root(), value);
  return value;
}

// Gives nothing, and the reason in `error`, where ReadJson would throw.
template <class T>
std::optional<T> TryReadJson(std::string_view text, std::string* error = nullptr) {
  try {
    return ReadJson<T>(text);
  } catch (const DataError& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

// Compact, with the keys in the order of Fields.
std::string WriteJson(const auto& value) {
  json_detail::Writer writer;
  writer.Write(value);
  return writer.Take();
}

}  // namespace dovra
