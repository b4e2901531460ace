#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"
#include "engine/pointer_handlers.h"

namespace dovra {

// The primary pointer in this frame, for code that polls. It never goes down and up in one frame.
struct PointerState {
  Vec2 position;  // in canvas space
  bool held = false;
  bool pressed = false;
  bool released = false;
  // Canvas units by which two fingers spread; the wheel counts too, unless the UI is under it.
  float pinch = 0;
  std::optional<Vec2> pinch_center;  // between the fingers; none for the wheel
};

// Hands pointer and keyboard events to the nodes that they concern.
class Input {
 public:
  const PointerState& pointer() const { return pointer_; }

  // The node of the topmost graphic that takes the pointer there.
  Ref<Node> HitTest(Vec2 point) const;
  bool IsPointerOverUi() const { return static_cast<bool>(HitTest(pointer_.position)); }
  // False when a component of `hit` or above it refuses the pointer there.
  static bool PassesFilters(const Node& hit, Vec2 point);
  // The node, from `hit` upward, that a press goes to.
  static Ref<Node> PressTarget(Ref<Node> hit);

  // What the pointer does until it goes up belongs to no drag handler, and the one that dragged
  // hears the end: a long press takes the gesture over.
  void EndDrag();

  // `component` is a TextHandler, or null to take the focus away.
  void Focus(Ref<Component> component);
  Ref<Component> focus() const { return focus_; }
  // Set while a text is being edited.
  std::optional<Rect> TextCaret() const;

  void Post(const platform::InputEvent& event) { queue_.push_back(event); }
  void Dispatch();

 private:
  void Handle(const platform::InputEvent& event);
  void Press();
  void Move(Vec2 position);
  void Release();
  void Wheel(float notches);
  PointerEvent Event(Vec2 delta = {}) const { return {pointer_.position, press_position_, delta}; }

  std::vector<platform::InputEvent> queue_;
  PointerState pointer_;
  Vec2 press_position_;
  Ref<Node> pressed_;
  Ref<Node> drag_target_;
  bool dragging_ = false;
  Ref<Component> focus_;
};

}  // namespace dovra
