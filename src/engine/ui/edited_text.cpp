/*
 * Draws an edited text with the unfinished composition inserted at the caret. Show only stores the
 * state and marks the layout stale; Origin lays the text out when next needed and shifts it to
 * keep the caret in view, so methods that read the layout call Origin first.
 */
#include <algorithm>

#include "engine/node.h"
#include "engine/ui/input_field.h"

namespace dovra::ui {
namespace {

constexpr float kCaretWidth = 2;

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

}  // namespace

void EditedText::Show(const std::string& text, size_t caret, const std::string& composition,
                      bool editing) {
  // `caret` is in bytes and must not lie past the end of `text`, or insert throws.
  shown_ = std::string(text).insert(caret, composition);
  composition_start_ = caret;
  caret_ = caret + composition.size();
  editing_ = editing;
  changed_at_ = FrameTime();
  laid_out_width_ = -1;
}

Vec2 EditedText::Origin() {
  const Rect rect = node().rect();
  const float width = rect.size().x - kCaretWidth;
  if (std::exchange(laid_out_width_, width) != width) layout_ = TextLayout(shown_, style_, width);

  const Rect caret = layout_.CaretAt(editing_ ? caret_ : 0);
  // A caret at 230 in a width of 200 pulls the text 30 to the left.
  const float left = rect.min.x - std::max(caret.max.x - width, 0.f);
  if (!multiline()) return {left, rect.center().y + caret.size().y / 2};
  return {left, rect.max.y + std::max(-caret.min.y - rect.size().y, 0.f)};
}

Rect EditedText::CaretRect() {
  const Vec2 origin = Origin();
  Rect caret = Moved(layout_.CaretAt(caret_), origin);
  caret.max.x += kCaretWidth;
  return caret;
}

size_t EditedText::OffsetAt(Vec2 point) {
  const Vec2 origin = Origin();
  return layout_.OffsetAt(point - origin);
}

void EditedText::Draw(const Painter& painter, const Rect& rect) {
  Painter clipped = painter;
  clipped.clip = painter.clip.Intersect(painter.transform.Bounds(rect));
  const Vec2 origin = Origin();
  layout_.Draw(clipped, origin, color());
  if (!editing_) return;

  const Rect caret = CaretRect();
  if (composition_start_ < caret_) {
    const Rect start = Moved(layout_.CaretAt(composition_start_), origin);
    // A composition that began on an earlier line is underlined from the left edge, on the caret's
    // line only.
    const float left = start.min.y == caret.min.y ? start.min.x : rect.min.x;
    clipped.Fill({{left, caret.min.y}, {caret.min.x, caret.min.y + kCaretWidth}}, color());
  }
  // Counted from the last Show, so the caret is lit right after a change.
  if (std::fmod(FrameTime() - changed_at_, 1.0) < 0.6) clipped.Fill(caret, color());
}

std::vector<ShownText> EditedText::ShownTexts() {
  if (shown_.empty()) return {};
  return {{shown_, node().rect()}};
}

}  // namespace dovra::ui
