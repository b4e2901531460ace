#include "engine/ui/rich_outline.h"

namespace dovra::ui {

// The ring starts straight above the glyphs and goes clockwise; the glyphs themselves come last.
void RichOutline::ModifyMesh(std::vector<MeshVertex>& vertices) const {
  if (copyCount_ <= 0) return;
  std::vector<MeshVertex> outlined;
  outlined.reserve(vertices.size() * (copyCount_ + 1));
  for (int i = 0; i < copyCount_; ++i) {
    const float angle = i * 6.2831855f / copyCount_;
    const Vec2 offset = Vec2{std::sin(angle), std::cos(angle)} * distance_;
    for (const MeshVertex& vertex : vertices) {
      outlined.push_back(
          {vertex.position + offset, color_.WithAlpha(color_.a * vertex.color.a), vertex.uv});
    }
  }
  outlined.insert(outlined.end(), vertices.begin(), vertices.end());
  vertices = std::move(outlined);
}

}  // namespace dovra::ui
