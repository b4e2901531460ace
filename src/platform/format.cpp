/*
 * Fills the placeholders of a text and formats numbers by short style strings. FormatList cuts the
 * format down from its front and hands each valid placeholder to FormatArg::ToString. For numbers,
 * ParseStyle turns the style into a NumberStyle, which Dress applies to the plain digits. A number
 * whose style cannot be read is shown plain.
 */
#include "platform/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace dovra {
namespace {

// Limits both a style's length and the count in it, so that no format can ask for huge padding.
constexpr size_t kMaxDigits = 99;

struct NumberStyle {
  size_t min_digits = 1;
  size_t min_decimals = 0;
  size_t max_decimals = 0;
  bool grouped = false;
};

// The whole text must be digits: "", "-1", "1x" and a number too large for size_t give nothing.
std::optional<size_t> ParseCount(std::string_view text) {
  size_t count = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), count);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return count;
}

std::optional<NumberStyle> ParseStyle(std::string_view style) {
  if (style.empty() || style.size() > kMaxDigits) return std::nullopt;
  if (style.find_first_not_of("0#,.") == style.npos) {
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
    // "#,0" gives at least one digit, grouped, and "0.0#" gives one or two decimals.
    return NumberStyle{.min_digits = static_cast<size_t>(std::ranges::count(whole, '0')),
                       .min_decimals = static_cast<size_t>(std::ranges::count(decimals, '0')),
                       .max_decimals = decimals.size(),
                       .grouped = whole.find(',') != whole.npos};
  }
  const auto count = ParseCount(style.substr(1));
  if (!count || *count > kMaxDigits) return std::nullopt;
  if (style[0] == 'D' || style[0] == 'd') return NumberStyle{.min_digits = *count};
  if (style[0] == 'F' || style[0] == 'f') return NumberStyle{1, *count, *count};
  return std::nullopt;
}

// `plain` is a number such as "-1234.50" that has no more decimals than the style allows.
std::string Dress(std::string_view plain, const NumberStyle& style) {
  // A number that was rounded to zero, such as "-0.00", loses its sign.
  const bool negative = plain.starts_with('-') && plain.find_first_of("123456789") != plain.npos;
  if (plain.starts_with('-')) plain.remove_prefix(1);
  std::string text(plain.substr(0, plain.find('.')));
  std::string decimals(plain.substr(std::min(text.size() + 1, plain.size())));

  if (text.size() < style.min_digits) text.insert(0, style.min_digits - text.size(), '0');
  if (style.grouped) {
    // Works from the right, so that places still to come do not move: "1234567" becomes
    // "1234,567", then "1,234,567".
    for (size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, ",");
  }
  // Cuts the zeros at the end, then fills up to the least count: with at least one decimal, "50"
  // becomes "5" and "00" becomes "0".
  decimals.resize(std::max(decimals.find_last_not_of('0') + 1, style.min_decimals), '0');
  if (!decimals.empty()) text += '.' + decimals;
  return negative ? '-' + text : text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view style) const {
  if (kind_ == Kind::kText) return std::string(text_);
  if (kind_ == Kind::kDate) return style.empty() ? date_.ToString() : date_.ToString(style);

  const auto number_style = ParseStyle(style);
  if (kind_ == Kind::kInteger) {
    const std::string plain = std::to_string(integer_);
    return number_style ? Dress(plain, *number_style) : plain;
  }
  if (!number_style || !std::isfinite(real_)) {
    // No more digits than the type holds, so that 0.1f + 0.2f shows as 0.3.
    return fmt::format("{:.{}g}", real_ + 0.0, kind_ == Kind::kFloat ? 7 : 15);
  }
  // Halves round away from zero, as people expect; fmt alone would round them to even.
  const double nudged = std::nextafter(real_, real_ * 2);
  // From 1e15 on, one step is 0.125 or more and could show in the digits, so the number is taken
  // as it is.
  return Dress(
      fmt::format("{:.{}f}", std::abs(real_) < 1e15 ? nudged : real_, number_style->max_decimals),
      *number_style);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string text;
  while (!format.empty()) {
    if (format.starts_with("{{") || format.starts_with("}}")) {
      format.remove_prefix(1);
    } else if (format.front() == '{') {
      // Stops at either brace, so in "{0{1}" the first brace is copied as text and "{1}" is still
      // filled in.
      const size_t close = format.find_first_of("{}", 1);
      const std::string_view inside = format.substr(1, close - 1);
      const size_t colon = inside.find(':');
      const auto index = ParseCount(inside.substr(0, colon));
      if (close != format.npos && format[close] == '}' && index && *index < args.size()) {
        text += args.begin()[*index].ToString(colon == inside.npos ? "" : inside.substr(colon + 1));
        format.remove_prefix(close + 1);
        continue;
      }
    }
    text += format.front();
    format.remove_prefix(1);
  }
  return text;
}

}  // namespace dovra
