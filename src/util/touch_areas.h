#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace dovra {

// A button that reacts only inside a circle round its pivot.
class CircleButton : public ui::Button {
 public:
  explicit CircleButton(Action action = {}, ui::Cue cue = ui::Cue::Normal, float radius = 68)
      : Button(std::move(action), cue), radius_(radius) {}

  bool IsRaycastLocationValid(Vec2 point) const override { return point.length() < radius_; }

 private:
  float radius_;
};

// Takes the pointer in its rectangle and draws nothing.
class GraphicCast : public ui::Graphic {
 public:
  GraphicCast() { SetRaycastTarget(true); }
};

}  // namespace dovra
