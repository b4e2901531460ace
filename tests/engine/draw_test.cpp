#include <gtest/gtest.h>

#include <set>

#include "engine/draw/sprite.h"
#include "platform/texture.h"

namespace dovra {
namespace {

Sprite Square(int side) {
  const std::string number = '"' + std::to_string(side) + '"';
  return Sprite::Decode(
      "square", "<svg width=" + number + " height=" + number + R"( data-border="8 8 8 8"/>)");
}

std::shared_ptr<platform::Texture> TextureAt(const Sprite& sprite, float scale, float window = 1) {
  platform::DrawList list;
  sprite.Draw({&list, window, Affine::From({}, 0, {scale, scale})}, {{}, sprite.size()});
  return list.batches.at(0).texture;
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

  std::set<std::shared_ptr<platform::Texture>> rasters;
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
  const Sprite stale = Square(64);
  const Sprite fresh = Square(64);
  const std::weak_ptr stale_texture = TextureAt(stale, 1);
  const std::weak_ptr fresh_texture = TextureAt(fresh, 1);
  std::vector<Sprite> large;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(TextureAt(large.emplace_back(Square(2000)), 50)->width(), 4000);
    TextureAt(fresh, 1);
  }
  EXPECT_TRUE(stale_texture.expired());
  EXPECT_FALSE(fresh_texture.expired());
  EXPECT_EQ(TextureAt(stale, 1)->width(), 64);
}

TEST(Sprite, SlicedCornersKeepTheirSizeUntilTheyDoNotFit) {
  for (const auto [height, corner] : {std::pair{50.f, 8.f}, {8.f, 4.f}}) {
    platform::DrawList list;
    Square(32).DrawSliced({&list}, {{0, 0}, {200, height}});
    EXPECT_EQ(list.vertices.at(2).position, (Vec2{corner, height - corner}));
    EXPECT_EQ(list.vertices.at(2).uv, (Vec2{0.25f, 0.25f}));
  }
}

}  // namespace
}  // namespace dovra
