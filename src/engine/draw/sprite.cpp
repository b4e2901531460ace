/*
 * Loads pictures and draws them through textures rastered to fit the painter's scale. Copies of a
 * sprite share one Data, and with it the rasters made so far. Each way of drawing first checks
 * that something would show, then asks the raster set for a texture and hands quads to the
 * painter. A sprite without data draws nothing.
 */
#include "engine/draw/sprite.h"

#include <algorithm>
#include <unordered_map>

#include "engine/draw/raster_set.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/picture.h"

namespace dovra {

struct Sprite::Data {
  std::string name;
  Vec2 size;
  Insets border;
  RasterSet rasters;
};

namespace {

// Spares making a raster for a picture that is transparent or lies outside the clip.
bool Shows(const Painter& painter, const Rect& rect, Color color) {
  return color.a * painter.tint.a > 0 &&
         !painter.transform.Bounds(rect).Intersect(painter.clip).empty();
}

}  // namespace

Sprite Sprite::Decode(std::string name, std::string data) {
  std::string error;
  auto decoded = platform::Picture::Decode(std::move(data), error);
  if (!decoded) {
    LogError("The picture {0} cannot be read: {1}", name, error);
    return {};
  }
  const auto picture = std::make_shared<const platform::Picture>(std::move(*decoded));
  Sprite sprite;
  sprite.data_ = std::make_shared<Data>(std::move(name), picture->size(), picture->border(),
                                        RasterSet(picture, {{}, picture->size()}));
  return sprite;
}

Sprite Sprite::Packed(const std::string& name) {
  static std::unordered_map<std::string, Sprite> cache;
  // A name that gives no sprite keeps its empty entry, so its file is not looked for again.
  const auto [entry, is_new] = cache.try_emplace(name);
  // Names are made from the server's data too, so none may lead out of the folder.
  if (is_new && name.find("..") == name.npos && name.find('\0') == name.npos) {
    const std::string path = platform::ShareFolder() + "/packed/" + name + ".svg";
    if (platform::FileExists(path)) entry->second = Decode(name, platform::ReadFile(path));
  }
  return entry->second;
}

Sprite Sprite::Crop(const Rect& region, Vec2 size) const {
  if (!data_) return {};
  const Rect& own = data_->rasters.region();
  // Converts from the sprite's units to the picture's. If a sprite 50 wide shows a region 100
  // wide, the factor is 2, and 10 to 20 becomes 20 to 40 from the region's edge.
  const Vec2 unit{own.size().x / data_->size.x, own.size().y / data_->size.y};
  const Rect part{own.min + region.min * unit, own.min + region.max * unit};
  // NaN fails these comparisons too, so no raster is asked for with a broken size.
  const auto is_usable = [](Vec2 v) { return v.x >= 0.01f && v.y >= 0.01f && v.length() < 1e6f; };
  if (!is_usable(part.size()) || !is_usable(size)) return {};
  Sprite sprite;
  sprite.data_ = std::make_shared<Data>(data_->name, size, Insets{},
                                        RasterSet(data_->rasters.picture(), part));
  return sprite;
}

const std::string& Sprite::name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

Vec2 Sprite::size() const { return data_ ? data_->size : Vec2{}; }

Insets Sprite::border() const { return data_ ? data_->border : Insets{}; }

void Sprite::Draw(const Painter& painter, const Rect& rect, Color color) const {
  if (!data_ || !Shows(painter, rect, color)) return;
  const PlacedRaster& raster = data_->rasters.For(painter, rect.size(), RasterSet::Look::Colored);
  painter.Quad(raster.texture, rect, raster.uv, color);
}

void Sprite::DrawSliced(const Painter& painter, const Rect& rect, Color color) const {
  const Insets edge = border();
  // A sprite without data has no border either and leaves here, so `data_` can be used below.
  if (edge.total() == Vec2{}) return Draw(painter, rect, color);
  if (rect.empty() || !Shows(painter, rect, color)) return;

  // Corners that do not fit shrink alike on both axes, so that round ones stay round.
  const float fit = std::min({1.f, rect.size().x / edge.total().x, rect.size().y / edge.total().y});
  const Vec2 own = data_->size;
  // Cuts run from left to right, and those in y from the top down, to match the uvs. With edges of
  // 20 and 20 on a rect 30 wide, `fit` is 0.75 and each corner takes 15.
  const float x[] = {rect.min.x, rect.min.x + edge.left * fit, rect.max.x - edge.right * fit,
                     rect.max.x};
  const float y[] = {rect.max.y, rect.max.y - edge.top * fit, rect.min.y + edge.bottom * fit,
                     rect.min.y};
  // Asks for the scale at which the corners are drawn, not for the size of the rect, so a wide
  // panel needs no larger raster.
  const PlacedRaster& raster = data_->rasters.For(painter, own * fit, RasterSet::Look::Colored);
  const Rect& uv = raster.uv;
  const auto across = [&](float from, float to, float part) { return from + (to - from) * part; };
  // Cuts the raster's own place, which may be part of a shared page. An edge of 10 on a sprite 40
  // wide lies a quarter of the way across, whatever `fit` is.
  const float u[] = {uv.min.x, across(uv.min.x, uv.max.x, edge.left / own.x),
                     across(uv.min.x, uv.max.x, 1 - edge.right / own.x), uv.max.x};
  const float v[] = {uv.min.y, across(uv.min.y, uv.max.y, edge.top / own.y),
                     across(uv.min.y, uv.max.y, 1 - edge.bottom / own.y), uv.max.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.Quad(raster.texture, {{x[column], y[row + 1]}, {x[column + 1], y[row]}},
                   {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, color);
    }
  }
}

void Sprite::DrawGlow(const Painter& painter, const Rect& rect, Color color) const {
  // Black is left out because adding it changes nothing.
  if (!data_ || !Shows(painter, rect, color) || std::max({color.r, color.g, color.b}) <= 0) return;
  Painter light = painter;
  light.blend = platform::Blend::Add;
  // The silhouette is white, so the glow takes its colour from `color` and the tint alone.
  const PlacedRaster& raster =
      data_->rasters.For(painter, rect.size(), RasterSet::Look::Silhouette);
  light.Quad(raster.texture, rect, raster.uv, color);
}

}  // namespace dovra
