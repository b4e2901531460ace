#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "engine/draw/raster_atlas.h"
#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "engine/world.h"
#include "platform/texture.h"
#include "platform/window.h"
#include "support/test_device.h"

namespace dovra {
namespace {

Sprite Square(int side) {
  const std::string number = '"' + std::to_string(side) + '"';
  return Sprite::Decode(
      "square", "<svg width=" + number + " height=" + number + R"( data-border="8 8 8 8"/>)");
}

// A raster, whether it has a texture of its own or a place on a shared page.
struct Raster {
  std::shared_ptr<platform::Texture> texture;
  Rect uv;

  int width() const { return std::lround(texture->width() * uv.size().x); }
  auto operator<=>(const Raster& other) const {
    return std::tuple(texture.get(), uv.min.x, uv.min.y) <=>
           std::tuple(other.texture.get(), other.uv.min.x, other.uv.min.y);
  }
  const Raster* operator->() const { return this; }
};

Raster TextureAt(const Sprite& sprite, float scale, float window = 1) {
  platform::DrawList list;
  sprite.Draw({&list, window, Affine::From({}, 0, {scale, scale})}, {{}, sprite.size()});
  const platform::Vertex* corners = &list.vertices.at(0);
  return {list.batches.at(0).texture, {corners[0].uv, corners[2].uv}};
}

TEST(Painter, MergesWhatCanShareABatchAndDropsWhatIsClippedAway) {
  platform::DrawList list;
  const Painter whole{&list};
  Painter clipped = whole;
  clipped.clip = {{0, 0}, {100, 100}};

  whole.Fill({{-50, 0}, {50, 50}}, kWhite);
  clipped.Fill({{10, 10}, {20, 20}}, kWhite);
  clipped.Fill({{100, 10}, {120, 20}}, kWhite);
  whole.Fill({{0, 0}, {9, 9}}, kClear);
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.vertices.size(), 8u);

  clipped.Fill({{90, 10}, {120, 20}}, kWhite);
  whole.Fill({{90, 10}, {120, 20}}, kWhite);
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_EQ(list.batches[1].clip, clipped.clip);
  EXPECT_EQ(list.indices[list.batches[2].first_index], 0);
}

TEST(Painter, MergedBatchesKeepWhatOverlapsInItsOrder) {
  const auto a = std::make_shared<platform::Texture>(1, 1);
  const auto b = std::make_shared<platform::Texture>(1, 1);
  platform::DrawList list;
  const Painter painter{&list};
  // Two cards side by side, each a texture under another, merge into two batches.
  for (const float x : {0.f, 100.f}) {
    painter.Quad(a, {{x, 0}, {x + 50, 50}}, {});
    painter.Quad(b, {{x + 10, 10}, {x + 40, 40}}, {});
  }
  // A third card over the second keeps its place above it.
  painter.Quad(a, {{120, 20}, {170, 70}}, {});
  // Plain colour clipped elsewhere cannot join a batch of another clip that cuts it.
  Painter clipped = painter;
  clipped.clip = {{300, 0}, {310, 10}};
  clipped.Fill({{300, 0}, {320, 20}}, kWhite);
  painter.Fill({{400, 0}, {420, 20}}, kWhite);
  MergeBatches(list);

  ASSERT_EQ(list.batches.size(), 5u);
  EXPECT_EQ(list.batches[0].texture, a);
  EXPECT_EQ(list.batches[0].index_count, 12);
  EXPECT_EQ(list.batches[1].texture, b);
  EXPECT_EQ(list.batches[1].index_count, 12);
  EXPECT_EQ(list.batches[2].texture, a);
  EXPECT_EQ(list.vertices[list.batches[2].first_vertex].position, (Vec2{120, 70}));
  EXPECT_EQ(list.batches[3].clip, clipped.clip);
  EXPECT_EQ(list.batches[4].clip, painter.clip);
  // Indices stay within their own batch.
  for (const platform::Batch& batch : list.batches) {
    for (int i = 0; i < batch.index_count; ++i) {
      EXPECT_LT(list.indices[batch.first_index + i], batch.vertex_count);
    }
  }
  EXPECT_EQ(list.vertices[list.batches[0].first_vertex + 4].position, (Vec2{100, 50}));
}

TEST(Sprite, StaysSharpThroughAZoomWithFewRasters) {
  const Sprite sprite = Square(100);
  EXPECT_EQ(TextureAt(sprite, 1, 1.5f)->width(), 150);

  std::set<Raster> rasters;
  for (float scale = 0.3f; scale < 4; scale += 0.01f) {
    const auto texture = TextureAt(sprite, scale, 1.5f);
    EXPECT_GT(texture->width(), 150 * scale * 0.88f);
    EXPECT_LT(texture->width(), 150 * scale * 2.02f);
    rasters.insert(texture);
  }
  EXPECT_LE(rasters.size(), 4u);
  EXPECT_EQ(TextureAt(sprite.Crop({{10, 10}, {30, 20}}, {60, 30}), 1)->width(), 80);
}

TEST(Sprite, DropsTheRastersThatWereDrawnLongestAgo) {
  // Large enough for a texture of its own.
  const Sprite stale = Square(128);
  const Sprite fresh = Square(128);
  const std::weak_ptr stale_texture = TextureAt(stale, 1).texture;
  const std::weak_ptr fresh_texture = TextureAt(fresh, 1).texture;
  std::vector<Sprite> large;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(TextureAt(large.emplace_back(Square(2000)), 50)->width(), 4000);
    TextureAt(fresh, 1);
  }
  EXPECT_TRUE(stale_texture.expired());
  EXPECT_FALSE(fresh_texture.expired());
  EXPECT_EQ(TextureAt(stale, 1)->width(), 128);
}

TEST(Sprite, SlicedCornersKeepTheirSizeUntilTheyDoNotFit) {
  for (const auto [height, corner] : {std::pair{50.f, 8.f}, {8.f, 4.f}}) {
    platform::DrawList list;
    // Rastered large enough for a texture of its own.
    Square(32).DrawSliced({&list, 8}, {{0, 0}, {200, height}});
    EXPECT_EQ(list.vertices.at(2).position, (Vec2{corner, height - corner}));
    EXPECT_EQ(list.vertices.at(2).uv, (Vec2{0.25f, 0.25f}));
  }
}

// Filtering must find each raster's own edge, never a neighbour's or the gap between them, and a
// page that fills up begins another.
TEST(RasterAtlas, ARasterOnASharedPageLooksAsInATextureOfItsOwn) {
  platform::Window window({.headless = true});
  const auto pattern = [](int number) {
    return [=] {
      platform::Bitmap bitmap(100, 100);
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
          bitmap.at(x, y) = {uint8_t(x * 2 + number * 40), uint8_t(y * 2), uint8_t(number * 90),
                             uint8_t(x < 50 ? 255 : 128 + y)};
        }
      }
      return bitmap;
    };
  };
  RasterAtlas atlas;
  EXPECT_FALSE(atlas.Add(RasterAtlas::kMaxSide + 1, 10, pattern(0)));
  std::vector<PlacedRaster> placed;
  for (int i = 0; i < 100; ++i) placed.push_back(atlas.Add(100, 100, pattern(i % 5)).value());
  std::set<platform::Texture*> pages;
  for (size_t i = 0; i < placed.size(); ++i) {
    pages.insert(placed[i].texture.get());
    for (size_t j = 0; j < i; ++j) {
      const bool same_page = placed[i].texture == placed[j].texture;
      EXPECT_TRUE(!same_page || placed[i].uv.Intersect(placed[j].uv).empty()) << i << " " << j;
    }
  }
  EXPECT_EQ(pages.size(), 2u);

  // The first and last of the first page, and the first of the next, stretched and shrunk.
  for (const int i : {0, 89, 90, 99}) {
    SCOPED_TRACE(i);
    const auto own = std::make_shared<platform::Texture>(100, 100);
    own->Put(0, 0, pattern(i % 5));
    std::vector<platform::Bitmap> shown;
    for (const PlacedRaster& raster : {placed[i], PlacedRaster{own}}) {
      platform::DrawList list;
      const Painter painter{&list, window.pixels_per_unit()};
      painter.Quad(raster.texture, {{-300.3f, -100.6f}, {-129.1f, 70.4f}}, raster.uv);
      painter.Quad(raster.texture, {{100.5f, 20.2f}, {161.7f, 81.1f}}, raster.uv);
      window.Present(list);
      shown.push_back(window.Shown());
    }
    int wrong = 0;
    for (size_t p = 0; p + 1 < shown[0].pixels.size(); ++p) {
      const platform::Pixel a = shown[0].pixels[p];
      const platform::Pixel b = shown[1].pixels[p];
      wrong += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1;
    }
    EXPECT_EQ(wrong, 0);
  }
}

// A rule between rows is thinner than a pixel in the smallest window; it shows one pixel thick
// wherever it stands, rather than only where it happens to cover the middle of a row of pixels.
TEST(Image, ASolidLineThinnerThanAPixelShowsOnePixelThick) {
  TestDevice device;
  platform::Window window({.headless = true, .size = {284, 160}});
  for (const float y : {0.f, 0.5f, 1.f, 1.5f, 2.f, 2.5f, 3.f, 3.5f}) {
    SCOPED_TRACE(y);
    World world;
    world.LoadScene("Test", Widget()
                                .With<ui::Image>(Sprite(), ui::Image::Mode::Solid)
                                .Tinted(kWhite)
                                .Size(400, 2)
                                .At(kCenter, 0, y));
    world.Step();
    platform::DrawList list;
    world.Draw(list, window.pixels_per_unit());
    window.Present(list);
    const platform::Bitmap shown = window.Shown();
    int rows = 0;
    for (int row = 0; row < shown.height; ++row) rows += shown.at(142, row).r > 128;
    EXPECT_EQ(rows, 1);
  }
}

}  // namespace
}  // namespace dovra
