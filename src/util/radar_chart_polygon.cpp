/*
 * Draws the chart as a fan of triangles round the centre of the rectangle, one for each axis.
 * Stored volumes set how far out each corner lies.
 */
#include "util/radar_chart_polygon.h"

#include <algorithm>

#include "engine/node.h"

namespace dovra {

void RadarChartPolygon::SetVolume(size_t axis, float value) {
  // Axes skipped by the growth read as 0.
  if (axis >= volumes_.size()) volumes_.resize(axis + 1);
  volumes_.at(axis) = value;
}

float RadarChartPolygon::GetVolume(size_t axis) const {
  // Capped on reading, so the stored value stays as it was given.
  return axis < volumes_.size() ? std::min(volumes_[axis], maxVolume_) : 0;
}

std::vector<MeshVertex> RadarChartPolygon::BuildMesh() const {
  const Rect rect = node().rect();
  const auto corner = [&](int axis) {
    // Axes go round by falling angle: with 5 vertices and a start of 90 degrees, axis 1 lies at 90
    // - 72 = 18.
    const float angle = (startRadius_ - axis * 360.f / verticesCount_) * kDegreesToRadians;
    const Vec2 reach = Vec2{std::cos(angle), std::sin(angle)} * rect.size() / 2;
    return rect.center() + reach * GetVolume(axis);
  };
  std::vector<MeshVertex> mesh;
  for (int axis = 0; axis < verticesCount_; ++axis) {
    // The modulo joins the last axis to the first and closes the shape.
    for (const Vec2 point : {rect.center(), corner(axis), corner((axis + 1) % verticesCount_)}) {
      mesh.push_back({point, color()});
    }
  }
  return mesh;
}

}  // namespace dovra
