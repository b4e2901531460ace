/*
 * Lays out a tree of nodes from the top down. For each node Run fits the size to the content where
 * the hints ask for it, stores the rectangle, lets the arranging component place the children, and
 * then goes on into the active ones. Sizes asked for come from Preferred, which puts the question
 * to the node's components.
 */
#include "engine/ui/layout_pass.h"

#include <algorithm>

namespace dovra {
namespace {

Component* ArrangerOf(const Node& node) {
  for (const auto& component : node.components()) {
    if (component->enabled() && component->arranges_children()) return component.get();
  }
  return nullptr;
}

float Preferred(Node& node, int axis, float width) {
  // A hint of 0 or more settles the size alone; the minimum and the components count only when it
  // is negative.
  if (node.hints().size[axis] >= 0) return node.hints().size[axis];
  float size = node.hints().min_size[axis];
  for (const auto& component : node.components()) {
    if (!component->enabled()) continue;
    size =
        std::max(size, axis == 0 ? component->PreferredWidth() : component->PreferredHeight(width));
  }
  return size;
}

}  // namespace

// Works on the nodes' fields, since their setters would mark the tree dirty again.
class LayoutPass {
 public:
  static void Run(Node& node, const Rect& parent_rect, bool arranged) {
    // This ends the walk for all under the node too, so a change deeper down is reached only if
    // each node above it is dirty or has a new rectangle.
    if (!node.layout_dirty_ && node.RectIn(parent_rect) == node.laid_out_rect_) return;
    node.MarkDrawChanged();
    if (!arranged || node.hints_.floating) Fit(node, parent_rect);
    const Rect rect = node.laid_out_rect_ = node.RectIn(parent_rect);
    node.layout_dirty_ = false;

    Component* const arranger = ArrangerOf(node);
    if (arranger) arranger->ArrangeChildren();
    for (const auto& child : node.children_) {
      if (child->active_) Run(*child, rect, arranger != nullptr);
    }
  }

  static void Place(Node& node, const Rect& parent_rect, const Rect& place) {
    node.anchor_min_ = node.anchor_max_ = {0.5f, 0.5f};
    node.size_delta_ = place.size();
    // In a parent from 0 to 100, a place from 10 to 30 with its pivot at 0.5 gives 10 + 20 * 0.5 -
    // 50 = -30.
    node.anchored_position_ = place.min + place.size() * node.pivot_ - parent_rect.center();
    node.MarkDrawChanged();
  }

 private:
  static void Fit(Node& node, const Rect& parent_rect) {
    const Vec2 anchored = parent_rect.size() * (node.anchor_max_ - node.anchor_min_);
    // The width goes first, as the height is measured at it. With anchors spanning a parent 200
    // wide, a preferred 150 gives a delta of -50.
    if (node.hints_.fit_width) node.size_delta_.x = PreferredWidth(node) - anchored.x;
    if (node.hints_.fit_height) {
      node.size_delta_.y = PreferredHeight(node, anchored.x + node.size_delta_.x) - anchored.y;
    }
  }
};

float PreferredWidth(Node& node) { return Preferred(node, 0, 0); }

float PreferredHeight(Node& node, float width) { return Preferred(node, 1, width); }

void Place(Node& node, const Rect& parent_rect, const Rect& place) {
  LayoutPass::Place(node, parent_rect, place);
}

void LayoutNow(Node& node) {
  const Ref<Node> parent = node.parent();
  // A node that its parent sizes can only be laid out with that parent.
  if (parent && !node.hints().floating && ArrangerOf(*parent)) {
    LayoutNow(*parent);
    // The parent's run passes over an inactive node, so it is run here; one already up to date
    // returns at once.
    LayoutPass::Run(node, parent->rect(), true);
  } else {
    LayoutPass::Run(node, parent ? parent->rect() : Rect{}, false);
  }
}

}  // namespace dovra
