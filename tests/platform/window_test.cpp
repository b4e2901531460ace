#include "platform/window.h"

#include <gmock/gmock.h>

#include <SDL.h>

#include <future>
#include <thread>
#include <tuple>

#include "platform/log.h"
#include "support/drawn_frames.h"

namespace dovra::platform {
namespace {

constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kInk{0x24, 0x15, 0x32, 255};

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
    EXPECT_EQ(Differing(opened.Shown(), expected[i]), 0);
  }
  // Drawn over its old place, the red square is left out where the picture hides it.
  opened.Present(frame({50, 50}, {0, 0}, opaque));
  EXPECT_GT(opened.stats().hidden, 0);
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
      ASSERT_EQ(Differing(opened.Shown(), expected[i]), 0);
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

// A picture whose right half no bitmap covered when it was first drawn. A bitmap put there later
// changes what the picture shows without the window's knowing, as a fault in the window might:
// what it shows then differs from a whole redraw, in the back buffer and in what it kept still.
struct SpoiltPage {
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(4, 2);
  SpoiltPage() {
    texture->Put(0, 0, [] { return Bitmap(2, 2, kGreen); });
  }
  void Spoil() const {
    texture->Put(2, 0, [] { return Bitmap(2, 2, {255, 0, 0, 255}); });
  }
  // The page, with a square that moves on it.
  DrawList Frame(int time) const {
    DrawList list;
    AddPicture(list, texture, kCanvasRect);
    AddSquare(list, {float(time % 7) * 10 - 400, 0}, 40, kInk);
    return list;
  }
};

TEST(Window, AnUncoveredWindowOrALostTargetIsDrawnWholeAgain) {
  constexpr Vec2 kSize{568, 320};
  constexpr int kTime = 40;  // long enough for the page to be kept still
  Bitmap expected;
  {
    Window drawn_whole({.headless = true, .size = kSize});
    const SpoiltPage page;
    page.Spoil();
    expected = Screenshot(page.Frame(kTime));
  }
  // A driver that told of the change on every frame would have each frame drawn whole. The still
  // layer is drawn whole once a second for an uncovering, but every time its target was lost.
  const struct {
    const char* change;
    SDL_Event event;
    int layers_in_60_frames;
  } events[] = {
      {"uncovered", {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}}, 2},
      {"lost its targets", {.type = SDL_RENDER_TARGETS_RESET}, 60}};
  for (auto [change, event, layers_in_60_frames] : events) {
    SCOPED_TRACE(change);
    Window opened({.headless = true, .size = kSize});
    const SpoiltPage page;
    for (int time = 0; time < kTime; ++time) opened.Present(page.Frame(time));
    page.Spoil();
    opened.Present(page.Frame(kTime));
    ASSERT_GT(opened.stats().copied, 0) << "the page is kept still";
    ASSERT_GT(Differing(opened.Shown(), expected), 0) << "spoilt";

    SDL_PushEvent(&event);
    EXPECT_EQ(opened.PollEvents().size(), 0u) << "a window without a display takes no input";
    opened.Present(page.Frame(kTime));
    EXPECT_EQ(opened.stats().pixels, long(kSize.x * kSize.y));
    EXPECT_EQ(opened.stats().base_pixels, long(kSize.x * kSize.y));
    EXPECT_EQ(Differing(opened.Shown(), expected), 0);
    opened.Present(page.Frame(kTime));
    EXPECT_EQ(opened.stats().areas, 0) << "and only once";

    int whole = 0, layers = 0;
    for (int time = 0; time < 60; ++time) {
      SDL_PushEvent(&event);
      opened.PollEvents();
      opened.Present(page.Frame(kTime));
      whole += opened.stats().pixels == long(kSize.x * kSize.y);
      layers += opened.stats().base_pixels == long(kSize.x * kSize.y);
    }
    EXPECT_EQ(whole, 60);
    EXPECT_EQ(layers, layers_in_60_frames);
  }
}

// With the check on, each frame shown is compared with a whole redraw. It names the frames that
// differ and leaves what is shown, and the window's account of it, as it was.
TEST(Window, AFrameCheckNamesEachFrameThatDiffersFromAWholeRedrawAndChangesNothing) {
  struct Played {
    std::vector<Bitmap> shown;
    std::vector<DrawStats> stats;
    std::vector<std::string> warnings;
    std::vector<std::string> lines;
  };
  constexpr int kSpoiltAt = 41;
  const auto play = [](bool checking) {
    Played played;
    const auto listening = SubscribeToLog([&](const LogLine& line) {
      (line.type == LogType::Warning ? played.warnings : played.lines).push_back(line.message);
    });
    if (checking) setenv("DOVRA_CHECK_FRAMES", "1", 1);
    {
      Window opened({.headless = true, .size = {568, 320}});
      unsetenv("DOVRA_CHECK_FRAMES");
      const SpoiltPage page;
      for (int time = 0; time < kSpoiltAt + 3; ++time) {
        if (time == kSpoiltAt) page.Spoil();
        opened.Present(page.Frame(time));
        played.shown.push_back(opened.Shown());
        played.stats.push_back(opened.stats());
      }
    }  // and the window sums up as it closes
    return played;
  };
  const Played checked = play(true);
  const Played plain = play(false);
  EXPECT_THAT(
      checked.warnings,
      testing::ElementsAre(testing::MatchesRegex("frame 42: [0-9]+ px differ from a whole redraw"),
                           testing::StartsWith("frame 43: "), testing::StartsWith("frame 44: ")));
  EXPECT_THAT(checked.lines,
              testing::Contains("44 frames checked, 3 of them differed from a whole redraw"));
  EXPECT_THAT(plain.warnings, testing::IsEmpty());
  EXPECT_THAT(plain.lines, testing::IsEmpty());
  const auto stats = [](const DrawStats& s) {
    return std::tuple(s.areas, s.batches, s.pixels, s.copied, s.hidden, s.base_batches,
                      s.base_pixels);
  };
  for (size_t i = 0; i < plain.shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(checked.shown[i].pixels == plain.shown[i].pixels);
    EXPECT_EQ(stats(checked.stats[i]), stats(plain.stats[i]));
  }
}

}  // namespace
}  // namespace dovra::platform
