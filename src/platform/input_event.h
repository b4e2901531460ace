#pragma once

#include <string>

#include "platform/geometry.h"

namespace dovra::platform {

enum class Key {
  None,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Enter,
  Escape,
};

struct InputEvent {
  enum class Type {
    PointerDown,  // position: the first mouse button or the first finger
    PointerMove,  // position
    PointerUp,    // position
    Pinch,        // position, amount: canvas units by which two fingers spread
    Wheel,        // position, amount: notches away from the player
    Text,         // text: typed, committed by the input method, or pasted
    Composition,  // text: what the input method is still working on
    KeyDown,      // key
    Background,
    Foreground,
    Quit,
  };

  Type type;
  Vec2 position;  // in canvas space
  float amount = 0;
  std::string text;
  Key key = Key::None;
};

}  // namespace dovra::platform
