/*
 * Owns the device, the window and the world, and drives them frame by frame. Each frame passes on
 * the input, ticks the device, steps the world and presents what it drew.
 */
#include "app/game.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/scenes.h"
#include "engine/input.h"
#include "platform/font.h"
#include "platform/memory_use.h"

namespace dovra {

using EventType = platform::InputEvent::Type;

Game::Game(const platform::DeviceOptions& options)
    : device_(options),
      window_({.title = "ドヴラナ!!", .headless = options.headless, .size = options.window_size}) {
  platform::CheckFonts();
  if (!options.headless) platform::ReportMemoryOnSignal();
  Boot(world_);
}

// Runs before the members are destroyed, so the device and the window still exist when the world
// hears of the end.
Game::~Game() { world_.Post({EventType::Quit}); }

void Game::RunUntilQuit() {
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
  for (Clock::time_point due = Clock::now(); Frame();) {
    // After a stall the game goes on from where it is instead of rushing to catch up.
    due = std::max(due + kFrame, Clock::now() - kFrame);
    std::this_thread::sleep_until(due);
  }
}

bool Game::Frame() {
  for (const platform::InputEvent& event : window_.PollEvents()) {
    // Leaves at once, without a step or a drawing; the destructor posts the Quit to the world.
    if (event.type == EventType::Quit) return false;
    world_.Post(event);
  }
  device_.Tick(DeltaTime());
  world_.Step();

  const std::optional<Rect> caret = world_.input().TextCaret();
  // Calls the window only when the caret appears, moves or goes, not in every frame.
  if (std::exchange(text_caret_, caret) != caret) {
    caret ? window_.StartTextInput(*caret) : window_.StopTextInput();
  }
  world_.Draw(draw_list_, window_.pixels_per_unit());
  window_.Present(draw_list_);
  platform::WriteMemoryReportIfAsked();
  return true;
}

}  // namespace dovra
