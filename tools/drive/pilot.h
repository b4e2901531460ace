#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input_event.h"

namespace dovra::drive {

// What was asked did not happen. The message says what was on screen instead.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plays the current world as a person would: by what is visible, through the real hit test.
//
// A target is a part of a visible text, "@nodeName", or "X,Y" in canvas units from the top left.
// Whatever waits gives up after 60 virtual seconds, with a DriveError. So does the frame in which
// an exception reached the engine.
class Pilot {
 public:
  Pilot();

  void Step(int frames = 1);
  void Run(float seconds);
  void WaitUntil(const std::string& what, const std::function<bool()>& done);

  bool Shows(const std::string& text) const;
  void Wait(const std::string& text);
  void Gone(const std::string& text);

  bool CanTap(const std::string& target) const;
  // Waits until the target can be pressed, and gives the point a tap would press, from the top
  // left of the canvas: for playing the same taps in a real window.
  Vec2 Where(const std::string& target);
  void Tap(const std::string& target) { Hold(target, 0); }
  void Hold(const std::string& target, float seconds = 1);
  // `hold`: seconds for which the pointer stays still first, as a long press that picks up.
  void Drag(const std::string& from, const std::string& to, float seconds = 0.4f, float hold = 0);
  void Carry(const std::string& from, const std::string& to) { Drag(from, to, 0.4f, 0.5f); }
  // Where the pointer last was.
  void Wheel(float notches);
  void Type(const std::string& text);
  void PressKey(platform::Key key);
  // Posts one event and lets a frame pass.
  void Send(const platform::InputEvent& event);

  // Back to front.
  std::vector<std::string> Texts() const;
  std::string Tree() const;
  void Shot(const std::string& path) const;

  // Every frame does this by itself.
  void CheckForExceptions();
  // For a test that expects them: gives the exceptions so far, and lets later frames go on.
  std::vector<std::string> TakeExceptions();
  void TolerateExceptions() { tolerant_ = true; }

 private:
  Vec2 WaitForTarget(const std::string& target);
  [[noreturn]] void Fail(const std::string& message) const;

  std::vector<std::string> exceptions_;
  bool tolerant_ = false;
  std::shared_ptr<void> subscription_;
};

}  // namespace dovra::drive
