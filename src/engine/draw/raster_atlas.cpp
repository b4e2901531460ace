/*
 * Packs small rasters into rows on a shared page. Add looks for a row of the right height with
 * room left, else opens a row below the last one, else begins a new page. Each raster is placed
 * with a border one pixel wide that repeats its edge.
 */
#include "engine/draw/raster_atlas.h"

#include <algorithm>

namespace dovra {
namespace {

// Filtering reads half a pixel past a raster's edge, which must find the edge again, as it does in
// a texture of its own.
platform::Bitmap WithEdges(const platform::Bitmap& inner) {
  platform::Bitmap outer(inner.width + 2, inner.height + 2);
  for (int y = 0; y < outer.height; ++y) {
    const int from_y = std::clamp(y - 1, 0, inner.height - 1);
    for (int x = 0; x < outer.width; ++x) {
      outer.at(x, y) = inner.at(std::clamp(x - 1, 0, inner.width - 1), from_y);
    }
  }
  return outer;
}

}  // namespace

std::optional<PlacedRaster> RasterAtlas::Add(int width, int height,
                                             platform::Texture::Source source) {
  if (width > kMaxSide || height > kMaxSide) return std::nullopt;
  const int outer_width = width + 2;
  // Adds the border and rounds up to a multiple of 8, so that near heights share a row: 20 becomes
  // 22 and then 24.
  const int outer_height = (height + 2 + 7) / 8 * 8;
  Shelf* shelf = nullptr;
  for (Shelf& each : shelves_) {
    if (each.height == outer_height && each.used + outer_width <= kPageSide) shelf = &each;
  }
  if (!shelf) {
    // Without rows the page counts as full, which makes the first call create one.
    const int top = shelves_.empty() ? kPageSide : shelves_.back().top + shelves_.back().height;
    if (top + outer_height > kPageSide) {
      page_ = std::make_shared<platform::Texture>(kPageSide, kPageSide);
      shelves_.clear();
    }
    shelf = &shelves_.emplace_back(shelves_.empty() ? 0 : top, outer_height);
  }
  const int left = shelf->used;
  shelf->used += outer_width;
  page_->Put(left, shelf->top, [source = std::move(source)] { return WithEdges(source()); });
  // Skips the border, so the uvs cover the raster alone.
  const Vec2 corner{float(left + 1), float(shelf->top + 1)};
  const Vec2 size{float(width), float(height)};
  return PlacedRaster{page_, {corner / kPageSide, (corner + size) / kPageSide}};
}

}  // namespace dovra
