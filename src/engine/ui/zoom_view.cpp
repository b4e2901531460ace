#include "engine/ui/zoom_view.h"

#include <algorithm>

#include "engine/frame_clock.h"
#include "engine/input.h"
#include "engine/view.h"
#include "engine/world.h"

namespace dovra::ui {
namespace {

// Fingers are taken to start this far apart, so that a spread of that much doubles the zoom.
constexpr float kFingerDistance = 240;
constexpr float kSpreadPerNotch = 24;
// A wheel has no fingers to lift, so its pinch is over when it has rested this long.
constexpr float kWheelRest = 0.3f;

}  // namespace

float ZoomView::Range::Clamp(float value) const {
  return std::clamp(value, min, std::max(min, max));
}

ZoomView::ZoomView(Settings settings)
    : settings_(settings), scale_(settings.settled_range.Clamp(settings.scale)) {
  SetRaycastTarget(true);
}

Node& ZoomView::content() const { return *node().children().at(0); }

void ZoomView::SetScale(float scale) {
  scale_ = settings_.settled_range.Clamp(scale);
  settle_left_ = 0;
  Show();
}

void ZoomView::SetBounds(Rect bounds) {
  bounds_ = bounds;
  SetPosition(position_);
}

void ZoomView::SetPosition(Vec2 position) {
  position_ = {std::clamp(position.x, bounds_.min.x, std::max(bounds_.min.x, bounds_.max.x)),
               std::clamp(position.y, bounds_.min.y, std::max(bounds_.min.y, bounds_.max.y))};
  Show();
}

void ZoomView::Show() {
  Node& shown = content();
  shown.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  shown.SetAnchoredPosition(position_ * scale_);
  shown.SetScale({scale_, scale_});
}

void ZoomView::Affect(ViewState& view) {
  Graphic::Affect(view);
  view.painter.clip = view.painter.clip.Intersect(view.painter.transform.Bounds(view.rect));
}

void ZoomView::ArrangeChildren() { Show(); }

void ZoomView::OnDrag(const PointerEvent& event) {
  if (pinching_) return;  // the first finger of a pinch moves too
  const Vec2 moved = CanvasTransform(node()).Inverse().ApplyToVector(event.delta);
  SetPosition(position_ + moved / scale_);
}

void ZoomView::OnWheel(float notches) { OnPinch(notches * kSpreadPerNotch, {}); }

void ZoomView::OnPinch(float amount, Vec2) {
  if (!pinching_) {
    pinching_ = true;
    distance_ = kFingerDistance;
    base_distance_ = distance_ / scale_;
  }
  settle_left_ = 0;
  quiet_ = 0;
  distance_ = std::max(distance_ + amount, 1.f);
  scale_ = settings_.pinch_range.Clamp(distance_ / base_distance_);
  // Further spreading past a limit must not have to be undone before the zoom turns back.
  distance_ = scale_ * base_distance_;
  Show();
}

void ZoomView::LateUpdate() {
  const float delta = DeltaTime();
  if (pinching_) {
    quiet_ += delta;
    if (world().input().pointer().held || quiet_ < kWheelRest) return;
    pinching_ = false;
    settle_from_ = scale_;
    settle_left_ = settings_.settle_seconds;
    if (settle_left_ <= 0) SetScale(scale_);
    return;
  }
  if (settle_left_ <= 0) return;
  settle_left_ = std::max(settle_left_ - delta, 0.f);
  const float target = settings_.settled_range.Clamp(settle_from_);
  const float done = 1 - settle_left_ / settings_.settle_seconds;
  scale_ = settle_from_ + (target - settle_from_) * done;
  Show();
}

void ZoomView::OnDisable() {
  pinching_ = false;
  SetScale(scale_);
}

}  // namespace dovra::ui
