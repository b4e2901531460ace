#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace sandbox {

// A zoneless local time. The default one stands for "no date" and travels as the empty text.
struct Date {
  static constexpr std::int64_t kMinute = 60;
  static constexpr std::int64_t kHour = 60 * kMinute;
  static constexpr std::int64_t kDay = 24 * kHour;

  // Reads "2026-04-01 12:00:00", or the empty text.
  static std::optional<Date> Parse(const std::string& text);
  static Date LocalNow();

  std::string Text() const;
  bool empty() const { return seconds == 0; }
  int hour() const { return static_cast<int>(seconds % kDay / kHour); }
  Date StartOfDay() const { return {seconds - seconds % kDay}; }
  // Weeks start on Monday.
  Date StartOfWeek() const;
  Date StartOfMonth() const;

  Date operator+(std::int64_t span) const { return {seconds + span}; }
  std::int64_t operator-(Date earlier) const { return seconds - earlier.seconds; }
  auto operator<=>(const Date&) const = default;

  std::int64_t seconds = 0;  // since 1970-01-01 00:00:00
};

}  // namespace sandbox
