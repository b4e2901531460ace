#pragma once

#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace dovra::platform {

// All drawing and input uses this space, whatever the window's size: the origin is the centre of
// the canvas and y points up.
inline constexpr Vec2 kCanvasSize{1136, 640};
inline constexpr Rect kCanvasRect{kCanvasSize * -0.5f, kCanvasSize * 0.5f};

class Texture;

struct Vertex {
  Vec2 position;
  uint8_t color[4];  // red, green, blue, alpha
  Vec2 uv;
};

enum class Blend { Normal, Add };

// Triangles that one call to the graphics device can draw.
struct Batch {
  std::shared_ptr<Texture> texture;  // none for plain colour
  Blend blend = Blend::Normal;
  Rect clip = kCanvasRect;
  Rect bounds;  // of its shapes in canvas space, before the clip
  int first_vertex = 0;
  int vertex_count = 0;
  int first_index = 0;  // indices count from first_vertex
  int index_count = 0;
};

// One finished frame, back to front.
struct DrawList {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

}  // namespace dovra::platform
