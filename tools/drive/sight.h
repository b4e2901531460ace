#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"

// What a person looking at the screen would find.
namespace dovra::drive {

struct VisibleText {
  std::string text;
  Rect rect;  // in canvas space, cut to what is not clipped away
  Ref<Node> node;
};

// Back to front.
std::vector<VisibleText> VisibleTexts();

// Reads "X,Y", from the top left, as a point of canvas space.
std::optional<Vec2> ParsePoint(const std::string& target);

// Whether such a text is visible, or such a node exists, even hidden.
bool IsThere(const std::string& target);

// Where a press would reach the target now, if anywhere.
std::optional<Vec2> PressablePoint(const std::string& target);

// A point on each control that a press would reach now; with `named`, only on those whose node's
// name it accepts.
std::vector<Vec2> PressableControls(bool (*named)(const std::string&) = nullptr);

}  // namespace dovra::drive
