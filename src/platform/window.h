#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/draw_list.h"
#include "platform/input_event.h"

namespace dovra::platform {

// What the graphics device was given for the last frame.
struct DrawStats {
  int areas = 0;         // drawn again
  int batches = 0;       // drawn, counted once in each area
  long pixels = 0;       // in those areas
  int copied = 0;        // areas copied from what stays still, with only what moves drawn over
  int hidden = 0;        // batches left out of an area where an opaque shape over them hides them
  int base_batches = 0;  // drawn again into what stays still
  long base_pixels = 0;
};

// The game's window: the canvas, scaled to fit and centred. There is one at a time.
class Window {
 public:
  struct Options {
    std::string title;
    // Needs no display and gives no events; opens the graphics device only when it first draws.
    bool headless = false;
    Vec2 size = kCanvasSize;
  };

  // Throws StartupError when there is no display.
  explicit Window(Options options);
  ~Window();

  std::vector<InputEvent> PollEvents();

  // Turns on Text and Composition events; the input method shows its candidates near `caret`, which
  // is in canvas space. Call it again when the caret moves.
  void StartTextInput(Rect caret);
  void StopTextInput();

  float pixels_per_unit() const;

  // Shows the frame, drawing again only where it differs from the last, and not at all when it
  // does not, unless the window was uncovered or resized. With DOVRA_CHECK_FRAMES=1 in the
  // environment when the window opened, each frame shown is also compared with the list drawn
  // whole, at some cost, and a warning names each frame that differs.
  void Present(const DrawList& list);
  const DrawStats& stats() const;
  // What the window shows since the last Present.
  Bitmap Shown();
  // Writes a PNG, or logs an error and gives false.
  bool SaveScreenshot(const DrawList& list, const std::string& path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The open window, or null.
Window* window();

// Tells the person at the desktop why the game cannot go on, in a box of its own, and waits until
// it is closed. Does nothing without a display.
void ShowFatalError(const std::string& message);

}  // namespace dovra::platform
