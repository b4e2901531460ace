#pragma once

#include "engine/component.h"
#include "engine/pointer_handlers.h"
#include "engine/signal.h"

namespace dovra {

enum class FlickDirection { Touch, Right, Left, Up, Down };

// Reports short swipes over its node. A press on a button inside it goes to that button instead.
class Flicker : public Component, public PressHandler {
 public:
  explicit Flicker(float threshold_distance = 60, float threshold_seconds = 0.6f)
      : thresholdDistance_(threshold_distance), thresholdFlickTime_(threshold_seconds) {}

  // Never with Touch.
  Signal<FlickDirection> flickEvent;

  // Of the last press that was short enough.
  FlickDirection currentDirection() const { return currentDirection_; }

  void OnPointerDown(const PointerEvent&) override { startTime_ = FrameTime(); }
  void OnPointerUp(const PointerEvent& event) override;

 private:
  FlickDirection GetDirection(Vec2 move) const;

  float thresholdDistance_;
  float thresholdFlickTime_;
  double startTime_ = 0;
  FlickDirection currentDirection_ = FlickDirection::Touch;
};

}  // namespace dovra
