#include "engine/iso/iso_geometry.h"

#include <algorithm>
#include <numeric>

namespace dovra {
namespace {

constexpr Vec3 kLineOfSight = Vec3{1, 1, -1} * 0.57735027f;
constexpr float kCameraDistance = 128;
constexpr float kTolerance = 1e-3f;

// A box shows as a hexagon, whose edges run along the lines of equal x - y, x + z and y + z.
bool OverlapOnScreen(const IsoBox& a, const IsoBox& b) {
  const auto begins_before_end = [](const IsoBox& a, const IsoBox& b) {
    return a.min.x - a.max.y < b.max.x - b.min.y - kTolerance &&
           a.min.x + a.min.z < b.max.x + b.max.z - kTolerance &&
           a.min.y + a.min.z < b.max.y + b.max.z - kTolerance;
  };
  return begins_before_end(a, b) && begins_before_end(b, a);
}

// The shortest move along one axis that puts `back` wholly behind or under `front`; 0 or less when
// it is there already.
float MoveToGetBehind(const IsoBox& back, const IsoBox& front) {
  return std::min({front.max.x - back.min.x, front.max.y - back.min.y, back.max.z - front.min.z});
}

// Comparing the two moves also settles boxes that pass through each other.
bool IsBehind(const IsoBox& a, const IsoBox& b) {
  return OverlapOnScreen(a, b) && MoveToGetBehind(a, b) < MoveToGetBehind(b, a) - kTolerance;
}

// For boxes that do not overlap, whose pictures still may: flat ones first, then the far ones.
float RoughNearness(const IsoBox& box) {
  if (box.max.z <= box.min.z) return -INFINITY;
  const Vec3 twice_center = box.min + box.max;
  return -twice_center.x - twice_center.y;
}

}  // namespace

IsoRay RayFromIsoCamera(Vec3 point) {
  return {point - kLineOfSight * kCameraDistance, kLineOfSight};
}

std::optional<float> Intersect(const IsoRay& ray, const IsoBox& box) {
  float enter = 0;
  float leave = INFINITY;
  for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
    const float to_min = box.min.*axis - ray.origin.*axis;
    const float to_max = box.max.*axis - ray.origin.*axis;
    const float step = ray.direction.*axis;
    if (step != 0) {
      enter = std::max(enter, std::min(to_min / step, to_max / step));
      leave = std::min(leave, std::max(to_min / step, to_max / step));
    } else if (to_min > 0 || to_max < 0) {
      return std::nullopt;
    }
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::vector<int> DepthOrder(std::span<const IsoBox> boxes) {
  std::vector<int> rough(boxes.size());
  std::iota(rough.begin(), rough.end(), 0);
  std::ranges::stable_sort(rough, {}, [&](int index) { return RoughNearness(boxes[index]); });

  // Each box comes after all that are behind it. A ring of overlaps is cut where it closes.
  std::vector<int> order;
  std::vector<bool> reached(boxes.size());
  const auto place = [&](const auto& place, int index) -> void {
    reached[index] = true;
    for (const int other : rough) {
      if (!reached[other] && IsBehind(boxes[other], boxes[index])) place(place, other);
    }
    order.push_back(index);
  };
  for (const int index : rough) {
    if (!reached[index]) place(place, index);
  }
  return order;
}

}  // namespace dovra
