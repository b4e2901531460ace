#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/texture.h"

namespace dovra {

// Where a raster lies: a texture of its own, or a place on a shared page.
struct PlacedRaster {
  std::shared_ptr<platform::Texture> texture;
  Rect uv{{0, 0}, {1, 1}};  // of its top left and bottom right corners
};

// Small rasters share large textures, so that a room of many pictures draws in few batches. A page
// lives as long as a raster on it; a full one is left to those and the next is begun.
class RasterAtlas {
 public:
  static constexpr int kPageSide = 1024;
  static constexpr int kMaxSide = 256;

  // None when the raster is too large to share a page.
  std::optional<PlacedRaster> Add(int width, int height, platform::Texture::Source source);

 private:
  // A row of rasters of about one height.
  struct Shelf {
    int top;
    int height;
    int used = 0;
  };

  std::shared_ptr<platform::Texture> page_;
  std::vector<Shelf> shelves_;
};

}  // namespace dovra
