/*
 * Converts dates to and from text and finds the starts of weeks and months. The seconds hold local
 * wall time counted as if it were UTC, so gmtime_r and timegm serve here and the zone matters in
 * LocalNow alone.
 */
#include "sandbox/game/date.h"

#include <ctime>

namespace sandbox {
namespace {

constexpr char kFormat[] = "%Y-%m-%d %H:%M:%S";

std::tm Calendar(Date date) {
  const std::time_t time = date.seconds;
  std::tm calendar{};
  gmtime_r(&time, &calendar);
  return calendar;
}

}  // namespace

std::optional<Date> Date::Parse(const std::string& text) {
  if (text.empty()) return Date{};
  std::tm calendar{};
  const char* rest = strptime(text.c_str(), kFormat, &calendar);
  if (!rest || *rest) return std::nullopt;
  return Date{timegm(&calendar)};
}

// At 03:00 UTC in a zone nine hours ahead, the wall clock's 12:00 is stored as if it were 12:00
// UTC.
Date Date::LocalNow() {
  const std::time_t time = std::time(nullptr);
  std::tm calendar{};
  localtime_r(&time, &calendar);
  return {timegm(&calendar)};
}

std::string Date::Text() const {
  if (empty()) return "";
  const std::tm calendar = Calendar(*this);
  char text[32];
  return {text, std::strftime(text, sizeof text, kFormat, &calendar)};
}

Date Date::StartOfWeek() const {
  // tm_wday has Sunday as 0, so Sunday goes back (0 + 6) % 7 = 6 days and Monday none.
  const int days_since_monday = (Calendar(*this).tm_wday + 6) % 7;
  return StartOfDay() + -days_since_monday * kDay;
}

Date Date::StartOfMonth() const { return StartOfDay() + -(Calendar(*this).tm_mday - 1) * kDay; }

}  // namespace sandbox
