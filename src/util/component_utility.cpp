/*
 * Small edits to a node's place, looks, text and order among its siblings. The one-axis setters
 * read the other axis back from the node and hand both to the full setter, so they need a live
 * target even where the full setter accepts none. The two sibling setters share one helper, and
 * the layer setter walks the whole subtree.
 */
#include "util/component_utility.h"

#include "engine/ui/text.h"

namespace dovra {
namespace {

// `base` must have a parent, because `moved` ends up under it. An offset of 0 takes the index of
// `base` and pushes it up by one; 1 takes the index after it.
void PutBeside(Node& base, Node& moved, int offset) {
  if (moved.parent() == base.parent()) {
    // Going to the end first keeps `moved` from counting in the index of `base`. With A, B, C and
    // A to go under C, the order becomes B, C, A, C has index 1, and the result is B, A, C. With
    // the old index 2, A would land above C.
    moved.SetSiblingIndex(base.parent()->children().size());
  } else {
    moved.SetParent(*base.parent(), true);
  }
  moved.SetSiblingIndex(base.sibling_index() + offset);
}

// Nodes without a canvas are passed over, but their children are still visited.
void SetLayerOfCanvases(Node& node, Layer layer) {
  if (Canvas* canvas = node.Find<Canvas>()) canvas->SetLayer(layer);
  for (const auto& child : node.children()) SetLayerOfCanvases(*child, layer);
}

}  // namespace

void SetActiveSafe(const NodeRef& target, bool status) {
  if (target) target->SetActive(status);
}

void SetXPos(const NodeRef& target, float x) { SetPos(target, x, target->local_position().y); }
void SetYPos(const NodeRef& target, float y) { SetPos(target, target->local_position().x, y); }
void SetPos(const NodeRef& target, float x, float y) { target->SetLocalPosition({x, y}); }

void SetAnchorX(const NodeRef& target, float x) {
  SetAnchorPos(target, x, target->anchored_position().y);
}

void SetAnchorY(const NodeRef& target, float y) {
  SetAnchorPos(target, target->anchored_position().x, y);
}

void SetAnchorPos(const NodeRef& target, float x, float y) {
  if (target) target->SetAnchoredPosition({x, y});
}

void SetRotationZ(const NodeRef& target, float z) {
  target->SetRotation({target->rotation().x, target->rotation().y, z});
}

void SetRotation(const NodeRef& target, Vec3 degrees) {
  if (target) target->SetRotation(degrees);
}

void SetTextComponent(const NodeRef& target, std::string text) {
  if (ui::Text* label = target->Find<ui::Text>()) label->SetText(std::move(text));
}

void SetTextComponent(const NodeRef& target, std::string text, Color color) {
  if (ui::Text* label = target->Find<ui::Text>()) label->SetColor(color);
  SetTextComponent(target, std::move(text));
}

void SetTextChildrenComponent(const NodeRef& target, std::string text) {
  if (const Ref<ui::Text> label = target->GetInChildren<ui::Text>())
    label->SetText(std::move(text));
}

std::string GetTextComponent(const NodeRef& target) {
  const ui::Text* label = target->Find<ui::Text>();
  return label ? label->text() : "";
}

void SetUnderSibling(const NodeRef& base, const NodeRef& moved) { PutBeside(*base, *moved, 0); }
void SetOverSibling(const NodeRef& base, const NodeRef& moved) { PutBeside(*base, *moved, 1); }

void SwapSibling(const NodeRef& base, const NodeRef& other) {
  if (base->parent() != other->parent()) return;
  // Kept before the first move, which changes the index of `base`.
  const int index = base->sibling_index();
  base->SetSiblingIndex(other->sibling_index());
  other->SetSiblingIndex(index);
}

void SetStretchChild(const NodeRef& parent, const NodeRef& child) {
  if (!parent || !child) return;
  child->SetParent(*parent);
  child->Stretch();
}

void SetLayerRecursively(const NodeRef& target, Layer layer) {
  // Added before the walk, so that there is at least one canvas to take the layer.
  target->GetOrAdd<Canvas>();
  SetLayerOfCanvases(*target, layer);
}

}  // namespace dovra
