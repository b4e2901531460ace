/*
 * Keeps a value from 0 to top(), in whole steps when there is a last step, and shows it as the
 * fill's share and the handle's anchor.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/view.h"

namespace dovra::ui {

Slider::Slider(Ref<Image> fill, Ref<Node> handle, int last_step)
    : fill_(std::move(fill)), handle_(std::move(handle)), last_step_(std::max(last_step, 0)) {
  Show();
}

float Slider::top() const { return last_step_ > 0 ? static_cast<float>(last_step_) : 1; }

void Slider::SetValue(float value) {
  value = value > 0 ? std::min(value, top()) : 0;  // NaN too
  if (last_step_ > 0) value = std::round(value);
  if (std::exchange(value_, value) == value) return;
  Show();
  on_value_changed.Fire(value);
}

void Slider::Show() {
  const float share = value_ / top();
  fill_->SetFillAmount(share);
  handle_->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!CanPress()) return;
  const Node& track = *handle_->parent();
  const float x = CanvasTransform(track).Inverse().Apply(event.position).x;
  // On a track 200 wide with last step 4, a pointer 130 from the left gives 2.6, which SetValue
  // rounds to 3; it also clamps positions beyond the track.
  SetValue((x - track.rect().min.x) / track.size().x * top());
}

}  // namespace dovra::ui
