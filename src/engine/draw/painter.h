#pragma once

#include <memory>
#include <span>
#include <vector>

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

// What a stretch of drawing added to a draw list, kept to be added to another frame's list as it
// was. Only shapes may be added in between Start and Finish; the first may go into the batch that
// was last before them.
class DrawRecording {
 public:
  void Start(const platform::DrawList& list);
  void Finish(const platform::DrawList& list);
  bool finished() const { return finished_; }
  void Clear();
  // Joins the last batch where it can, as the painter would.
  void Replay(platform::DrawList& list) const;

 private:
  struct Part {
    std::shared_ptr<platform::Texture> texture;
    platform::Blend blend;
    Rect clip;
    Rect bounds;
    int vertex_count;
    int index_count;
  };

  std::vector<Part> parts_;
  std::vector<platform::Vertex> vertices_;
  std::vector<int> indices_;  // from the first vertex of their part
  bool finished_ = false;
  // The list when it started.
  size_t batches_ = 0;
  int last_vertices_ = 0;
  int last_indices_ = 0;
};

// Moves each batch into an earlier one that it can share, where nothing drawn in between overlaps
// it, so that the picture stays the same in fewer batches.
void MergeBatches(platform::DrawList& list);

}  // namespace dovra
