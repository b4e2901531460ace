#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ui/graphic.h"

namespace dovra {

class RadarChartPolygon;

namespace skin {

// The web behind a radar chart: a ring at each quarter of the reach, and a spoke for each axis.
class RadarWeb : public ui::MeshGraphic {
 public:
  RadarWeb(int axes, Color color) : axes_(axes) { SetColor(color); }

  std::vector<MeshVertex> BuildMesh() const override { return Web(kLine); }
  // Its lines are at least a window pixel wide: thinner ones break into dashes in a small window.
  void Draw(const Painter& painter, const Rect& rect) override;

 private:
  static constexpr int kRings = 4;
  static constexpr float kLine = 1.5f;

  std::vector<MeshVertex> Web(float line) const;

  int axes_;
};

// A radar chart whose axes run clockwise from the top, with a button at the end of each: the web,
// the shape of the values, and the captions round it. A value of 1 reaches the web's edge.
class RadarChart : public Component {
 public:
  static constexpr float kSeconds = 0.4f;

  // `size` is the web's width; the buttons stand beyond it.
  RadarChart(std::vector<std::string> captions, Callback<void(int)> on_select, float size = 240)
      : captions_(std::move(captions)), onSelect_(std::move(on_select)), size_(size) {}

  Widget Layout();

  // Eases every axis from what it shows to its value over `seconds`.
  void AnimateTo(std::vector<float> values, float seconds = kSeconds);
  // Every axis at 0 at once.
  void Clear();
  float Value(size_t axis) const;
  // The axis's button, placed from the chart's centre.
  Node& AxisButton(size_t axis) const { return *buttons_.at(axis); }

 private:
  void Show(const std::vector<float>& values);
  Task Animate(std::vector<float> from, std::vector<float> to, float seconds);

  std::vector<std::string> captions_;
  Callback<void(int)> onSelect_;
  float size_;
  Ref<RadarChartPolygon> shape_;
  std::vector<Ref<Node>> buttons_;
  TaskHandle animation_;
};

}  // namespace skin
}  // namespace dovra
