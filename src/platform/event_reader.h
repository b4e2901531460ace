#pragma once

#include <cstdint>
#include <vector>

#include "platform/input_event.h"
#include "platform/viewport.h"

union SDL_Event;

namespace dovra::platform {

// The window's translator from SDL's events to ours.
class EventReader {
 public:
  void Read(const SDL_Event& event, const Viewport& viewport, std::vector<InputEvent>& events);

 private:
  struct Finger {
    int64_t id;
    Vec2 position;
    bool is_pointer;
  };

  void ReadFinger(const SDL_Event& event, const Viewport& viewport,
                  std::vector<InputEvent>& events);

  std::vector<Finger> fingers_;  // the first two that are down
  Vec2 mouse_;
  bool minimized_ = false;
};

}  // namespace dovra::platform
