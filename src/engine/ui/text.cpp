/*
 * Measures a text, finds the scale at which it goes into a rectangle and draws it there. Preferred
 * sizes come from the unscaled text, while Draw and ShownTexts share one fitted layout, found by
 * Fit and placed by Bounds. Results are kept until the text or its style changes; the wrapped size
 * and the fit also give way when another width or room is asked about.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/node.h"

namespace dovra::ui {
namespace {

constexpr float kSmallestScale = 0.4f;
constexpr float kScaleStep = 0.94f;
// Layout arithmetic loses a little; that must not wrap or shrink a text that was made to fit.
constexpr float kSlack = 0.5f;

float Fraction(Align align) { return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }

}  // namespace

void Text::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Invalidate();
}

// The caches are dropped before the caller writes, so the reference must be used at once: a change
// made through it after the next measurement would leave stale sizes.
TextStyle& Text::EditStyle() {
  Invalidate();
  return style_;
}

void Text::Invalidate() {
  unwrapped_size_ = wrapped_size_ = std::nullopt;
  fitted_.reset();
  node().MarkLayoutDirty();
}

Vec2 Text::UnwrappedSize() {
  if (!unwrapped_size_) {
    TextStyle style = style_;
    style.wrap = false;
    unwrapped_size_ = TextLayout(text_, style, 0).size();
  }
  return *unwrapped_size_;
}

float Text::PreferredWidth() { return UnwrappedSize().x; }

float Text::PreferredHeight(float width) {
  if (!style_.wrap || UnwrappedSize().x <= width + kSlack) return UnwrappedSize().y;
  if (!wrapped_size_ || std::fabs(wrapped_size_->x - width) > 0.01f) {
    wrapped_size_ = {width, TextLayout(text_, style_, width + kSlack).size().y};
  }
  return wrapped_size_->y;
}

const Text::Fitted& Text::Fit(Vec2 room) {
  if (fitted_ && (fitted_->room - room).length() < 0.01f) return *fitted_;
  const Vec2 limit = room + Vec2{kSlack, kSlack};
  // The empty space above and below the glyphs may stick out.
  const float leading = style_.size * (style_.line_spacing - 1);
  // Lines may get longer as the scale falls, since the layout is shrunk afterwards: at 0.5, a room
  // 100 wide allows about 200. The fifteenth step gives about 0.395, below the floor, and is taken
  // whether it fits or not, so the loop ends.
  for (float scale = 1;; scale *= kScaleStep) {
    if (!style_.wrap && UnwrappedSize().x * scale > limit.x) {
      scale = std::max(limit.x / UnwrappedSize().x, kSmallestScale);
    }
    TextLayout layout(text_, style_, limit.x / scale);
    if ((layout.size().y - leading) * scale <= limit.y || scale <= kSmallestScale) {
      return fitted_.emplace(room, scale, std::move(layout));
    }
  }
}

Rect Text::Bounds(const Rect& rect) {
  const Fitted& fitted = Fit(rect.size());
  const Vec2 size = fitted.layout.size() * fitted.scale;
  // y goes up, so Start must leave all spare height below: a text 40 high in a room of 100 begins
  // 60 above the bottom.
  const Vec2 min =
      rect.min + (rect.size() - size) * Vec2{Fraction(style_.align), 1 - Fraction(vertical_)};
  return {min, min + size};
}

void Text::Draw(const Painter& painter, const Rect& rect) {
  if (text_.empty() || painter.clip.Intersect(painter.transform.Bounds(rect)).empty()) return;
  const Fitted& fitted = Fit(rect.size());
  Painter scaled = painter;
  // Only the height comes from Bounds; the horizontal alignment is left to the layout, which was
  // made for the full width.
  scaled.transform = painter.transform * Affine::From({rect.min.x, Bounds(rect).max.y}, 0,
                                                      {fitted.scale, fitted.scale});

  if (!node().Find<MeshEffect>()) return fitted.layout.Draw(scaled, {}, color());
  for (TextLayout::Mesh& mesh : fitted.layout.BuildMeshes(scaled, {}, color())) {
    for (const auto& component : node().components()) {
      const auto* effect = dynamic_cast<const MeshEffect*>(component.get());
      if (effect && effect->enabled()) effect->ModifyMesh(mesh.vertices);
    }
    scaled.Triangles(mesh.texture, mesh.vertices);
  }
}

std::vector<ShownText> Text::ShownTexts() {
  if (text_.empty()) return {};
  return {{style_.rich ? StripTags(text_) : text_, Bounds(node().rect())}};
}

}  // namespace dovra::ui
