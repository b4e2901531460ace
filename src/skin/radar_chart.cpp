/*
 * Draws the web of a radar chart and runs the chart itself. Layout builds the web, the value
 * polygon and one button per axis, and it has to run before the other methods, which reach the
 * polygon through shape_. The polygon holds the values shown; AnimateTo reads them back as its
 * starting point and eases them to the new ones, one frame at a time.
 */
#include "skin/radar_chart.h"

#include <algorithm>
#include <cmath>

#include "engine/frame_clock.h"
#include "engine/node.h"
#include "skin/kit.h"
#include "skin/radar_chart_polygon.h"

namespace dovra::skin {
namespace {

// How far beyond the web's edge a button's centre stands.
constexpr float kButtonReach = 34;

// Axis 0 points straight up and the angle falls with each axis, which makes them run clockwise:
// with 5 axes, axis 1 is at 18 degrees, to the right and a little up. The polygon's default start
// of 90 degrees gives the same directions, so the two have to change together.
Vec2 Direction(int axis, int axes) {
  const float angle = (90 - axis * 360.f / axes) * kDegreesToRadians;
  return {std::cos(angle), std::sin(angle)};
}

void AddLine(std::vector<MeshVertex>& mesh, Vec2 a, Vec2 b, float width, Color color) {
  const Vec2 along = b - a;
  const float length = std::hypot(along.x, along.y);
  // Two equal points have no direction, and the division below would be by 0.
  if (length <= 0) return;
  // The line's direction turned a quarter and scaled to half the width, so the two triangles below
  // reach that far to either side.
  const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / length);
  for (const Vec2 point : {a + side, a - side, b + side, b + side, a - side, b - side}) {
    mesh.push_back({point, color});
  }
}

float CubicEaseOut(float t) { return 1 - std::pow(1 - t, 3.f); }

}  // namespace

void RadarWeb::Draw(const Painter& painter, const Rect&) {
  const float scale = painter.PixelScale();
  // One pixel is 1 / scale units: at a scale of 0.5 the lines become 2 wide, and from about 0.67
  // up they stay at 1.5. A scale of 0 or less falls back to kLine, which avoids dividing by it.
  painter.Triangles(nullptr, Web(scale > 0 ? std::max(kLine, 1 / scale) : kLine));
}

std::vector<MeshVertex> RadarWeb::Web(float line) const {
  const Rect rect = node().rect();
  const Vec2 centre = rect.min + rect.size() * 0.5f;
  const float reach = std::min(rect.size().x, rect.size().y) / 2;
  std::vector<MeshVertex> mesh;
  for (int ring = 1; ring <= kRings; ++ring) {
    // Rings are straight-sided, from axis to axis; the modulo joins the last axis to the first. A
    // reach of 120 puts them at 30, 60, 90 and 120.
    const float radius = reach * ring / kRings;
    for (int axis = 0; axis < axes_; ++axis) {
      AddLine(mesh, centre + Direction(axis, axes_) * radius,
              centre + Direction((axis + 1) % axes_, axes_) * radius, line, color());
    }
  }
  for (int axis = 0; axis < axes_; ++axis) {
    AddLine(mesh, centre, centre + Direction(axis, axes_) * reach, line, color());
  }
  return mesh;
}

Widget RadarChart::Layout() {
  const int axes = static_cast<int>(captions_.size());
  Widget chart = Area(Widget().Fill().With<RadarWeb>(axes, kInk.WithAlpha(0.35f)),
                      Widget().Fill().With<RadarChartPolygon>(axes).Tinted(kViolet.WithAlpha(0.7f)))
                     .Size(size_, size_)
                     .At(kCenter);
  // Has to be found before Clear below, which writes through it.
  shape_ = chart.node().GetInChildren<RadarChartPolygon>();
  std::vector<Widget> buttons;
  for (int axis = 0; axis < axes; ++axis) {
    const Vec2 place = Direction(axis, axes) * (size_ / 2 + kButtonReach);
    buttons.push_back(SmallButton(captions_[axis], Bind(this, [this, axis] { onSelect_(axis); }))
                          .At(kCenter, place.x, place.y)
                          .Named("axisButton" + std::to_string(axis)));
    // Taken before the widgets are moved into the Area. Buttons are added in axis order, so
    // AxisButton can index by axis.
    buttons_.push_back(buttons.back().node());
  }
  Clear();
  return Area(std::move(chart), std::move(buttons))
      .Size(size_ + 4 * kButtonReach + 120, size_ + 2 * kButtonReach + 40);
}

void RadarChart::AnimateTo(std::vector<float> values, float seconds) {
  animation_.Stop();
  std::vector<float> from;
  // Read after the old animation stops, so a call in mid-flight carries on from the shape on
  // screen.
  for (size_t axis = 0; axis < captions_.size(); ++axis) from.push_back(Value(axis));
  // Missing values become 0 and surplus ones are dropped, which keeps both lists at one entry per
  // axis.
  values.resize(captions_.size());
  // A hidden chart runs no task.
  if (!node().active_in_hierarchy() || seconds <= 0) return Show(values);
  animation_ = StartTask(Animate(std::move(from), std::move(values), seconds));
}

void RadarChart::Clear() {
  animation_.Stop();
  Show(std::vector<float>(captions_.size()));
}

void RadarChart::Show(const std::vector<float>& values) {
  for (size_t axis = 0; axis < values.size(); ++axis) shape_->SetVolume(axis, values[axis]);
}

float RadarChart::Value(size_t axis) const { return shape_->GetVolume(axis); }

// The lists are taken by value because the coroutine goes on using them after its caller has
// returned.
Task RadarChart::Animate(std::vector<float> from, std::vector<float> to, float seconds) {
  for (float t = 0; t < seconds; t += DeltaTime()) {
    // Fast at first, then slowing: halfway through the time, eased is 0.875, so an axis going from
    // 0 to 0.8 already shows 0.7.
    const float eased = CubicEaseOut(t / seconds);
    for (size_t axis = 0; axis < to.size(); ++axis) {
      shape_->SetVolume(axis, from[axis] + (to[axis] - from[axis]) * eased);
    }
    co_await NextFrame();
  }
  // The loop ends before it draws t = seconds, so the exact targets are set here.
  Show(to);
}

}  // namespace dovra::skin
