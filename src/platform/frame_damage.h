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
  // colour. `hides` may hold, for each triangle, what its opaque quad hides of all drawn before it
  // (the same for the quad's two triangles, which come one after the other), or an empty area.
  // Gives the canvas areas that differ from the last frame given, leaving out those that an
  // unchanged quad hides in both, and then remembers this one.
  std::vector<Rect> Compare(const DrawList& list, std::vector<uint64_t> textures,
                            const std::vector<Rect>& hides = {});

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
