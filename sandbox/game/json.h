#pragma once

// Converts every record that has `Fields` to and from JSON. Only .cpp files include this.

#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "sandbox/game/date.h"

namespace sandbox {

using Json = nlohmann::json;

struct AnyField {
  void operator()(const char*, auto&) {}
};
template <class T>
concept Record = requires(T record, AnyField field) { record.Fields(field); };

// The number, when it is whole and fits T. A float, a bool or a text never does, nor does a number
// written with a fraction or an exponent, which JSON reads as a float.
template <std::integral T>
std::optional<T> WholeNumber(const Json& json) {
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (std::in_range<T>(value)) return static_cast<T>(value);
  } else if (json.is_number_integer()) {
    const auto value = json.get<std::int64_t>();
    if (std::in_range<T>(value)) return static_cast<T>(value);
  }
  return std::nullopt;
}

inline void to_json(Json& json, Date date) { json = date.Text(); }

inline void from_json(const Json& json, Date& date) {
  const auto parsed = Date::Parse(json.get<std::string>());
  if (!parsed) throw std::runtime_error("not a date: " + json.dump());
  date = *parsed;
}

template <Record T>
void to_json(Json& json, const T& record) {
  json = Json::object();
  auto write = [&](const char* key, const auto& value) { json[key] = value; };
  const_cast<T&>(record).Fields(write);
}

// An absent key keeps its default, so that accounts stay readable when a record grows.
template <Record T>
void from_json(const Json& json, T& record) {
  if (!json.is_object()) throw std::runtime_error("not a record: " + json.dump());
  auto read = [&](const char* key, auto& value) {
    if (const auto found = json.find(key); found != json.end()) found->get_to(value);
  };
  record.Fields(read);
}

}  // namespace sandbox
