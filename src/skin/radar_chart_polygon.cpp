/*
 * Keeps one value per axis and turns them into a fan of triangles round the centre of its
 * rectangle.
 */
#include "skin/radar_chart_polygon.h"

#include <algorithm>

#include "engine/node.h"

namespace dovra {

void RadarChartPolygon::SetVolume(size_t axis, float value) {
  // Grows on demand; axes skipped over start at 0.
  if (axis >= volumes_.size()) volumes_.resize(axis + 1);
  volumes_.at(axis) = value;
}

float RadarChartPolygon::GetVolume(size_t axis) const {
  // The cap applies on reading, so the stored value may be larger.
  return axis < volumes_.size() ? std::min(volumes_[axis], maxVolume_) : 0;
}

Vec2 RadarChartPolygon::CreatePos(float x, float y) const {
  const Rect rect = node().rect();
  return rect.min + Vec2{x, y} * rect.size();
}

std::vector<MeshVertex> RadarChartPolygon::BuildMesh() const {
  const auto corner = [&](int axis) {
    const float angle = (startRadius_ - axis * 360.f / verticesCount_) * kDegreesToRadians;
    const float reach = RADIUS * GetVolume(axis);
    // Adding RADIUS moves the origin to the middle: a value of 1 straight up gives {0.5, 1}, the
    // middle of the top edge.
    return CreatePos(std::cos(angle) * reach + RADIUS, std::sin(angle) * reach + RADIUS);
  };
  std::vector<MeshVertex> mesh;
  for (int axis = 0; axis < verticesCount_; ++axis) {
    // Each axis makes one triangle with the next, and the modulo closes the shape.
    for (const Vec2 point :
         {CreatePos(RADIUS, RADIUS), corner(axis), corner((axis + 1) % verticesCount_)}) {
      mesh.push_back({point, color()});
    }
  }
  return mesh;
}

}  // namespace dovra
