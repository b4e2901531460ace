#pragma once

#include "engine/pointer_handlers.h"
#include "engine/ui/graphic.h"

namespace dovra::ui {

// Shows a part of its node's first child, the content, and moves it by drag and wheel. The content
// is as long as it prefers. The view asks for no size of its own; its colour is that of the bar.
class ScrollView : public Graphic, public DragHandler, public WheelHandler {
 public:
  enum class Axis { Horizontal, Vertical };

  explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis == Axis::Vertical) {
    SetRaycastTarget(true);
  }

  Node& content() const;
  // 0 at the top or the left, 1 at the other end. Setting it ends any glide.
  float position() const { return overflow_ > 0 ? offset_ / overflow_ : 0; }
  void SetPosition(float fraction);
  // Goes to the end at the next layout and keeps there however the content's length changes, until
  // the player or code scrolls elsewhere: a log that shows its newest line.
  void KeepAtEnd();
  // Scrolls the least that brings a node of the content wholly into view.
  void ShowChild(const Node& child);
  // Makes the view ask for its content's length, up to this much.
  void SetMaxLength(float length) { max_length_ = length; }

  void Affect(ViewState& view) override;
  void Draw(const Painter& painter, const Rect& rect) override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  bool arranges_children() const override { return true; }
  void ArrangeChildren() override;

  void OnBeginDrag(const PointerEvent&) override { dragging_ = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnWheel(float notches) override;

 private:
  void LateUpdate() override;
  void OnDisable() override;
  void ScrollTo(float offset);

  int axis_;
  float max_length_ = 0;
  Vec2 content_size_;
  float overflow_ = 0;
  float offset_ = 0;
  float dragged_ = 0;  // in this frame
  float speed_ = 0;    // units a frame
  bool dragging_ = false;
  bool at_end_ = false;
};

}  // namespace dovra::ui
