#pragma once

#include <memory>
#include <string>

#include "engine/draw/painter.h"

namespace dovra {

// A picture that stays sharp at any scale. A cheap handle; the default one is "no sprite".
class Sprite {
 public:
  Sprite() = default;
  // Reads SVG or PNG. Data that cannot be read logs an error and gives no sprite.
  static Sprite Decode(std::string name, std::string data);
  // The picture `name` of the packed assets ("icons/zec"), cached; no sprite when there is none.
  static Sprite Packed(const std::string& name);

  // The part `region` (in the picture's own units, from its top left), with the given size.
  Sprite Crop(const Rect& region, Vec2 size) const;

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;
  const std::string& name() const;
  Vec2 size() const;
  // The edges that keep their size when the sprite is drawn sliced: data-border="l t r b" on the
  // SVG's root.
  Insets border() const;

  void Draw(const Painter& painter, const Rect& rect, Color color = kWhite) const;
  void DrawSliced(const Painter& painter, const Rect& rect, Color color = kWhite) const;
  // Adds light in the sprite's shape, for flashes and colour offsets.
  void DrawGlow(const Painter& painter, const Rect& rect, Color color) const;

 private:
  struct Data;
  std::shared_ptr<Data> data_;
};

}  // namespace dovra
