#pragma once

#include "engine/ui/control.h"

namespace dovra::ui {

class Image;

// A value from 0 to 1, set by pressing or dragging along the parent of `handle`.
class Slider : public Control, public DragHandler {
 public:
  Slider(Ref<Image> fill, Ref<Node> handle);

  Signal<float> on_value_changed;

  float value() const { return value_; }
  // Fires at once on a real change, whoever makes it.
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 private:
  void Show();

  Ref<Image> fill_;
  Ref<Node> handle_;
  float value_ = 0;
};

}  // namespace dovra::ui
