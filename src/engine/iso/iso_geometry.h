#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/geometry.h"

// The grid's x runs up to the right, y up to the left and z straight up, so (0, 0) is the corner
// nearest to the viewer.

namespace dovra {

inline constexpr float kIsoCellSize = 48;

constexpr Vec2 IsoToScreen(Vec3 point) {
  return Vec2{point.x - point.y, (point.x + point.y) / 2 + point.z} * kIsoCellSize;
}

// The point of the floor that shows there.
constexpr Vec3 ScreenToIso(Vec2 point) {
  return {(point.y + point.x / 2) / kIsoCellSize, (point.y - point.x / 2) / kIsoCellSize, 0};
}

struct IsoBox {
  Vec3 min;
  Vec3 max;

  bool operator==(const IsoBox&) const = default;
};

struct IsoRay {
  Vec3 origin;
  Vec3 direction;  // one unit long
};

// The viewer's line of sight through a point of the grid.
IsoRay RayFromIsoCamera(Vec3 point);

// How far along the ray it enters the box, which may be flat.
std::optional<float> Intersect(const IsoRay& ray, const IsoBox& box);

// The boxes' indices from back to front. Flat boxes in one plane keep their order.
std::vector<int> DepthOrder(std::span<const IsoBox> boxes);

}  // namespace dovra
