#pragma once

#include "engine/world.h"
#include "platform/device.h"
#include "platform/window.h"

namespace dovra {

// One run of the client, from the boot scene on. Whoever owns it steps its world.
class Game {
 public:
  // Throws a StartupError when the machine lacks something.
  explicit Game(const platform::DeviceOptions& options);
  // Tells the components that the application quits.
  ~Game();

  // Plays in the window until it is closed.
  void RunUntilQuit();

 private:
  // False once the window was closed.
  bool Frame();

  platform::Device device_;
  platform::Window window_;
  World world_;
  platform::DrawList draw_list_;
  std::optional<Rect> text_caret_;
};

}  // namespace dovra
