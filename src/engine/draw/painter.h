#pragma once

#include <memory>
#include <span>

#include "platform/draw_list.h"

namespace dovra {

struct MeshVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

// Turns shapes in local units into the batches of a draw list. A small value: copy it and change
// the copy to draw with another transform, tint or clip.
struct Painter {
  platform::DrawList* list = nullptr;
  float pixels_per_unit = 1;  // of the canvas in the window
  Affine transform;           // local units to canvas space
  Color tint;
  platform::Blend blend = platform::Blend::Normal;
  Rect clip = platform::kCanvasRect;

  // How many window pixels one local unit covers; pictures and glyphs are rastered to match.
  float PixelScale() const { return pixels_per_unit * transform.MaxScale(); }

  // uv.min is the texture's point at the top left of `rect`, uv.max that at the bottom right.
  void Quad(const std::shared_ptr<platform::Texture>& texture, const Rect& rect, const Rect& uv,
            Color color = kWhite) const;
  void Fill(const Rect& rect, Color color) const { Quad(nullptr, rect, {}, color); }
  // Three vertices to a triangle.
  void Triangles(const std::shared_ptr<platform::Texture>& texture,
                 std::span<const MeshVertex> vertices) const;
};

// Moves each batch into an earlier one that it can share, where nothing drawn in between overlaps
// it, so that the picture stays the same in fewer batches.
void MergeBatches(platform::DrawList& list);

}  // namespace dovra
