#include "engine/ui/image.h"

#include <algorithm>

#include "engine/node.h"

namespace dovra::ui {

void Image::SetSprite(Sprite sprite) {
  if (sprite == sprite_) return;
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
  const float fill = amount > 0 ? std::min(amount, 1.f) : 0;
  if (std::exchange(fill_amount_, fill) != fill) DrawChanged();
}

void Image::Draw(const Painter& painter, const Rect& rect) {
  if (rect.empty() || fill_amount_ == 0 || color().a <= 0) return;
  Painter filled = painter;
  if (fill_amount_ < 1) {
    const Rect part{rect.min, {rect.min.x + rect.size().x * fill_amount_, rect.max.y}};
    filled.clip = painter.clip.Intersect(painter.transform.Bounds(part));
  }

  if (!sprite_) {
    if (mode_ == Mode::Solid) filled.Fill(rect, color());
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
