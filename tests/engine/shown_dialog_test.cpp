#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/draw/painter.h"
#include "engine/text/text_layout.h"
#include "engine/web/page.h"
#include "platform/viewport.h"
#include "support/drawn_frames.h"

namespace dovra::platform {
namespace {

// The shape of the news: a bar, and a sheet with round corners, headings and lines of text.
constexpr char kNews[] = R"(<style>
body { margin: 0; background: #2f1b45; color: #241532; font-size: 22px; line-height: 34px }
.bar { height: 56px; padding: 14px 48px; background: #241532; border-bottom: 3px solid #e8b84a }
h1 { margin: 0; color: #f7ead0; font-size: 32px; line-height: 56px }
.close { float: right; width: 170px; border: 3px solid #e8b84a; border-radius: 16px;
         background: #f2683c; font-weight: bold; line-height: 50px; text-align: center }
.sheet { margin: 24px 48px; padding: 6px 36px 22px; border: 3px solid #b07f24;
         border-radius: 18px; background: #f7ead0 }
h2 { margin: 16px 0 6px; border-bottom: 2px solid #e6d2a8; color: #4a2a66; font-size: 25px }
</style>
<div class="bar"><a class="close" href="message:resume">閉じる</a><h1>お知らせ</h1></div>
<div class="sheet"><h2>魔界へようこそ！</h2>
<p>はずれの家に、新しいあるじがやってきました。<br>プニムをはじめ、8種類のモンスターがあなたを待っています。</p>
<h2>魔王さまが依頼を出しています</h2>
<p>メニューの「依頼」から受けられます。毎日・毎週の依頼や、期間限定の依頼もあります。</p></div>)";

// Resizes the open window as the person at the desktop does.
void Resize(Vec2 size) {
  window()->Shown();  // which opens the graphics device of a window without a display
  SDL_Window* const shown = SDL_GL_GetCurrentWindow();
  ASSERT_NE(shown, nullptr);
  SDL_SetWindowSize(shown, int(size.x), int(size.y));
}

// A page that stays still, then a dialog that opens with its scale and fade over a dim cover of the
// whole window, and closes again. Each frame shows just what a whole redraw of it shows, whether
// the dialog's edges lie on the middle of a row of pixels or between them, at any window size, over
// a picture or a web page, and after the window was resized.
TEST(Window, ShowsWhatAWholeRedrawShowsAsADialogOpensAndClosesOverAStillPage) {
  // Fine detail, as text has, so that a pixel taken from beside the right one shows.
  const auto picture = std::make_shared<Texture>(256, 128);
  picture->Put(0, 0, [] {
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
  web::Page news("http://news.test/", kNews, {});

  // The window's size each time the dialog opens and closes, the dialog's centre, and how far the
  // page scrolls in each of the first frames that the dialog is open.
  struct Phase {
    Vec2 size;
    Vec2 centre;
    float scroll = 0;
  };
  struct Case {
    const char* name;
    bool web;
    std::vector<Phase> phases;
  };
  // On the middle of a row of pixels; then resized to a scale where nothing lies on whole pixels.
  const Case cases[] = {
      {"over a picture", false, {{kCanvasSize, {0.25f, 0.5f}}, {{1000, 600}, {0.3f, 0.1f}}}},
      {"over a web page", true, {{kCanvasSize, {0.25f, 0.5f}}, {{1000, 600}, {0.3f, 0.1f}, 0.37f}}},
  };
  // `open` from 0 to 1 scales the dialog from 0.8 and fades it and the cover in. A spark moves
  // across the top edge of the open dialog all the while. Text drawn at the dialog's scale adds
  // glyphs to the pages that the web page's text shows.
  const auto frame = [&](bool web, Vec2 centre, float pixels_per_unit, float open, float scrolled,
                         int time) {
    DrawList list;
    if (web) {
      // As the web view draws it: the page's background over the screen, the page from the top.
      const Painter painter{&list, pixels_per_unit};
      painter.Fill(kCanvasRect, news.Picture(kCanvasSize.x).background);
      Painter placed = painter;
      placed.transform = Affine::From({kCanvasRect.min.x, kCanvasRect.max.y + scrolled});
      news.Picture(kCanvasSize.x).Draw(placed);
    } else {
      list = Cover(picture, kCanvasRect);
      AddPicture(list, picture, {{-300, -200}, {-44, -72}});
      AddPicture(list, picture, {{100, 50}, {356, 178}});
    }
    const auto spark = [&] {
      AddSquare(list, centre + Vec2{float(time % 9) - 60, 114}, 12, {255, 255, 0, 255});
      if (web) MergeBatches(list);
      return list;
    };
    if (open <= 0) return spark();
    AddSquare(list, {-3000, -3000}, 6000, {0, 0, 0, uint8_t(128 * open)});
    const float scale = 0.8f + 0.2f * open;
    const Vec2 half = Vec2{200, 120} * scale;
    AddPicture(list, panel, {centre - half, centre + half});
    AddPicture(list, picture, {centre - Vec2{100, 50}, centre + Vec2{100, 50}});
    for (size_t i = list.vertices.size() - 8; i < list.vertices.size(); ++i) {
      list.vertices[i].color[3] = uint8_t(255 * open);
    }
    if (web) {
      Painter text{&list, pixels_per_unit};
      text.transform = Affine::From(centre, 0, {scale, scale});
      TextLayout("ごほうびを受けとりました", {.size = 26}, 360)
          .Draw(text, {-150, 100}, Color::Hex(0x241532, open));
    }
    return spark();
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec2 first_size = c.phases.front().size;
    // The frames of each phase, and what a whole redraw of each shows. A window without a display
    // keeps drawing into the surface that it opened with, whose height sways by a shade how a row
    // of pixels is filled, so the whole redraw is made in one that was resized alike.
    std::vector<std::vector<DrawList>> steps;
    std::vector<std::vector<Bitmap>> expected;
    for (const Phase& phase : c.phases) {
      const float pixels_per_unit = Viewport(phase.size).scale;
      std::vector<DrawList> frames;
      // A resized window shows first the frame from before, which is the same on the canvas.
      if (!steps.empty()) frames.push_back(steps.back().back());
      float scrolled = 0;
      const auto add = [&](float open) {
        frames.push_back(
            frame(c.web, phase.centre, pixels_per_unit, open, scrolled, int(frames.size())));
      };
      for (int i = 0; i < 32; ++i) add(0);
      for (int i = 1; i <= 5; ++i) add(i / 5.f);
      for (int i = 0; i < 36; ++i, scrolled += i <= 12 ? phase.scroll : 0) add(1);
      for (int i = 4; i >= 0; --i) add(i / 5.f);
      for (int i = 0; i < 3; ++i) add(0);
      Window drawn_whole({.headless = true, .size = first_size});
      if (phase.size != first_size) Resize(phase.size);
      std::vector<Bitmap>& shots = expected.emplace_back();
      for (const DrawList& step : frames) shots.push_back(Screenshot(step));
      steps.push_back(std::move(frames));
    }
    Window opened({.headless = true, .size = first_size});
    for (size_t phase = 0; phase < c.phases.size(); ++phase) {
      const Vec2 size = c.phases[phase].size;
      SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
      if (phase > 0) Resize(size);
      int copied = 0;
      for (size_t i = 0; i < steps[phase].size(); ++i) {
        SCOPED_TRACE(i);
        opened.Present(steps[phase][i]);
        copied += opened.stats().copied;
        ASSERT_EQ(Differing(opened.Shown(), expected[phase][i]), 0);
      }
      EXPECT_GT(copied, 0) << "the page was kept apart";
      opened.Present(steps[phase].back());
      EXPECT_EQ(opened.stats().areas, 0) << "a still frame is not drawn again";
    }
  }
}

}  // namespace
}  // namespace dovra::platform
