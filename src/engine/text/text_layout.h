#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/painter.h"

namespace dovra {

enum class Align { Start, Center, End };

struct TextStyle {
  float size = 24;
  bool bold = false;
  float line_spacing = 1.3f;  // a line's height, as a multiple of its largest text size
  bool rich = true;           // false shows <color> and <size> tags as they are
  bool wrap = false;
  Align align = Align::Start;

  bool operator==(const TextStyle&) const = default;
};

// A text broken into lines and glyphs. Positions are in local units from the top left corner of
// the text's box, so y is 0 or less.
class TextLayout {
 public:
  TextLayout() = default;
  // Lines wrap at, and are aligned within, `width`.
  TextLayout(std::string_view text, const TextStyle& style, float width);

  // The widest line and the height of all lines. An empty text is one line high.
  Vec2 size() const;
  int line_count() const;

  // `color` is that of text outside colour tags; its alpha applies to all of it.
  void Draw(const Painter& painter, Vec2 top_left, Color color) const;
  // The same glyphs as two triangles each, for effects that work on the mesh.
  struct Mesh {
    std::shared_ptr<platform::Texture> texture;
    std::vector<MeshVertex> vertices;
  };
  std::vector<Mesh> BuildMeshes(const Painter& painter, Vec2 top_left, Color color) const;

  // The line-high, zero-wide place before the character at a byte offset, and the way back.
  Rect CaretAt(size_t offset) const;
  size_t OffsetAt(Vec2 point) const;

  // How many layouts have been made so far; a still frame must add none.
  static long made_count();

 private:
  struct Character {
    char32_t code;
    size_t offset;  // in the text as it was given
    float size;
    std::optional<Color> color;
    float advance = 0;
    bool may_start_line = false;
    float x = 0;
  };
  // Its characters include the line feed or the spaces at which it was broken; its width does not.
  struct Line {
    size_t first;
    size_t end;
    float left;
    float width;
    float top;
    float height;
    float baseline;
  };
  struct GlyphQuad {
    std::shared_ptr<platform::Texture> page;
    Rect rect;
    Rect uv;
    std::optional<Color> color;
  };

  void ReadCharacters(std::string_view text, const TextStyle& style);
  size_t LineEnd(size_t first, float width) const;
  void AddLine(size_t first, size_t end, const TextStyle& style, float width);
  float RightEdge(const Line& line) const;
  // Also moves `top_left` onto a whole pixel where that makes the text crisper.
  const std::vector<GlyphQuad>& QuadsFor(const Painter& painter, Vec2& top_left) const;

  std::vector<Character> characters_;
  std::vector<Line> lines_;
  size_t text_length_ = 0;
  Vec2 size_;
  bool bold_ = false;
  // The glyphs as last drawn, and how many pixels a unit had then.
  mutable std::vector<GlyphQuad> quads_;
  mutable float quads_scale_ = 0;
};

// The text as the player reads it, without its tags.
std::string StripTags(std::string_view rich_text);

}  // namespace dovra
