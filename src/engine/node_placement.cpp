#include "engine/node.h"

namespace dovra {

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (anchor_min_ == min && anchor_max_ == max) return;
  anchor_min_ = min;
  anchor_max_ = max;
  MarkLayoutDirty();
}

void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) MarkLayoutDirty();
}

void Node::SetSizeDelta(Vec2 size) {
  if (std::exchange(size_delta_, size) != size) MarkLayoutDirty();
}

void Node::Stretch(const Insets& margins) {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta(-margins.total());
  anchored_position_ = Vec2{margins.left, margins.bottom} - margins.total() * pivot_;
  MarkDrawChanged();
  LayoutHints& hints = EditHints();
  hints.floating = true;
  hints.fit_width = hints.fit_height = false;
}

Vec2 Node::size() const {
  if (anchor_min_ == anchor_max_) return size_delta_;
  return RectIn(ParentRect()).size();
}

Rect Node::RectIn(const Rect& parent_rect) const {
  return RectOfSize(parent_rect.size() * (anchor_max_ - anchor_min_) + size_delta_);
}

Vec2 Node::PositionIn(const Rect& parent_rect) const {
  const Vec2 anchor = anchor_min_ + (anchor_max_ - anchor_min_) * pivot_;
  return parent_rect.min + parent_rect.size() * anchor + anchored_position_;
}

Affine Node::TransformIn(const Rect& parent_rect) const {
  Vec2 scale = scale_;
  if (rotation_.y != 0) scale.x *= std::cos(rotation_.y * kDegreesToRadians);
  if (rotation_.x != 0) scale.y *= std::cos(rotation_.x * kDegreesToRadians);
  return Affine::From(PositionIn(parent_rect), rotation_.z, scale);
}

Vec2 Node::local_position() const { return PositionIn(ParentRect()); }

void Node::SetLocalPosition(Vec2 position) {
  anchored_position_ = {};
  anchored_position_ = position - local_position();
  MarkDrawChanged();
}

Affine Node::WorldTransform() const {
  const Affine local = TransformIn(ParentRect());
  return parent_ ? parent_->WorldTransform() * local : local;
}

void Node::SetWorldPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->WorldTransform().Inverse().Apply(position) : position);
}

LayoutHints& Node::EditHints() {
  MarkLayoutDirty();
  return hints_;
}

void Node::MarkLayoutDirty() {
  for (Node* node = this; node; node = node->parent_) node->layout_dirty_ = true;
  MarkDrawChanged();
}

// The node itself may be marked already under a parent that is not, when it has just come into the
// tree from elsewhere.
void Node::MarkDrawChanged() {
  draw_changed_ = true;
  for (Node* node = parent_; node && !node->draw_changed_; node = node->parent_) {
    node->draw_changed_ = true;
  }
}

void Node::ForgetDrawChanges() {
  draw_changed_ = false;
  for (const auto& child : children_) child->ForgetDrawChanges();
}

}  // namespace dovra
