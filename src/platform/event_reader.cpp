/*
 * Translates SDL events into the game's own input events, appended to the caller's list in canvas
 * coordinates. Mouse and touch both end as pointer events, with a second finger turning movement
 * into pinches. The reader remembers what single SDL events leave out: the last mouse position,
 * the fingers that are down and whether the window is minimized.
 */
#include "platform/event_reader.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace dovra::platform {
namespace {

using Type = InputEvent::Type;

// Keys outside the table give None, which ReadKey drops; typed characters arrive separately as
// SDL_TEXTINPUT.
Key ToKey(SDL_Keycode code) {
  static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
      {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},       {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}};
  for (const auto& [known, key] : kKeys) {
    if (known == code) return key;
  }
  return Key::None;
}

// Takes over a text that SDL allocated.
std::string TakeText(char* text) {
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

// Ctrl+V becomes an ordinary Text event, so a paste takes the same path as typing. An empty
// clipboard sends nothing.
void ReadKey(const SDL_Keysym& pressed, std::vector<InputEvent>& events) {
  if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
    std::string text = TakeText(SDL_GetClipboardText());
    // Turns "\r\n" line ends into "\n".
    std::erase(text, '\r');
    if (!text.empty()) events.push_back({.type = Type::Text, .text = std::move(text)});
  } else if (const Key key = ToKey(pressed.sym); key != Key::None) {
    events.push_back({.type = Type::KeyDown, .key = key});
  }
}

}  // namespace

void EventReader::Read(const SDL_Event& event, const Viewport& viewport,
                       std::vector<InputEvent>& events) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // Kept for the wheel, whose event is sent with the last known mouse position.
      mouse_ = viewport.ToCanvas({float(event.button.x), float(event.button.y)});
      events.push_back(
          {event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp, mouse_});
      break;
    case SDL_MOUSEMOTION:
      mouse_ = viewport.ToCanvas({float(event.motion.x), float(event.motion.y)});
      events.push_back({Type::PointerMove, mouse_});
      break;
    case SDL_MOUSEWHEEL:
      // A purely sideways scroll has no vertical part and is dropped.
      if (event.wheel.preciseY != 0) events.push_back({Type::Wheel, mouse_, event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      ReadFinger(event, viewport, events);
      break;
    case SDL_KEYDOWN:
      ReadKey(event.key.keysym, events);
      break;
    case SDL_TEXTINPUT:
      events.push_back({.type = Type::Text, .text = event.text.text});
      break;
    case SDL_TEXTEDITING:
      events.push_back({.type = Type::Composition, .text = event.edit.text});
      break;
    case SDL_TEXTEDITING_EXT:
      // Unlike the fixed arrays of the two cases above, this text is allocated by SDL and freed
      // here, so such an event must be read only once.
      events.push_back({.type = Type::Composition, .text = TakeText(event.editExt.text)});
      break;
    case SDL_WINDOWEVENT:
      // A window is also "restored" when it stops being maximized, and may come back maximized.
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        // The exchange reports changes only: a second minimize sends nothing, nor does maximizing
        // a window that was not minimized.
        if (!std::exchange(minimized_, true)) events.push_back({Type::Background});
      } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                 event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        if (std::exchange(minimized_, false)) events.push_back({Type::Foreground});
      }
      break;
    case SDL_QUIT:
      events.push_back({Type::Quit});
      break;
  }
}

void EventReader::ReadFinger(const SDL_Event& event, const Viewport& viewport,
                             std::vector<InputEvent>& events) {
  // SDL gives finger positions as fractions of the window, so they are scaled to the viewport's
  // area before the conversion.
  const Vec2 position = viewport.ToCanvas(Vec2{event.tfinger.x, event.tfinger.y} * viewport.area);
  if (event.type == SDL_FINGERDOWN) {
    // Only a finger that lands when no other is tracked becomes the pointer. If it lifts first,
    // the one left does not inherit the role, and new fingers do not get it until both are up. A
    // third finger is not tracked, so its later events find no entry and are ignored.
    if (fingers_.empty()) events.push_back({Type::PointerDown, position});
    if (fingers_.size() < 2) {
      fingers_.push_back({event.tfinger.fingerId, position, fingers_.empty()});
    }
    return;
  }
  const auto finger = std::ranges::find(fingers_, event.tfinger.fingerId, &Finger::id);
  if (finger == fingers_.end()) return;

  if (event.type == SDL_FINGERUP) {
    if (finger->is_pointer) events.push_back({Type::PointerUp, position});
    fingers_.erase(finger);
  } else if (fingers_.size() == 2) {
    // Measures through the list, so the position must change between the two calls. Fingers 100
    // apart that move to 130 send +30, with the point midway between them. While two are down, the
    // pointer finger sends no PointerMove.
    const auto spread = [&] { return (fingers_[0].position - fingers_[1].position).length(); };
    const float before = spread();
    finger->position = position;
    events.push_back(
        {Type::Pinch, (fingers_[0].position + fingers_[1].position) / 2, spread() - before});
  } else {
    finger->position = position;
    if (finger->is_pointer) events.push_back({Type::PointerMove, position});
  }
}

}  // namespace dovra::platform
