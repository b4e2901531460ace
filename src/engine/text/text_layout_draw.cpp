/*
 * Turns a finished layout into textured quads, either painted at once or handed out as triangles.
 * Both ways go through QuadsFor, which keeps the quads relative to the text's top left corner and
 * without the base colour, so moving or fading a text reuses them and only another raster scale
 * builds them anew. QuadsFor may also shift the caller's `top_left`, so it must run before that is
 * added to a quad.
 */
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "platform/unicode.h"

namespace dovra {
namespace {

// Glyphs may reach a little outside their line.
constexpr Vec2 kOverhang{8, 8};

float SnapTo(float value, float pixels_per_unit) {
  return std::round(value * pixels_per_unit) / pixels_per_unit;
}

Color GlyphColor(const std::optional<Color>& tagged, Color base) {
  return tagged ? tagged->WithAlpha(tagged->a * base.a) : base;
}

}  // namespace

const std::vector<TextLayout::GlyphQuad>& TextLayout::QuadsFor(const Painter& painter,
                                                               Vec2& top_left) const {
  const Affine& transform = painter.transform;
  const float window_scale = painter.pixels_per_unit;
  if ((transform.x_axis - Vec2{1, 0}).length() + (transform.y_axis - Vec2{0, 1}).length() < 1e-3f) {
    // The window's pixels are counted from the canvas's top left corner.
    const Vec2 corner{platform::kCanvasRect.min.x, platform::kCanvasRect.max.y};
    const Vec2 place = transform.Apply(top_left) - corner;
    // Local and canvas axes agree here, so the shift can be added to `top_left` as it is. It comes
    // before the early return below, as kept quads need it too.
    top_left += Vec2{SnapTo(place.x, window_scale), SnapTo(place.y, window_scale)} - place;
  }

  // Whole octaves only, so that a zoom or a scale tween does not fill the atlas with sizes.
  const float octave = std::ceil(std::log2(transform.MaxScale() / 1.12f));
  const float scale = window_scale * std::exp2(std::fmin(std::fmax(octave, -1.f), 3.f));
  if (scale == quads_scale_) return quads_;

  quads_scale_ = scale;
  quads_.clear();
  for (const Line& line : lines_) {
    for (size_t i = line.first; i < line.end; ++i) {
      const Character& character = characters_[i];
      if (character.advance == 0 || IsWhiteSpace(character.code)) continue;
      const float exact = std::fmax(std::round(character.size * scale), 1.f);
      const float pixel_size = std::fmin(exact, kMaxGlyphPixels);
      const AtlasGlyph glyph = FindGlyph(character.code, bold_, static_cast<int>(pixel_size));
      if (!glyph.page) continue;
      const Vec2 pen{SnapTo(line.left + character.x, scale), SnapTo(line.baseline, scale)};
      // Turns glyph pixels into local units: size 24 at scale 2 is 48 pixels and, under the cap, a
      // unit of 0.5. Above the cap the unit grows, so that the smaller glyph is stretched to the
      // wanted size.
      const float unit = exact / pixel_size / scale;
      quads_.push_back({glyph.page,
                        {pen + glyph.pixels.min * unit, pen + glyph.pixels.max * unit},
                        glyph.uv,
                        character.color});
    }
  }
  return quads_;
}

void TextLayout::Draw(const Painter& painter, Vec2 top_left, Color color) const {
  if (characters_.empty() || color.a * painter.tint.a <= 0) return;
  // However lines are aligned, none lies further than the widest from the first one's start.
  const Vec2 start = top_left + Vec2{lines_[0].left, 0};
  const Rect reach{start - size_ - kOverhang, start + Vec2{size_.x, 0} + kOverhang};
  if (painter.transform.Bounds(reach).Intersect(painter.clip).empty()) return;

  for (const GlyphQuad& quad : QuadsFor(painter, top_left)) {
    painter.Quad(quad.page, {quad.rect.min + top_left, quad.rect.max + top_left}, quad.uv,
                 GlyphColor(quad.color, color));
  }
}

std::vector<TextLayout::Mesh> TextLayout::BuildMeshes(const Painter& painter, Vec2 top_left,
                                                      Color color) const {
  std::vector<Mesh> meshes;
  for (const GlyphQuad& quad : QuadsFor(painter, top_left)) {
    // Only a change of page starts a mesh, which keeps the glyphs in order; one page may come up
    // in several meshes.
    if (meshes.empty() || meshes.back().texture != quad.page) meshes.push_back({quad.page});
    const Color shown = GlyphColor(quad.color, color);
    const Rect rect{quad.rect.min + top_left, quad.rect.max + top_left};
    const MeshVertex corners[] = {{{rect.min.x, rect.max.y}, shown, quad.uv.min},
                                  {rect.max, shown, {quad.uv.max.x, quad.uv.min.y}},
                                  {{rect.max.x, rect.min.y}, shown, quad.uv.max},
                                  {rect.min, shown, {quad.uv.min.x, quad.uv.max.y}}};
    for (const int corner : {0, 1, 2, 2, 3, 0}) meshes.back().vertices.push_back(corners[corner]);
  }
  return meshes;
}

}  // namespace dovra
