/*
 * Draws a sprite or a plain colour into a rectangle, of which the fill amount leaves a part at the
 * left. Setters that touch only the looks mark the drawing changed, while those that can alter the
 * size the image asks for mark the node's layout dirty.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/node.h"

namespace dovra::ui {
namespace {

// A solid line thinner than a window pixel would show only where it happens to cover a pixel's
// centre: the rules between rows would come and go in a small window. It is drawn a pixel thick.
Rect AtLeastAPixel(Rect rect, float pixels_per_unit) {
  if (pixels_per_unit <= 0) return rect;
  const float least = 1 / pixels_per_unit;
  const auto widen = [least](float& min, float& max) {
    // At half a pixel per unit the least is 2 units: a line from 10 to 11 lacks 1 and becomes 9.5
    // to 11.5, its centre unmoved.
    const float missing = least - (max - min);
    if (missing <= 0) return;
    min -= missing / 2;
    max += missing / 2;
  };
  widen(rect.min.x, rect.max.x);
  widen(rect.min.y, rect.max.y);
  return rect;
}

}  // namespace

void Image::SetSprite(Sprite sprite) {
  if (sprite == sprite_) return;
  // Taken before the sprite is replaced, so that a swap for one of equal size costs no layout.
  const Vec2 asked = NaturalSize();
  sprite_ = std::move(sprite);
  DrawChanged();
  if (NaturalSize() != asked) node().MarkLayoutDirty();
}

void Image::SetMode(Mode mode) {
  mode_ = mode;
  node().MarkLayoutDirty();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  node().EditHints().size = sprite_.size();
  node().SetSizeDelta(sprite_.size());
}

void Image::SetFillAmount(float amount) {
  // NaN fails the comparison and so gives 0.
  const float fill = amount > 0 ? std::min(amount, 1.f) : 0;
  if (std::exchange(fill_amount_, fill) != fill) DrawChanged();
}

void Image::Draw(const Painter& painter, const Rect& rect) {
  if (rect.empty() || fill_amount_ == 0 || color().a <= 0) return;
  Painter filled = painter;
  if (fill_amount_ < 1) {
    // The fill cuts by the clip and leaves `rect` whole, so the picture is not squeezed.
    const Rect part{rect.min, {rect.min.x + rect.size().x * fill_amount_, rect.max.y}};
    filled.clip = painter.clip.Intersect(painter.transform.Bounds(part));
  }

  if (!sprite_) {
    if (mode_ == Mode::Solid) filled.Fill(AtLeastAPixel(rect, painter.PixelScale()), color());
    return;
  }
  Rect place = rect;
  if (mode_ == Mode::Fitted) {
    const Vec2 size = sprite_.size();
    const Vec2 half = size * (std::min(rect.size().x / size.x, rect.size().y / size.y) / 2);
    place = {rect.center() - half, rect.center() + half};
  }
  if (mode_ == Mode::Sliced) {
    sprite_.DrawSliced(filled, place, color());
  } else {
    sprite_.Draw(filled, place, color());
  }
  if (brightness_.WithAlpha(1) != kBlack) {
    sprite_.DrawGlow(filled, place, brightness_.WithAlpha(color().a));
  }
}

}  // namespace dovra::ui
