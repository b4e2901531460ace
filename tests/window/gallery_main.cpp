// Shows the kit's gallery in a real window and prints what its controls report.

#include "app/game.h"
#include "support/gallery.h"

namespace dovra {
namespace {

// Also prints where the controls are, in canvas units from the top left.
class Reporter : public Component {
  void Start() override {
    for (const char* name : {"name", "ok"}) {
      const Vec2 point = node().Find(name)->world_position();
      fmt::print("at {} {:.0f} {:.0f}\n", name, point.x - platform::kCanvasRect.min.x,
                 platform::kCanvasRect.max.y - point.y);
    }
  }
  void Update() override {
    for (const std::string& event : std::exchange(node().Get<Gallery>()->events, {})) {
      fmt::print("{}\n", event);
    }
    std::fflush(stdout);
  }
};

}  // namespace
}  // namespace dovra

int main() {
  using namespace dovra;
  // On a clock of its own, so that what the gallery shows does not depend on the hour.
  Game game({.virtual_clock = DateTime(2026, 6, 10, 12, 0, 0), .sound = false});
  while (!world().scenes().empty()) world().UnloadScene(world().scenes().back()->name());
  world().LoadScene("Gallery", Make<Gallery>().With<Reporter>());
  game.RunUntilQuit();
}
