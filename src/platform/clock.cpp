#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace dovra::platform {
namespace {

// The zone's offset is taken once, so that the start of summer time is not seen as an hour passing.
TimeSpan ZoneOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return TimeSpan::FromSeconds(local.tm_gmtoff);
}

}  // namespace

Clock::Clock(std::optional<DateTime> virtual_start) : is_virtual_(virtual_start.has_value()) {
  Advance(virtual_start ? *virtual_start - DateTime() : ZoneOffset());
}

DateTime Clock::Now() const {
  const TimeSpan offset = TimeSpan::FromMicroseconds(offset_);
  if (is_virtual_) return DateTime() + offset;
  const auto since_1970 = std::chrono::system_clock::now().time_since_epoch();
  return DateTime(1970, 1, 1) + offset +
         TimeSpan::FromMicroseconds(since_1970 / std::chrono::microseconds(1));
}

}  // namespace dovra::platform
