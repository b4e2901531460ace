/*
 * Drives the world frame by frame, posting input events and polling what is visible. Run,
 * WaitUntil and Send all pass time through Step, which ends each frame by checking for logged
 * exceptions. Presses and drags first go through WaitForTarget, so they start from a point that
 * was pressable and at rest. Failures found while waiting or stepping leave through Fail, which
 * adds the visible texts to the message.
 */
#include "drive/pilot.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/sight.h"
#include "engine/input.h"
#include "engine/view.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/window.h"

namespace dovra::drive {
namespace {

using Kind = platform::InputEvent::Type;

// Counted in frames, so a slow machine does not use up the patience sooner.
constexpr int kPatienceFrames = 60 * kFramesPerSecond;
constexpr double kRealSecondsForATransfer = 5;

// Rounds to the nearest frame, so a duration under half a frame becomes none.
int Frames(float seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

// Skips an inactive node with its whole subtree. A nameless node prints nothing and adds no
// indent, so its children appear at its own level.
void Describe(const Node& node, int depth, std::string& out) {
  if (!node.active()) return;
  const Rect rect = CanvasTransform(node).Bounds(node.rect());
  if (!node.name().empty()) {
    // Canvas y grows upwards, so the distance from the top is measured from the rectangle's max.y.
    out += fmt::format("{:{}}{} {:.0f},{:.0f} {:.0f}x{:.0f}\n", "", 2 * depth++, node.name(),
                       rect.min.x - platform::kCanvasRect.min.x,
                       platform::kCanvasRect.max.y - rect.max.y, rect.size().x, rect.size().y);
  }
  for (const auto& child : node.children()) Describe(*child, depth, out);
}

}  // namespace

// The callback keeps this pointer, so a Pilot must stay at its address while subscribed. The
// subscription is the last member, hence released before the list that the callback fills.
Pilot::Pilot()
    : subscription_(SubscribeToLog([this](const LogLine& line) {
        if (line.type == LogType::Exception) exceptions_.push_back(line.message);
      })) {}

void Pilot::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Virtual time stands still for a transfer, so that runs repeat exactly.
    platform::device().http().WaitForTransfers(kRealSecondsForATransfer);
    platform::device().Tick(DeltaTime());
    world().Step();
    CheckForExceptions();
  }
}

void Pilot::CheckForExceptions() {
  // Taking the list empties it, so a caller that catches the error does not meet the same
  // exceptions again in the next frame.
  if (!tolerant_ && !exceptions_.empty()) Fail("exception: " + TakeExceptions().front());
}

void Pilot::Run(float seconds) { Step(Frames(seconds)); }

std::vector<std::string> Pilot::TakeExceptions() { return std::exchange(exceptions_, {}); }

void Pilot::Fail(const std::string& message) const {
  throw DriveError(fmt::format("{}\nvisible texts:\n  {}", message, fmt::join(Texts(), "\n  ")));
}

void Pilot::WaitUntil(const std::string& what, const std::function<bool()>& done) {
  // The condition is tested before the first frame, so one that already holds costs no time, and
  // once more after the last frame allowed.
  for (int frame = 0; !done(); ++frame) {
    if (frame == kPatienceFrames) Fail("gave up waiting " + what);
    Step();
  }
}

// The text must lie within a single visible text; a phrase split over two labels is not found.
bool Pilot::Shows(const std::string& text) const {
  return std::ranges::any_of(
      Texts(), [&](const std::string& each) { return each.find(text) != std::string::npos; });
}

void Pilot::Wait(const std::string& text) {
  WaitUntil("for " + text, [&] { return Shows(text); });
}

// Succeeds at once if the text was never shown, so wait for it first where that matters.
void Pilot::Gone(const std::string& text) {
  WaitUntil("for " + text + " to go", [&] { return !Shows(text); });
}

bool Pilot::CanTap(const std::string& target) const { return PressablePoint(target).has_value(); }

Vec2 Pilot::WaitForTarget(const std::string& target) {
  std::optional<Vec2> point;
  // Like a person, it lets a sliding button come to rest; a walking monster is slow enough.
  WaitUntil("to press " + target, [&] {
    // Compares the points of two successive frames, so at least one frame passes. A move from 100
    // to 101 counts as rest, one from 100 to 105 does not, and a frame without a point starts the
    // comparison anew.
    const std::optional<Vec2> before = std::exchange(point, PressablePoint(target));
    return before && point && (*point - *before).length() < 2;
  });
  return *point;
}

Vec2 Pilot::Where(const std::string& target) {
  const Vec2 point = WaitForTarget(target);
  return {point.x - platform::kCanvasRect.min.x, platform::kCanvasRect.max.y - point.y};
}

void Pilot::Send(const platform::InputEvent& event) {
  world().Post(event);
  Step();
}

void Pilot::Hold(const std::string& target, float seconds) {
  const Vec2 point = WaitForTarget(target);
  Send({Kind::PointerDown, point});
  // For a tap this is zero frames, but the press and the release still take a frame each.
  Run(seconds);
  Send({Kind::PointerUp, point});
}

void Pilot::Drag(const std::string& from, const std::string& to, float seconds, float hold) {
  const Vec2 start = WaitForTarget(from);
  // Both ends are found before the press, since waiting lets frames pass and would otherwise
  // prolong it.
  const Vec2 end = WaitForTarget(to);
  const int frames = std::max(Frames(seconds), 1);
  Send({Kind::PointerDown, start});
  if (hold > 0) Run(hold);
  // With 4 frames the moves land at a quarter, a half, three quarters and exactly the end.
  for (int i = 1; i <= frames; ++i) Send({Kind::PointerMove, start + (end - start) * i / frames});
  Send({Kind::PointerUp, end});
}

void Pilot::Wheel(float notches) {
  Send({Kind::Wheel, world().input().pointer().position, notches});
}

void Pilot::Type(const std::string& text) {
  WaitUntil("for a text field to have the focus", [] { return bool(world().input().focus()); });
  Send({.type = Kind::Text, .text = text});
}

void Pilot::PressKey(platform::Key key) { Send({.type = Kind::KeyDown, .key = key}); }

std::vector<std::string> Pilot::Texts() const {
  std::vector<std::string> texts;
  for (VisibleText& each : VisibleTexts()) texts.push_back(std::move(each.text));
  return texts;
}

std::string Pilot::Tree() const {
  std::string tree;
  for (const auto& scene : world().scenes()) Describe(*scene, 0, tree);
  return tree;
}

void Pilot::Shot(const std::string& path) const {
  platform::DrawList list;
  world().Draw(list, platform::window()->pixels_per_unit());
  if (!platform::window()->SaveScreenshot(list, path)) throw DriveError("cannot write " + path);
}

}  // namespace dovra::drive
