#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dovra {

// A signed length of time, exact to the microsecond.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;

  static constexpr TimeSpan FromMicroseconds(int64_t count) { return TimeSpan(count); }
  // These stop at 20,000 years either way, so that no number from outside overflows.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  // The parts as a clock shows them, each with the sign of the whole.
  int days() const { return static_cast<int>(whole_seconds() / 86400); }
  int hours() const { return static_cast<int>(whole_seconds() / 3600 % 24); }
  int minutes() const { return static_cast<int>(whole_seconds() / 60 % 60); }
  int seconds() const { return static_cast<int>(whole_seconds() % 60); }

  double total_days() const { return total_seconds() / 86400; }
  double total_hours() const { return total_seconds() / 3600; }
  double total_minutes() const { return total_seconds() / 60; }
  double total_seconds() const { return static_cast<double>(microseconds_) / 1e6; }
  int64_t whole_seconds() const { return microseconds_ / 1'000'000; }
  constexpr int64_t microseconds() const { return microseconds_; }

  TimeSpan operator+(TimeSpan other) const { return TimeSpan(microseconds_ + other.microseconds_); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(microseconds_ - other.microseconds_); }
  TimeSpan operator-() const { return TimeSpan(-microseconds_); }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(int64_t microseconds) : microseconds_(microseconds) {}

  int64_t microseconds_ = 0;
};

// A date and time without a zone, in the years 1 to 9999. Arithmetic stops at those ends.
class DateTime {
 public:
  // The smallest date: 1 January of the year 1.
  constexpr DateTime() = default;
  // Values that name no real moment give the smallest date.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // Reads "2019-04-01 13:05:00", also with slashes, a "T", a fraction, or without the seconds or
  // the time. The empty date "0000-00-00 00:00:00" does not read.
  static std::optional<DateTime> Parse(std::string_view text);
  static DateTime ParseOrMin(std::string_view text) { return Parse(text).value_or(DateTime()); }
  static DateTime Max();

  int year() const;
  int month() const;
  int day() const;
  int hour() const { return since_start_.hours(); }
  int minute() const { return since_start_.minutes(); }
  int second() const { return since_start_.seconds(); }
  // The midnight that began the day.
  DateTime date() const;

  // The pattern knows yyyy, M, MM, d, dd, H, HH, m, mm, s and ss, and copies all else. The default
  // is the usual Japanese form.
  std::string ToString(std::string_view pattern = "yyyy/MM/dd H:mm:ss") const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return since_start_ - other.since_start_; }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  auto operator<=>(const DateTime&) const = default;

 private:
  TimeSpan since_start_;
};

}  // namespace dovra
