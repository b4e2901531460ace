/*
 * Places boxes on the grid, ranks them by depth and finds those that a ray hits. An IsoObject
 * stores its offset from the object above it, so positions are summed up the tree and nested
 * objects follow by themselves. IsoWorld::Affect gives the ranks that IsoObject::Affect puts into
 * its view, so the world has to come first for the ranks to be current.
 */
#include "engine/iso/iso_world.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/view.h"

namespace dovra {
namespace {

// Visits the enabled components of one type on the active nodes under `node`.
template <class T>
void ForEachUnder(const Node& node, const auto& visit) {
  for (const auto& child : node.children()) {
    if (!child->active()) continue;
    // A disabled component hides only itself; the walk still goes on below it.
    if (T* const found = child->Find<T>(); found && found->enabled()) visit(*found);
    ForEachUnder<T>(*child, visit);
  }
}

}  // namespace

Vec3 IsoObject::ParentPosition() const {
  const Ref<Node> parent = node().parent();
  const Ref<IsoObject> above = parent ? parent->GetInParents<IsoObject>() : nullptr;
  return above ? above->position() : Vec3{};
}

void IsoObject::SetPosition(Vec3 position) {
  offset_ = position - ParentPosition();
  // Under an object at (2, 3, 0), the position (3, 3, 0) gives the offset (1, 0, 0), which puts
  // the node at (48, 24).
  node().SetAnchoredPosition(IsoToScreen(offset_));
}

void IsoObject::Affect(ViewState& view) { view.order = depth_rank_; }

IsoBox IsoBoxCollider::box() const {
  // Needs an IsoObject on this node or above it.
  const Vec3 center = node().GetInParents<IsoObject>()->position() + offset_;
  return {center - size_ * 0.5f, center + size_ * 0.5f};
}

Vec3 IsoWorld::GridPointAt(Vec2 canvas_point) const {
  return ScreenToIso(CanvasTransform(node()).Inverse().Apply(canvas_point));
}

Vec2 IsoWorld::CanvasPointOf(Vec3 grid_point) const {
  return CanvasTransform(node()).Apply(IsoToScreen(grid_point));
}

int IsoWorld::Raycast(const IsoRay& ray, std::span<IsoHit> hits) const {
  size_t count = 0;
  ForEachUnder<IsoBoxCollider>(node(), [&](IsoBoxCollider& collider) {
    const std::optional<float> distance = Intersect(ray, collider.box());
    if (!distance) return;
    const auto place =
        std::ranges::upper_bound(hits.first(count), *distance, {}, &IsoHit::distance);
    if (place == hits.end()) return;
    count = std::min(count + 1, hits.size());
    // In a full list the farthest hit falls out: a hit at 4 put into {3, 5} leaves {3, 4}.
    std::shift_right(place, hits.begin() + count, 1);
    *place = {collider, *distance, ray.origin + ray.direction * *distance};
  });
  return static_cast<int>(count);
}

void IsoWorld::Affect(ViewState&) {
  std::vector<IsoObject*> objects;
  std::vector<IsoBox> boxes;
  ForEachUnder<IsoObject>(node(), [&](IsoObject& object) {
    const Vec3 corner = object.position();
    objects.push_back(&object);
    boxes.push_back({corner, corner + object.size()});
  });
  // The indices in order_ follow the walk, so they hold for as long as the same boxes come in the
  // same sequence.
  if (boxes != sorted_boxes_) {
    order_ = DepthOrder(boxes);
    sorted_boxes_ = std::move(boxes);
  }
  int rank = 0;
  for (const int index : order_) objects[index]->depth_rank_ = ++rank;
}

}  // namespace dovra
