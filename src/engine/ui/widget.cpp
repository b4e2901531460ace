/*
 * Builds a node subtree through chained modifiers. Each one changes the root node, or a component
 * found in the subtree, at once and moves the widget on, so their order matters where one reads
 * what another has set. Holding hands each child's node to this root through Append; a widget that
 * has been added or converted no longer has a node and must not be used again.
 */
#include "engine/ui/widget.h"

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace dovra {

Widget::Widget(std::string name) : node_(std::make_unique<Node>(std::move(name))) {
  LayoutHints& hints = node_->EditHints();
  hints.fit_width = hints.fit_height = true;
}

// Turns off fitting to the content on this axis alone, so Width(100) leaves the height to follow
// the content.
Widget Widget::Fix(int axis, float length) && {
  LayoutHints& hints = node_->EditHints();
  hints.size[axis] = length;
  (axis == 0 ? hints.fit_width : hints.fit_height) = false;
  Vec2 size = node_->size_delta();
  size[axis] = length;
  node_->SetSizeDelta(size);
  return std::move(*this);
}

Widget Widget::Width(float width) && { return std::move(*this).Fix(0, width); }

Widget Widget::Height(float height) && { return std::move(*this).Fix(1, height); }

Widget Widget::MinSize(float width, float height) && {
  node_->EditHints().min_size = {width, height};
  return std::move(*this);
}

Widget Widget::Grow(float share) && {
  node_->EditHints().grow = share;
  return std::move(*this);
}

Widget Widget::At(Vec2 anchor, float x, float y) && {
  node_->SetAnchors(anchor, anchor);
  node_->SetPivot(anchor);
  node_->SetAnchoredPosition({x, y});
  node_->EditHints().floating = true;
  return std::move(*this);
}

Widget Widget::Pivot(Vec2 pivot) && {
  node_->SetPivot(pivot);
  return std::move(*this);
}

Widget Widget::Fill(const Insets& margins) && {
  node_->Stretch(margins);
  return std::move(*this);
}

Widget Widget::FillAxis(int axis, float margin) && {
  Vec2 min = node_->anchor_min(), max = node_->anchor_max();
  Vec2 position = node_->anchored_position();
  min[axis] = 0;
  max[axis] = 1;
  // The anchors now span the parent, so the pivot decides which way the margin pushes: with a
  // margin of 10, pivot 0 gives +10, 0.5 gives 0 and 1 gives -10. A pivot changed after this would
  // no longer match the position.
  position[axis] = margin * (1 - 2 * node_->pivot()[axis]);
  node_->SetAnchors(min, max);
  node_->SetAnchoredPosition(position);
  return std::move(*this).Fix(axis, -2 * margin);
}

// The box must be on the root itself, whereas Tinted and Disabled also look among the children.
ui::Box::Style& Widget::BoxStyle() const { return node_->Get<ui::Box>()->EditStyle(); }

Widget Widget::Padding(const Insets& padding) && {
  BoxStyle().padding = padding;
  return std::move(*this);
}

Widget Widget::Spacing(float spacing) && {
  BoxStyle().spacing = spacing;
  return std::move(*this);
}

Widget Widget::Along(ui::Placing placing) && {
  BoxStyle().along = placing;
  return std::move(*this);
}

Widget Widget::Across(ui::Placing placing) && {
  BoxStyle().across = placing;
  return std::move(*this);
}

Widget Widget::Named(std::string name) && {
  node_->SetName(std::move(name));
  return std::move(*this);
}

Widget Widget::Hidden() && {
  node_->SetActive(false);
  return std::move(*this);
}

Widget Widget::InLayer(Layer layer, int order) && {
  return std::move(*this).With<Canvas>(layer, order);
}

// Looks for the graphic at the time of the call, so children that are to supply it must be added
// before.
Widget Widget::Tinted(Color color) && {
  node_->GetInChildren<ui::Graphic>()->SetColor(color);
  return std::move(*this);
}

Widget Widget::Blocking() && {
  // Reuses a graphic that the root already has, and adds a plain one otherwise.
  node_->GetOrAdd<ui::Graphic>().SetRaycastTarget(true);
  return std::move(*this);
}

Widget Widget::Disabled() && {
  node_->GetInChildren<ui::Control>()->SetInteractable(false);
  return std::move(*this);
}

// "okButton_" becomes "okButton"; an empty field name leaves the node's name as it was.
void Widget::NameAfterField(Node& node, std::string_view field) {
  if (field.ends_with('_')) field.remove_suffix(1);
  if (!field.empty()) node.SetName(std::string(field));
}

void Widget::Append(Widget child) { std::move(child).AddTo(*node_); }

void Widget::Append(std::vector<Widget> children) {
  for (Widget& child : children) Append(std::move(child));
}

}  // namespace dovra
