/*
 * Turns a text into characters with widths, breaks them into lines and answers where a caret
 * stands. The constructor does the work once: it reads the characters, then finds a line's end and
 * adds that line, again and again, each starting where the last one ended. The size and caret
 * methods only read the result. Characters keep their byte offset in the given text, so places
 * convert both ways even with tags in between, and lines refer to characters by index.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/rich_text.h"
#include "platform/font.h"
#include "platform/unicode.h"

namespace dovra {
namespace {

// A text in a box of its own measured width must not wrap over a rounding error.
constexpr float kWidthTolerance = 0.05f;

long layouts_made = 0;

// Controls, joiners and variation selectors have no shape of their own.
bool IsInvisible(char32_t c) {
  return c < 0x20 || (c >= 0x7f && c < 0xa0) || (c >= 0x200b && c <= 0x200f) ||
         (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff || (c >= 0xe0000 && c <= 0xe01ef);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float width)
    : text_length_(text.size()), bold_(style.bold) {
  ++layouts_made;
  ReadCharacters(text, style);
  const float limit = style.wrap && width > 0 ? width + kWidthTolerance : INFINITY;
  for (size_t first = 0; first < characters_.size(); first = lines_.back().end) {
    AddLine(first, LineEnd(first, limit), style, width);
  }
  // A line feed at the very end opens one more, empty line, so that a caret after it has a place:
  // "a\n" makes two lines.
  if (characters_.empty() || characters_.back().code == '\n') {
    AddLine(characters_.size(), characters_.size(), style, width);
  }
}

void TextLayout::ReadCharacters(std::string_view text, const TextStyle& style) {
  for (const TextRun& run : style.rich ? ParseRichText(text) : std::vector<TextRun>{{text}}) {
    for (size_t at = 0; at < run.text.size();) {
      // Runs point into `text`, so the difference of the pointers is where the character begins
      // there, tags counted.
      const size_t offset = run.text.data() - text.data() + at;
      char32_t code = NextCharacter(run.text, at);
      if (code == '\t') code = ' ';
      const float size = run.size.value_or(style.size);
      const float advance = IsInvisible(code) ? 0 : platform::GlyphAdvance(code, bold_) * size;
      characters_.push_back({code, offset, size, run.color, advance});
    }
  }
  if (!style.wrap) return;

  // Breaks are looked for in the text as it is read, so that a tag makes no difference to them.
  std::string plain;
  std::vector<size_t> starts;
  for (const Character& character : characters_) {
    starts.push_back(plain.size());
    AppendUtf8(plain, character.code);
  }
  // A break offset is in bytes of `plain`; `starts` rises, so a binary search finds its character.
  // A break at the very end has none.
  for (const size_t offset : LineBreakOffsets(plain)) {
    const size_t index = std::ranges::lower_bound(starts, offset) - starts.begin();
    if (index < characters_.size()) characters_[index].may_start_line = true;
  }
}

// With advances of 10 and a width of 25, "ab cd" overflows at c; the space before it may hang, so
// the line ends at index 3 and keeps the space. The first character is taken even if it is too
// wide, or the constructor's loop would never move on.
size_t TextLayout::LineEnd(size_t first, float width) const {
  size_t last_break = first;
  float used = 0;
  for (size_t i = first; i < characters_.size(); ++i) {
    const Character& character = characters_[i];
    if (character.code == '\n') return i + 1;
    if (character.may_start_line) last_break = i;
    used += character.advance;
    const bool may_hang = character.advance == 0 || IsWhiteSpace(character.code);
    // A word wider than the line is broken where it overflows.
    if (used > width && i > first && !may_hang) return last_break > first ? last_break : i;
  }
  return characters_.size();
}

void TextLayout::AddLine(size_t first, size_t end, const TextStyle& style, float width) {
  const bool is_wrapped = end < characters_.size() && characters_[end - 1].code != '\n';
  float largest = 0;
  float pen = 0;
  float extent = 0;
  for (size_t i = first; i < end; ++i) {
    Character& character = characters_[i];
    character.x = pen;
    pen += character.advance;
    if (!is_wrapped || !IsWhiteSpace(character.code)) extent = pen;
    if (character.code != '\n' || i == first) largest = std::max(largest, character.size);
  }
  if (first == end) largest = style.size;
  // Spaces at the end may hang out of the box, but must not push the rest out of it.
  if (style.wrap && width > 0 && end - first > 1)
    extent = std::min(extent, width + kWidthTolerance);

  const float share = style.align == Align::Start ? 0 : style.align == Align::Center ? 0.5f : 1;
  // An unwrapped text of width 0 is aligned around x 0: an extent of 40 gives -20 for Center and
  // -40 for End.
  const float left = share == 0 ? 0 : (width - extent) * share;
  const float top = -size_.y;
  const float height = largest * style.line_spacing;
  lines_.push_back({first, end, left, extent, top, height,
                    top - height / 2 - largest * platform::kBaselineBelowMiddle});
  // The next line takes its top from size_.y, so the height is added last.
  size_ = {std::max(size_.x, extent), size_.y + height};
}

Vec2 TextLayout::size() const { return size_; }

int TextLayout::line_count() const { return static_cast<int>(lines_.size()); }

float TextLayout::RightEdge(const Line& line) const {
  if (line.first == line.end) return line.left;
  const Character& last = characters_[line.end - 1];
  return line.left + last.x + last.advance;
}

Rect TextLayout::CaretAt(size_t offset) const {
  if (lines_.empty()) return {};
  const size_t index =
      std::ranges::lower_bound(characters_, offset, {}, &Character::offset) - characters_.begin();
  // The last line that starts at or before the character. An index past the last character falls
  // on the empty line after a final line feed, or else on the last line's right edge.
  const Line& line = *(std::ranges::upper_bound(lines_, index, {}, &Line::first) - 1);
  const float x = index < line.end ? line.left + characters_[index].x : RightEdge(line);
  return {{x, line.top - line.height}, {x, line.top}};
}

size_t TextLayout::OffsetAt(Vec2 point) const {
  for (const Line& line : lines_) {
    const bool is_last = &line == &lines_.back();
    if (!is_last && point.y < line.top - line.height) continue;
    for (size_t i = line.first; i < line.end; ++i) {
      const Character& character = characters_[i];
      // The place after a line's last character already belongs to the next line.
      if (point.x < line.left + character.x + character.advance / 2 ||
          (!is_last && i + 1 == line.end)) {
        return character.offset;
      }
    }
  }
  return text_length_;
}

long TextLayout::made_count() { return layouts_made; }

}  // namespace dovra
