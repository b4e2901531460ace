#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/date_time.h"

namespace dovra {

// One argument of Format: a text, number, enum (as its number), flag or date.
class FormatArg {
 public:
  FormatArg(std::string_view text) : text_(text) {}
  FormatArg(const std::string& text) : text_(text) {}
  FormatArg(const char* text) : text_(text) {}
  FormatArg(bool flag) : text_(flag ? "True" : "False") {}
  FormatArg(float number) : kind_(Kind::kFloat), real_(number) {}
  FormatArg(double number) : kind_(Kind::kDouble), real_(number) {}
  FormatArg(DateTime date) : kind_(Kind::kDate), date_(date) {}
  template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
  FormatArg(T number) : kind_(Kind::kInteger), integer_(static_cast<int64_t>(number)) {}
  FormatArg(const void*) = delete;

  std::string ToString(std::string_view style) const;

 private:
  enum class Kind { kText, kInteger, kFloat, kDouble, kDate };

  Kind kind_ = Kind::kText;
  std::string_view text_;
  int64_t integer_ = 0;
  double real_ = 0;
  DateTime date_;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args);

// Fills in "{0}", "{1:000}", "{2:#,0}", "{3:0.0#}", "{4:D9}", "{5:F1}" or "{6:HH:mm}"; "{{" and
// "}}" are braces. Formats may come from the server, so this never throws: a placeholder that is
// malformed or has no argument stays as it is, and inserted text is not read again.
std::string Format(std::string_view format, const auto&... args) {
  return FormatList(format, {FormatArg(args)...});
}

}  // namespace dovra
