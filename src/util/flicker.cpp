/*
 * Sorts a quick press by the longer axis of its move and fires the event unless the move was too
 * short.
 */
#include "util/flicker.h"

namespace dovra {

void Flicker::OnPointerUp(const PointerEvent& event) {
  if (static_cast<float>(FrameTime() - startTime_) > thresholdFlickTime_) return;
  currentDirection_ = GetDirection(event.position - event.press_position);
  if (currentDirection_ != FlickDirection::Touch) flickEvent.Fire(currentDirection_);
}

FlickDirection Flicker::GetDirection(Vec2 move) const {
  using enum FlickDirection;
  const float across = std::fabs(move.x), along = std::fabs(move.y);
  // With a threshold of 60, a move of (60, 10) is still Touch, and so is an exact diagonal.
  if (across == along || std::fmax(across, along) <= thresholdDistance_) return Touch;
  if (across > along) return move.x > 0 ? Right : Left;
  return move.y > 0 ? Up : Down;
}

}  // namespace dovra
