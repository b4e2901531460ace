/*
 * Walks the node tree to find what is to be drawn, and gives the canvas transforms that cameras
 * bring about. Collect hands a copy of the view state down the tree, so a change reaches a node's
 * descendants but not its siblings. VisitGraphics gathers all states first and sorts them before
 * it calls the visitor.
 */
#include "engine/view.h"

#include <algorithm>

#include "engine/ui/draw_cache.h"
#include "engine/world.h"

namespace dovra {
namespace {

void Collect(const Node& node, ViewState view, std::vector<ViewState>& found) {
  view.painter.transform = view.painter.transform * node.TransformIn(view.rect);
  view.rect = node.RectIn(view.rect);

  // Only the outermost cache on a path acts. If it can replay, it stands in for the whole subtree;
  // if it records, it is listed ahead of the subtree, whose states then point to it.
  if (ui::DrawCache* const cache = node.draw_cache(); cache && view.painter.list) {
    if (view.recording) {
      cache->Pass();
    } else {
      view.graphic = cache;
      if (cache->Replays(view)) return found.push_back(view);
      if (cache->Records(view)) {
        view.recording = cache;
        found.push_back(view);
      }
      view.graphic = nullptr;
    }
  }

  // A node's graphics are drawn as all of its components leave the view, whatever their order.
  const size_t first = found.size();
  for (const auto& component : node.components()) {
    if (!component->enabled()) continue;
    component->Affect(view);
    if (view.graphic) found.push_back(view);
    view.graphic = nullptr;
  }
  // Gives the node's graphics the final state, so that a component listed after a graphic still
  // affects it. The cache's own entry lies before `first` and stays untouched.
  for (size_t i = first; i < found.size(); ++i) {
    ui::Graphic* const graphic = found[i].graphic;
    found[i] = view;
    found[i].graphic = graphic;
  }

  for (const auto& child : node.children()) {
    if (child->active()) Collect(*child, view, found);
  }
}

}  // namespace

void VisitGraphics(const Painter& canvas,
                   const std::function<void(ui::Graphic&, const ViewState&)>& visit) {
  std::vector<ViewState> found;
  for (const auto& scene : world().scenes()) Collect(*scene, {canvas}, found);

  std::vector<const ViewState*> sorted;
  sorted.reserve(found.size());
  for (const ViewState& view : found) sorted.push_back(&view);
  // Stability keeps the tree's order among equal layers and orders.
  std::ranges::stable_sort(
      sorted, {}, [](const ViewState* view) { return std::pair(view->layer, view->order); });
  for (const ViewState* view : sorted) visit(*view->graphic, *view);
}

Affine CanvasTransform(const Node& node) {
  for (const Node* at = &node; at; at = at->parent().get()) {
    const Canvas* canvas = at->Find<Canvas>();
    if (canvas && canvas->camera()) return canvas->camera()->View() * node.WorldTransform();
  }
  return node.WorldTransform();
}

Affine Camera::View() const {
  const float zoom = platform::kCanvasSize.y / 2 / size_;
  return Affine::From(node().world_position() * -zoom, 0, {zoom, zoom});
}

// The layer can be inherited, but the order cannot. The clip starts afresh, so a clipping ancestor
// does not cut a canvas beneath it.
void Canvas::Affect(ViewState& view) {
  view.layer = layer_.value_or(view.layer);
  view.order = order_;
  view.painter.clip = platform::kCanvasRect;
  if (camera_) view.painter.transform = camera_->View() * node().WorldTransform();
}

}  // namespace dovra
