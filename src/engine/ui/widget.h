#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/ui/box.h"
#include "engine/view.h"

// For Widget::Into: the field and its name.
#define FIELD(field) field, #field

namespace dovra {

// Points of a rectangle, as fractions of it.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// A subtree that is being built, so that a layout can be one nested expression. It is as large as
// its content asks until a modifier or the box round it says otherwise.
class [[nodiscard]] Widget {
 public:
  explicit Widget(std::string name = "");

  Node& node() const { return *node_; }
  operator std::unique_ptr<Node>() && { return std::move(node_); }
  // Ends the building: the subtree becomes the last child of `parent`.
  Node& AddTo(Node& parent) && { return parent.AddChild(std::move(node_)); }

  // Size

  Widget Width(float width) &&;
  Widget Height(float height) &&;
  Widget Size(float width, float height) && { return std::move(*this).Width(width).Height(height); }
  Widget MinSize(float width, float height) &&;
  // Takes a share of the room that is left over in its row or column.
  Widget Grow(float share = 1) &&;

  // Place. These take it out of the flow of the box round it.

  // Puts its own point `anchor` on the same point of the parent, moved by x and y (y up).
  Widget At(Vec2 anchor, float x = 0, float y = 0) &&;
  // After At: another point of its own goes there, and it turns and scales round that.
  Widget Pivot(Vec2 pivot) &&;
  Widget Fill(const Insets& margins = {}) &&;
  // After At: as wide, or as high, as the parent but for a margin on both sides.
  Widget FillWidth(float margin = 0) && { return std::move(*this).FillAxis(0, margin); }
  Widget FillHeight(float margin = 0) && { return std::move(*this).FillAxis(1, margin); }

  // For rows, columns, stacks, grids and all that is made of one.

  Widget Padding(const Insets& padding) &&;
  Widget Padding(float x, float y) && { return std::move(*this).Padding({x, y, x, y}); }
  Widget Spacing(float spacing) &&;
  Widget Along(ui::Placing placing) &&;
  Widget Across(ui::Placing placing) &&;

  // Others

  Widget Named(std::string name) &&;
  Widget Hidden() &&;
  Widget InLayer(Layer layer, int order = 0) &&;
  // Of the first graphic in it.
  Widget Tinted(Color color) &&;
  // Its rectangle keeps the pointer from whatever lies behind.
  Widget Blocking() &&;
  // Of the first control in it.
  Widget Disabled() &&;

  // Each argument is a Widget or a std::vector of them.
  template <class... Children>
  Widget Holding(Children... children) && {
    (Append(std::move(children)), ...);
    return std::move(*this);
  }
  template <class T, class... A>
  Widget With(A&&... args) && {
    node_->Add<T>(std::forward<A>(args)...);
    return std::move(*this);
  }
  // Calls `change` with the first T in it.
  template <class T>
  Widget Configure(auto change) && {
    change(*node_->GetInChildren<T>());
    return std::move(*this);
  }
  // Into(FIELD(okButton_)) points the field at the node, or at the first component of the field's
  // type in it, and names that node "okButton".
  template <class T>
  Widget Into(Ref<T>& field, std::string_view name = {}) && {
    if constexpr (std::is_same_v<T, Node>) {
      field = *node_;
      NameAfterField(*node_, name);
    } else {
      field = node_->GetInChildren<T>();
      NameAfterField(field->node(), name);
    }
    return std::move(*this);
  }

 private:
  static void NameAfterField(Node& node, std::string_view field);
  Widget FillAxis(int axis, float margin) &&;
  Widget Fix(int axis, float length) &&;
  ui::Box::Style& BoxStyle() const;
  void Append(Widget child);
  void Append(std::vector<Widget> children);

  std::unique_ptr<Node> node_;
};

// Makes a controller with its looks: T's `Widget Layout()` builds the subtree, and the controller
// goes on the subtree's root.
template <class T, class... A>
Widget Make(A&&... args) {
  auto controller = std::make_unique<T>(std::forward<A>(args)...);
  Widget widget = controller->Layout();
  widget.node().Add(std::move(controller));
  return widget;
}

}  // namespace dovra
