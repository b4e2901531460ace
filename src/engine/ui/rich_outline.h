#pragma once

#include "engine/ui/text.h"

namespace dovra::ui {

// Outlines a text with a ring of shifted copies of its glyphs.
class RichOutline : public MeshEffect {
 public:
  RichOutline(Color color, Vec2 distance, int copy_count = 8)
      : color_(color), distance_(distance), copyCount_(copy_count) {}

  void ModifyMesh(std::vector<MeshVertex>& vertices) const override;
  bool reports_changes() const override { return true; }  // it never changes

 private:
  Color color_;
  Vec2 distance_;
  int copyCount_;
};

}  // namespace dovra::ui
