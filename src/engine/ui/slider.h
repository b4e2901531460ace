#pragma once

#include "engine/ui/control.h"

namespace dovra::ui {

class Image;

// A value from 0 to 1, set by pressing or dragging along the parent of `handle`. A stepped one
// takes only the whole numbers from 0 to its last step: 1 makes a switch.
class Slider : public Control, public DragHandler {
 public:
  Slider(Ref<Image> fill, Ref<Node> handle, int last_step = 0);

  Signal<float> on_value_changed;

  float value() const { return value_; }
  // Fires at once on a real change, whoever makes it. A stepped slider takes the nearest step.
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 private:
  // The value at the right end.
  float top() const;
  void Show();

  Ref<Image> fill_;
  Ref<Node> handle_;
  float value_ = 0;
  int last_step_;
};

}  // namespace dovra::ui
