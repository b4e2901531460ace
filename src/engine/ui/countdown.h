#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/signal.h"
#include "platform/date_time.h"

namespace dovra::ui {

// Shows on the text of its node how long is left until an end, on a clock of the caller's choice.
// The text changes when the whole seconds that are left change, so once a second while the clock
// runs on, and at once when the clock jumps.
class Countdown : public Component {
 public:
  using Clock = Callback<DateTime()>;
  // Given the time left, in whole seconds and never below zero.
  using Format = Callback<std::string(TimeSpan)>;

  Countdown(Clock clock, Format format) : clock_(std::move(clock)), format_(std::move(format)) {}

  // Once for each CountTo, in the first update in which less than a second is left: also when the
  // end has passed already, or passed while the node was hidden.
  Signal<> on_zero;

  // Counts toward `end` and shows the time left at once.
  void CountTo(DateTime end);
  // Leaves the text as it is and fires nothing.
  void Stop() { end_.reset(); }
  bool running() const { return end_.has_value(); }
  // The whole seconds left, negative once the end has passed; 0 when stopped.
  int64_t seconds_left() const;

 private:
  void OnEnable() override;
  void Update() override;
  void Show(int64_t left);

  Clock clock_;
  Format format_;
  std::optional<DateTime> end_;
  std::optional<int64_t> shown_;
  bool fired_ = false;
};

}  // namespace dovra::ui
