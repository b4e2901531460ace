#pragma once

#include "platform/draw_list.h"

namespace dovra::platform {

// Where the canvas lies in an area that is measured from its top left: as large as fits, centred,
// with its corner on a whole pixel.
struct Viewport {
  explicit Viewport(Vec2 area)
      : area(area),
        scale(std::fmax(std::fmin(area.x / kCanvasSize.x, area.y / kCanvasSize.y), 0.01f)),
        corner{std::round((area.x - kCanvasSize.x * scale) / 2),
               std::round((area.y - kCanvasSize.y * scale) / 2)} {}

  Vec2 FromCanvas(Vec2 point) const {
    return {corner.x + (point.x - kCanvasRect.min.x) * scale,
            corner.y + (kCanvasRect.max.y - point.y) * scale};
  }
  Vec2 ToCanvas(Vec2 point) const {
    return {kCanvasRect.min.x + (point.x - corner.x) / scale,
            kCanvasRect.max.y - (point.y - corner.y) / scale};
  }

  Vec2 area;
  float scale;
  Vec2 corner;
};

}  // namespace dovra::platform
