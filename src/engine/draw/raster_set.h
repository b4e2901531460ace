#pragma once

#include <memory>
#include <vector>

#include "engine/draw/painter.h"
#include "engine/draw/raster_atlas.h"

namespace dovra {

namespace platform {
class Picture;
}

// The textures of one region of a picture, at the scales at which it has been drawn. All sets share
// one memory budget, over which the textures that were drawn longest ago are dropped.
class RasterSet {
 public:
  enum class Look { Colored, Silhouette };

  RasterSet(std::shared_ptr<const platform::Picture> picture, const Rect& region)
      : picture_(std::move(picture)), region_(region) {}

  const std::shared_ptr<const platform::Picture>& picture() const { return picture_; }
  const Rect& region() const { return region_; }

  // A raster that looks sharp when the painter draws the whole region at `size`.
  const PlacedRaster& For(const Painter& painter, Vec2 size, Look look);

  struct Raster;

 private:
  std::shared_ptr<const platform::Picture> picture_;
  Rect region_;
  std::vector<std::shared_ptr<Raster>> rasters_;
};

}  // namespace dovra
