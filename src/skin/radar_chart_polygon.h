#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace dovra {

// The filled shape of a radar chart. Its axes run clockwise, and a value of 1 reaches the edge of
// its rectangle.
class RadarChartPolygon : public ui::MeshGraphic {
 public:
  // The first axis points `start_degrees` counter-clockwise from the right.
  explicit RadarChartPolygon(int axes = 5, float max_volume = 1, float start_degrees = 90)
      : verticesCount_(axes), maxVolume_(max_volume), startRadius_(start_degrees) {}

  void SetVolume(size_t axis, float value);
  // At most the maximum; 0 for an axis that was never set.
  float GetVolume(size_t axis) const;

  std::vector<MeshVertex> BuildMesh() const override;

 private:
  // Half the rectangle, as a fraction of it.
  static constexpr float RADIUS = 0.5f;

  // A point given in fractions of the rectangle, from its lower left corner.
  Vec2 CreatePos(float x, float y) const;

  int verticesCount_;
  float maxVolume_;
  float startRadius_;
  std::vector<float> volumes_;
};

}  // namespace dovra
