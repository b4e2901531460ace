/*
 * Checks that a cached subtree draws exactly what it would draw without its cache. The fixture
 * loads one scene with a DrawCache in the middle, and its frames are flattened to lists of
 * corners, so that a cached frame can be compared with one drawn while the cache is disabled. The
 * replay count tells whether a frame came from what was kept, since equal pictures alone would not
 * prove that the cache did anything. The tests change the scene between frames and look at the
 * next one.
 */
#include "engine/ui/draw_cache.h"

#include <functional>
#include <tuple>

#include "engine/draw/sprite.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_outline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

namespace dovra {
namespace {

Sprite Square(int side) {
  // The quotes are part of the string, so a side of 40 gives an attribute value of "40" in the
  // markup.
  const std::string number = '"' + std::to_string(side) + '"';
  return Sprite::Decode("square", "<svg width=" + number + " height=" + number + "/>");
}

// Draws a colour that it changes without telling anyone, as an animation does.
class Blinker : public ui::Graphic {
 public:
  Color shown = kWhite;
  void Draw(const Painter& painter, const Rect& rect) override { painter.Fill(rect, shown); }
};

// Every triangle in drawing order, with what it is drawn with: two lists that draw the same
// picture the same way compare equal, however their batches were joined.
using Corner = std::tuple<const platform::Texture*, platform::Blend, float, float, float, float,
                          float, float, uint32_t, float, float>;
std::vector<Corner> Triangles(const platform::DrawList& list) {
  std::vector<Corner> corners;
  for (const platform::Batch& batch : list.batches) {
    for (int i = 0; i < batch.index_count; ++i) {
      // Indices count from the first vertex of their batch: with first_vertex 8, an index of 2
      // means vertex 10. Resolving them here makes the result independent of how batches were
      // joined.
      const platform::Vertex& v =
          list.vertices.at(batch.first_vertex + list.indices.at(batch.first_index + i));
      uint32_t color = 0;
      // Packs the channels into one number, the first one highest: 1, 2, 3, 4 become 0x01020304.
      for (const uint8_t channel : v.color) color = color << 8 | channel;
      corners.emplace_back(batch.texture.get(), batch.blend, batch.clip.min.x, batch.clip.min.y,
                           batch.clip.max.x, batch.clip.max.y, v.position.x, v.position.y, color,
                           v.uv.x, v.uv.y);
    }
  }
  return corners;
}

// Names the first corner where two frames differ.
testing::AssertionResult Same(const std::vector<Corner>& drawn, const std::vector<Corner>& fresh) {
  // Compares the common part first, so a list that is merely longer is reported by its length
  // below. Elements 6 and 7 are the position; corners that differ only in colour, clip or texture
  // print the same place twice.
  for (size_t i = 0; i < std::min(drawn.size(), fresh.size()); ++i) {
    if (drawn[i] == fresh[i]) continue;
    return testing::AssertionFailure()
           << "corner " << i << " is at " << std::get<6>(drawn[i]) << "," << std::get<7>(drawn[i])
           << " in place of " << std::get<6>(fresh[i]) << "," << std::get<7>(fresh[i]);
  }
  if (drawn.size() == fresh.size()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << drawn.size() << " corners in place of " << fresh.size();
}

class DrawCacheTest : public EngineTest {
 protected:
  DrawCacheTest() {
    const auto square = [](int side) {
      return Widget().With<ui::Image>(Square(side)).Size(side, side);
    };
    // cache_ sits on a child of root_, and outside_ is a sibling of that child. Tests can
    // therefore change things inside the cache, beside it and above it.
    Load(Widget()
             .Size(600, 400)
             .Holding(Widget().Size(500, 300).With<ui::DrawCache>().Into(cache_).Holding(
                          square(40).At(kTopLeft, 10, -10).Into(image_),
                          Widget()
                              .With<ui::Text>("ひみつ")
                              .With<ui::RichOutline>(kBlack, Vec2{2, 2})
                              .Size(120, 40)
                              .Into(text_),
                          square(40).Blocking().With<ui::Button>().At(kBottom).Into(button_),
                          square(20).At(kLeft).Hidden().Into(hidden_),
                          Widget()
                              .With<ui::Box>(ui::Box::Style{.flow = ui::Box::Flow::Row})
                              .Holding(square(10), square(10))
                              .At(kRight)
                              .Into(row_)),
                      square(30).At(kTopLeft).Into(outside_))
             .Into(root_));
  }

  // Steps the world before drawing, so a change made by a test passes through one update first.
  // The list is new each time, so nothing carries over from the previous frame.
  std::vector<Corner> Frame() {
    Step();
    platform::DrawList list;
    world_.Draw(list, 2);
    return Triangles(list);
  }
  // The same frame as it is drawn without the cache.
  std::vector<Corner> Uncached() {
    // Costs a step of its own, like any Frame, so it is comparable only while nothing in the scene
    // moves with time.
    cache_->SetEnabled(false);
    const auto drawn = Frame();
    cache_->SetEnabled(true);
    return drawn;
  }

  Ref<Node> root_, image_, text_, button_, hidden_, row_, outside_;
  Ref<ui::DrawCache> cache_;
};

TEST_F(DrawCacheTest, AStillSubtreeIsDrawnFromWhatWasKept) {
  const auto first = Frame();
  // Counted after the first frame, which had nothing to replay yet; the two frames that follow
  // must each add one.
  const long replays = cache_->replay_count();
  EXPECT_TRUE(Same(Frame(), first));
  EXPECT_TRUE(Same(Frame(), first));
  EXPECT_EQ(cache_->replay_count(), replays + 2);
  // What lies outside it may change meanwhile.
  outside_->SetAnchoredPosition({5, -5});
  EXPECT_TRUE(Same(Frame(), Uncached()));
}

// Each change must show in the very next frame.
TEST_F(DrawCacheTest, AnyChangeUnderItIsDrawnAnew) {
  // The changes pile up in one scene without a reset, so their order matters. Those that use
  // image_ must come before it is destroyed, and outside_ is brought under text_ before text_
  // itself leaves the cache. The last two act on root_, above the cache, where nothing inside the
  // subtree has changed.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"moved", [&] { image_->SetAnchoredPosition({0, 7}); }},
      {"scaled", [&] { button_->SetScale({1.5f, 1.5f}); }},
      {"turned", [&] { image_->SetRotation({0, 0, 30}); }},
      {"recoloured", [&] { image_->Get<ui::Image>()->SetColor(kBlack.WithAlpha(0.5f)); }},
      {"another sprite", [&] { image_->Get<ui::Image>()->SetSprite(Square(16)); }},
      {"half filled", [&] { image_->Get<ui::Image>()->SetFillAmount(0.5f); }},
      {"new text", [&] { text_->Get<ui::Text>()->SetText("おしえて"); }},
      {"resized by the layout", [&] { text_->EditHints().size.x = 60; }},
      {"spaced by its parent", [&] { row_->Get<ui::Box>()->EditStyle().spacing = 30; }},
      {"shown", [&] { hidden_->SetActive(true); }},
      {"hidden", [&] { text_->SetActive(false); }},
      {"switched off", [&] { button_->Get<ui::Button>()->SetInteractable(false); }},
      {"graphic disabled", [&] { image_->Get<ui::Image>()->SetEnabled(false); }},
      {"destroyed", [&] { image_->Destroy(); }},
      {"brought in", [&] { outside_->SetParent(*text_); }},
      {"moved away", [&] { text_->SetParent(*root_); }},
      {"whole cache moved", [&] { root_->SetAnchoredPosition({20, 0}); }},
      {"whole cache faded", [&] { root_->GetOrAdd<ui::Group>().SetAlpha(0.5f); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // Lets the cache record the state left by the previous change. The next frame must then be a
    // replay, which proves that the change meets a filled cache; without that the comparison would
    // pass for a cache that never keeps anything.
    Frame();
    const long replays = cache_->replay_count();
    Frame();
    ASSERT_EQ(cache_->replay_count(), replays + 1);
    change();
    EXPECT_TRUE(Same(Frame(), Uncached()));
  }
}

TEST_F(DrawCacheTest, APressedButtonSinksAtOnceAndRisesAgain) {
  // Pointer events are given in canvas coordinates, so the centre of the button's own rect has to
  // be transformed first.
  const Vec2 middle = CanvasTransform(*button_).Apply(button_->rect().center());
  const auto still = Frame();
  // Gives the cache a second still frame, so that the press has to displace something already
  // kept.
  Frame();
  Send({.type = platform::InputEvent::Type::PointerDown, .position = middle});
  const auto pressed = Frame();
  // Without this check, a press that changed nothing on screen would pass the comparison below.
  EXPECT_FALSE(Same(pressed, still));
  EXPECT_TRUE(Same(pressed, Uncached()));
  Send({.type = platform::InputEvent::Type::PointerUp, .position = middle});
  EXPECT_TRUE(Same(Frame(), still));
}

TEST_F(DrawCacheTest, ASubtreeThatCannotReportItsChangesIsNotKept) {
  Ref<Blinker> blinker;
  // Placed under text_, and so inside the cached subtree.
  Widget().With<Blinker>().Size(10, 10).Into(blinker).AddTo(*text_);
  Frame();
  Frame();
  // A plain write to a field, which notifies nobody. The two frames before it would have been
  // enough for a still subtree to be recorded and replayed.
  blinker->shown = kBlack;
  EXPECT_TRUE(Same(Frame(), Uncached()));
  // One such graphic keeps the whole subtree from being replayed, in the frames before the change
  // as well as after it.
  EXPECT_EQ(cache_->replay_count(), 0);
}

TEST_F(DrawCacheTest, AnInnerCacheGivesWayToAnOuterOneAndKeepsNothingStale) {
  Frame();
  Frame();
  // root_ is the parent of the node with the inner cache, so the outer one covers that and
  // outside_ as well.
  const Ref<ui::DrawCache> outer = root_->Add<ui::DrawCache>();
  Frame();
  Frame();
  EXPECT_GT(outer->replay_count(), 0);
  // Moved while the outer cache is in charge, so anything the inner one recorded earlier is now
  // out of date.
  image_->SetAnchoredPosition({0, 9});
  Frame();
  // The inner one takes over once the outer one cannot keep its subtree.
  Widget().With<Blinker>().Size(10, 10).AddTo(*root_);
  EXPECT_TRUE(Same(Frame(), Uncached()));
  // Repeated because the first frame after the takeover may only record; a second one gives the
  // inner cache a chance to replay.
  EXPECT_TRUE(Same(Frame(), Uncached()));
}

}  // namespace
}  // namespace dovra
