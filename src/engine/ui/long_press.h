#pragma once

#include "engine/callback.h"
#include "engine/component.h"
#include "engine/pointer_handlers.h"

namespace dovra::ui {

// Fires once when its node has been pressed for `seconds` of the world's own time, which neither
// the game clock nor a pause moves. Only the pointer going up ends the press: a drag that a scroll
// view takes over does not, so a finger may wander while it waits. Once it fires, the rest of the
// gesture drags nothing, so what it started may follow the pointer.
class LongPress : public Component, public PressHandler {
 public:
  explicit LongPress(float seconds, Action on_long_press = {})
      : seconds_(seconds), on_long_press_(std::move(on_long_press)) {}

  void SetAction(Action on_long_press) { on_long_press_ = std::move(on_long_press); }
  bool pressing() const { return isPress_; }
  // Forgets a press that is going on, as a pooled row does when it is reused.
  void Cancel() { isPress_ = false; }

  void OnPointerDown(const PointerEvent&) override;

 protected:
  void Update() override;
  void OnDisable() override { isPress_ = false; }

 private:
  float seconds_;
  Action on_long_press_;
  double actionTime_ = 0;
  bool isPress_ = false;
};

}  // namespace dovra::ui
