/*
 * Shows a held button slightly smaller and darker, and turns a click into a cue and then Click,
 * which Toggle overrides to flip its state.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/view.h"

namespace dovra::ui {

void Button::Affect(ViewState& view) {
  Control::Affect(view);
  if (!pressed_ || !shows_press_) return;
  // Wide rows sink in by as many units as small buttons do.
  const float scale = 1 - std::min(6 / std::max(view.rect.size().x, 1.f), 0.08f);
  // Moving by this share of the centre keeps the centre in place while the rest shrinks toward it.
  const Affine sink = Affine::From(view.rect.center() * (1 - scale), 0, {scale, scale});
  view.painter.transform = view.painter.transform * sink;
  view.painter.tint = view.painter.tint * Color{0.84f, 0.82f, 0.86f};
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!CanPress()) return;
  if (cue_ != Cue::None) CueRequested().Fire(cue_);
  Click();
}

Toggle::Toggle(Ref<Node> mark) : Button({}, Cue::Select), mark_(std::move(mark)) {
  mark_->SetActive(false);
}

void Toggle::SetOn(bool on) {
  if (std::exchange(is_on_, on) == on) return;
  mark_->SetActive(on);
  on_value_changed.Fire(on);
}

}  // namespace dovra::ui
