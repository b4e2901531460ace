#pragma once

#include "platform/input_event.h"

namespace dovra {

// Positions are in canvas space: the origin is the centre and y points up.
struct PointerEvent {
  Vec2 position;
  Vec2 press_position;
  Vec2 delta;  // since the last event
};

// A component takes pointer events by also deriving from one of these. An event goes to the
// nearest node, from the graphic that was hit upward, that has an enabled handler of its kind.

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual bool CanPress() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  // Wherever the pointer is by then; also when another node takes the press over as a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(float notches) = 0;
};

// Two fingers over the node spread by `amount` canvas units, round `center`.
class PinchHandler {
 public:
  virtual ~PinchHandler() = default;
  virtual void OnPinch(float amount, Vec2 center) = 0;
};

// Takes the keyboard while it has the focus.
class TextHandler {
 public:
  virtual ~TextHandler() = default;
  virtual void OnTextEvent(const platform::InputEvent& event) = 0;
  virtual void OnFocusLost() = 0;
  // In canvas space, for the input method's window.
  virtual Rect CaretRect() const = 0;
};

}  // namespace dovra
