#include "platform/window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <thread>
#include <tuple>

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
  // Its own pixels show once they are made, though the frame is the same.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!(opened.Shown().at(284, 160) == kGreen) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    opened.Present(Cover(fine, kCanvasRect));
  }
  EXPECT_EQ(opened.Shown().at(284, 160), kGreen);
  EXPECT_EQ(Screenshot(Cover(fine, kCanvasRect)).at(284, 160), kGreen);
}

// What a window that draws each step's list whole shows.
template <typename Steps>
std::vector<Bitmap> DrawnWhole(const Steps& steps) {
  Window drawn_whole({.headless = true, .size = {568, 320}});
  std::vector<Bitmap> shown;
  for (const auto& step : steps) shown.push_back(Screenshot(step.list));
  return shown;
}

// A plain square of `side` canvas units with its bottom left corner at `at`.
void AddSquare(DrawList& list, Vec2 at, float side, Pixel color) {
  const int first = static_cast<int>(list.vertices.size());
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{side, 0}, Vec2{side, side}, Vec2{0, side}}) {
    list.vertices.push_back({at + corner, {color.r, color.g, color.b, color.a}, {}});
  }
  for (const int corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(corner);
  list.batches.push_back({.first_vertex = first,
                          .vertex_count = 4,
                          .first_index = static_cast<int>(list.indices.size()) - 6,
                          .index_count = 6});
}

// A texture that shares its pages, as the atlases do: a bitmap put beside the others changes
// none of what was drawn, and one put over them does.
TEST(Window, ABitmapAddedToATextureRedrawsWhatShowsItOnlyIfItCoversOneDrawn) {
  constexpr Pixel kRed{255, 0, 0, 255};
  constexpr Pixel kBlue{0, 0, 255, 255};
  const auto page = std::make_shared<Texture>(4, 2);
  page->Put(0, 0, [] { return Bitmap(2, 2, kGreen); });
  DrawList list = Cover(page, kCanvasRect);
  for (Vertex& vertex : list.vertices) vertex.uv = {0.25f, 0.5f};
  Window opened({.headless = true, .size = {568, 320}});
  opened.Present(list);

  page->Put(2, 0, [=] { return Bitmap(2, 2, kRed); });
  AddSquare(list, {0, 0}, 40, {255, 255, 255, 255});
  list.batches.back().texture = page;
  for (int i = 3; i < 7; ++i) list.vertices[i].uv = {0.75f, 0.5f};
  opened.Present(list);
  EXPECT_LT(opened.stats().pixels, 568 * 320 / 10);
  EXPECT_EQ(opened.Shown().at(294, 150), kRed);
  EXPECT_EQ(opened.Shown().at(200, 100), kGreen);

  page->Put(0, 0, [=] { return Bitmap(2, 2, kBlue); });
  opened.Present(list);
  EXPECT_GE(opened.stats().pixels, 568 * 320);
  EXPECT_EQ(opened.Shown().at(294, 150), kRed);
  EXPECT_EQ(opened.Shown().at(200, 100), kBlue);
}

// What moves under an opaque picture is neither drawn nor redrawn until the picture leaves it.
TEST(Window, AnOpaquePictureHidesWhatMovesUnderItUntilItMovesAway) {
  constexpr Pixel kRed{255, 0, 0, 255};
  // Blue, with a clear edge around it.
  const auto picture = [](uint8_t alpha) {
    const auto texture = std::make_shared<Texture>(16, 16);
    texture->Put(0, 0, [=] {
      Bitmap bitmap(16, 16);
      for (int y = 2; y < 14; ++y) {
        for (int x = 2; x < 14; ++x) bitmap.at(x, y) = {0, 0, 255, alpha};
      }
      return bitmap;
    });
    return texture;
  };
  const auto opaque = picture(255);
  const auto clear = picture(200);
  const auto frame = [&](Vec2 red, Vec2 over, const std::shared_ptr<Texture>& texture) {
    DrawList list;
    AddSquare(list, red, 20, kRed);
    AddSquare(list, over, 100, {255, 255, 255, 255});
    list.batches.back().texture = texture;
    const Vec2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) list.vertices[4 + i].uv = uvs[i];
    return list;
  };
  struct Step {
    const char* change;
    DrawList list;
    bool drawn;  // anything at all
  };
  const std::vector<Step> steps = {
      {"first", frame({30, 30}, {0, 0}, opaque), true},
      {"moved under", frame({50, 50}, {0, 0}, opaque), false},
      {"uncovered", frame({50, 50}, {200, 0}, opaque), true},
      {"covered again", frame({250, 50}, {200, 0}, opaque), true},
      {"moved under its clear edge", frame({201, 1}, {200, 0}, opaque), true},
      {"moved under a clear one", frame({250, 50}, {200, 0}, clear), true},
  };
  const std::vector<Bitmap> expected = DrawnWhole(steps);
  Window opened({.headless = true, .size = {568, 320}});
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].change);
    opened.Present(steps[i].list);
    EXPECT_EQ(opened.stats().areas > 0, steps[i].drawn);
    const Bitmap shown = opened.Shown();
    int wrong = 0;
    for (size_t p = 0; p + 1 < shown.pixels.size(); ++p) {
      wrong += !(shown.pixels[p] == expected[i].pixels[p]);
    }
    EXPECT_EQ(wrong, 0);
  }
  // Drawn over its old place, the red square is left out where the picture hides it.
  opened.Present(frame({50, 50}, {0, 0}, opaque));
  EXPECT_GT(opened.stats().hidden, 0);
}

// A texture over all of `area`, its top left corner at the top left.
void AddPicture(DrawList& list, std::shared_ptr<Texture> texture, const Rect& area) {
  const int first = static_cast<int>(list.vertices.size());
  const Vec2 corners[] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  const Vec2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i) list.vertices.push_back({corners[i], {255, 255, 255, 255}, uvs[i]});
  for (const int corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(corner);
  list.batches.push_back({.texture = std::move(texture),
                          .first_vertex = first,
                          .vertex_count = 4,
                          .first_index = static_cast<int>(list.indices.size()) - 6,
                          .index_count = 6});
}

// A still picture, such as a room's wall, lies over something that moves, in its clear part or in a
// corner of what it shows, and under something else that moves. Only the moving things and what
// lies over them are drawn again; the rest of the picture is kept apart.
TEST(Window, KeepsAStillPictureApartButWhereItShowsOverWhatMoves) {
  constexpr Pixel kRed{255, 0, 0, 255};
  // Clear in its left quarter, half see-through elsewhere.
  const auto wall = std::make_shared<Texture>(64, 32);
  wall->Put(0, 0, [] {
    Bitmap bitmap(64, 32);
    for (int y = 0; y < 32; ++y) {
      for (int x = 16; x < 64; ++x) bitmap.at(x, y) = {0, 0, 255, 200};
    }
    return bitmap;
  });
  const Rect wall_area{{-256, -128}, {256, 128}};
  const auto frame = [&](Vec2 red, Vec2 green) {
    DrawList list;
    AddSquare(list, red, 24, kRed);
    AddPicture(list, wall, wall_area);
    AddSquare(list, green, 24, kGreen);
    return list;
  };
  struct Step {
    DrawList list;
  };
  for (const float red_x : {-250.f, 200.f}) {
    SCOPED_TRACE(red_x < 0 ? "under its clear part" : "under a corner of what it shows");
    std::vector<Step> steps;
    for (int i = 0; i < 45; ++i) {
      steps.push_back({frame({red_x + i % 2, 90}, {-100 + float(i % 3), -100})});
    }
    const std::vector<Bitmap> expected = DrawnWhole(steps);
    Window opened({.headless = true, .size = {568, 320}});
    for (size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE(i);
      opened.Present(steps[i].list);
      const Bitmap shown = opened.Shown();
      int wrong = 0;
      for (size_t p = 0; p + 1 < shown.pixels.size(); ++p) {
        wrong += !(shown.pixels[p] == expected[i].pixels[p]);
      }
      ASSERT_EQ(wrong, 0);
    }
    // Both squares in their areas, and a piece of the wall over the red one where it shows there.
    EXPECT_EQ(opened.stats().areas, 2);
    EXPECT_EQ(opened.stats().batches, red_x < 0 ? 2 : 3);
  }
}

TEST(Window, DrawsAgainOnlyWhatChangedAndShowsEveryChange) {
  constexpr Pixel kRed{255, 0, 0, 255};
  constexpr Pixel kBlue{0, 0, 255, 128};
  const auto green = std::make_shared<Texture>(2, 2);
  green->Put(0, 0, [] { return Bitmap(2, 2, kGreen); });
  const auto red = std::make_shared<Texture>(2, 2);
  red->Put(0, 0, [=] { return Bitmap(2, 2, kRed); });
  const auto frame = [&](std::vector<std::tuple<Vec2, float, Pixel>> squares) {
    DrawList list = Cover(green, {{-200, -300}, {9999, 9999}});
    for (const auto& [at, side, color] : squares) AddSquare(list, at, side, color);
    return list;
  };
  struct Step {
    const char* change;
    DrawList list;
    bool whole = false;
  };
  const std::vector<Step> steps = {
      {"first", frame({{{0, 0}, 40, kRed}, {{20, 20}, 40, kBlue}}), true},
      {"moved", frame({{{100, 0}, 40, kRed}, {{20, 20}, 40, kBlue}})},
      {"tinted", frame({{{100, 0}, 40, kBlue}, {{20, 20}, 40, kBlue}})},
      {"reordered", frame({{{20, 20}, 40, kBlue}, {{100, 0}, 40, kBlue}})},
      {"hidden", frame({{{20, 20}, 40, kBlue}})},
      {"unclipped", Cover(green, kCanvasRect), true},
      {"repainted", Cover(red, kCanvasRect), true},
  };
  const std::vector<Bitmap> expected = DrawnWhole(steps);

  Window opened({.headless = true, .size = {568, 320}});
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].change);
    opened.Present(steps[i].list);
    EXPECT_EQ(opened.stats().pixels >= 568 * 320, steps[i].whole);
    // What stayed still for a while is copied, and drawn again only once it has changed.
    if (i > 0) EXPECT_GT(opened.stats().copied + opened.stats().base_pixels, 0);
    const Bitmap shown = opened.Shown();
    // The last pixel tells frames apart.
    for (int y = 0; y < shown.height; ++y) {
      for (int x = 0; x < shown.width; ++x) {
        if (x == shown.width - 1 && y == shown.height - 1) continue;
        ASSERT_EQ(shown.at(x, y), expected[i].at(x, y)) << x << ", " << y;
      }
    }
    // A frame that stays the same for a while is kept apart, so that what moves later over it
    // draws alone.
    for (int frame = 0; frame < 40; ++frame) {
      opened.Present(steps[i].list);
      EXPECT_EQ(opened.stats().areas, 0) << "a still frame is not drawn again";
    }
  }
}

// A page that stays still, then a dialog that opens with its scale and fade over a dim cover of the
// whole window, and closes again. Each frame shows just what a whole redraw of it shows, whether
// the dialog's edges lie on the middle of a row of pixels or between them, at any window size.
TEST(Window, ShowsWhatAWholeRedrawShowsAsADialogOpensAndClosesOverAStillPage) {
  // Fine detail, as text has, so that a pixel taken from beside the right one shows.
  const auto page = std::make_shared<Texture>(256, 128);
  page->Put(0, 0, [] {
    Bitmap bitmap(256, 128);
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 256; ++x) {
        bitmap.at(x, y) = {uint8_t(x * 7), uint8_t(y * 5), uint8_t((x ^ y) * 3),
                           uint8_t((x + y) % 3 ? 255 : 90)};
      }
    }
    return bitmap;
  });
  const auto panel = std::make_shared<Texture>(8, 8);
  panel->Put(0, 0, [] { return Bitmap(8, 8, {240, 220, 180, 255}); });
  // `open` from 0 to 1 scales the dialog from 0.8 and fades it and the cover in. A spark moves
  // across the top edge of the open dialog all the while.
  const auto frame = [&](float open, Vec2 centre, int time) {
    DrawList list = Cover(page, kCanvasRect);
    AddPicture(list, page, {{-300, -200}, {-44, -72}});
    AddPicture(list, page, {{100, 50}, {356, 178}});
    const auto spark = [&] {
      AddSquare(list, centre + Vec2{float(time % 9) - 60, 114}, 12, {255, 255, 0, 255});
      return list;
    };
    if (open <= 0) return spark();
    AddSquare(list, {-3000, -3000}, 6000, {0, 0, 0, uint8_t(128 * open)});
    const Vec2 half = Vec2{200, 120} * (0.8f + 0.2f * open);
    AddPicture(list, panel, {centre - half, centre + half});
    AddPicture(list, page, {centre - Vec2{100, 50}, centre + Vec2{100, 50}});
    for (size_t i = list.vertices.size() - 8; i < list.vertices.size(); ++i) {
      list.vertices[i].color[3] = uint8_t(255 * open);
    }
    return spark();
  };
  struct Step {
    DrawList list;
  };
  // On the middle of a row of pixels, and at a scale where nothing lies on whole pixels.
  for (const auto& [size, centre] :
       {std::pair{kCanvasSize, Vec2{0.25f, 0.5f}}, std::pair{Vec2{1000, 600}, Vec2{0.3f, 0.1f}}}) {
    {
      SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
      std::vector<Step> steps;
      const auto add = [&](float open) {
        steps.push_back({frame(open, centre, int(steps.size()))});
      };
      for (int i = 0; i < 32; ++i) add(0);
      for (int i = 1; i <= 5; ++i) add(i / 5.f);
      for (int i = 0; i < 36; ++i) add(1);
      for (int i = 4; i >= 0; --i) add(i / 5.f);
      for (int i = 0; i < 3; ++i) add(0);
      std::vector<Bitmap> expected;
      {
        Window drawn_whole({.headless = true, .size = size});
        for (const Step& step : steps) expected.push_back(Screenshot(step.list));
      }
      Window opened({.headless = true, .size = size});
      int copied = 0;
      for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        opened.Present(steps[i].list);
        copied += opened.stats().copied;
        const Bitmap shown = opened.Shown();
        int wrong = 0;
        for (size_t p = 0; p + 1 < shown.pixels.size(); ++p) {
          wrong += !(shown.pixels[p] == expected[i].pixels[p]);
        }
        ASSERT_EQ(wrong, 0);
      }
      EXPECT_GT(copied, 0) << "the page was kept apart";
      opened.Present(steps.back().list);
      EXPECT_EQ(opened.stats().areas, 0) << "a still frame is not drawn again";
    }
  }
}

}  // namespace
}  // namespace dovra::platform
