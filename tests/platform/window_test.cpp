#include "platform/window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include "platform/picture.h"
#include "platform/texture.h"

namespace dovra::platform {
namespace {

constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kInk{0x24, 0x15, 0x32, 255};

// A triangle that covers far more than the canvas.
DrawList Cover(std::shared_ptr<Texture> texture, Rect clip) {
  DrawList list{.indices = {0, 1, 2}, .batches = {{texture, Blend::Normal, clip, {}, 0, 3, 0, 3}}};
  for (const Vec2 corner : {Vec2{-3000, -900}, Vec2{3000, -900}, Vec2{0, 3000}}) {
    list.vertices.push_back({corner, {255, 255, 255, 255}, {0.5f, 0.5f}});
  }
  return list;
}

Bitmap Screenshot(const DrawList& list) {
  const std::string path = testing::TempDir() + "window_" + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(window()->SaveScreenshot(list, path));
  std::ifstream file(path, std::ios::binary);
  std::string error;
  const Picture picture = Picture::Decode({std::istreambuf_iterator(file), {}}, error).value();
  std::remove(path.c_str());
  return picture.Raster({{}, picture.size()}, picture.size().x, picture.size().y);
}

TEST(Window, LetterboxesTheCanvasAndRedrawsATextureOfAnEarlierWindow) {
  const auto texture = std::make_shared<Texture>(2, 2);
  texture->Put(0, 0, [] { return Bitmap(2, 2, kGreen); });
  const DrawList top_right = Cover(texture, {{0, 0}, {9999, 9999}});
  const long uploads = Texture::upload_count();

  for (int round = 1; round <= 2; ++round) {
    Window opened({.headless = true, .size = {568, 420}});
    EXPECT_EQ(opened.pixels_per_unit(), 0.5f);
    opened.Present(top_right);
    const Bitmap shot = Screenshot(top_right);
    EXPECT_EQ(shot.at(284, 50), kGreen);
    EXPECT_EQ(shot.at(567, 209), kGreen);
    EXPECT_EQ(shot.at(284, 49), kInk);
    EXPECT_EQ(shot.at(283, 50), kInk);
    EXPECT_EQ(shot.at(567, 210), kInk);
    EXPECT_EQ(Texture::upload_count(), uploads + round);
  }
  EXPECT_EQ(window(), nullptr);
}

TEST(Window, AFrameDoesNotWaitForATextureWithAStandInButAScreenshotDoes) {
  Window opened({.headless = true, .size = {568, 320}});
  const auto coarse = std::make_shared<Texture>(1, 1);
  coarse->Put(0, 0, [] { return Bitmap(1, 1, kInk); });
  opened.Present(Cover(coarse, kCanvasRect));

  std::promise<void> finish;
  const auto fine = std::make_shared<Texture>(2, 2);
  fine->Put(0, 0, [finished = finish.get_future().share()] {
    finished.wait_for(std::chrono::seconds(10));
    return Bitmap(2, 2, kGreen);
  });
  fine->SetStandIn(coarse);
  const long uploads = Texture::upload_count();
  opened.Present(Cover(fine, kCanvasRect));
  EXPECT_EQ(Texture::upload_count(), uploads);

  finish.set_value();
  EXPECT_EQ(Screenshot(Cover(fine, kCanvasRect)).at(284, 160), kGreen);
}

}  // namespace
}  // namespace dovra::platform
