/*
 * Compares the seconds left with those last shown in each update, rewrites the text when they
 * differ and fires once at zero.
 */
#include "engine/ui/countdown.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/ui/text.h"

namespace dovra::ui {

void Countdown::CountTo(DateTime end) {
  end_ = end;
  shown_.reset();
  fired_ = false;
  Show(seconds_left());
}

int64_t Countdown::seconds_left() const { return end_ ? (*end_ - clock_()).whole_seconds() : 0; }

void Countdown::OnEnable() {
  if (end_) Show(seconds_left());
}

void Countdown::Update() {
  if (!end_) return;
  const int64_t left = seconds_left();
  Show(left);
  // `fired_` is set before the signal, so a handler may call CountTo and start a new count.
  if (left > 0 || std::exchange(fired_, true)) return;
  on_zero.Fire();
}

void Countdown::Show(int64_t left) {
  if (std::exchange(shown_, left) == left) return;
  const TimeSpan span = TimeSpan::FromMicroseconds(std::max<int64_t>(left, 0) * 1'000'000);
  node().Get<Text>()->SetText(format_(span));
}

}  // namespace dovra::ui
