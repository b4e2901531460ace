#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw_list.h"

namespace dovra::platform {

// Where a frame may look different from the one before it. Triangles are matched in drawing order,
// so a change of order shows as a change of the triangles that moved.
class FrameDamage {
 public:
  // `textures` holds, for each batch, what its texture shows (Texture::shown_version), 0 for plain
  // colour. Gives the canvas areas that differ from the last frame given, and then remembers this
  // one.
  std::vector<Rect> Compare(const DrawList& list, std::vector<uint64_t> textures);

  // For each triangle of the last frame given, batch by batch: whether it stayed the same for a
  // second.
  const std::vector<bool>& still() const { return still_; }

 private:
  DrawList last_;
  std::vector<uint64_t> last_textures_;
  std::vector<int> last_ages_;  // frames that each triangle has stayed the same
  std::vector<bool> still_;
};

}  // namespace dovra::platform
