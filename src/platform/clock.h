#pragma once

#include <atomic>
#include <optional>

#include "platform/date_time.h"

namespace dovra::platform {

// The device's local date and time. Any thread may read it.
class Clock {
 public:
  // With a start it is virtual: it moves only when told to.
  explicit Clock(std::optional<DateTime> virtual_start);

  bool is_virtual() const { return is_virtual_; }
  DateTime Now() const;
  // Sets the clock forward or back.
  void Advance(TimeSpan span) { offset_ += span.microseconds(); }
  void Set(DateTime now) { Advance(now - Now()); }

 private:
  bool is_virtual_;
  std::atomic<int64_t> offset_ = 0;  // microseconds
};

}  // namespace dovra::platform
