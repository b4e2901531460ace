#pragma once

#include <functional>
#include <optional>

#include "engine/component.h"
#include "engine/draw/painter.h"

namespace dovra {

namespace ui {
class DrawCache;
class Graphic;
}  // namespace ui

// Back to front.
enum class Layer { Room, Screen, Panels, Story, Cover, Indicator, WebView, Dialog, Effects };

// How a node appears: handed down the tree, and changed on the way by Component::Affect.
struct ViewState {
  Painter painter;
  Rect rect;  // the node's own
  Layer layer = Layer::Screen;
  int order = 0;
  bool takes_input = true;
  ui::Graphic* graphic = nullptr;      // set by the component that is being asked, when it is one
  ui::DrawCache* recording = nullptr;  // the cache that keeps what is drawn here
};

// Calls `visit` for every enabled graphic of every active node, back to front. It must not change
// the tree.
void VisitGraphics(const Painter& canvas,
                   const std::function<void(ui::Graphic&, const ViewState&)>& visit);

// The node's own units to canvas space, through the camera that shows it, if one does.
Affine CanvasTransform(const Node& node);

// Shows the world round its node's position.
class Camera : public Component {
 public:
  explicit Camera(float size = platform::kCanvasSize.y / 2) : size_(size) {}

  // Half the height of the view, in world units.
  float size() const { return size_; }
  void SetSize(float size) { size_ = size; }

  Affine View() const;
  Vec2 WorldToCanvas(Vec2 point) const { return View().Apply(point); }
  Vec2 CanvasToWorld(Vec2 point) const { return View().Inverse().Apply(point); }

  bool is_visual() const override { return true; }

 private:
  float size_;
};

// Takes its node, with all under it, out of the tree's drawing order. Canvases are drawn by layer,
// then by order, then in the order of the tree.
class Canvas : public Component {
 public:
  // Without a layer it stays in that of its parent.
  explicit Canvas(std::optional<Layer> layer = {}, int order = 0) : layer_(layer), order_(order) {}

  void SetLayer(std::optional<Layer> layer) { layer_ = layer; }
  int order() const { return order_; }
  void SetOrder(int order) { order_ = order; }
  // With a camera, what is under the canvas lies in that camera's world.
  Ref<Camera> camera() const { return camera_; }
  void SetCamera(Ref<Camera> camera) { camera_ = std::move(camera); }

  bool is_visual() const override { return true; }
  void Affect(ViewState& view) override;

 private:
  std::optional<Layer> layer_;
  int order_;
  Ref<Camera> camera_;
};

}  // namespace dovra
