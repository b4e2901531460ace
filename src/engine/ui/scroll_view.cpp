/*
 * Moves a content node behind a clipped window by an offset that runs from 0 to overflow_.
 * ArrangeChildren measures the content and sets content_size_ and overflow_, on which ScrollTo and
 * the bar depend, so calls that need fresh values lay the node out first. Drags move the offset at
 * once and add up in dragged_, from which LateUpdate takes the speed of the glide that follows the
 * release.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/ui/layout_pass.h"
#include "engine/view.h"
#include "engine/world.h"

namespace dovra::ui {
namespace {

constexpr float kBarWidth = 5;
constexpr float kBarLane = 12;
constexpr float kShortestBar = 28;
constexpr float kUnitsPerNotch = 64;
constexpr float kGlide = 0.88f;

}  // namespace

Node& ScrollView::content() const { return *node().children().at(0); }

void ScrollView::SetPosition(float fraction) {
  LayoutNow(node());
  speed_ = 0;
  at_end_ = false;
  ScrollTo(overflow_ * fraction);
}

void ScrollView::KeepAtEnd() {
  speed_ = 0;
  // Only sets the flag; the next ArrangeChildren does the scrolling, once the new length is known.
  at_end_ = true;
  node().MarkLayoutDirty();
}

void ScrollView::ShowChild(const Node& child) {
  LayoutNow(node());
  speed_ = 0;
  at_end_ = false;
  const Affine to_view = CanvasTransform(node()).Inverse();
  const Affine from_child = CanvasTransform(child);
  const Vec2 a = to_view.Apply(from_child.Apply(child.rect().min));
  const Vec2 b = to_view.Apply(from_child.Apply(child.rect().max));
  const Rect view = node().rect();
  // The offset moves the content up, or to the left.
  const float sign = axis_ == 1 ? 1.f : -1.f;
  const float low = std::min(a[axis_], b[axis_]), high = std::max(a[axis_], b[axis_]);
  // In a vertical view from 0 to 100, a child from -30 to -10 raises the offset by 30. If a child
  // sticks out on both sides, its low side is brought in.
  if (low < view.min[axis_]) {
    ScrollTo(offset_ + sign * (view.min[axis_] - low));
  } else if (high > view.max[axis_]) {
    ScrollTo(offset_ - sign * (high - view.max[axis_]));
  }
}

void ScrollView::ScrollTo(float offset) {
  offset_ = std::clamp(offset, 0.f, overflow_);
  const Rect rect = node().rect();
  // At offset 0 the top left corners meet. Content 300 high in a view from 0 to 100 then starts at
  // -200, and the full overflow of 200 brings its bottom to 0.
  Vec2 min{rect.min.x, rect.max.y - content_size_.y};
  min[axis_] += axis_ == 1 ? offset_ : -offset_;
  Place(content(), rect, {min, min + content_size_});
}

float ScrollView::PreferredWidth() {
  return axis_ == 0 ? std::min(dovra::PreferredWidth(content()), max_length_) : 0;
}

float ScrollView::PreferredHeight(float width) {
  if (axis_ == 0) return dovra::PreferredHeight(content(), dovra::PreferredWidth(content()));
  return max_length_ > 0 ? std::min(dovra::PreferredHeight(content(), width), max_length_) : 0;
}

void ScrollView::ArrangeChildren() {
  const Vec2 room = node().size();
  content_size_ = room;
  if (axis_ == 0) {
    content_size_.x = std::max(dovra::PreferredWidth(content()), room.x);
  } else if (overflow_ > 0) {
    // Content that needed the bar is measured beside it first: it most likely still does, and the
    // bar stays while it does, so that a long list is measured once a layout rather than twice.
    const float height = dovra::PreferredHeight(content(), room.x - kBarLane);
    if (height > room.y + 0.5f) content_size_ = {room.x - kBarLane, height};
  } else if (dovra::PreferredHeight(content(), room.x) > room.y + 0.5f) {
    content_size_.x -= kBarLane;
    // Measured again because narrower content may be taller: in a room 300 wide, content that is
    // too tall gets 288.
    content_size_.y = dovra::PreferredHeight(content(), content_size_.x);
  }
  overflow_ = std::max(content_size_[axis_] - room[axis_], 0.f);
  // Scrolls even when the offset stays, so that content that has shrunk pulls the offset back into
  // range.
  ScrollTo(at_end_ ? overflow_ : offset_);
}

void ScrollView::Affect(ViewState& view) {
  Graphic::Affect(view);
  view.painter.clip = view.painter.clip.Intersect(view.painter.transform.Bounds(view.rect));
}

void ScrollView::Draw(const Painter& painter, const Rect& rect) {
  if (axis_ == 0 || overflow_ <= 0) return;
  const float room = rect.size().y;
  // A room of 200 over content of 800 gives a bar of 50; over 2000 it would be 20 and is raised to
  // 28.
  const float length = std::max(room * room / content_size_.y, kShortestBar);
  const float top = rect.max.y - (room - length) * position();
  const float left = rect.max.x - kBarWidth;
  painter.Fill({{left, rect.min.y}, rect.max}, color().WithAlpha(color().a * 0.2f));
  painter.Fill({{left, top - length}, {rect.max.x, top}}, color());
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float moved = CanvasTransform(node()).Inverse().ApplyToVector(event.delta)[axis_];
  const float step = axis_ == 1 ? moved : -moved;
  at_end_ = false;
  dragged_ += step;
  ScrollTo(offset_ + step);
}

void ScrollView::OnWheel(float notches) {
  speed_ = 0;
  at_end_ = false;
  ScrollTo(offset_ - notches * kUnitsPerNotch);
}

void ScrollView::LateUpdate() {
  // A press catches a gliding list, whether or not it then becomes a drag.
  if (world().input().pointer().pressed) speed_ = 0;
  if (dragging_) {
    // Halving in each frame smooths the speed and lets it die while the finger rests: steady steps
    // of 10 give 5, 7.5, 8.75.
    speed_ = (speed_ + dragged_) / 2;
  } else if (std::fabs(speed_) > 0.5f) {
    ScrollTo(offset_ + speed_);
    // From a speed of 10 the glide takes 24 steps before it falls to the threshold.
    speed_ *= kGlide;
  }
  dragged_ = 0;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  speed_ = 0;
}

}  // namespace dovra::ui
