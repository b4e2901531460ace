#pragma once

#include <optional>
#include <vector>

#include "platform/draw_list.h"

namespace dovra::platform {

// An upright quad, drawn as the triangles (a, b, c) and (a, c, d), with its texture unturned.
struct UprightQuad {
  Rect area;       // on the canvas
  Vec2 uv_at_min;  // the texture's point at area.min
  Vec2 uv_at_max;
  bool opaque_colour = false;  // at all four corners

  // The texture's part that lies under `part` of the canvas, and the reverse.
  Rect UvOf(const Rect& part) const;
  Rect AreaOf(const Rect& uv) const;
};

// For each triangle, batch by batch, the upright quad of which it is a half, if it is one.
std::vector<std::optional<UprightQuad>> UprightQuads(const DrawList& list);

// For each triangle, what its quad hides of all drawn before it, less `margin` at each edge; empty
// for a triangle that is not half of an opaque, upright quad.
std::vector<Rect> Hides(const DrawList& list, const std::vector<std::optional<UprightQuad>>& quads,
                        float margin);

// A frame in two parts: the still triangles that nothing else is drawn under, which at every pixel
// lie beneath all the others and so can be drawn apart first, and the rest.
struct SplitFrame {
  struct Part {
    DrawList list;
    std::vector<size_t> from;  // for each batch, the frame's batch that it draws a part of
  };
  Part kept;
  Part rest;
};

SplitFrame SplitStill(const DrawList& list, const std::vector<bool>& still,
                      const std::vector<std::optional<UprightQuad>>& quads);

}  // namespace dovra::platform
