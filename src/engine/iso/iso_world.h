#pragma once

#include "engine/component.h"
#include "engine/iso/iso_geometry.h"

namespace dovra {

// A box of the grid, which places its node under an IsoWorld. The objects under it follow it; plain
// nodes in between must stay at their parent's origin. Disabled, it is not sorted, but it is still
// placed and hit.
class IsoObject : public Component {
 public:
  explicit IsoObject(Vec3 size = {1, 1, 1}) : size_(size) {}

  // The box's minimum corner on the world's grid, for a nested object too. The node moves at once.
  Vec3 position() const { return ParentPosition() + offset_; }
  void SetPosition(Vec3 position);
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size) { size_ = size; }

  bool is_visual() const override { return true; }
  void Affect(ViewState& view) override;

 private:
  friend class IsoWorld;

  Vec3 ParentPosition() const;

  Vec3 offset_;  // from the object above it
  Vec3 size_;
  int depth_rank_ = 0;
};

// Lets rays hit the IsoObject of its node.
class IsoBoxCollider : public Component {
 public:
  explicit IsoBoxCollider(Vec3 size = {1, 1, 1}) : size_(size), offset_(size * 0.5f) {}

  void SetSize(Vec3 size) { size_ = size; }
  // From the object's position to the middle of the box.
  void SetOffset(Vec3 offset) { offset_ = offset; }
  IsoBox box() const;

  bool is_visual() const override { return true; }

 private:
  Vec3 size_;
  Vec3 offset_;
};

struct IsoHit {
  Ref<IsoBoxCollider> collider;
  float distance = 0;
  Vec3 point;
};

// The grid, with its origin at its node. It draws the objects under it from back to front, by
// giving them the orders 1, 2, 3… of their layer: a floor at order 0 lies behind them all, and what
// belongs over them all needs a Canvas of kOrderAbove.
class IsoWorld : public Component {
 public:
  static constexpr int kOrderAbove = 10'000;

  // The point of the floor under a point of the canvas, through the camera that shows this world.
  Vec3 GridPointAt(Vec2 canvas_point) const;
  Vec2 CanvasPointOf(Vec3 grid_point) const;

  // Fills `hits` with the nearest active colliders on the ray, nearest first; gives their number.
  int Raycast(const IsoRay& ray, std::span<IsoHit> hits) const;

  bool is_visual() const override { return true; }
  void Affect(ViewState& view) override;

 private:
  // The last sorting, which holds until something moves.
  std::vector<IsoBox> sorted_boxes_;
  std::vector<int> order_;
};

}  // namespace dovra
