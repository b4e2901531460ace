/*
 * Finds what can be seen and pressed on the canvas by walking the live scenes and their graphics.
 * A target is `X,Y`, an `@` with a node's name, or visible text. Candidates turns the last two
 * into nodes with a point each, and Reachable makes a hit test at that point to tell whether a
 * press would arrive. Nothing is cached, so an answer holds only until the world next changes.
 */
#include "drive/sight.h"

#include <algorithm>
#include <cstdio>

#include "engine/input.h"
#include "engine/ui/graphic.h"
#include "engine/view.h"
#include "engine/world.h"

namespace dovra::drive {
namespace {

// Compared with the painter's tint alpha times the graphic's own: 0.2 and 0.2 give 0.04, which
// counts as unseen.
constexpr float kFaintest = 0.05f;

struct Candidate {
  Ref<Node> node;
  Vec2 point;
};

void CollectActive(Node& node, const auto& wanted, std::vector<Candidate>& found) {
  // An inactive node hides its whole subtree, so its children are not looked at either.
  if (!node.active()) return;
  if (wanted(node)) found.push_back({node, CanvasTransform(node).Apply(node.rect().center())});
  for (const auto& child : node.children()) CollectActive(*child, wanted, found);
}

std::vector<Candidate> ActiveNodes(const auto& wanted) {
  std::vector<Candidate> found;
  for (const auto& scene : world().scenes()) CollectActive(*scene, wanted, found);
  return found;
}

std::vector<Candidate> Candidates(const std::string& target) {
  if (target.starts_with('@')) {
    return ActiveNodes([&](const Node& node) { return node.name() == target.substr(1); });
  }
  std::vector<Candidate> found;
  // A caption that is just the target wins over a sentence that mentions it.
  std::vector<VisibleText> texts = VisibleTexts();
  // With `Shop` and `Shop is closed` on screen, the target `Shop` finds only the first. Without an
  // exact match, each text that contains the target counts.
  const bool exact = std::ranges::count(texts, target, &VisibleText::text) > 0;
  for (const VisibleText& each : texts) {
    if (exact ? each.text == target : each.text.find(target) != std::string::npos) {
      found.push_back({each.node, each.rect.center()});
    }
  }
  return found;
}

bool TakesPress(const Node& node) {
  return std::ranges::any_of(node.components(), [](const auto& component) {
    const auto* handler = dynamic_cast<const PressHandler*>(component.get());
    return handler && component->enabled() && handler->CanPress();
  });
}

bool DrawnOver(const Node& over, const Node& under) {
  // Graphics come back to front and the last match decides: the result is true only if `over` is
  // drawn after everything within `under`.
  bool is_over = false;
  VisitGraphics({}, [&](ui::Graphic& graphic, const ViewState&) {
    if (&graphic.node() == &over) is_over = true;
    if (graphic.node().IsWithin(under)) is_over = false;
  });
  return is_over;
}

bool HoldsControl(const Node& node) {
  return node.Find<PressHandler>() || std::ranges::any_of(node.children(), [](const auto& child) {
           return HoldsControl(*child);
         });
}

bool Reachable(const Candidate& candidate) {
  if (!platform::kCanvasRect.Contains(candidate.point)) return false;
  const Ref<Node> hit = world().input().HitTest(candidate.point);
  const Ref<Node> receiver = Input::PressTarget(hit);
  // For a caption on a button, say: the press must end at that button or at something within the
  // candidate, not at a cover above it.
  if (const Ref<Node> own = Input::PressTarget(candidate.node)) {
    return receiver && (receiver == own || receiver->IsWithin(*candidate.node)) &&
           TakesPress(*receiver);
  }
  // A container counts as reachable when the press arrives at a control inside it.
  if (HoldsControl(*candidate.node)) {
    return receiver && receiver->IsWithin(*candidate.node) && TakesPress(*receiver);
  }
  // Not a control: a message under a screen-wide button, or a thing in the room.
  if (receiver) return receiver->size().x >= platform::kCanvasSize.x && TakesPress(*receiver);
  return (!hit || !DrawnOver(*hit, *candidate.node)) &&
         Input::PassesFilters(*candidate.node, candidate.point);
}

}  // namespace

std::vector<VisibleText> VisibleTexts() {
  std::vector<VisibleText> texts;
  VisitGraphics({}, [&](ui::Graphic& graphic, const ViewState& view) {
    if (view.painter.tint.a * graphic.color().a < kFaintest) return;
    for (ui::ShownText& shown : graphic.ShownTexts()) {
      const Rect rect = view.painter.transform.Bounds(shown.rect).Intersect(view.painter.clip);
      if (!rect.empty()) texts.push_back({std::move(shown.text), rect, graphic.node()});
    }
  });
  return texts;
}

std::optional<Vec2> ParsePoint(const std::string& target) {
  Vec2 point;
  char rest = 0;
  // The %c catches anything after the second number: `100,50` gives 2 and is a point, `100,50x`
  // gives 3 and is not. The y is turned over because canvas y grows upwards.
  if (std::sscanf(target.c_str(), "%f,%f%c", &point.x, &point.y, &rest) != 2) return std::nullopt;
  return Vec2{platform::kCanvasRect.min.x + point.x, platform::kCanvasRect.max.y - point.y};
}

bool IsThere(const std::string& target) {
  if (!target.starts_with('@')) return !Candidates(target).empty();
  return std::ranges::any_of(
      world().scenes(), [&](const auto& scene) { return bool(scene->Find(target.substr(1))); });
}

std::optional<Vec2> PressablePoint(const std::string& target) {
  // A point is returned as it is, without a hit test.
  if (const std::optional<Vec2> point = ParsePoint(target)) return point;
  for (const Candidate& candidate : Candidates(target)) {
    if (Reachable(candidate)) return candidate.point;
  }
  return std::nullopt;
}

std::vector<Vec2> PressableControls(bool (*named)(const std::string&)) {
  std::vector<Vec2> points;
  for (const Candidate& candidate : ActiveNodes(TakesPress)) {
    if (named && !named(candidate.node->name())) continue;
    if (Reachable(candidate)) points.push_back(candidate.point);
  }
  return points;
}

}  // namespace dovra::drive
