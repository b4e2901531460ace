/*
 * Converts between calendar fields, text and a count of microseconds since 1 January of the year
 * 1, which is all that a DateTime stores. The constructor and Parse both validate through
 * SinceStart, and the date getters go back through Calendar. Sums pass through operator+, which
 * clamps them, so the stored count stays between zero and the last microsecond of 9999.
 */
#include "platform/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/unicode.h"

namespace dovra {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kEndDay = chrono::year(10000) / 1 / 1;
constexpr int64_t kLastMicrosecond = chrono::microseconds(kEndDay - kFirstDay).count() - 1;

// Gives nothing for fields that name no real moment. The ranges are checked first because chrono's
// month and day need not keep a number above 255; ok() then refuses such dates as 30 February.
std::optional<TimeSpan> SinceStart(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  const chrono::microseconds span =
      chrono::sys_days(date) - kFirstDay + chrono::seconds(hour * 3600 + minute * 60 + second);
  return TimeSpan::FromMicroseconds(span.count());
}

// Relies on a span that is not negative: days() cuts towards zero, which would put a moment before
// the start on the wrong day.
chrono::year_month_day Calendar(TimeSpan since_start) {
  return kFirstDay + chrono::days(since_start.days());
}

// Removes one character only on a match, so a failed try leaves the text for the next one.
bool TakeOneOf(std::string_view& text, std::string_view characters) {
  if (text.empty() || characters.find(text.front()) == text.npos) return false;
  text.remove_prefix(1);
  return true;
}

// -1 when the text does not begin with a digit.
int TakeNumber(std::string_view& text, size_t max_digits) {
  // When all that is left is digits, the search gives npos and the size decides. Limits up to 9
  // keep the number within an int.
  const size_t digits = std::min({text.find_first_not_of("0123456789"), text.size(), max_digits});
  int number = 0;
  for (const char digit : text.substr(0, digits)) number = number * 10 + (digit - '0');
  text.remove_prefix(digits);
  return digits ? number : -1;
}

}  // namespace

// NaN becomes zero and the rest is clamped before the cast, which is undefined for values that do
// not fit. Whole seconds and fraction convert apart to keep precision: -1.25 gives -1,000,000 and
// -250,000.
TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr double kLimit = 20'000 * 366 * 86400.0;
  if (std::isnan(seconds)) return {};
  seconds = std::clamp(seconds, -kLimit, kLimit);
  const auto whole = static_cast<int64_t>(seconds);
  return TimeSpan(whole * 1'000'000 + std::llround((seconds - whole) * 1e6));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : since_start_(SinceStart(year, month, day, hour, minute, second).value_or(TimeSpan())) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trim(text);
  const int year = TakeNumber(text, 4);
  // A missing separator or number becomes -1, which SinceStart refuses, so "2019-04" fails there
  // without a check of its own.
  const int month = TakeOneOf(text, "-/") ? TakeNumber(text, 2) : -1;
  const int day = TakeOneOf(text, "-/") ? TakeNumber(text, 2) : -1;
  int hour = 0, minute = 0, second = 0;
  double fraction = 0;
  if (TakeOneOf(text, " T")) {
    hour = TakeNumber(text, 2);
    minute = TakeOneOf(text, ":") ? TakeNumber(text, 2) : -1;
    // Without a second colon the seconds stay 0, but a colon with no digits after it gives -1 and
    // fails.
    if (TakeOneOf(text, ":")) second = TakeNumber(text, 2);
    if (TakeOneOf(text, ".")) {
      const size_t before = text.size();
      const int digits = TakeNumber(text, 9);
      if (digits < 0) return std::nullopt;
      // Divides by the digits consumed, so leading zeros count: ".05" is 5 / 100. A tenth digit
      // stays in the text and makes the parse fail below.
      fraction = digits / std::pow(10.0, before - text.size());
    }
  }
  const auto span = SinceStart(year, month, day, hour, minute, second);
  if (!span || !text.empty()) return std::nullopt;
  return DateTime() + *span + TimeSpan::FromSeconds(fraction);
}

DateTime DateTime::Max() { return DateTime() + TimeSpan::FromMicroseconds(kLastMicrosecond); }

int DateTime::year() const { return static_cast<int>(Calendar(since_start_).year()); }
int DateTime::month() const { return static_cast<unsigned>(Calendar(since_start_).month()); }
int DateTime::day() const { return static_cast<unsigned>(Calendar(since_start_).day()); }
DateTime DateTime::date() const { return DateTime() + TimeSpan::FromDays(since_start_.days()); }

std::string DateTime::ToString(std::string_view pattern) const {
  constexpr std::string_view kLetters = "yMdHms";
  // In the order of kLetters, since a letter's position there is the index here.
  const int parts[] = {year(), month(), day(), hour(), minute(), second()};
  std::string text;
  while (!pattern.empty()) {
    // The length of the run is the least width, filled with zeros: for 9 o'clock "H" gives 9 and
    // "HH" gives 09, while 12 is never cut.
    const size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    if (const size_t part = kLetters.find(pattern.front()); part != kLetters.npos) {
      text += fmt::format("{:0{}}", parts[part], run);
    } else {
      text += pattern.substr(0, run);
    }
    pattern.remove_prefix(run);
  }
  return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum;
  sum.since_start_ =
      std::clamp(since_start_ + span, TimeSpan(), TimeSpan::FromMicroseconds(kLastMicrosecond));
  return sum;
}

}  // namespace dovra
