#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/view.h"

namespace dovra::ui {

Slider::Slider(Ref<Image> fill, Ref<Node> handle)
    : fill_(std::move(fill)), handle_(std::move(handle)) {
  Show();
}

void Slider::SetValue(float value) {
  value = value > 0 ? std::min(value, 1.f) : 0;
  if (std::exchange(value_, value) == value) return;
  Show();
  on_value_changed.Fire(value);
}

void Slider::Show() {
  fill_->SetFillAmount(value_);
  handle_->SetAnchors({value_, 0.5f}, {value_, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!CanPress()) return;
  const Node& track = *handle_->parent();
  const float x = CanvasTransform(track).Inverse().Apply(event.position).x;
  SetValue((x - track.rect().min.x) / track.size().x);
}

}  // namespace dovra::ui
