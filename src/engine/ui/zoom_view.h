#pragma once

#include "engine/pointer_handlers.h"
#include "engine/ui/graphic.h"

namespace dovra::ui {

// Shows its node's first child, the content, at a zoom that two fingers change, and moved by a
// drag within bounds; on the desktop the wheel over it zooms as the fingers do. A pinch may go
// beyond the settled range, and the zoom eases back into it when the pinch is over.
//
// The content's pivot rests at the view's centre, moved by the position times the zoom.
class ZoomView : public Graphic, public DragHandler, public WheelHandler, public PinchHandler {
 public:
  struct Range {
    float min = 1;
    float max = 1;

    float Clamp(float value) const;
  };
  struct Settings {
    float scale = 1;
    Range pinch_range;    // while a pinch goes on
    Range settled_range;  // where it settles afterwards
    float settle_seconds = 0.2f;
  };

  explicit ZoomView(Settings settings);

  Node& content() const;
  float scale() const { return scale_; }
  // Within the settled range; it ends any settling.
  void SetScale(float scale);
  bool pinching() const { return pinching_; }
  bool settling() const { return settle_left_ > 0; }

  // The position is at zoom 1, and kept within these bounds.
  void SetBounds(Rect bounds);
  Rect bounds() const { return bounds_; }
  Vec2 position() const { return position_; }
  void SetPosition(Vec2 position);

  // Its own look is its node's rectangle, and it moves the content by the node's setters.
  bool reports_changes() const override { return true; }
  void Affect(ViewState& view) override;
  bool arranges_children() const override { return true; }
  void ArrangeChildren() override;

  void OnDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  void OnPinch(float amount, Vec2 center) override;

 private:
  void LateUpdate() override;
  void OnDisable() override;
  void Show();

  Settings settings_;
  float scale_;
  Rect bounds_;
  Vec2 position_;
  bool pinching_ = false;
  float distance_ = 0;       // between the fingers, as the pinch has spread them
  float base_distance_ = 0;  // the distance that zoom 1 stands for
  float quiet_ = 0;          // seconds since the pinch last moved
  float settle_from_ = 0;
  float settle_left_ = 0;  // seconds
};

}  // namespace dovra::ui
