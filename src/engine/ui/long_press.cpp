/*
 * Starts a wait when the pointer goes down and checks it in each update.
 */
#include "engine/ui/long_press.h"

#include "engine/frame_clock.h"
#include "engine/input.h"
#include "engine/world.h"

namespace dovra::ui {

void LongPress::OnPointerDown(const PointerEvent&) {
  isPress_ = true;
  actionTime_ = FrameTime() + seconds_;
}

void LongPress::Update() {
  if (!isPress_) return;
  // The release is checked first, so one seen together with the deadline fires nothing.
  if (!world().input().pointer().held) {
    isPress_ = false;
  } else if (FrameTime() >= actionTime_) {
    isPress_ = false;
    world().input().EndDrag();
    if (on_long_press_) on_long_press_();
  }
}

}  // namespace dovra::ui
