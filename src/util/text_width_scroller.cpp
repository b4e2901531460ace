/*
 * Moves one line of text inside a clipped area. Update compares the text and both widths with the
 * last measurement, and a difference restarts the placement: the text rests, is centred or begins
 * an endless scroll task. With a list of texts the scroll task also changes the text, each time it
 * has left the area.
 */
#include "util/text_width_scroller.h"

#include "util/random_manager.h"

namespace dovra {

Widget TextWidthScroller::Layout() {
  return Widget().With<ui::Clip>().Holding(
      std::move(label_).At(kLeft, options_.stop_position).Into(scrollText_));
}

void TextWidthScroller::SetAutoMode(std::vector<std::string> texts) {
  stringList_ = std::move(texts);
  // Makes the next Update measure and restart, even if the text stays the same.
  measure_.reset();
  if (stringList_.empty()) return;
  DrawIndex();
  scrollText_->SetText(stringList_[stringIndex_]);
}

void TextWidthScroller::DrawIndex() {
  // The list must not be empty, which both callers check. A single text gives the range 0 to 0,
  // hence index 0.
  stringIndex_ = RandomManager::GetRandom(0, static_cast<int>(stringList_.size()) - 1);
}

void TextWidthScroller::Update() {
  // In list mode one measurement is enough: the scroll task changes the text itself, and measuring
  // again would restart it midway.
  if (measure_ && !stringList_.empty()) return;
  Measure now{scrollText_->text(), scrollText_->PreferredWidth(), area_width()};
  if (measure_ == now) return;
  measure_ = std::move(now);
  Restart();
}

void TextWidthScroller::OnDisable() {
  StopAllTasks();
  measure_.reset();
}

void TextWidthScroller::Restart() {
  StopAllTasks();
  paused_ = false;
  PlaceAt(options_.stop_position);
  // An area of 300 with a text of 200 leaves 100, which centres the text at 50. A text of 340
  // leaves -40 and scrolls.
  const float spare = measure_->area_width - measure_->text_width;
  if (spare < options_.stop_position || !stringList_.empty()) {
    StartTask(Scroll());
  } else if (options_.centering) {
    PlaceAt(std::trunc(spare) / 2);
  }
}

Task TextWidthScroller::Scroll() {
  const float rest = options_.stop_position;
  while (true) {
    // Equal ends make this a wait that still obeys the pause.
    co_await Move(rest, rest, options_.wait_seconds, Ease::Line);
    co_await Move(rest, -scrollText_->PreferredWidth(), options_.scroll_seconds, Ease::Line);
    if (!stringList_.empty()) {
      // Swapped while out of sight on the left. The index drawn afterwards is for the next round.
      scrollText_->SetText(stringList_.at(stringIndex_));
      DrawIndex();
    }
    co_await Move(area_width(), rest, options_.return_seconds, Ease::CubicEaseOut);
  }
}

Task TextWidthScroller::Move(float from, float to, float seconds, Ease easing) {
  const EaseExt::MathEase ease = EaseExt::GetEase(easing);
  for (float clock = 0; clock <= seconds; clock += DeltaTime()) {
    // A duration of zero jumps straight to the end without dividing by it.
    PlaceAt(seconds > 0 ? ease(clock, from, to - from, seconds) : to);
    // Paused frames pass in here, so the clock does not count them.
    do {
      co_await NextFrame();
    } while (paused_);
  }
}

}  // namespace dovra
