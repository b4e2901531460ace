/*
 * Replays a recorded page through a painter, item by item from back to front, and makes the
 * stretchable box sprite for round corners and outlines.
 */
#include "engine/web/page_picture.h"

#include <fmt/core.h>

#include <algorithm>

namespace dovra::web {

void PagePicture::Draw(const Painter& painter) const {
  Painter clipped = painter;
  for (const Item& item : items) {
    // Starts from the caller's clip for each item, so one item's clip never narrows the next.
    clipped.clip = painter.clip.Intersect(painter.transform.Bounds(item.clip));
    if (const auto* text = std::get_if<TextLayout>(&item.shape)) {
      text->Draw(clipped, {item.rect.min.x, item.rect.max.y}, item.color);
    } else if (const auto* sprite = std::get_if<Sprite>(&item.shape)) {
      sprite->DrawSliced(clipped, item.rect, item.color);
    } else {
      clipped.Fill(item.rect, item.color);
    }
  }
}

Sprite RoundedBox(int radius, int line) {
  const int edge = std::max(radius, line);
  // Leaves four units between the borders to stretch: radius 8 without a line gives side 20.
  const int side = 2 * edge + 4;
  const float inset = line / 2.f;
  const std::string paint =
      line > 0 ? fmt::format(R"(fill="none" stroke="#fff" stroke-width="{}")", line)
               : R"(fill="#fff")";
  return Sprite::Decode(
      "rounded box",
      fmt::format(R"(<svg width="{0}" height="{0}" data-border="{1} {1} {1} {1}">)"
                  R"(<rect x="{2}" y="{2}" width="{3}" height="{3}" rx="{4}" {5}/></svg>)",
                  side, edge, inset, side - line, std::max(radius - inset, 0.f), paint));
}

}  // namespace dovra::web
