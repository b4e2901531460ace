#include "engine/draw/raster_set.h"

#include <algorithm>
#include <chrono>

#include "platform/picture.h"
#include "platform/texture.h"

namespace dovra {

struct RasterSet::Raster {
  float scale;  // pixels to a unit of the picture
  Look look;
  PlacedRaster placed;  // no texture once dropped
  int width;
  int height;
  uint64_t last_use;
  std::chrono::steady_clock::time_point last_drawn;
};

namespace {

// Stretching by this much goes unnoticed, and covers the overshoot of a pop-in tween. Filtering
// shrinks cleanly down to a half, so rasters an octave apart serve every scale between them.
constexpr float kMaxStretch = 1.12f;
constexpr float kMaxShrink = 2;
constexpr float kMinSide = 16;
constexpr size_t kQuickPixels = 96 * 96;  // rastered within the frame
constexpr size_t kBudgetPixels = 64 << 20;

uint64_t use_count = 0;

// A screen that was left behind should not keep its pictures.
constexpr auto kForgetAfter = std::chrono::seconds(20);

std::vector<std::weak_ptr<RasterSet::Raster>>& AllRasters() {
  static std::vector<std::weak_ptr<RasterSet::Raster>> all;
  return all;
}

void ForgetUnused(std::chrono::steady_clock::time_point now) {
  static std::chrono::steady_clock::time_point last_look;
  if (now - last_look < std::chrono::seconds(1)) return;
  last_look = now;
  for (const auto& each : AllRasters()) {
    const auto raster = each.lock();
    if (raster && now - raster->last_drawn > kForgetAfter) raster->placed.texture = nullptr;
  }
}

size_t PixelCount(const RasterSet::Raster& raster) {
  return raster.placed.texture ? size_t(raster.width) * raster.height : 0;
}

void AddToBudget(const std::shared_ptr<RasterSet::Raster>& added) {
  std::vector<std::weak_ptr<RasterSet::Raster>>& all = AllRasters();
  std::erase_if(all, [](const auto& raster) { return raster.expired(); });
  size_t total = PixelCount(*added);
  for (const auto& raster : all) total += PixelCount(*raster.lock());
  if (total > kBudgetPixels) {
    std::ranges::sort(all, std::greater(),
                      [](const auto& raster) { return raster.lock()->last_use; });
    for (; total > kBudgetPixels; all.pop_back()) {
      const auto oldest = all.back().lock();
      total -= PixelCount(*oldest);
      oldest->placed.texture = nullptr;
    }
  }
  all.push_back(added);
}

// Those made within the frame share pages; the others have a texture of their own, since they are
// made on another thread.
std::shared_ptr<RasterSet::Raster> MakeRaster(std::shared_ptr<const platform::Picture> picture,
                                              Rect region, float scale, RasterSet::Look look) {
  static RasterAtlas atlas;
  const int width = std::max(1L, std::lround(region.size().x * scale));
  const int height = std::max(1L, std::lround(region.size().y * scale));
  platform::Texture::Source source = [=] {
    platform::Bitmap bitmap = picture->Raster(region, width, height);
    if (look == RasterSet::Look::Silhouette) {
      for (platform::Pixel& pixel : bitmap.pixels) pixel = {255, 255, 255, pixel.a};
    }
    return bitmap;
  };
  auto raster = std::make_shared<RasterSet::Raster>(scale, look);
  raster->width = width;
  raster->height = height;
  std::optional<PlacedRaster> shared;
  if (size_t(width) * height <= kQuickPixels) shared = atlas.Add(width, height, source);
  if (shared) {
    raster->placed = std::move(*shared);
  } else {
    raster->placed.texture = std::make_shared<platform::Texture>(width, height);
    raster->placed.texture->Put(0, 0, std::move(source));
  }
  return raster;
}

// Rastering a room's floor takes many frames, which would freeze a zoom. Until it is done, the
// texture that was drawn last is better than that.
std::shared_ptr<platform::Texture> StandInFor(
    const RasterSet::Raster& added,
    const std::vector<std::shared_ptr<RasterSet::Raster>>& rasters) {
  if (PixelCount(added) <= kQuickPixels) return nullptr;
  const RasterSet::Raster* latest = nullptr;
  for (const auto& raster : rasters) {
    // One on a shared page would stand in with the whole page.
    const bool own = raster->placed.uv == PlacedRaster{}.uv;
    if (raster->look == added.look && own && (!latest || raster->last_use > latest->last_use)) {
      latest = raster.get();
    }
  }
  return latest ? latest->placed.texture : nullptr;
}

}  // namespace

const PlacedRaster& RasterSet::For(const Painter& painter, Vec2 size, Look look) {
  const Vec2 own = region_.size();
  const float side = std::max(own.x, own.y);
  const float largest = picture_->scalable() ? platform::Picture::kMaxSide / side : 1;
  const float drawn =
      painter.PixelScale() * std::max(std::fabs(size.x / own.x), std::fabs(size.y / own.y));
  const float wanted = std::fmin(std::fmax(drawn, kMinSide / side), largest);

  const auto now = std::chrono::steady_clock::now();
  ForgetUnused(now);
  std::erase_if(rasters_, [](const auto& raster) { return !raster->placed.texture; });
  Raster* best = nullptr;
  for (const auto& raster : rasters_) {
    if (raster->look == look && raster->scale * kMaxStretch >= wanted &&
        raster->scale <= wanted * kMaxShrink && (!best || raster->scale < best->scale)) {
      best = raster.get();
    }
  }
  if (!best) {
    // Counting octaves from the window's scale gives a sprite at its own size a pixel for a pixel.
    const float octave = std::ceil(std::log2(wanted / kMaxStretch / painter.pixels_per_unit));
    const float scale = std::fmin(painter.pixels_per_unit * std::exp2(octave), largest);
    auto added = MakeRaster(picture_, region_, scale, look);
    added->placed.texture->SetStandIn(StandInFor(*added, rasters_));
    rasters_.push_back(std::move(added));
    AddToBudget(rasters_.back());
    best = rasters_.back().get();
  }
  best->last_use = ++use_count;
  best->last_drawn = now;
  return best->placed;
}

}  // namespace dovra
